#include "writers/support/literals.h"

namespace kelo {
namespace {

std::string escaped(std::string_view value, std::string_view special, char escape) {
  std::string out;
  out.reserve(value.size());
  for (char c : value) {
    if (special.find(c) != std::string_view::npos) out += escape;
    out += c;
  }
  return out;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string phpSingleQuotedText(std::string_view value) { return escaped(value, "\\'", '\\'); }

std::string phpDoubleQuotedText(std::string_view value) { return escaped(value, "\\\"$", '\\'); }

std::string vbStringText(std::string_view value) { return escaped(value, "\"", '"'); }

std::string odbcValue(std::string_view value) {
  const bool needsBraces = value.find_first_of(";{}=") != std::string_view::npos ||
                           (!value.empty() && (isBlank(value.front()) || isBlank(value.back())));
  if (!needsBraces) return std::string(value);
  return "{" + escaped(value, "}", '}') + "}";
}

}  // namespace kelo

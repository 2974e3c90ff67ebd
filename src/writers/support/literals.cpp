#include "writers/support/literals.h"

#include <algorithm>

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

std::string htmlText(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string jsSingleQuotedText(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\' || c == '\'') out += '\\';
    if (c == '<') {
      // "</script>" inside a string would end the script block.
      out += "\\x3C";
      continue;
    }
    out += c;
  }
  return out;
}

bool plainJsName(std::string_view name) {
  const auto part = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
  };
  return !name.empty() && !(name[0] >= '0' && name[0] <= '9') && std::all_of(name.begin(), name.end(), part);
}

}  // namespace kelo

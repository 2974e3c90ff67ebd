#include "writers/record_entry/form_names.h"

#include <algorithm>

namespace kelo {
namespace {

bool identifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

}  // namespace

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

std::string jsFormInput(std::string_view form, std::string_view field) {
  const bool plain = !field.empty() && !(field[0] >= '0' && field[0] <= '9') &&
                     std::all_of(field.begin(), field.end(), identifierChar);
  if (plain) return "document." + std::string(form) + "." + std::string(field);
  return "document." + std::string(form) + ".elements['" + jsSingleQuotedText(field) + "']";
}

}  // namespace kelo

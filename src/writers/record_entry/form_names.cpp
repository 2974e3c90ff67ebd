#include "writers/record_entry/form_names.h"

#include <algorithm>

#include "writers/support/literals.h"

namespace kelo {
namespace {

bool identifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

}  // namespace

std::string jsFormInput(std::string_view form, std::string_view field) {
  const bool plain = !field.empty() && !(field[0] >= '0' && field[0] <= '9') &&
                     std::all_of(field.begin(), field.end(), identifierChar);
  if (plain) return "document." + std::string(form) + "." + std::string(field);
  return "document." + std::string(form) + ".elements['" + jsSingleQuotedText(field) + "']";
}

}  // namespace kelo

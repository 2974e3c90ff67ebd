/*
 * Spells a field's form input as a script expression: dot access for a plain JavaScript name, else
 * elements[] quoted.
 */
#include "writers/record_entry/form_names.h"

#include "writers/support/literals.h"

namespace kelo {

std::string jsFormInput(std::string_view form, std::string_view field) {
  if (plainJsName(field)) return "document." + std::string(form) + "." + std::string(field);
  return "document." + std::string(form) + ".elements['" + jsSingleQuotedText(field) + "']";
}

}  // namespace kelo

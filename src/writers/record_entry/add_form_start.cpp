#include "writers/record_entry/add_form_start.h"

namespace kelo {

std::optional<std::string> addFormStart(const FieldKindRules& field, const std::string& dateFormat) {
  const ColumnDefault& given = field.facts().columnDefault;
  if (given.kind != ColumnDefault::Kind::Literal) return std::nullopt;
  const std::string& value = given.text;
  // A value a script string cannot carry on one line stays the database's.
  for (const char c : value)
    if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
  return field.shownDefault(value, dateFormat);
}

}  // namespace kelo

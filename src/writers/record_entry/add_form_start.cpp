#include "writers/record_entry/add_form_start.h"

#include "writers/fields/field_kind_rules.h"

namespace kelo {

std::optional<std::string> addFormStart(const FieldFacts& field, const std::string& dateFormat) {
  if (field.columnDefault.kind != ColumnDefault::Kind::Literal) return std::nullopt;
  const std::string& value = field.columnDefault.text;
  // A value a script string cannot carry on one line stays the database's.
  for (const char c : value)
    if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
  return fieldKindRules(field)->shownDefault(value, dateFormat);
}

}  // namespace kelo

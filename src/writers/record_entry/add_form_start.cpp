#include "writers/record_entry/add_form_start.h"

#include "writers/fields/field_generator_table.h"

namespace kelo {

std::optional<std::string> addFormStart(const FieldFacts& field, FieldInput input, const std::string& dateFormat) {
  if (field.columnDefault.kind != ColumnDefault::Kind::Literal) return std::nullopt;
  const std::string& value = field.columnDefault.text;
  // A value a script string cannot carry on one line stays the database's.
  for (const char c : value)
    if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
  switch (input) {
    case FieldInput::None:
      return std::nullopt;
    case FieldInput::ListedCheckBox:
    case FieldInput::BooleanCheckBox:
      return std::string(value == "0" || value.empty() ? "0" : "1");
    default:
      break;
  }
  return NamelessField(field).shownDefault(value, dateFormat);
}

}  // namespace kelo

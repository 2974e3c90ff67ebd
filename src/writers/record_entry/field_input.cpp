#include "writers/record_entry/field_input.h"

namespace kelo {

FieldInput chooseFieldInput(const FieldFacts& field, bool htmlArea, EntryForm form) {
  const bool loginId = field.name == "loginID";
  if (loginId && form == EntryForm::Edit) return FieldInput::None;
  if (field.hasLookup()) return FieldInput::Lookup;
  if (field.inMysqlMemoList()) return htmlArea ? FieldInput::RichTextArea : FieldInput::TextArea;
  if (field.inMysqlCheckboxList()) return FieldInput::ListedCheckBox;
  if (field.isMemo()) return htmlArea ? FieldInput::RichTextArea : FieldInput::TextArea;
  if (field.isText() || field.isDate()) return FieldInput::TextInput;
  if (field.isBoolean()) return FieldInput::BooleanCheckBox;
  if (field.isNumeric()) return FieldInput::TextInput;
  return FieldInput::None;
}

}  // namespace kelo

#include "writers/record_entry/field_input.h"

#include "writers/record_entry/form_names.h"

namespace kelo {

FieldInput chooseFieldInput(const FieldFacts& field, bool htmlArea, EntryForm form) {
  const bool loginId = field.name == "loginID";
  if (loginId && form == EntryForm::Edit) return FieldInput::None;
  if (field.hasLookup()) return FieldInput::Lookup;
  if (field.inMysqlMemoList()) return htmlArea ? FieldInput::RichTextArea : FieldInput::TextArea;
  switch (formCheckBox(field)) {
    case CheckBoxRule::Listed:
      return FieldInput::ListedCheckBox;
    case CheckBoxRule::YesNo:
      return FieldInput::BooleanCheckBox;
    case CheckBoxRule::None:
      break;
  }
  if (field.isMemo()) return htmlArea ? FieldInput::RichTextArea : FieldInput::TextArea;
  if (field.isText() || field.isDate() || field.isNumeric()) return FieldInput::TextInput;
  return FieldInput::None;
}

CheckBoxRule formCheckBox(const FieldFacts& field) {
  const CheckBoxRule listed = field.checkBoxIn(true);
  return listed != CheckBoxRule::None ? listed : field.checkBoxIn(false);
}

void writeRichTextArea(Printer& out, const RichTextOptions& editor, const std::string& field,
                       const std::optional<std::string>& value) {
  const std::string tag = "<textarea class=\"fields\" name=\"" + htmlText(field) + "\" cols=\"" +
                          htmlText(editor.columns) + "\" rows=\"" + htmlText(editor.rows) + "\">";
  if (value) {
    out.raw(tag);
    out.raw(*value + "</textarea>");
  } else {
    out.raw(tag + "</textarea>");
  }
  out.raw("<script language=\"javascript1.2\">");
  out.raw("editor_generate('" + jsSingleQuotedText(field) + "');");
  out.raw("</script>");
}

}  // namespace kelo

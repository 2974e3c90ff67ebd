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

namespace {

void writeTextArea(Printer& out, const std::string& field, const std::string& columns, const std::string& rows,
                   const std::optional<std::string>& value) {
  const std::string tag = "<textarea class=\"fields\" name=\"" + htmlText(field) + "\" cols=\"" + columns +
                          "\" rows=\"" + rows + "\">";
  if (value) {
    out.raw(tag);
    out.raw(*value + "</textarea>");
  } else {
    out.raw(tag + "</textarea>");
  }
}

}  // namespace

void writeFieldInput(Printer& out, const RichTextOptions& editor, FieldInput input, const std::string& field,
                     const std::optional<std::string>& value, const FormInputParts& parts) {
  switch (input) {
    case FieldInput::None:
      return;
    case FieldInput::Lookup:
      parts.lookup();
      return;
    case FieldInput::RichTextArea:
      writeTextArea(out, field, htmlText(editor.columns), htmlText(editor.rows), value);
      out.raw("<script language=\"javascript1.2\">");
      out.raw("editor_generate('" + jsSingleQuotedText(field) + "');");
      out.raw("</script>");
      return;
    case FieldInput::TextArea:
      writeTextArea(out, field, "40", "4", value);
      return;
    case FieldInput::ListedCheckBox:
    case FieldInput::BooleanCheckBox:
      parts.checkBox();
      return;
    case FieldInput::TextInput:
      out.raw("<input class=\"fields\" type=\"text\" name=\"" + htmlText(field) + "\"" +
              (value ? " value=\"" + *value + "\"" : "") + " size=\"40\">");
      return;
  }
}

}  // namespace kelo

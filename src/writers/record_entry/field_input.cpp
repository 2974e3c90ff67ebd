/*
 * Picks and writes the input of one field of a record form. chooseFieldInput takes the field
 * rules' choice, except for the edit form's loginID. writeFieldInput turns a FieldInput into
 * markup: it writes text areas and text boxes itself and leaves look-up lists and check boxes to
 * the form's own callbacks in FormInputParts.
 */
#include "writers/record_entry/field_input.h"

#include "writers/fields/field_kind_rules.h"
#include "generate/literals.h"

namespace kelo {

FieldInput chooseFieldInput(const FieldKindRules& field, EntryForm form) {
  if (field.facts().name == "loginID" && form == EntryForm::Edit) return FieldInput::None;
  return field.entryInput();
}

namespace {

void writeTextArea(Printer& out, const std::string& field, const std::string& columns, const std::string& rows,
                   const std::optional<std::string>& value) {
  // Name and sizes are outside text, escaped by the :html tag; the value is printed as given,
  // already an expression of the page's script.
  Printer::VarList vars{{"field", OutsideText{field}}, {"columns", OutsideText{columns}}, {"rows", OutsideText{rows}}};
  if (value) {
    vars.emplace_back("value", *value);
    out.print(std::move(vars), R"(
      <textarea class="fields" name="«field:html»" cols="«columns:html»" rows="«rows:html»">
      «value»</textarea>)");
  } else {
    out.print(std::move(vars), R"(<textarea class="fields" name="«field:html»" cols="«columns:html»" rows="«rows:html»"></textarea>)");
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
      writeTextArea(out, field, editor.columns, editor.rows, value);
      // The editor script comes after the text area and names it by field, escaped for JavaScript.
      out.print({{"field", OutsideText{field}}}, R"(
        <script language="javascript1.2">
        editor_generate('«field:js»');
        </script>)");
      return;
    case FieldInput::TextArea:
      // A plain text area is 40 columns by 4 rows; only the rich-text one takes the run's size.
      writeTextArea(out, field, "40", "4", value);
      return;
    case FieldInput::ListedCheckBox:
    case FieldInput::BooleanCheckBox:
      parts.checkBox();
      return;
    case FieldInput::TextInput:
      // Without a value the attribute is left out, so the box starts empty.
      out.print({{"field", OutsideText{field}}, {"value", value ? " value=\"" + *value + "\"" : ""}},
                R"(<input class="fields" type="text" name="«field:html»"«value» size="40">)");
      return;
  }
}

}  // namespace kelo

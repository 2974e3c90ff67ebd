// The record forms' inputs: what every kind shares (the look-up list, the
// MySQL memo list's text area, the check box) before the kind's own input.

#include "writers/fields/entry_input.h"

#include "writers/fields/field_kind_writer.h"

namespace kelo {

CheckBoxRule formCheckBox(const FieldFacts& field) {
  const CheckBoxRule listed = field.checkBoxIn(true);
  return listed != CheckBoxRule::None ? listed : field.checkBoxIn(false);
}

// A field of the MySQL memo list gets a text area even when it is in the
// check-box list too.
// Bytes get no input whatever the lists say: nobody types them.
FieldInput FieldKindWriter::entryInput(bool htmlArea) const {
  if (field_.isBinary()) return FieldInput::None;
  if (field_.hasLookup()) return FieldInput::Lookup;
  if (field_.inMysqlMemoList()) return htmlArea ? FieldInput::RichTextArea : FieldInput::TextArea;
  switch (formCheckBox(field_)) {
    case CheckBoxRule::Listed:
      return FieldInput::ListedCheckBox;
    case CheckBoxRule::YesNo:
      return FieldInput::BooleanCheckBox;
    case CheckBoxRule::None:
      break;
  }
  return kindEntryInput(htmlArea);
}

FieldInput FieldKindWriter::kindEntryInput(bool) const { return FieldInput::None; }

// The kinds but the number look their value up as a text.
void FieldKindWriter::writeAspLookupBranch(Printer& out, const Printer::Callback& found,
                                           const Printer::Callback& missing) const {
  out.print({{"found", found}, {"missing", missing}}, R"(
    If «var» <> "" AND «var» <> " " Then
         query2 = "Select * from «linkedTable:sqlid,vb» WHERE «valueColumn:sqlid,vb» = '" + «text» + "'"
         «found»
    Else
         «missing»
    End If
  )");
}

}  // namespace kelo

// The memo kind: searched, checked and stored as a text; its input on the
// record forms is a text area, with the rich-text editor when asked for,
// and the detail page shows its line breaks.

#include "writers/fields/field_kinds.h"
#include "writers/fields/text_field.h"

namespace kelo {
namespace {

class MemoFieldWriter : public TextFieldWriter {
 public:
  MemoFieldWriter(const FieldFacts& facts, const FieldNames& names) : TextFieldWriter(facts, names) {}

 protected:
  FieldInput kindEntryInput(bool htmlArea) const override {
    return htmlArea ? FieldInput::RichTextArea : FieldInput::TextArea;
  }
  bool keepsLineBreaks() const override { return true; }
};

}  // namespace

std::unique_ptr<FieldKindWriter> memoFieldWriter(const FieldFacts& facts, const FieldNames& names) {
  return std::make_unique<MemoFieldWriter>(facts, names);
}

}  // namespace kelo

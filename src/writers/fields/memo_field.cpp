// The memo kind: searched, checked and stored as a text; its input on the
// record forms is a text area, with the rich-text editor when asked for,
// and the detail page shows its line breaks.

#include "writers/fields/field_kinds.h"
#include "writers/fields/text_field.h"

namespace kelo {
namespace {

class MemoFieldRules : public TextFieldRules {
 public:
  explicit MemoFieldRules(const FieldFacts& facts) : TextFieldRules(facts) {}

 protected:
  FieldInput kindEntryInput(bool htmlArea) const override {
    return htmlArea ? FieldInput::RichTextArea : FieldInput::TextArea;
  }
  bool keepsLineBreaks() const override { return true; }
};

}  // namespace

std::unique_ptr<const FieldKindRules> memoFieldRules(const FieldFacts& facts) {
  return std::make_unique<const MemoFieldRules>(facts);
}

// A memo prints as a text does.
std::unique_ptr<FieldKindWriter> memoFieldWriter(const FieldKindRules& rules, const FieldNames& names) {
  return std::make_unique<TextFieldWriter>(rules, names);
}

}  // namespace kelo

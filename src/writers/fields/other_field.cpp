// The generator of a yes/no column and of the types the pages know no rule
// for: the modifiers every kind shares, and nothing of its own (searched as
// Any / Yes / No, or not at all; no input on the forms, stored NULL).

#include "writers/fields/field_kinds.h"

namespace kelo {
namespace {

class OtherFieldWriter : public FieldKindWriter {
 public:
  OtherFieldWriter(const FieldFacts& facts, const FieldNames& names) : FieldKindWriter(facts, names) {}

  // A yes/no value is a number.
  AspRelatedValue aspRelatedValue(const SearchRules& rules) const override {
    if (facts().isBoolean()) return {.sql = "sqlNumber(keloValue)", .number = true, .moment = false};
    return FieldKindWriter::aspRelatedValue(rules);
  }
  RelatedValue phpRelatedValue(const std::string& datePattern) const override {
    if (facts().isBoolean()) return {.number = true, .datePattern = {}};
    return FieldKindWriter::phpRelatedValue(datePattern);
  }
};

}  // namespace

std::unique_ptr<FieldKindWriter> otherFieldWriter(const FieldFacts& facts, const FieldNames& names) {
  return std::make_unique<OtherFieldWriter>(facts, names);
}

}  // namespace kelo

// The generator of a yes/no column and of the types the pages know no rule
// for: the modifiers every kind shares, and nothing of its own (searched as
// Any / Yes / No, or not at all; no input on the forms, stored NULL).

#include "writers/fields/field_kinds.h"

namespace kelo {
namespace {

class OtherFieldRules : public FieldKindRules {
 public:
  explicit OtherFieldRules(const FieldFacts& facts) : FieldKindRules(facts) {}

  // A yes/no value is a number.
  AspRelatedValue aspRelatedValue(const SearchRules& rules) const override {
    if (facts().isBoolean()) return {.sql = "keloSqlNumber(keloValue)", .number = true, .moment = false};
    return FieldKindRules::aspRelatedValue(rules);
  }
  RelatedValue phpRelatedValue(const std::string& datePattern) const override {
    if (facts().isBoolean()) return {.number = true, .datePattern = {}, .time = false};
    return FieldKindRules::phpRelatedValue(datePattern);
  }
};

// Nothing of its own to print either.
class OtherFieldWriter : public FieldKindWriter {
 public:
  OtherFieldWriter(const FieldKindRules& rules, const FieldNames& names) : FieldKindWriter(rules, names) {}
};

}  // namespace

std::unique_ptr<const FieldKindRules> otherFieldRules(const FieldFacts& facts) {
  return std::make_unique<const OtherFieldRules>(facts);
}

std::unique_ptr<FieldKindWriter> otherFieldWriter(const FieldKindRules& rules, const FieldNames& names) {
  return std::make_unique<OtherFieldWriter>(rules, names);
}

}  // namespace kelo

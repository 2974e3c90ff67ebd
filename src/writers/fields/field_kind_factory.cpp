// Chooses a field's kind, once per field: its rules from its facts, its
// printing from its rules and names.

#include "writers/fields/field_kinds.h"

namespace kelo {

// A yes/no field is searched as Any / Yes / No (FieldKindWriter); a type the
// pages know no rule for is read and left out of the search.
std::unique_ptr<const FieldKindRules> fieldKindRules(const FieldFacts& facts) {
  switch (facts.kind) {
    case FieldKind::Text: return textFieldRules(facts);
    case FieldKind::Memo: return memoFieldRules(facts);
    case FieldKind::Numeric: return numericFieldRules(facts);
    case FieldKind::Date: return dateFieldRules(facts);
    case FieldKind::Binary: return binaryFieldRules(facts);
    case FieldKind::YesNo:
    case FieldKind::Other: break;
  }
  return otherFieldRules(facts);
}

std::unique_ptr<FieldKindWriter> fieldKindWriter(const FieldKindRules& rules, const FieldNames& names) {
  switch (rules.facts().kind) {
    case FieldKind::Text: return textFieldWriter(rules, names);
    case FieldKind::Memo: return memoFieldWriter(rules, names);
    case FieldKind::Numeric: return numericFieldWriter(rules, names);
    case FieldKind::Date: return dateFieldWriter(rules, names);
    case FieldKind::Binary: return binaryFieldWriter(rules, names);
    case FieldKind::YesNo:
    case FieldKind::Other: break;
  }
  return otherFieldWriter(rules, names);
}

}  // namespace kelo

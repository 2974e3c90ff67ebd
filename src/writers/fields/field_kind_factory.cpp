// Chooses a field's generator by its kind, once per field.

#include "writers/fields/field_kinds.h"

namespace kelo {

// A yes/no field is searched as Any / Yes / No (FieldKindWriter); a type the
// pages know no rule for is read and left out of the search.
std::unique_ptr<FieldKindWriter> fieldKindWriter(const FieldFacts& facts) {
  switch (facts.kind) {
    case FieldKind::Text: return textFieldWriter(facts);
    case FieldKind::Memo: return memoFieldWriter(facts);
    case FieldKind::Numeric: return numericFieldWriter(facts);
    case FieldKind::Date: return dateFieldWriter(facts);
    case FieldKind::Binary: return binaryFieldWriter(facts);
    case FieldKind::YesNo:
    case FieldKind::Other: break;
  }
  return otherFieldWriter(facts);
}

}  // namespace kelo

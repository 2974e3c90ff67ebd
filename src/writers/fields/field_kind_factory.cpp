// Chooses a field's generator by its kind, once per field.

#include "writers/fields/field_kinds.h"

namespace kelo {

// A yes/no field is searched as Any / Yes / No (FieldKindWriter); a type the
// pages know no rule for is read and left out of the search.
std::unique_ptr<FieldKindWriter> fieldKindWriter(const FieldFacts& facts, const FieldNames& names) {
  switch (facts.kind) {
    case FieldKind::Text: return textFieldWriter(facts, names);
    case FieldKind::Memo: return memoFieldWriter(facts, names);
    case FieldKind::Numeric: return numericFieldWriter(facts, names);
    case FieldKind::Date: return dateFieldWriter(facts, names);
    case FieldKind::Binary: return binaryFieldWriter(facts, names);
    case FieldKind::YesNo:
    case FieldKind::Other: break;
  }
  return otherFieldWriter(facts, names);
}

}  // namespace kelo

// The text kind's two halves (its rules are in text_field.h).

#include "writers/fields/text_field.h"

#include "writers/fields/field_kinds.h"

namespace kelo {

std::unique_ptr<const FieldKindRules> textFieldRules(const FieldFacts& facts) {
  return std::make_unique<const TextFieldRules>(facts);
}

std::unique_ptr<FieldKindWriter> textFieldWriter(const FieldKindRules& rules, const FieldNames& names) {
  return std::make_unique<TextFieldWriter>(rules, names);
}

}  // namespace kelo

// The text kind's generator (its rules are in text_field.h).

#include "writers/fields/text_field.h"

#include "writers/fields/field_kinds.h"

namespace kelo {

std::unique_ptr<FieldKindWriter> textFieldWriter(const FieldFacts& facts, const FieldNames& names) {
  return std::make_unique<TextFieldWriter>(facts, names);
}

}  // namespace kelo

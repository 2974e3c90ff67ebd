#pragma once

// The field kinds' generators, one file each, and the shared base of the
// two that a search range applies to (the scripts the kinds share are in
// field_scripts.h). fieldKindWriter (field_kind_factory.cpp)
// chooses among them once per field; pages see only FieldKindWriter.

#include <memory>

#include "writers/fields/field_kind_writer.h"
#include "writers/fields/field_scripts.h"

namespace kelo {

std::unique_ptr<FieldKindWriter> textFieldWriter(const FieldFacts& facts);
std::unique_ptr<FieldKindWriter> memoFieldWriter(const FieldFacts& facts);
std::unique_ptr<FieldKindWriter> numericFieldWriter(const FieldFacts& facts);
std::unique_ptr<FieldKindWriter> dateFieldWriter(const FieldFacts& facts);
std::unique_ptr<FieldKindWriter> binaryFieldWriter(const FieldFacts& facts);
// A yes/no column and a type the pages know no rule for: the shared
// modifiers alone.
std::unique_ptr<FieldKindWriter> otherFieldWriter(const FieldFacts& facts);

// The kinds a search range applies to (numbers and dates).
class OrderedFieldWriter : public FieldKindWriter {
 protected:
  using FieldKindWriter::FieldKindWriter;

  void writePhpKindCondition(Printer& out, const PhpSource& from) const override {
    if (facts().isRange()) {
      field_scripts::writePhpRangeCondition(out, facts(), from);
    } else if (facts().isNumeric()) {
      field_scripts::writePhpNumberCondition(out, from);
    } else {
      field_scripts::writePhpLikeCondition(out, from);
    }
  }
};

}  // namespace kelo

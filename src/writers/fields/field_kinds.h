#pragma once

// The field kinds' generators, one file each, and the shared base of the
// two that a search range applies to. fieldKindWriter (field_kind_factory.cpp)
// chooses among them once per field; pages see only FieldKindWriter.

#include <memory>

#include "writers/fields/field_kind_writer.h"

namespace kelo {

std::unique_ptr<FieldKindWriter> textFieldWriter(const FieldFacts& facts);
std::unique_ptr<FieldKindWriter> memoFieldWriter(const FieldFacts& facts);
std::unique_ptr<FieldKindWriter> numericFieldWriter(const FieldFacts& facts);
std::unique_ptr<FieldKindWriter> dateFieldWriter(const FieldFacts& facts);
std::unique_ptr<FieldKindWriter> binaryFieldWriter(const FieldFacts& facts);

// The kinds a search range applies to (numbers and dates).
class OrderedFieldWriter : public FieldKindWriter {
 public:
  using FieldKindWriter::FieldKindWriter;

 protected:
  void writePhpKindCondition(Printer& out, const PhpSource& from) const override {
    if (facts().isRange()) {
      writePhpRangeCondition(out, from);
    } else if (facts().isNumeric()) {
      writePhpNumberCondition(out, from);
    } else {
      writePhpLikeCondition(out, from);
    }
  }
};

}  // namespace kelo

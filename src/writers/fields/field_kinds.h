#pragma once

// The field kinds' generators, one file each, and the shared base of the
// two that a search range applies to (the scripts the kinds share are in
// field_scripts.h). fieldKindWriter (field_kind_factory.cpp) chooses among
// them once per field, for the page's FieldGeneratorTable; pages see only
// the table's FieldGenerator.

#include <memory>

#include "writers/fields/field_kind_writer.h"
#include "writers/fields/field_scripts.h"

namespace kelo {

// The generator of the field's kind. It keeps references to the facts and
// the names, which its FieldGenerator owns.
std::unique_ptr<FieldKindWriter> fieldKindWriter(const FieldFacts& facts, const FieldNames& names);

std::unique_ptr<FieldKindWriter> textFieldWriter(const FieldFacts& facts, const FieldNames& names);
std::unique_ptr<FieldKindWriter> memoFieldWriter(const FieldFacts& facts, const FieldNames& names);
std::unique_ptr<FieldKindWriter> numericFieldWriter(const FieldFacts& facts, const FieldNames& names);
std::unique_ptr<FieldKindWriter> dateFieldWriter(const FieldFacts& facts, const FieldNames& names);
std::unique_ptr<FieldKindWriter> binaryFieldWriter(const FieldFacts& facts, const FieldNames& names);
// A yes/no column and a type the pages know no rule for: the shared
// modifiers alone.
std::unique_ptr<FieldKindWriter> otherFieldWriter(const FieldFacts& facts, const FieldNames& names);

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

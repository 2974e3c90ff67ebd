#pragma once

// The field kinds, one file each with its rules and its printing, and the shared base of the
// two that a search range applies to (the scripts the kinds share are in
// field_scripts.h). fieldKindWriter (field_kind_factory.cpp) chooses among
// them once per field, for the page's FieldGeneratorTable; pages see only
// the table's FieldGenerator.

#include <memory>

#include "writers/fields/field_kind_writer.h"
#include "writers/fields/field_scripts.h"

namespace kelo {

// The printing half of the field's kind, for the rules fieldKindRules
// gave. It keeps references to the rules and the names, which its
// FieldGenerator owns.
std::unique_ptr<FieldKindWriter> fieldKindWriter(const FieldKindRules& rules, const FieldNames& names);

// Each kind's two halves.
std::unique_ptr<const FieldKindRules> textFieldRules(const FieldFacts& facts);
std::unique_ptr<FieldKindWriter> textFieldWriter(const FieldKindRules& rules, const FieldNames& names);
std::unique_ptr<const FieldKindRules> memoFieldRules(const FieldFacts& facts);
std::unique_ptr<FieldKindWriter> memoFieldWriter(const FieldKindRules& rules, const FieldNames& names);
std::unique_ptr<const FieldKindRules> numericFieldRules(const FieldFacts& facts);
std::unique_ptr<FieldKindWriter> numericFieldWriter(const FieldKindRules& rules, const FieldNames& names);
std::unique_ptr<const FieldKindRules> dateFieldRules(const FieldFacts& facts);
std::unique_ptr<FieldKindWriter> dateFieldWriter(const FieldKindRules& rules, const FieldNames& names);
std::unique_ptr<const FieldKindRules> binaryFieldRules(const FieldFacts& facts);
std::unique_ptr<FieldKindWriter> binaryFieldWriter(const FieldKindRules& rules, const FieldNames& names);
// A yes/no column and a type the pages know no rule for: the shared
// modifiers alone.
std::unique_ptr<const FieldKindRules> otherFieldRules(const FieldFacts& facts);
std::unique_ptr<FieldKindWriter> otherFieldWriter(const FieldKindRules& rules, const FieldNames& names);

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

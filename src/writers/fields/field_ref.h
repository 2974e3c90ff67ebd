#pragma once

// A page's hold on one of its fields: the field's generator in the page's
// FieldGeneratorTable, which the page asks for the field's facts and its
// kind's answers. A page's own field struct derives from it and keeps only
// what the page itself adds (a rich-text memo, a total, a look-up's place),
// so no page holds a copy of what the generator answers.
//
// The generator stays where the table put it for as long as the table
// lives, wherever the table is moved (field_generator_table.h), and the
// table cannot be copied: a FieldRef made from a page's facts reads right
// for as long as those facts live, moved or not.

#include "writers/fields/field_generator_table.h"

namespace kelo {

class FieldRef {
 public:
  explicit FieldRef(const FieldGenerator& generator) : generator_(&generator) {}

  const FieldGenerator& generator() const { return *generator_; }
  const FieldFacts& facts() const { return generator_->facts(); }
  const DbName& name() const { return generator_->facts().name; }
  // The field's script variable, "$" left off, as the page's names gave it
  // to the field's generator.
  const std::string& var() const { return generator_->names().variableName; }
  // The field holds rich text (FieldFacts::richText).
  bool richText() const { return generator_->facts().richText; }

 private:
  const FieldGenerator* generator_;
};

}  // namespace kelo

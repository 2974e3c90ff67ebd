// What the add form's generators share, worked out once per page: every
// field of the Fields page's list with its facts, whether it may be left
// empty, and the input it gets.
#pragma once

#include <string>
#include <vector>

#include "writers/common/field_facts.h"
#include "writers/record_entry/field_input.h"

namespace kelo {

class RunContext;

struct AddField {
  FieldFacts facts;
  // "Required", "Nullable" or "unknown".
  std::string nullability;
  // The auto-numbered key: no row, no check, no input.
  bool autoKey = false;
  // A memo edited with the rich-text editor.
  bool htmlArea = false;
  FieldInput input = FieldInput::None;

  const std::string& name() const { return facts.name; }
  bool hasInput() const { return !autoKey && input != FieldInput::None; }
};

struct AddFormFacts {
  std::vector<AddField> fields;
  std::string uniqueKey;
  bool autoNumber = false;
  bool mysql = false;
  // ASP on MySQL: the form puts "\" before every "#" (stripIt).
  bool stripIt = false;
  bool twoColumns = false;
  bool guard = false;
};

AddFormFacts addFormFacts(const RunContext& run);

}  // namespace kelo

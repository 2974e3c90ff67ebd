// What the add form's generators share, worked out once per page, and the
// generators themselves.
#pragma once

#include <string>
#include <vector>

#include "generate/printer.h"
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

// The head: stylesheet, browser test, tooltip engine, editor loader and the
// form's checks.
void writeAddFormHead(Printer& out, const RunContext& run, const AddFormFacts& facts);

// The body: header includes, the form with its empty field rows and the
// change token.
void writeAddFormBody(Printer& out, const RunContext& run, const AddFormFacts& facts);

}  // namespace kelo

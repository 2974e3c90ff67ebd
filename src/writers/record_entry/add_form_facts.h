// What the add form's generators share, worked out once per page: every
// field of the Fields page's list as the form shows it.
#pragma once

#include <string>
#include <vector>

#include "writers/common/field_facts.h"
#include "writers/record_entry/form_field.h"
#include "writers/record_entry/record_table.h"

namespace kelo {

class RunContext;

struct AddField : FormField {
  bool hasInput() const { return !autoKey && input != FieldInput::None; }
};

struct AddFormFacts : RecordTable {
  std::vector<AddField> fields;
  bool twoColumns = false;
  bool guard = false;
};

AddFormFacts addFormFacts(const RunContext& run);

}  // namespace kelo

// What the add form's generators share, worked out once per page: every
// field of the Fields page's list as the form shows it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "writers/fields/field_generator_table.h"
#include "writers/record_entry/form_field.h"
#include "writers/record_entry/record_table.h"

namespace kelo {

class RunContext;

struct AddField : FormField {
  // What the box starts with (addFormStart); nullopt: empty.
  std::optional<std::string> start;
  bool hasInput() const { return !autoKey && input() != FieldInput::None; }
};

struct AddFormFacts : RecordTable {
  // The fields' generators. Filled before the fields, which point into it;
  // never replaced after.
  FieldGeneratorTable generators;
  std::vector<AddField> fields;
  bool twoColumns = false;
  bool guard = false;
  // Some box starts with its column's default.
  bool anyStart() const;
};

AddFormFacts addFormFacts(const RunContext& run);

}  // namespace kelo

// What the edit form's generators share, worked out once per page: every
// field of the Fields page's list with its facts, whether it has a row, and
// the input it gets; its variable (var) is its generator's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "writers/common/default_search.h"
#include "writers/common/field_facts.h"
#include "writers/common/page_script_names.h"
#include "writers/fields/field_generator_table.h"
#include "writers/record_entry/form_field.h"
#include "writers/record_entry/form_layout.h"
#include "writers/record_entry/record_table.h"

namespace kelo {

class RunContext;

struct EditField : FormField {
  // "loginID": no row; its value goes in a hidden input.
  bool loginId = false;
  // The look-up's display-text variable (input Lookup only).
  std::string lookupVar;

  // The form gives the auto-numbered key and bytes no row.
  bool inForm() const { return !autoKey && row(); }
  const LookupEntry& lookup() const { return facts().lookups.front(); }
};

struct EditDetailFacts : RecordTable {
  // The page's own script names; the fields' variables are none of them.
  PageScriptNames names;
  // The fields' generators, named by the page's names once they are made.
  // Filled before the fields, which point into it; never replaced after.
  FieldGeneratorTable generators;
  std::vector<EditField> fields;
  bool twoColumns = false;
  bool guard = false;
  // Records per results page; none without paging.
  std::optional<int> perPage;
  DefaultSearch search;

  // A field the query selects in a form of its own: a date in the
  // project's format, or the note that stands for bytes.
  bool selectsBeyondStored() const;
  bool hasLoginId() const;
  bool hasLookup() const;
};

// The script names the edit form's page uses itself.
PageScriptNames editDetailScriptNames(const RunContext& run);

EditDetailFacts editDetailFacts(const RunContext& run);

// The field rows' layout and labels.
std::vector<LayoutField> layoutFields(const EditDetailFacts& facts);
std::vector<FormLabel> formLabels(const EditDetailFacts& facts, const std::string& dateFormat);

}  // namespace kelo

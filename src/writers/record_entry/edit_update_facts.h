// What the edit-update page's script works from, worked out once per page.
#pragma once

#include "writers/common/page_script_names.h"
#include "writers/record_entry/edit_update_plan.h"
#include "writers/record_entry/record_facts.h"

namespace kelo {

class RunContext;

struct EditUpdateFacts {
  // The page's own script names; the fields' variables are none of them.
  PageScriptNames names;
  RecordFacts record;
  bool guard = false;
  // The key is one of the form's fields: the visitor may change it, and the
  // record is then found again by the new one.
  bool keyEditable = false;
  // The page the visitor goes to after the update: the detail page when the
  // run writes it, else the edit form.
  bool detailPage = true;
  // What the update does with each field, for both languages; it points
  // into record.
  UpdatePlan plan;
};

// The script names the edit-update page uses itself.
PageScriptNames editUpdateScriptNames(const RunContext& run);

EditUpdateFacts editUpdateFacts(const RunContext& run);

}  // namespace kelo

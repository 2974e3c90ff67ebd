// What the edit-update page's script works from, worked out once per page.
#pragma once

#include "writers/record_entry/record_facts.h"

namespace kelo {

class RunContext;

struct EditUpdateFacts {
  RecordFacts record;
  bool guard = false;
  // The key is one of the form's fields: the visitor may change it, and the
  // record is then found again by the new one.
  bool keyEditable = false;
  // The page the visitor goes to after the update: the detail page when the
  // run writes it, else the edit form.
  bool detailPage = true;
};

EditUpdateFacts editUpdateFacts(const RunContext& run);

}  // namespace kelo

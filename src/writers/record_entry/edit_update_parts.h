// The pieces of the edit-update page.
#pragma once

#include "generate/printer.h"
#include "writers/record_entry/record_values.h"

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

// The server script: reads, checks and stores the record, then redirects;
// the failure branch stays open for the error view.
void writeEditUpdatePhpScript(Printer& out, const RunContext& run, const EditUpdateFacts& facts);
void writeEditUpdateAspScript(Printer& out, const RunContext& run, const EditUpdateFacts& facts);

}  // namespace kelo

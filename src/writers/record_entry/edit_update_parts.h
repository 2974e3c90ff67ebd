// The pieces of the edit-update page.
#pragma once

#include "generate/printer.h"
#include "writers/record_entry/edit_update_facts.h"
#include "writers/record_entry/record_values.h"

namespace kelo {

class RunContext;

// The server script: reads, checks and stores the record, and redirects
// when it is stored (ASP: inside the test whose Else is the failure view).
void writeEditUpdatePhpScript(Printer& out, const RunContext& run, const EditUpdateFacts& facts);
void writeEditUpdateAspScript(Printer& out, const RunContext& run, const EditUpdateFacts& facts);
// PHP, in the failure branch: why nothing was stored.
void writeEditUpdatePhpRefusals(Printer& out, const RunContext& run, const EditUpdateFacts& facts);

}  // namespace kelo

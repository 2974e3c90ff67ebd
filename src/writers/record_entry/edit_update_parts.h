// The pieces of the edit-update page.
#pragma once

#include "generate/printer.h"
#include "writers/record_entry/edit_update_facts.h"
#include "writers/record_entry/record_values.h"

namespace kelo {

class RunContext;

// The server script: reads, checks and stores the record, then redirects;
// the failure branch stays open for the error view.
void writeEditUpdatePhpScript(Printer& out, const RunContext& run, const EditUpdateFacts& facts);
void writeEditUpdateAspScript(Printer& out, const RunContext& run, const EditUpdateFacts& facts);

}  // namespace kelo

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
// The fields the update's SET list may name: not the auto-numbered key,
// and not a field the form has no input for (a type the forms do not
// know), which keeps its value.
inline bool updateWrites(const RecordField& f) { return !f.autoKey && f.stored; }

// Before the posted values are checked, with the key's SQL known: for a
// form that did not carry what it showed, the stored record as the form
// shows it (keloWasStored), which keloUnchanged compares with instead.
void writePhpStoredAsShown(Printer& out, const RunContext& run, const EditUpdateFacts& facts);
void writeAspStoredAsShown(Printer& out, const RunContext& run, const EditUpdateFacts& facts);
// PHP, in the failure branch: why nothing was stored.
void writeEditUpdatePhpRefusals(Printer& out, const RunContext& run, const EditUpdateFacts& facts);

}  // namespace kelo

// The pieces of the edit-update page.
#pragma once

#include "generate/printer.h"
#include "writers/record_entry/edit_update_facts.h"
#include "writers/common/row_key.h"
#include "writers/record_entry/record_values.h"

namespace kelo {

class RunContext;

// The server script: reads, checks and stores the record, and redirects
// when it is stored (ASP: inside the test whose Else is the failure view).
void writeEditUpdatePhpScript(Printer& out, const RunContext& run, const EditUpdateFacts& facts);
void writeEditUpdateAspScript(Printer& out, const RunContext& run, const EditUpdateFacts& facts);

// Before the posted values are checked, with the key's SQL known: for a
// form that did not carry what it showed, the stored record as the form
// shows it (keloWasStored), which keloUnchanged compares with instead.
void writePhpStoredAsShown(Printer& out, const RunContext& run, const EditUpdateFacts& facts);
void writeAspStoredAsShown(Printer& out, const RunContext& run, const EditUpdateFacts& facts);
// PHP, after the record is read again ($keloStored) for an update that
// changed no row: $keloAsStored, true when the record no longer holds what
// the form showed but every value posted is the one stored now.
void writePhpPostedAsStored(Printer& out, const EditUpdateFacts& facts);
// ASP: the function keloPostedAsStored(recordset), the same test over the
// record the update read for its comparison.
void writeAspPostedAsStoredFunction(Printer& out, const RunContext& run, const EditUpdateFacts& facts);
// PHP, in the failure branch: why nothing was stored.
void writeEditUpdatePhpRefusals(Printer& out, const RunContext& run, const EditUpdateFacts& facts);

}  // namespace kelo

// ASP on MySQL: the delete page deletes the record it matched by a DELETE of
// the record's key parts, each as its text, rather than by ADO's
// Recordset.Delete. ADO's Delete reads each key column back in its own type
// to name the row: the driver hands no TIME outside a day (838:59:59) as a
// time, so the read fails, and a FLOAT's stored number is not the text the
// page reads. MySQL compares each part as the page read it instead.
#pragma once

#include "generate/printer.h"
#include "writers/record_entry/record_facts.h"

namespace kelo {

class RunContext;

// Whether the page deletes so (ASP on MySQL, a table with a key).
bool aspDeletesByStatement(const Printer& out, const RunContext& run);

// keloDeleteStored(recordset): deletes the recordset's current record by
// its key parts (read as keloStored1, ...), one row at most, and says
// whether a row went. Nothing where ADO's Delete deletes the row.
void writeAspDeleteStatementFunction(Printer& out, const RunContext& run, const RecordFacts& facts);

}  // namespace kelo

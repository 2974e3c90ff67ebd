// ASP on Access (and SQL Server): the record is locked in the transaction
// before it is read and compared with what the form showed, as MySQL's
// SELECT ... FOR UPDATE locks it: a write of a column to itself, whose
// lock the database holds to the commit. Another save or delete of the
// record in between waits for it or fails (and says so); none writes over
// a change it never saw.
#pragma once

#include <string>

#include "generate/printer.h"
#include "writers/record_entry/record_facts.h"

namespace kelo {

// The lock's trapped statement (keloErr notes its failure); nothing on
// MySQL, whose read locks, or for a table with no column to write.
// rowSql: the rest of the WHERE clause after the key, as page code.
void writeAspRowLock(Printer& out, const RecordFacts& facts, const std::string& keyColumn, const std::string& rowSql);

}  // namespace kelo

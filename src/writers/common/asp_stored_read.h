// ASP: the record a detail page or an edit form reads, each rich-text value
// only as far as the site's cleaner reads it (KeloCleanMost characters) and
// a character more, so a longer one still shows its beginning and "...", as
// PHP's pages read it (phpStoredColumns). A value stored before the pages
// refused a longer one can be megabytes, and the database would send all of
// it for every view. On MySQL, in a run with rich text; any other run reads
// "SELECT *" as before.
#pragma once

#include <string>
#include <string_view>

#include "generate/printer.h"

namespace kelo {

class RunContext;

// The Open's query: keloStoredRead(query) where the page reads capped,
// else query itself.
std::string aspStoredRead(const RunContext& run, std::string_view query);

// keloStoredRead(query): a query that starts "SELECT * FROM" with the
// table's columns named instead of "*", each rich text cut by the database.
// Nothing where the page reads "SELECT *".
void writeAspStoredReadFunction(Printer& out, const RunContext& run);

}  // namespace kelo

#pragma once

#include <string>
#include <vector>

#include "generate/name_escapes.h"

namespace kelo {

class Printer;
struct RunOptions;

// The table's own columns a PHP page's record query selects, as text of a
// double-quoted PHP string: every column by name ("*" only where the run
// knows none), so that a column dropped or renamed under a running site
// makes the database refuse the read, which the page answers as a failure,
// where "*" would show the gone column's cells empty. On a page that shows
// rich text (showsRichText) each rich-text value only as far as the site's
// cleaner reads it and a character more, so a longer one still shows its
// beginning and "...". A value stored before the pages refused a longer
// one can be megabytes, and the database would send all of it for every
// view. The page loads the cleaner (KELO_CLEAN_MOST) whenever the run has
// rich text.
std::string phpStoredColumns(const Printer& out, const RunOptions& options, bool showsRichText);

// The same of these columns of the table, each whole.
std::string phpNamedColumns(const Printer& out, const DbName& table, const std::vector<DbName>& columns);

}  // namespace kelo

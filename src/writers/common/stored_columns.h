#pragma once

#include <string>

namespace kelo {

class Printer;
struct RunOptions;

// The table's own columns a PHP page's record query selects, as text of a
// double-quoted PHP string: "*", or on a page that shows rich text
// (showsRichText) every column by name, each rich-text value only as far as
// the site's cleaner reads it and a character more, so a longer one still
// shows its beginning and "...". A value stored before the pages refused a
// longer one can be megabytes, and the database would send all of it for
// every view. The page loads the cleaner (KELO_CLEAN_MOST) whenever the
// run has rich text.
std::string phpStoredColumns(const Printer& out, const RunOptions& options, bool showsRichText);

}  // namespace kelo

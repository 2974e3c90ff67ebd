// What each column of a table takes, read by the page when it runs, and
// keloUnfit, the page function that says why a value does not fit its
// column, in the visitor's words, before any SQL runs: the field kinds'
// checks of a posted or searched value call it.
#pragma once

#include <string_view>

#include <optional>
#include <string>

#include "generate/printer.h"
#include "writers/record_entry/record_facts.h"

namespace kelo {

// PHP, after the connection is open and before the fields are read: each
// column's facts from the database's catalogue in $keloColumns (name =>
// name, type, length in characters, length in bytes, decimals, character
// set), which the site's keloUnfit($keloColumns, name, value, number)
// reads: why a value does not fit its column in the visitor's words ("" when it fits): for a
// number, not a whole number where the column holds whole numbers, more
// decimals than its scale, or not a number (no blanks, exponents or
// hexadecimal); for a text, bytes that are not UTF-8, a control character
// (a NUL among them), a value outside an ENUM's or a SET's list (the list
// named), or too long, counted in characters as the visitor counts them,
// or in bytes where the column's limit is in bytes (a rich text with its
// length as typed and once cleaned, keloUnfit's fifth argument).
void writePhpColumnFacts(Printer& out, const RecordFacts& facts);

// ASP, after the connection is open and before the fields are read: an
// empty recordset of the table in keloColumns (the page Dims it) and, on
// MySQL, keloChoices, the catalogue's facts, which the site's
// keloUnfit(name, value, number) reads: the PHP function's twin read from
// the recordset's fields (Type, NumericScale, DefinedSize): not a whole
// number where the column holds whole numbers, not a number elsewhere, or
// more decimals than its scale; outside its type's range; a text longer
// than its column (keloTextUnfit). The posted text is already Unicode here
// (the page's code page decoded it), so there are no bytes left to check
// for UTF-8. A column the recordset does not have, or no recordset, passes.
//
// What no page varies stands in the site's kelo_column_checks.asp and
// kelo_column_checks.php (AspInclude::ColumnChecks,
// PhpInclude::ColumnChecks), which every page that reads its columns
// loads: keloUnfit itself (its ranges filled from
// writers/common/number_ranges.h); ASP's keloTextUnfit, a text's length in
// characters (Len, as the visitor counts them) or, for a long text, in the
// bytes UTF-8 takes; keloOutside, a value outside its ENUM's or SET's
// list, from the catalogue (the database's own rules of case, blanks and
// positions); keloAfterCleaning, a rich text's length refusal with both
// lengths; keloUnsearchable, the search page's twin of PHP's: why a text
// criterion can find nothing.
void writeAspColumnFacts(Printer& out, const RecordFacts& facts);
// The recordset those functions read, open to the page's end: the page
// closes it with the rest (generate/asp_page_close.h).
inline constexpr std::string_view kAspColumnsRecordset = "keloColumns";

// The same for the table (its name as the database has it) of another page
// that reads values against their columns (the search results page); on
// ASP keloChoices too (the page Dims it with keloLists): the catalogue's
// facts of the ENUM, SET and unsigned decimal columns, read from the
// database `catalogue` names (none: an empty list).
void writePhpColumnFacts(Printer& out, const DbName& table);
void writeAspColumnFacts(Printer& out, const DbName& table, std::optional<Database> catalogue);

}  // namespace kelo

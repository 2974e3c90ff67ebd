// The ASP drop-down's reads of a linked table: its options, and the text of
// the record's own value on the edit form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generate/name_escapes.h"
#include "generate/printer.h"
#include "writers/common/field_facts.h"

namespace kelo {

// The query of a drop-down's options (inside the script's string literal):
// column 0 each option's value, column 1 its text, in the display column's
// order. On a MySQL server both as MySQL spells them (1.10, 1000-01-01,
// 00:00:00), as PHP's pages show them: read through the driver's types,
// VBScript would write them its own way and the host's (1.1, 1/1/1000,
// 12:00:00 AM, 1,1), and a TIME outside a day fails the read. A date's value
// in the project's date format (valueDatePattern, MySQL's; empty: none), as
// the pages read a posted date. Other servers: the columns as stored.
std::string aspLookupOptionsQuery(const Printer& out, SqlNames server, const LookupEntry& lookup,
                                  std::string_view valueDatePattern);

// Whether option text is the option's value itself (one column listed, read
// as it is stored), so the page writes the value once.
bool aspLookupTextIsValue(SqlNames server, const LookupEntry& lookup, std::string_view valueDatePattern);

// The select list and the compared value of the edit form's look-up of its
// own value's text: on MySQL the display column as MySQL spells it, and a
// date compared in the project's date format, as the form shows it.
std::string aspLookupTextColumns(const Printer& out, SqlNames server, const LookupEntry& lookup);
std::string aspLookupMatched(const Printer& out, SqlNames server, const LookupEntry& lookup,
                             std::string_view valueDatePattern, bool floatValue);

// The value column (quoted for its place) as the edit form's record value
// is compared with it on MySQL: a date in the project's date format (a
// moment with its fraction), through formatFunction (DATE_FORMAT); a
// FLOAT as MySQL spells it (floatValue), since a FLOAT compared with a
// text finds no row ('-1234.567' is read as a DOUBLE, which no FLOAT
// holds); any other as stored, so its index finds the row.
std::string lookupValueMatched(const std::string& column, std::string_view datePattern, bool floatValue,
                               std::string_view formatFunction);

// Whether the field's own column is a FLOAT, whose look-up value is
// compared as MySQL spells it (lookupValueMatched).
bool lookupComparesFloat(const FieldFacts& field);

// PHP: the ORDER BY of a drop-down's options (inside the query's double
// quotes). The display column's own values order them, then the value
// column's (labels equal under the collation keep one order): where a date's value
// is selected in the project's date format under the column's name
// (valueDatePattern), an unqualified name sorts by that text (02/28/2001
// before 02/29/2000).
std::string phpLookupOrder(const Printer& out, const LookupEntry& lookup, std::string_view valueDatePattern);

// PHP: what the add and edit forms' drop-down reads of its linked table,
// as the template's variables: valueSelect (the value column, a date in
// the project's date format, valueDatePattern, as keloValue), valueKey
// (the row's key of that value), orderBy, displayColumn, linkedTable.
std::vector<Printer::Var> phpLookupReadVars(const Printer& out, const LookupEntry& lookup,
                                            const std::string& valueDatePattern);

}  // namespace kelo

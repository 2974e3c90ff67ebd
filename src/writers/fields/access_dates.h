// ASP pages on an Access file get a Date/Time column as a date, which
// mysql_date.asp writes in the project's order with its time after it.
#pragma once

#include <string>

namespace kelo {

class FieldKindRules;
struct RunOptions;

// The include's form of such a column ("%M/%D/%Y %H:%t:%T"), as the
// field's kind gives it (a page asks its field's generator's rules); empty
// where the pages are not ASP on an Access file, the field is not such a
// column or the format is one the pages do not know.
std::string aspAccessDateTimeForm(const RunOptions& options, const FieldKindRules& field);
// The table has such a column: its pages include mysql_date.asp.
bool aspAccessDates(const RunOptions& options);
// The site has mysql_date.asp, which its results pages include: ASP pages
// on MySQL (their dates), or on an Access file with such a column; PHP
// pages format their dates themselves.
bool aspSiteHasMysqlDate(const RunOptions& options);

}  // namespace kelo

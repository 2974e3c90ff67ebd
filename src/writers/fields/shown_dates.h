#pragma once

#include <string>

namespace kelo {

struct FieldFacts;
struct RunOptions;

// ASP on MySQL: the form (mysql_date's pattern) a date field's stored value
// shows in, the project's date format whatever the server's locale: a date
// alone, a date and time with its time after it, a time of day as MySQL
// writes it (hours, minutes, seconds). "" for a format the pages do not
// know, or any other run. The pages show it through keloShownDate
// (mysql_date.asp), which leaves a value the database did not give as a
// date as it stands.
std::string aspMysqlShownDateForm(const RunOptions& options, const FieldFacts& field);

// ASP: a stored value (`stored`, a recordset's field) as the pages show it,
// one form the results page, the detail page and the edit form share, as
// the PHP pages show the same value: a date (MySQL's, or an Access
// Date/Time) in the project's format; a number as the database writes it
// ("." before its decimals, a decimal column's every place: the connection
// include's keloShownNumber), but a currency's (which the server's currency
// form shows), a look-up's or a check box's; anything else as it comes.
std::string aspShownValue(const RunOptions& options, const FieldFacts& field, const std::string& stored);

// Whether the value needs mysql_date.asp.
bool aspShowsThroughDateInclude(const RunOptions& options, const FieldFacts& field);

}  // namespace kelo

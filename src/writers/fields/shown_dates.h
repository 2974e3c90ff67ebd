#pragma once

#include <string>

namespace kelo {

struct FieldFacts;
struct RunOptions;

// ASP on MySQL: the form (mysql_date's pattern) a date field's stored value
// shows in on the detail page and the edit form, the project's date format
// whatever the server's locale: a date alone, a date and time with its time
// after it. "" for a time of day, a format the pages do not know, or any
// other run. The pages show it through keloShownDate (mysql_date.asp), which
// leaves a value the database did not give as a date as it stands.
std::string aspMysqlShownDateForm(const RunOptions& options, const FieldFacts& field);

}  // namespace kelo

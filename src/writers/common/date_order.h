// The date formats of the Formatting page that the generated pages know,
// each written once: where a date's day, month and year stand in it. A
// page meets any other format text by leaving dates as they are typed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelo {

struct FieldFacts;
struct RunOptions;

struct DateOrder {
  // The parts as PHP variables, in the format's order: "$month, $day, $year".
  std::string_view phpParts;
  // MySQL's date_format pattern: "%m/%d/%Y".
  std::string_view mysqlPattern;
  // The order as the forms show it under a date's label: "(mm/dd/yyyy)".
  std::string_view hint;
  // The ASP pages' mysql_date form of it: "%M/%D/%Y".
  std::string_view aspPattern;
};

// The order of "MM/DD/YYYY", "DD/MM/YYYY" or "YYYY/MM/DD"; none for any
// other text.
std::optional<DateOrder> dateOrderOf(std::string_view format);

// The MySQL pattern of the format; empty for an unknown one.
std::string_view mysqlDatePattern(std::string_view format);

// ASP pages on an Access file get a Date/Time column as a date, which
// mysql_date.asp writes in the project's order with its time after it: the
// include's form of it ("%M/%D/%Y %H:%t:%T"), empty where the field is
// not such a column or the format is one the pages do not know.
std::string aspAccessDateTimeForm(const RunOptions& options, const FieldFacts& field);
// The table has such a column: its pages include mysql_date.asp.
bool aspAccessDates(const RunOptions& options);
// mysql_date's form of the format followed by the time (the ASP pages'
// date and time); empty for an unknown one.
std::string aspDateTimeForm(std::string_view format);

}  // namespace kelo

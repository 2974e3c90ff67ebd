// The date formats of the Formatting page that the generated pages know,
// each written once: where a date's day, month and year stand in it. A
// page meets any other format text by leaving dates as they are typed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelo {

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

// MySQL's pattern of a date and time as the pages show it: the date's
// pattern, a blank, then hours, minutes and seconds.
std::string withShownTime(std::string_view datePattern);

// A MySQL expression (formatted: the column through DATE_FORMAT by
// pattern) with the column's fraction of a second after it where the
// pattern shows seconds: as many digits as the column keeps, as MySQL
// spells them (".123456" of a DATETIME(6), ".120" of a TIMESTAMP(3),
// none of a DATETIME), as DATE_FORMAT has no pattern for that.
std::string withFraction(const std::string& formatted, std::string_view column, std::string_view pattern);

// mysql_date's form of the format followed by the time (the ASP pages'
// date and time); empty for an unknown one.
std::string aspDateTimeForm(std::string_view format);

}  // namespace kelo

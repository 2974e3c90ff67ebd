#include "writers/common/date_order.h"

#include <string>

namespace kelo {

std::optional<DateOrder> dateOrderOf(std::string_view format) {
  if (format == "MM/DD/YYYY") return DateOrder{"$month, $day, $year", "%m/%d/%Y", "(mm/dd/yyyy)", "%M/%D/%Y"};
  if (format == "DD/MM/YYYY") return DateOrder{"$day, $month, $year", "%d/%m/%Y", "(dd/mm/yyyy)", "%D/%M/%Y"};
  if (format == "YYYY/MM/DD") return DateOrder{"$year, $month, $day", "%Y/%m/%d", "(yyyy/mm/dd)", "%Y/%M/%D"};
  return std::nullopt;
}

std::string aspDateTimeForm(std::string_view format) {
  const auto order = dateOrderOf(format);
  return order ? std::string(order->aspPattern) + " %H:%t:%T" : std::string();
}

std::string_view mysqlDatePattern(std::string_view format) {
  const auto order = dateOrderOf(format);
  return order ? order->mysqlPattern : std::string_view();
}

std::string withShownTime(std::string_view datePattern) { return std::string(datePattern) + " %H:%i:%s"; }

// MySQL writes a moment "YYYY-MM-DD hh:mm:ss" (19 characters, the year
// always of four digits), its fraction after it.
std::string withFraction(const std::string& formatted, std::string_view column, std::string_view pattern) {
  if (pattern.find("%s") == std::string_view::npos) return formatted;
  return "CONCAT(" + formatted + ", SUBSTRING(CONCAT(" + std::string(column) + "), 20))";
}

}  // namespace kelo

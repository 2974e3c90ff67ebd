#include "writers/common/date_order.h"

#include <algorithm>
#include <string>
#include <vector>

#include "generate/run_options.h"
#include "writers/common/field_facts.h"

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

std::string aspAccessDateTimeForm(const RunOptions& options, const FieldFacts& field) {
  if (options.php() || options.mysqlServer || !options.is(Database::Access) || !field.isDateTime()) return {};
  return aspDateTimeForm(options.dateFormat);
}

bool aspAccessDates(const RunOptions& options) {
  std::vector<DbName> names;
  for (const Column& column : options.fieldLists.columns) names.push_back(column.name);
  const auto columns = fieldFactsOf(options, names);
  return std::any_of(columns.begin(), columns.end(),
                     [&](const FieldFacts& field) { return !aspAccessDateTimeForm(options, field).empty(); });
}

}  // namespace kelo

#include "writers/fields/shown_dates.h"

#include "generate/run_options.h"
#include "writers/common/date_order.h"
#include "writers/common/field_facts.h"

namespace kelo {

std::string aspMysqlShownDateForm(const RunOptions& options, const FieldFacts& field) {
  if (options.php() || options.sqlDatabase() != Database::MySql || !field.isDate() || field.isTimeOfDay()) return {};
  const auto order = dateOrderOf(options.dateFormat);
  if (!order) return {};
  return field.isDateTime() ? aspDateTimeForm(options.dateFormat) : std::string(order->aspPattern);
}

}  // namespace kelo

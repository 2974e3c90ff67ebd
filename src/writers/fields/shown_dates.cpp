#include "writers/fields/shown_dates.h"

#include "generate/run_options.h"
#include "writers/common/date_order.h"
#include "writers/common/field_facts.h"
#include "writers/fields/access_dates.h"
#include "writers/fields/field_kind_rules.h"

namespace kelo {

std::string aspMysqlShownDateForm(const RunOptions& options, const FieldFacts& field) {
  if (options.php() || options.sqlDialect() != Database::MySql || !field.isDate()) return {};
  if (field.isTimeOfDay()) return "%H:%t:%T";
  const auto order = dateOrderOf(options.dateFormat);
  if (!order) return {};
  return field.isDateTime() ? aspDateTimeForm(options.dateFormat) : std::string(order->aspPattern);
}

namespace {

std::string accessForm(const RunOptions& options, const FieldFacts& field) {
  return aspAccessDateTimeForm(options, *fieldKindRules(field));
}

}  // namespace

std::string aspShownValue(const RunOptions& options, const FieldFacts& field, const std::string& stored) {
  if (const std::string form = accessForm(options, field); !form.empty())
    return "mysql_date(\"" + form + "\", " + stored + ")";
  if (const std::string form = aspMysqlShownDateForm(options, field); !form.empty())
    return "keloShownDate(\"" + form + "\", " + stored + ")";
  if (field.isNumeric() && !field.isCurrency() && !field.hasLookup() && !field.isCheckBox())
    return "keloShownNumber(" + stored + ")";
  return stored;
}

bool aspShowsThroughDateInclude(const RunOptions& options, const FieldFacts& field) {
  return !accessForm(options, field).empty() || !aspMysqlShownDateForm(options, field).empty();
}

}  // namespace kelo

/*
 * Decides whether ASP pages use mysql_date.asp: each listed column's kind rules give a date-time
 * form, and any non-empty form means the table needs the include.
 */
#include "writers/fields/access_dates.h"

#include <algorithm>
#include <vector>

#include "generate/run_options.h"
#include "writers/common/field_facts.h"
#include "writers/fields/field_kind_rules.h"

namespace kelo {

std::string aspAccessDateTimeForm(const RunOptions& options, const FieldKindRules& field) {
  // PHP pages and non-Access databases always get an empty form, so no column counts.
  if (options.php() || options.sqlDialect() != Database::Access) return {};
  return field.aspDateTimeForm(options.dateFormat);
}

bool aspAccessDates(const RunOptions& options) {
  std::vector<DbName> names;
  // Each listed column's name, so that fieldFactsOf gives its facts.
  for (const Column& column : options.fieldLists.columns) names.push_back(column.name);
  const auto columns = fieldFactsOf(options, names);
  return std::any_of(columns.begin(), columns.end(),
                     [&](const FieldFacts& field) { return !aspAccessDateTimeForm(options, *fieldKindRules(field)).empty(); });
}

bool aspSiteHasMysqlDate(const RunOptions& options) {
  // MySQL short-circuits, skipping the per-column scan.
  return !options.php() && (options.sqlDialect() == Database::MySql || aspAccessDates(options));
}

}  // namespace kelo

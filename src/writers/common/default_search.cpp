#include "writers/common/default_search.h"

#include "generate/run_options.h"
#include "writers/common/sql_names.h"

namespace kelo {

DefaultSearch defaultSearch(const RunOptions& options, const SearchNameForm& nameForm) {
  const bool mysqlNames = options.script == Script::Php || options.mysqlServer;
  const auto name = [&](std::string_view n) { return nameForm ? nameForm(n) : sqlName(n, mysqlNames); };
  const auto& t = options.table;
  DefaultSearch search;
  for (const std::string& condition : t.fixedConditions)
    search.where += (search.where.empty() ? "WHERE " : " AND ") + name(t.name) + "." + condition;
  if (!t.orderBy.empty()) {
    search.order = " ORDER BY " + name(t.name) + "." + name(t.orderBy);
    if (t.sortDescending) search.order += " DESC";
  }
  return search;
}

}  // namespace kelo

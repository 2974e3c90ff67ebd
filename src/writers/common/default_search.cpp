#include "writers/common/default_search.h"

#include "generate/dialect.h"
#include "generate/run_options.h"

namespace kelo {

DefaultSearch defaultSearch(const RunOptions& options, std::string_view contexts) {
  const Dialect dialect(options);
  const auto name = [&](const DbName& n) { return dialect.inContexts(n, contexts); };
  const auto& t = options.table;
  DefaultSearch search;
  for (const std::string& condition : t.fixedConditions)
    search.where += (search.where.empty() ? "WHERE " : " AND ") + name(t.name) + "." + condition;
  for (const DbName& column : t.keyColumns) search.tieBreak.push_back(name(t.name) + "." + name(column));
  const std::string direction = !t.orderBy.empty() && t.sortDescending ? " DESC" : "";
  std::string columns;
  if (!t.orderBy.empty()) columns = name(t.name) + "." + name(t.orderBy) + direction;
  for (const DbName& column : t.keyColumns) {
    if (column == t.orderBy) continue;
    columns += (columns.empty() ? "" : ", ") + name(t.name) + "." + name(column) + direction;
  }
  if (!columns.empty()) search.order = " ORDER BY " + columns;
  return search;
}

}  // namespace kelo

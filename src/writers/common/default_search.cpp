#include "writers/common/default_search.h"

#include "generate/dialect.h"
#include "generate/run_options.h"

namespace kelo {

OrderCompare orderCompareOfColumn(const RunOptions& options, const DbName& column) {
  for (const Column& c : options.fieldLists.columns)
    if (c.name == column) return orderCompareOf(c.type, c.sqlType);
  return OrderCompare::Value;
}

DefaultSearch defaultSearch(const RunOptions& options, std::string_view contexts) {
  const Dialect dialect(options);
  const auto name = [&](const DbName& n) { return dialect.inContexts(n, contexts); };
  const auto& t = options.table;
  // A column's name alone, in the literal its SQL stands in (none without
  // one: only the SQL is written then).
  const std::size_t comma = contexts.find(',');
  const auto term = [&](const DbName& column, bool descending) {
    return OrderTerm{name(t.name) + "." + name(column),
                     comma == std::string_view::npos ? std::string()
                                                     : dialect.inContexts(column, contexts.substr(comma + 1)),
                     descending, orderCompareOfColumn(options, column)};
  };
  DefaultSearch search;
  for (const std::string& condition : t.fixedConditions)
    search.where += (search.where.empty() ? "WHERE " : " AND ") + name(t.name) + "." + condition;
  for (const DbName& column : t.keyColumns) {
    search.tieBreak.push_back(name(t.name) + "." + name(column));
    search.tieBreakTerms.push_back(term(column, false));
  }
  const bool descending = !t.orderBy.empty() && t.sortDescending;
  const std::string direction = !t.orderBy.empty() && t.sortDescending ? " DESC" : "";
  std::string columns;
  if (!t.orderBy.empty()) {
    columns = name(t.name) + "." + name(t.orderBy) + direction;
    search.terms.push_back(term(t.orderBy, descending));
  }
  for (const DbName& column : t.keyColumns) {
    if (column == t.orderBy) continue;
    columns += (columns.empty() ? "" : ", ") + name(t.name) + "." + name(column) + direction;
    search.terms.push_back(term(column, descending));
  }
  if (!columns.empty()) search.order = " ORDER BY " + columns;
  return search;
}

}  // namespace kelo

#include "writers/common/default_search.h"

#include "generate/run_options.h"

namespace kelo {

DefaultSearch defaultSearch(const RunOptions& options) {
  const auto& t = options.table;
  DefaultSearch search;
  for (const std::string& condition : t.fixedConditions)
    search.where += (search.where.empty() ? "WHERE " : " AND ") + t.name + "." + condition;
  if (!t.orderBy.empty()) {
    search.order = " ORDER BY " + t.name + "." + t.orderBy;
    if (t.sortDescending) search.order += " DESC";
  }
  return search;
}

DefaultSearch defaultSearch(const ProjectModel& model) { return defaultSearch(readRunOptions(model)); }

}  // namespace kelo

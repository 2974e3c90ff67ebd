#include "writers/common/default_search.h"

#include "model/project_model.h"

namespace kelo {

DefaultSearch defaultSearch(const ProjectModel& model) {
  DefaultSearch search;
  const std::string& table = model.frmTables.tableName.text();
  for (const std::string& entry : model.frmAdvanced.AdvancedQueryList.items())
    search.where += (search.where.empty() ? "WHERE " : " AND ") + table + "." + entry;
  const std::string& orderBy = model.frmTables.orderby.text();
  if (!orderBy.empty()) {
    search.order = " ORDER BY " + table + "." + orderBy;
    if (model.frmTables.sortDescendingCheck.ticked()) search.order += " DESC";
  }
  return search;
}

}  // namespace kelo

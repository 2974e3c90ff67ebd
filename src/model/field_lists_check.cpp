#include "model/field_lists_check.h"

#include <algorithm>
#include <vector>

#include "model/project_model.h"

namespace kelo {

std::optional<std::string> fieldListsRefusal(const ProjectModel& model) {
  const FieldsPage& f = model.frmFields;
  struct NamedList {
    const char* name;
    const ListBox& list;
    bool required;
  };
  // The detail list's emptiness is the run's own older refusal.
  const NamedList lists[] = {{"Search Fields", f.searchColumnsList, true},
                             {"Report Fields", f.reportColumnsList, true},
                             {"Detail Fields", f.fieldNamesList, false}};
  for (const NamedList& l : lists) {
    if (l.required && l.list.empty())
      return "The " + std::string(l.name) + " list is empty: the search and results pages are built on it. " +
             "Please choose at least one field for it on the Fields page.";
  }
  // The pages read a row by the names the database gives its columns, so a
  // name must be one of them as spelled.
  const std::vector<std::string>& columns = f.chooseSearchColumns.items();
  if (columns.empty()) return std::nullopt;
  const std::string& table = model.frmTables.tableName.text();
  for (const NamedList& l : lists) {
    for (const std::string& name : l.list.items()) {
      if (std::find(columns.begin(), columns.end(), name) != columns.end()) continue;
      return "The " + std::string(l.name) + " list names the column \"" + name + "\", which the table \"" + table +
             "\" does not have: its pages would fail where it stands. Please choose the " + l.name +
             " again on the Fields page.";
    }
  }
  return std::nullopt;
}

}  // namespace kelo

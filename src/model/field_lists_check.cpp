#include "model/field_lists_check.h"

#include "model/project_model.h"
#include "model/projectfile/record_table.h"

namespace kelo {

std::optional<std::string> fieldListsRefusal(const ProjectModel& model) {
  const FieldsPage& f = model.frmFields;
  struct NamedList {
    const char* name;
    const ListBox& list;
    int record;
  };
  // The detail list's emptiness is the run's own older refusal.
  const NamedList required[] = {{"Search Fields", f.searchColumnsList, 12}, {"Report Fields", f.reportColumnsList, 13}};
  std::string text;
  for (const NamedList& l : required) {
    if (!l.list.empty()) continue;
    const std::string label(projectRecord(l.record).suffix);
    text += (text.empty() ? "" : "\r\n") + std::string("The ") + l.name +
            " list is empty: the search and results pages are built on it. Please choose at least one field for it "
            "on the Fields page (in the project file: a line \"FIELD" + label + "1\" before the list's \"xxx\").";
  }
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace kelo

#include "pages/wizard/project_names_notice.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "model/project_model.h"
#include "model/key_lines_check.h"
#include "model/project_names_check.h"
#include "model/relations_lookups.h"
#include "services/dialogs.h"

namespace kelo {

namespace {

// The database as the wizard read it last: its table list, the project's
// table's columns (the Fields page's) and the other tables' columns read
// with them.
DatabaseNames namesAsRead(const ProjectModel& m) {
  DatabaseNames names;
  names.tables = m.frmTables.tables.items();
  names.columnsOf = [&m](const std::string& table) -> std::optional<std::vector<std::string>> {
    const auto& read = m.shared.tableColumnsRead;
    const auto at = read.find(table);
    if (at == read.end()) return std::nullopt;
    return at->second;
  };
  names.relatedProject = relatedProjectPagesIn(m.frmGenerate.generateDir.path());
  return names;
}

// The lists the pages show as check lists, which hold only the table's
// columns: the names they no longer show are left out of the project too.
void leaveOutOfCheckLists(ProjectModel& m, const std::vector<MissingName>& missing) {
  const std::pair<ListBox*, int> mirrors[] = {
      {&m.frmFields.fieldNamesList, 11},         {&m.frmFields.searchColumnsList, 12},
      {&m.frmFields.reportColumnsList, 13},      {&m.frmMySQL.memoFieldsList, 60},
      {&m.frmMySQL.checkboxFieldsList, 73},      {&m.frmFields.chosenCurrencyList, 91},
      {&m.frmAdvanced.chosenSearchRangesList, 104}, {&m.frmAdvanced.chosenColumnTotals, 105},
      {&m.frmFormatting.chosenHTMLareaList, 137}};
  for (const auto& [list, listRecord] : mirrors) {
    const int record = listRecord;  // clang 14 captures no structured binding in a lambda
    std::vector<std::string> kept;
    for (const std::string& name : list->items()) {
      const bool gone = std::any_of(missing.begin(), missing.end(),
                                    [&](const MissingName& n) { return n.record == record && n.entry == name; });
      if (!gone) kept.push_back(name);
    }
    if (kept.size() != list->size()) list->setItems(std::move(kept));
  }
}

}  // namespace

std::vector<std::string> tablesNamedBesides(const ProjectModel& m) {
  std::vector<std::string> tables;
  if (!m.shared.namesUnchecked) return tables;
  auto add = [&tables](const std::string& table) {
    if (!table.empty() && std::find(tables.begin(), tables.end(), table) == tables.end()) tables.push_back(table);
  };
  for (const LookUp& l : lookUpsOf(m.frmDropDown.selectedDropDownList)) add(l.linkedTable);
  for (const Relation& r : relationsOf(m.frmRelations.relatedTablesFieldsList)) add(r.relatedTable);
  return tables;
}

void checkNamesOfLoadedProject(ProjectModel& m, Dialogs& dialogs, const schema::BackendOpener& read) {
  if (!m.shared.namesUnchecked || m.frmFields.chooseSearchColumns.empty()) return;
  const std::vector<std::string> others = tablesNamedBesides(m);
  m.shared.namesUnchecked = false;
  std::unique_ptr<schema::SchemaBackend> backend;
  try {
    backend = read(schema::ConnectionRecipe::forSchema(schema::connectionSettings(m)));
  } catch (const std::exception&) {
    return;
  }
  for (const std::string& table : others) {
    try {
      std::vector<std::string> columns;
      for (const schema::ColumnInfo& column : backend->columns(table)) columns.push_back(column.name);
      m.shared.tableColumnsRead[table] = std::move(columns);
    } catch (const std::exception&) {
    }
  }
  const std::vector<MissingName> missing = missingNames(m, namesAsRead(m));
  // The key lines are read against the table as the names are.
  if (const auto keyLines = keyLinesRefusal(keyLineContradictions(m)))
    dialogs.msgBox(messageBox(*keyLines + "\r\n\r\nTick or untick the box on the Table page; GENERATE refuses the "
                                          "project until then.",
                              MessageStyle::Exclamation, "Unique Key", ShadowLevel::Soft));
  if (missing.empty()) return;
  std::string text =
      "The project names what its database does not have now (renamed or dropped since the project was saved, "
      "or typed into the project file):\r\n";
  for (const MissingName& n : missing) text += "\r\n- " + n.text();
  text += "\r\n\r\nThe lists of fields leave them out; the key, sort, picture and hyperlink fields, drop-downs and "
          "relations are shown again on their pages. GENERATE refuses the project until each is chosen again.";
  dialogs.msgBox(messageBox(text, MessageStyle::Exclamation, "Project Names", ShadowLevel::Soft));
  leaveOutOfCheckLists(m, missing);
  m.shared.projectChanged = true;
}

bool tellMissingNamesOn(const ProjectModel& m, Dialogs& dialogs, PageId page, const std::string& advice,
                        const std::string& title) {
  const std::vector<MissingName> missing = missingNamesOn(missingNames(m, namesAsRead(m)), page);
  if (missing.empty()) return false;
  std::string text;
  for (const MissingName& n : missing) text += (text.empty() ? "" : "\r\n") + n.text();
  dialogs.msgBox(messageBox(text + "\r\n" + advice, MessageStyle::Exclamation, title, ShadowLevel::Soft));
  return true;
}

}  // namespace kelo

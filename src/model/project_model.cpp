#include "model/project_model.h"

#include <algorithm>
#include <set>
#include <string>

namespace kelo {

ProjectModel::ProjectModel()
    : pages_{&frmStart,    &frmLoad,      &frmDatabase, &frmTables, &frmFields,  &frmMySQL, &frmFormatting, &frmAdvanced,
             &frmDropDown, &frmRelations, &frmDesign,   &frmOptions, &frmGenerate, &frmFTP,   &frmSave} {
  bindMirrors();
  wirePageReactions(*this);
  trackChanges();
}

Page* ProjectModel::page(std::string_view name) const {
  for (Page* p : pages_)
    if (p->name() == name) return p;
  return nullptr;
}

Control* ProjectModel::find(std::string_view key) const {
  const auto dot = key.find('.');
  if (dot == std::string_view::npos) return nullptr;
  const Page* p = page(key.substr(0, dot));
  return p ? p->find(key.substr(dot + 1)) : nullptr;
}

void ProjectModel::bindMirrors() {
  // The Formatting page fills its two mirrors on Next instead.
  frmFields.SearchColumnsCheckList.bindMirror(frmFields.searchColumnsList);
  frmFields.ReportColumnsCheckList.bindMirror(frmFields.reportColumnsList);
  frmFields.DetailColumnsCheckList.bindMirror(frmFields.fieldNamesList);
  frmFields.CurrencyCheckList.bindMirror(frmFields.chosenCurrencyList);
  // Any click on a currency field ticks it; the other lists tick on a double
  // click, so that a click can pick an item to move.
  frmFields.CurrencyCheckList.setToggleMode(CheckList::ToggleMode::AnyClick);
  frmMySQL.MySQLmemoCheckList.bindMirror(frmMySQL.memoFieldsList);
  frmMySQL.MySQLcheckboxCheckList.bindMirror(frmMySQL.checkboxFieldsList);
  frmAdvanced.SearchRangesList.bindMirror(frmAdvanced.chosenSearchRangesList);
  frmAdvanced.ColumnTotals.bindMirror(frmAdvanced.chosenColumnTotals);
}

// Editing a setting marks the project changed. Settings are the inputs of the
// pages; the welcome page, the Load page's file picker, hidden kept values and
// lists filled by code are not.
void ProjectModel::trackChanges() {
  const std::set<std::string, std::less<>> untracked{
      "frmDatabase.chosenDBFile",       "frmDatabase.databaseDrive",     "frmDatabase.databaseDir",
      "frmDatabase.databaseFile",       "frmFields.chooseSearchColumns", "frmFields.chooseSearchColumnTypes",
      "frmFields.columnSqlTypes",
      "frmFields.NullableList",         "frmFields.columnDefaults",         "frmFields.fieldTypesList",      "frmFields.searchColumnTypeList",
      "frmAdvanced.chooseWhereField",   "frmDropDown.LinkedType",        "frmOptions.adminUserLoaded",
      "frmOptions.adminPasswordLoaded", "frmGenerate.generatedFiles",    "frmFormatting.ttPageList",
      "frmFormatting.chosenDateFormat", "frmFTP.ftpUploadList",          "frmFTP.ftpErrors",
      "frmDesign.globalFile",           "frmTables.autonumberField",
      "frmTables.tableKeys",            "frmTables.tableKeysKnown",       "frmTables.autoNumberKnown",
      "frmTables.primaryKeyList",
      "frmDatabase.MySQLPath",         "frmDatabase.scriptStatements",  "frmFormatting.LabelsOption",
      "frmFormatting.TooltipsOption",  "frmAdvanced.chooseWhereOperator", "frmAdvanced.WhereValue",
      "frmAdvanced.AdvancedQuery"};
  auto track = [this](Control& c) { c.onChange([this] { shared.projectChanged = true; }); };
  for (Page* p : pages_) {
    if (p == &frmStart || p == &frmLoad) continue;
    for (Control* c : p->controls()) {
      if (untracked.contains(c->key())) continue;
      if (dynamic_cast<Label*>(c) || dynamic_cast<Picture*>(c) || dynamic_cast<SampleElement*>(c)) continue;
      track(*c);
    }
  }
  for (Control* c : std::initializer_list<Control*>{&frmLoad.accessOption, &frmLoad.sqlServerOption,
                                                    &frmLoad.mySqlOption, &frmLoad.projectFile})
    track(*c);
}

}  // namespace kelo

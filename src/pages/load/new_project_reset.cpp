#include "pages/load/new_project_reset.h"

#include <filesystem>
#include <initializer_list>
#include <system_error>

#include "base/errors.h"
#include "model/project_model.h"

namespace kelo {

namespace {

void emptyTexts(std::initializer_list<TextBox*> boxes) {
  for (TextBox* b : boxes) b->setText("");
}

void untick(std::initializer_list<CheckBox*> boxes) {
  for (CheckBox* b : boxes) b->setValue(0);
}

// The database's type and connection.
void resetConnection(ProjectModel& m) {
  LoadPage& load = m.frmLoad;
  load.projectFile.setText("");
  for (OptionButton* o : load.databaseTypeGroup.options()) o->setValue(false);

  DatabasePage& db = m.frmDatabase;
  emptyTexts({&db.databaseName, &db.userID, &db.password, &db.dbName, &db.dbserverName});
  untick({&db.dsnCheck, &db.MySQLCheck, &db.sqlServerCheck});
  db.dbPath.setText("");
  db.sqlDSNlessCheck.setValue(0);
  db.sqlDBServer.setText("");
}

// The table, its key and order, and the fields' choices.
void resetTableAndFields(ProjectModel& m) {
  TablesPage& tables = m.frmTables;
  emptyTexts({&tables.tableName, &tables.uniqueKey});
  untick({&tables.autoNumberKey, &tables.keyNumeric});
  tables.orderby.setText("");
  tables.sortDescendingCheck.setValue(0);
  // A new project names nothing to hold against a database.
  m.shared.namesUnchecked = false;
  m.shared.tableColumnsRead.clear();

  FieldsPage& fields = m.frmFields;
  fields.chosenCurrencyList.clear();
  fields.SearchColumnsCheckList.clear();
  fields.ReportColumnsCheckList.clear();
  fields.DetailColumnsCheckList.clear();
  fields.CurrencyCheckList.clear();
  fields.NullableList.clear();
  fields.columnDefaults.clear();

  MySQLPage& mysql = m.frmMySQL;
  mysql.MySQLmemoCheckList.clear();
  mysql.memoFieldsList.clear();
  mysql.MySQLcheckboxCheckList.clear();
  mysql.checkboxFieldsList.clear();

  m.frmAdvanced.AdvancedQueryList.clear();
}

// The drop-downs and the relations.
void resetDropDownsAndRelations(ProjectModel& m) {
  DropDownPage& dd = m.frmDropDown;
  emptyTexts({&dd.linkedTable, &dd.linkedField, &dd.LinkedDisplay});
  dd.selectedDropDownList.clear();

  RelationsPage& rel = m.frmRelations;
  emptyTexts({&rel.fieldToRelate, &rel.relatedTable, &rel.fieldToRelateTo});
  rel.relatedTablesFieldsList.clear();
}

void resetDesign(ProjectModel& m) {
  DesignPage& design = m.frmDesign;
  design.hideMenu.setValue(0);
  design.FtSize.setListIndex(1);
  design.templates.setListIndex(0);
  emptyTexts({&design.welcomingRemarks, &design.companyName, &design.returnWebAddress, &design.personalheader});
  design.omitheadercheck.setValue(0);
  emptyTexts({&design.personalfooter, &design.styleBackgroundImage});
  design.styleDontRepeatCheck.setValue(0);
}

}  // namespace

void resetForNewProject(ProjectModel& m) {
  resetConnection(m);
  resetTableAndFields(m);
  resetDropDownsAndRelations(m);
  resetDesign(m);
}

void placeNewProjectSite(ProjectModel& m) {
  namespace fs = std::filesystem;
  m.frmGenerate.missingFolder.clear();
  const std::string beside = !m.frmSave.saveDir.path().empty() ? m.frmSave.saveDir.path() : m.frmLoad.LoadDir.path();
  if (beside.empty()) return;
  const fs::path site = fs::path(beside) / "site";
  std::error_code ec;
  fs::create_directory(site, ec);
  if (!fs::is_directory(site, ec)) return;
  try {
    m.frmGenerate.generateDir.setPath(site.string());
  } catch (const KeloError&) {
  }
}

}  // namespace kelo

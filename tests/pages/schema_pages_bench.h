#pragma once

// The schema pages' logic over one project, the fake services and a fake
// database: an Access file, a MySQL server or a SQL Server data source.

#include "fake_backend.h"
#include "model/project_model.h"
#include "pages/database/database_page_logic.h"
#include "pages/fields/fields_page_logic.h"
#include "pages/tables/table_page_logic.h"
#include "pages/wizard/exit_wizard.h"
#include "support/fake_file_picker.h"
#include "support/wizard_fakes.h"

namespace kelo::testing {

using schema::test::FakeColumn;
using schema::test::FakeDatabase;
using schema::test::FakeTable;
using schema::test::kAdoDate;
using schema::test::kAdoInteger;
using schema::test::kAdoLongVarWChar;
using schema::test::kAdoVarChar;

struct SchemaPagesBench {
  ProjectModel m;
  FakeWizardServices fake;
  FakeDatabase db;
  ExitWizard exit{m, fake.services};
  FakeFilePicker files;
  DatabasePageLogic database{m, fake.services, exit, files, db.opener()};
  TablePageLogic table{m, fake.services, exit, database, db.opener()};
  FieldsPageLogic fields{m, fake.services, exit};

  // The dogs table: an auto-numbered key or none, a text, a number, a date
  // and a memo, and a field named loginID.
  explicit SchemaPagesBench(int kind = 3, bool autoNumberedKey = true) {
    m.frmLoad.newProjectCheck.setValue(1);
    if (kind == 1) m.frmLoad.accessOption.select();
    if (kind == 2) m.frmLoad.sqlServerOption.select();
    if (kind == 3) m.frmLoad.mySqlOption.select();
    db.tables = {FakeTable("dogs", "TABLE",
                           {FakeColumn("id", kAdoInteger, 0, autoNumberedKey, true), FakeColumn("name"),
                            FakeColumn("weight", kAdoInteger), FakeColumn("born", kAdoDate),
                            FakeColumn("notes", kAdoLongVarWChar), FakeColumn("loginID", kAdoInteger)}),
                 FakeTable("owners", "TABLE", {FakeColumn("ownerid", kAdoInteger, 0, true, true), FakeColumn("name")})};
  }

  std::vector<std::string> prompts() const {
    std::vector<std::string> out;
    for (const auto& box : fake.dialogs.shown) out.push_back(box.prompt);
    return out;
  }
  std::vector<std::string> titles() const {
    std::vector<std::string> out;
    for (const auto& box : fake.dialogs.shown) out.push_back(box.title);
    return out;
  }
  // Lists the tables and picks one, as the Database page's Next and a click do.
  void chooseTable(const std::string& name) {
    m.frmDatabase.dbName.setText("kennel");
    fake.windows.show(PageId::Database);
    ASSERT_TRUE(database.next());
    const auto& tables = m.frmTables.tables.items();
    const auto at = std::find(tables.begin(), tables.end(), name);
    ASSERT_NE(at, tables.end());
    m.frmTables.tables.setListIndex(static_cast<int>(at - tables.begin()));
    table.chooseTable();
  }
};

inline std::vector<std::string> ticked(const CheckList& list) { return list.checkedItems(); }
inline std::vector<std::string> texts(const CheckList& list) {
  std::vector<std::string> out;
  for (const auto& i : list.items()) out.push_back(i.text);
  return out;
}

}  // namespace kelo::testing

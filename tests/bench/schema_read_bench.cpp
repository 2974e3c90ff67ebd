// What the wizard does on a MySQL server before its Fields page, once, as one
// process: the table list, then the field read of one table, through the
// wizard's own readers. scripts/bench times it against the mariadb client.
//
//   kelo_schema_read_bench HOST:PORT DATABASE USER PASSWORD_FILE TABLE
//
// Prints "TABLES FIELDS" and exits 0; exits 1 when a reader failed or showed a
// message.
#include <fstream>
#include <iostream>
#include <string>

#include "model/project_model.h"
#include "schema/field_reader.h"
#include "schema/table_list.h"
#include "support/scripted_dialogs.h"

int main(int argc, char** argv) {
  if (argc != 6) {
    std::cerr << "usage: kelo_schema_read_bench HOST:PORT DATABASE USER PASSWORD_FILE TABLE\n";
    return 2;
  }
  std::string password;
  std::ifstream passwordFile(argv[4]);
  std::getline(passwordFile, password);

  kelo::ProjectModel model;
  model.frmLoad.mySqlOption.select();
  model.frmDatabase.MySQLCheck.setValue(1);
  model.frmDatabase.dbserverName.setText(argv[1]);
  model.frmDatabase.dbName.setText(argv[2]);
  model.frmDatabase.userID.setText(argv[3]);
  model.frmDatabase.password.setText(password);

  kelo::testing::ScriptedDialogs dialogs;
  std::string diagnostic;
  const kelo::schema::SchemaReaderContext context{model, dialogs, kelo::schema::realBackendOpener(),
                                                  [&](const std::string& text) { diagnostic = text; }};
  const auto listed = kelo::schema::loadTableList(context);
  model.frmTables.tableName.setText(argv[5]);
  const auto read = kelo::schema::readTableFields(context);
  if (!listed.listed || !read.ok || !dialogs.shown.empty()) {
    std::cerr << "kelo_schema_read_bench: the read failed " << diagnostic << '\n';
    for (const auto& box : dialogs.shown) std::cerr << box.prompt << '\n';
    return 1;
  }
  std::cout << model.frmTables.tables.size() << ' ' << model.frmFields.databaseFieldsList.size() << '\n';
  return 0;
}

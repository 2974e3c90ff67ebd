#include "model/key_lines_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/column_default.h"
#include "model/project_model.h"

namespace kelo {
namespace {

// A project on the table cities (id INT, code CHAR), as the field reader
// leaves it: each column's type and what the database gives it.
void cities(ProjectModel& m) {
  m.frmTables.tableName.setText("cities");
  m.frmFields.chooseSearchColumns.setItems({"id", "code", "born"});
  m.frmFields.chooseSearchColumnTypes.setItems({"numeric", "text", "date"});
  m.frmFields.columnSqlTypes.setItems({"int", "char(3)", "date"});
  m.frmFields.columnDefaults.setItems({columnDefaultItem({ColumnDefault::Kind::Numbered, {}}), "", ""});
  m.frmTables.autonumberField.setText("id");
  m.frmTables.autoNumberKnown.setValue(1);
}

// Each key line held against the table: the lines it contradicts are
// named with the line to write; what it does not know, and what does no
// harm, is left alone.
TEST(KeyLinesCheck, NamesEachLineTheTableContradicts) {
  struct Case {
    const char* what;
    std::function<void(ProjectModel&)> set;
    std::vector<std::string> fixes;  // the lines to write, in file order
  };
  const Case cases[] = {
      {"a numbered number key, marked so", [](ProjectModel& m) {
         m.frmTables.uniqueKey.setText("id");
         m.frmTables.keyNumeric.setValue(1);
         m.frmTables.autoNumberKey.setValue(1);
       }, {}},
      {"a number key the database no longer numbers", [](ProjectModel& m) {
         m.frmTables.uniqueKey.setText("id");
         m.frmTables.keyNumeric.setValue(1);
         m.frmTables.autoNumberKey.setValue(1);
         m.frmTables.autonumberField.setText("");
         m.frmFields.columnDefaults.setItems({"", "", ""});
       }, {"0, autoNumberKey"}},
      {"numbering the database cannot tell", [](ProjectModel& m) {
         m.frmTables.uniqueKey.setText("id");
         m.frmTables.keyNumeric.setValue(1);
         m.frmTables.autoNumberKey.setValue(1);
         m.frmTables.autonumberField.setText("");
         m.frmFields.columnDefaults.setItems({"", "", ""});
         m.frmTables.autoNumberKnown.setValue(0);
       }, {}},
      {"a text key marked numeric and numbered", [](ProjectModel& m) {
         m.frmTables.uniqueKey.setText("code");
         m.frmTables.keyNumeric.setValue(1);
         m.frmTables.autoNumberKey.setValue(1);
       }, {"0, keyNumeric", "0, autoNumberKey"}},
      {"a date key marked numeric", [](ProjectModel& m) {
         m.frmTables.uniqueKey.setText("born");
         m.frmTables.keyNumeric.setValue(1);
       }, {"0, keyNumeric"}},
      // Quoted, a number compares all the same: no page fails.
      {"a number key marked text", [](ProjectModel& m) { m.frmTables.uniqueKey.setText("id"); }, {}},
      // The names check says that the table has no such column.
      {"a key the table lacks", [](ProjectModel& m) {
         m.frmTables.uniqueKey.setText("idd");
         m.frmTables.keyNumeric.setValue(1);
       }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProjectModel m;
    cities(m);
    c.set(m);
    const auto found = keyLineContradictions(m);
    std::vector<std::string> fixes;
    for (const auto& f : found) fixes.push_back(f.fix);
    EXPECT_EQ(fixes, c.fixes);
    EXPECT_EQ(keyLinesRefusal(found).has_value(), !c.fixes.empty());
  }
}

TEST(KeyLinesCheck, TheRefusalNamesTheLineTheBoxAndTheTablesType) {
  ProjectModel m;
  cities(m);
  m.frmTables.uniqueKey.setText("code");
  m.frmTables.keyNumeric.setValue(1);
  EXPECT_EQ(keyLinesRefusal(keyLineContradictions(m)).value_or(""),
            "The project's key lines say what its table does not, so pages would fail:\r\n"
            "- The project file's line \"1, keyNumeric\" (Table page, its Numeric box) marks the key \"code\" as a "
            "number, which the table \"cities\" holds as text (char(3)): every link to a record would be refused; "
            "write \"0, keyNumeric\" in its place.");
}

}  // namespace
}  // namespace kelo

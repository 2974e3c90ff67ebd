#include "pages/tables/table_page_logic.h"

#include <gtest/gtest.h>

#include "model/table_keys.h"
#include "schema_pages_bench.h"

namespace kelo {
namespace {

using testing::SchemaPagesBench;
using testing::texts;
using testing::ticked;

int keyIndex(const ProjectModel& m, const std::string& field) {
  const auto& items = m.frmTables.uniqueKeyList.items();
  return static_cast<int>(std::find(items.begin(), items.end(), field) - items.begin());
}

TEST(TablePageKey, AKeyClickSetsNumericAndAutoNumberFromTheField) {
  SchemaPagesBench b(3, true);
  b.chooseTable("dogs");
  TablesPage& t = b.m.frmTables;
  ASSERT_EQ(t.autonumberField.text(), "id");
  struct Step {
    std::string field;
    int numeric, autoNumber;
  };
  // The auto-increment key ticks both; a text key unticks both; a number that
  // is not the auto-increment field keeps Auto Number as it was.
  const Step steps[] = {{"id", 1, 1}, {"weight", 1, 1}, {"name", 0, 0}, {"weight", 1, 0}, {"id", 1, 1}};
  for (const Step& s : steps) {
    b.m.shared.projectChanged = false;
    b.table.chooseKey(keyIndex(b.m, s.field));
    EXPECT_EQ(t.uniqueKey.text(), s.field);
    EXPECT_EQ(t.keyNumeric.value(), s.numeric) << s.field;
    EXPECT_EQ(t.autoNumberKey.value(), s.autoNumber) << s.field;
    EXPECT_TRUE(b.m.shared.projectChanged);
  }
}

TEST(TablePageKey, AutoNumberGoesOnlyWithNumericAndWithTheSchemaForAccessAndMySql) {
  SchemaPagesBench b(3, false);
  b.chooseTable("dogs");
  TablesPage& t = b.m.frmTables;
  ASSERT_EQ(t.autonumberField.text(), "");
  t.keyNumeric.setValue(0);
  t.autoNumberKey.setValue(1);
  EXPECT_EQ(t.autoNumberKey.value(), 0);
  t.keyNumeric.setValue(1);
  t.autoNumberKey.setValue(1);
  EXPECT_EQ(t.autoNumberKey.value(), 1);
  // Unticking Numeric leaves Auto Number.
  t.keyNumeric.setValue(0);
  EXPECT_EQ(t.autoNumberKey.value(), 1);
  // The user's release on the box: no auto-increment field, no Auto Number.
  t.keyNumeric.setValue(1);
  b.table.autoNumberReleased();
  EXPECT_EQ(t.autoNumberKey.value(), 0);

  SchemaPagesBench sql(2, false);
  sql.m.frmDatabase.databaseName.setText("dogsdsn");
  sql.fake.windows.show(PageId::Database);
  ASSERT_TRUE(sql.database.next());
  sql.m.frmTables.tables.setListIndex(0);
  sql.table.chooseTable();
  sql.m.frmTables.keyNumeric.setValue(1);
  sql.m.frmTables.autoNumberKey.setValue(1);
  sql.table.autoNumberReleased();
  EXPECT_EQ(sql.m.frmTables.autoNumberKey.value(), 1);
}

TEST(TablePageNext, RefusesWithoutATableOrAKey) {
  SchemaPagesBench b(3);
  b.fake.windows.show(PageId::Tables);
  EXPECT_FALSE(b.table.next());
  b.m.frmTables.tableName.setText("dogs");
  EXPECT_FALSE(b.table.next());
  EXPECT_EQ(b.prompts(), (std::vector<std::string>{
                             "Please choose the table you'd like to have Web pages generated for and try again.",
                             "Please choose a unique key and try again."}));
  EXPECT_EQ(b.titles(), (std::vector<std::string>{"Table Name", "Unique Key"}));
  for (const auto& box : b.fake.dialogs.shown) {
    EXPECT_EQ(box.style, MessageStyle::Information);
    EXPECT_EQ(box.shadowLevel, ShadowLevel::Soft);
    EXPECT_FALSE(box.noPointer);
  }
  EXPECT_EQ(b.fake.windows.shownPage(), PageId::Tables);
}

// Without a project name the pages are named after the table: a table
// whose name leaves no name for them, the login table, or one the project
// file cannot hold stays on the page with the table and the reason named,
// before the key is even asked for.
TEST(TablePageNext, RefusesATableThatCannotNameThePagesAndTheLoginTable) {
  struct Case {
    std::string name;
    std::string project;
    std::string said;
  } cases[] = {
      {"..", "", "The table name \"..\" starts with the character ."},
      {"-x", "", "The table name \"-x\" starts with the character -"},
      {"admin", "", "The table name \"admin\" would name the generated pages"},
      {"login", "", "The table \"login\" is the login table"},
      {"login", "pets", "The table \"login\" is the login table"},
      // The project file's lists keep the table in items read up to their
      // first comma, and turn a line break into a blank: whatever the
      // project's name, the table would come back as another.
      {"dogs,cats", "pets", "The table \"dogs,cats\" holds a comma"},
      {"dogs,cats", "", "the pages would read a table \"dogs\" instead."},
      {"dog\nlist", "pets", "The table \"dog\nlist\" holds a line break"},
      {"dog\rlist", "", "the pages would read a table \"dog list\" instead."},
  };
  for (const auto& c : cases) {
    SchemaPagesBench b(3);
    b.fake.windows.show(PageId::Tables);
    b.m.frmLoad.projectFile.setText(c.project);
    b.m.frmTables.tableName.setText(c.name);
    b.m.frmTables.uniqueKey.setText("id");
    // The project writes the administration pages, whose files "admin"
    // would take.
    b.m.frmOptions.loginSearchView.setValue(1);
    b.m.frmOptions.loginGenerateLoginPages.setValue(1);
    b.m.frmGenerate.generateAdminCheck.setValue(1);
    EXPECT_FALSE(b.table.next()) << c.name;
    ASSERT_EQ(b.prompts().size(), 1u) << c.name;
    EXPECT_NE(b.prompts()[0].find(c.said), std::string::npos) << b.prompts()[0];
    EXPECT_EQ(b.titles(), std::vector<std::string>{"Table Name"});
    EXPECT_EQ(b.fake.windows.shownPage(), PageId::Tables);
  }
  // Names a slug can carry, any name under a project name, and "admin"
  // while the project writes no administration pages pass on to the key's
  // questions.
  for (const auto& [name, project] : std::vector<std::pair<std::string, std::string>>{
           {"dog list", ""}, {"pe'ts", ""}, {"a.b", ""}, {"..", "pets"}, {"admin", "pets"}, {"admin", ""},
           {"admin_edit", ""}}) {
    SchemaPagesBench b(3);
    b.fake.windows.show(PageId::Tables);
    b.m.frmLoad.projectFile.setText(project);
    b.m.frmTables.tableName.setText(name);
    b.m.frmTables.uniqueKey.setText("id");
    b.table.next();
    for (const std::string& prompt : b.prompts()) {
      EXPECT_EQ(prompt.find("The table name"), std::string::npos) << name << ": " << prompt;
      EXPECT_EQ(prompt.find("login table"), std::string::npos) << name << ": " << prompt;
    }
  }
}

TEST(TablePageNext, KeysTheDatabaseDoesNotNumberGoOnTheAddFormForAccessAndMySqlOnly) {
  const std::string advice =
      "You have not indicated your unique key is of type 'Auto Number'.\r\n\r\nFor best results we highly recommend "
      "you save this project, make the necessary changes in your database, and then check 'Auto Number'.";
  const std::string addForm = "Your unique key will have to be included on the add form.";
  struct Case {
    int kind;
    bool autoNumbered;
    std::vector<std::string> prompts;
    bool keyTicked;
    int autoNumber;
  };
  const Case cases[] = {{3, true, {}, false, 1},
                        {3, false, {advice, addForm}, true, 0},
                        {1, false, {advice, addForm}, true, 0},
                        {2, false, {}, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    SchemaPagesBench b(c.kind, c.autoNumbered);
    b.chooseTable("dogs");
    b.table.chooseKey(keyIndex(b.m, "id"));
    // SQL Server: the user may tick Auto Number whatever the schema says.
    if (c.kind == 2) b.m.frmTables.autoNumberKey.setValue(1);
    b.fake.dialogs.shown.clear();
    ASSERT_TRUE(b.table.next());
    EXPECT_EQ(b.prompts(), c.prompts);
    EXPECT_EQ(b.m.frmTables.autoNumberKey.value(), c.autoNumber);
    const auto detail = ticked(b.m.frmFields.DetailColumnsCheckList);
    EXPECT_EQ(std::find(detail.begin(), detail.end(), "id") != detail.end(), c.keyTicked);
    EXPECT_EQ(b.fake.windows.shownPage(), PageId::Fields);
  }
}

// A text key (a CHAR(3) country code, say) cannot be numbered by the
// database: no Auto Number advice for it, only the add form's word; a
// numeric key without numbering still gets the advice.
TEST(TablePageNext, OnlyANumericKeyIsAdvisedToBeAutoNumbered) {
  const std::string adviceStart = "You have not indicated your unique key is of type 'Auto Number'.";
  for (const auto& [key, advised] : {std::pair{"name", false}, std::pair{"weight", true}}) {
    SCOPED_TRACE(key);
    SchemaPagesBench b(3, false);
    b.chooseTable("dogs");
    b.table.chooseKey(keyIndex(b.m, key));
    b.fake.dialogs.shown.clear();
    ASSERT_TRUE(b.table.next());
    bool saidAdvice = false;
    for (const auto& prompt : b.prompts()) saidAdvice = saidAdvice || prompt.rfind(adviceStart, 0) == 0;
    EXPECT_EQ(saidAdvice, advised) << ::testing::PrintToString(b.prompts());
  }
}

// A key field that does not identify a record of the table is said, naming
// the table's key, what the pages do with it and the line that changes it,
// and asks whether to keep it: Yes goes on.
TEST(TablePageNext, SaysWhenTheKeyFieldDoesNotIdentifyARecord) {
  using Keys = std::optional<std::vector<std::vector<std::string>>>;
  const std::string line = " in the Unique Key box of the Table page, project file line ";
  const struct {
    const char* what;
    Keys keys;
    std::vector<std::string> primary;  // the primary key's columns
    std::string field;
    std::string said;  // "": no word of it
  } cases[] = {
      // The pages carry the key's other column, and no one field could
      // stand for the record instead: nothing to advise.
      {"one column of a two-column key", Keys{{{"id", "name"}}}, {"id", "name"}, "id", ""},
      {"one column of a two-column key beside a unique column", Keys{{{"id", "name"}, {"weight"}}}, {"id", "name"},
       "id",
       "The unique key id does not identify one record of the table dogs: the table's key is id, name.\r\n\r\n"
       "The pages carry name beside id in every link, so each page shows, changes and deletes only its own record. "
       "To have the links name one field alone, choose a field whose values are unique (fields whose values are "
       "unique: weight)" + line + "\"id, unique key\"."},
      {"the primary key", Keys{{{"id"}}}, {"id"}, "id", ""},
      {"a unique index of one column", Keys{{{"id"}, {"name"}}}, {"id"}, "name", ""},
      {"a column of neither, with a one-column key to offer", Keys{{{"id"}}}, {"id"}, "name",
       "the table's key is id.\r\n\r\nThe pages carry id beside name in every link, so each page shows, changes and "
       "deletes only its own record. To have the links name one field alone, choose a field whose values are unique "
       "(fields whose values are unique: id)" + line + "\"name, unique key\"."},
      {"a unique index but no primary key", Keys{{{"weight"}}}, {}, "name",
       "the table's key is weight.\r\n\r\nThe pages find a record by name alone: records that share a value of name "
       "may be taken for one another, and a change or a deletion may reach another of them than the one shown. "
       "Choose a field whose values are unique (fields whose values are unique: weight)" + line +
           "\"name, unique key\", or give the table a primary key."},
      {"a table without keys", Keys{std::vector<std::vector<std::string>>{}}, {}, "name",
       "the table has no primary key or unique index.\r\n\r\nThe pages find a record by name alone"},
      {"keys the database could not tell", std::nullopt, {"id"}, "name", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SchemaPagesBench b(3, true);
    b.chooseTable("dogs");
    setTableKeys(b.m, c.keys);
    b.m.frmTables.primaryKeyList.setItems(c.primary);
    b.table.chooseKey(keyIndex(b.m, c.field));
    b.fake.dialogs.shown.clear();
    if (!c.said.empty()) b.fake.dialogs.answer(MessageButton::Yes);
    ASSERT_TRUE(b.table.next());
    std::string notice;
    for (const auto& prompt : b.prompts())
      if (prompt.find("does not identify") != std::string::npos) notice = prompt;
    if (c.said.empty()) {
      EXPECT_EQ(notice, "");
    } else {
      EXPECT_NE(notice.find(c.said), std::string::npos) << notice;
    }
    EXPECT_EQ(b.fake.windows.shownPage(), PageId::Fields);
  }
}

TEST(TablePageNext, RebuildsTheCurrencyListAndTicksTheSavedChoiceInPlace) {
  SchemaPagesBench b(3);
  b.chooseTable("dogs");
  b.table.chooseKey(keyIndex(b.m, "id"));
  b.fake.windows.change(PageId::Database, PageId::Tables);
  CheckList& currency = b.m.frmFields.CurrencyCheckList;

  ASSERT_TRUE(b.table.next());
  // Numbers only, without the key and the login table's own id.
  EXPECT_EQ(texts(currency), std::vector<std::string>{"weight"});
  EXPECT_TRUE(ticked(currency).empty());
  EXPECT_EQ(currency.listIndex(), -1);

  b.m.frmFields.chosenCurrencyList.setItems({"gone", "weight"});
  b.fake.windows.change(PageId::Fields, PageId::Tables);
  ASSERT_TRUE(b.table.next());
  EXPECT_EQ(ticked(currency), std::vector<std::string>{"weight"});
  EXPECT_EQ(currency.listIndex(), 0);
  // Names no longer in the list stay in the saved choice.
  EXPECT_EQ(b.m.frmFields.chosenCurrencyList.items(), (std::vector<std::string>{"gone", "weight"}));
}

TEST(TablePageNext, DescendingGoesWithoutASortField) {
  for (bool sorted : {false, true}) {
    SchemaPagesBench b(3);
    b.chooseTable("dogs");
    b.table.chooseKey(keyIndex(b.m, "id"));
    if (sorted) b.table.chooseSortField(1);
    b.m.frmTables.sortDescendingCheck.setValue(1);
    ASSERT_TRUE(b.table.next());
    EXPECT_EQ(b.m.frmTables.sortDescendingCheck.value(), sorted ? 1 : 0);
    EXPECT_EQ(b.m.frmTables.orderby.text(), sorted ? "name" : "");
  }
  SchemaPagesBench b(3);
  b.m.frmTables.orderby.setText("name");
  b.m.frmTables.sortDescendingCheck.setValue(1);
  b.table.clearSortField();
  EXPECT_EQ(b.m.frmTables.orderby.text(), "");
  EXPECT_EQ(b.m.frmTables.sortDescendingCheck.value(), 0);
}

TEST(TablePageChoice, TheTableNamesThePagesUnlessTheProjectHasAName) {
  SchemaPagesBench b(3);
  b.chooseTable("owners");
  EXPECT_EQ(b.m.frmTables.tableName.text(), "owners");
  EXPECT_EQ(b.m.shared.pageBaseName, "owners");
  EXPECT_EQ(b.m.frmTables.tblLabel.caption(), "owners");
  EXPECT_EQ(texts(b.m.frmFields.DetailColumnsCheckList), (std::vector<std::string>{"ownerid", "name"}));
  b.m.frmLoad.projectFile.setText("kennel");
  b.m.frmTables.tables.setListIndex(0);
  b.table.chooseTable();
  EXPECT_EQ(b.m.shared.pageBaseName, "kennel");
}

TEST(TablePageChoice, AnotherDatabaseWithoutTheChosenTableNamesThatAndLetsTheChoiceGo) {
  struct Case {
    const char* what;
    std::vector<std::string> tablesNow;
    bool kept;
  };
  const Case cases[] = {
      {"the same tables", {"dogs", "owners"}, true},
      {"the name in other letters", {"DOGS", "owners"}, true},
      {"a database without the table", {"owners"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SchemaPagesBench b(3);
    b.db.caseInsensitiveNames = true;
    b.chooseTable("dogs");
    b.table.chooseKey(keyIndex(b.m, "id"));
    b.table.chooseSortField(2);
    b.m.frmDropDown.selectedDropDownList.setItems({"weight,owners,ownerid,name"});
    std::vector<testing::FakeTable> now;
    for (const std::string& name : c.tablesNow) {
      testing::FakeTable t = b.db.tables.front();
      t.name = name;
      if (name == "owners") t = b.db.tables.back();
      now.push_back(t);
    }
    b.db.tables = now;
    b.fake.dialogs.shown.clear();
    b.m.frmDatabase.dbName.setText("odd");
    b.fake.windows.change(PageId::Tables, PageId::Database);
    b.database.next();
    const TablesPage& t = b.m.frmTables;
    for (const std::string& prompt : b.prompts())
      EXPECT_EQ(prompt.find("Please check your DSN"), std::string::npos) << prompt;
    if (c.kept) {
      EXPECT_EQ(t.tableName.text() + "," + t.uniqueKey.text(), "dogs,id");
      EXPECT_FALSE(b.m.frmFields.chooseSearchColumns.empty());
      continue;
    }
    ASSERT_EQ(b.prompts().size(), 1u);
    EXPECT_EQ(b.prompts()[0],
              "The table [dogs] chosen before is not in this database.  Please choose a table from the list.");
    EXPECT_EQ(b.fake.windows.shownPage(), PageId::Tables);
    EXPECT_EQ(t.tableName.text() + "," + t.uniqueKey.text() + "," + t.orderby.text(), ",,");
    EXPECT_EQ(t.keyNumeric.value() + t.autoNumberKey.value(), 0);
    EXPECT_TRUE(t.uniqueKeyList.empty());
    EXPECT_TRUE(b.m.frmFields.chooseSearchColumns.empty());
    EXPECT_TRUE(b.m.frmFields.DetailColumnsCheckList.size() == 0);
    EXPECT_TRUE(b.m.frmDropDown.selectedDropDownList.empty());
    // Next on the Table page then asks for a table, as on a new project.
    b.fake.dialogs.shown.clear();
    EXPECT_FALSE(b.table.next());
    EXPECT_EQ(b.prompts(), (std::vector<std::string>{
                               "Please choose the table you'd like to have Web pages generated for and try again."}));
  }
}

TEST(TablePageBack, LeavesEveryChoiceAsItWas) {
  SchemaPagesBench b(3);
  b.chooseTable("dogs");
  b.table.chooseKey(keyIndex(b.m, "id"));
  b.table.chooseSortField(2);
  b.m.frmTables.sortDescendingCheck.setValue(1);
  b.fake.windows.change(PageId::Database, PageId::Tables);
  b.table.back();
  const TablesPage& t = b.m.frmTables;
  EXPECT_EQ(t.tableName.text() + "," + t.uniqueKey.text() + "," + t.orderby.text(), "dogs,id,weight");
  EXPECT_EQ(t.keyNumeric.value() + t.autoNumberKey.value() + t.sortDescendingCheck.value(), 3);
  EXPECT_EQ(b.fake.windows.shownPage(), PageId::Database);
}

TEST(TablePageHelp, BalloonsAndTopic) {
  SchemaPagesBench b(3);
  for (TableHelp h : {TableHelp::Table, TableHelp::UniqueKey, TableHelp::SortField}) b.table.explain(h);
  EXPECT_EQ(b.titles(), (std::vector<std::string>{"Choose Table", "Unique Key", "Sort Field"}));
  for (const auto& box : b.fake.dialogs.shown) EXPECT_EQ(box.shadowLevel, ShadowLevel::Dark);
  EXPECT_EQ(b.prompts()[1].back(), ' ');
  b.table.help();
  EXPECT_EQ(b.fake.help.topics, std::vector<int>{1100});
}

}  // namespace
}  // namespace kelo

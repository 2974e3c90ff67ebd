/*
 * Drives the field reader against a FakeDatabase through a ReaderBench. chooseOrders stages the
 * orders and customers tables, picks a database option on the Load page and names orders on the
 * Table page; readTableFields or loadTableFields then fills the project's lists from the fake's
 * columns and catalog. The tests check every field list, the type and nullability words, key and
 * auto-number detection for new and loaded projects, the field-name checks and their single
 * warning, what a failed read leaves behind, and which choices survive a change of table. Most
 * also check that no statement ran and every connection was closed again.
 */
#include "schema/field_reader.h"

#include <gtest/gtest.h>

#include "fake_backend.h"
#include "schema/table_list.h"

namespace kelo::schema {
namespace {

using namespace test;
using Names = std::vector<std::string>;

// Column order of ordersTable; every filled list must keep it.
const Names kFields = {"id", "name", "price", "born", "notes", "active"};

// Only id is auto-increment and key, so a new project's detection settles on id; the attributes
// differ per column so the nullability expectations can tell which bit decides.
FakeTable ordersTable() {
  return {"orders",
          "TABLE",
          {{"id", kAdoInteger, 0, true, true},
           {"name", kAdoVarChar, 0x40},  // may be null, but not nullable
           {"price", kAdoInteger, kNullable},
           {"born", kAdoDate, 0x24},
           {"notes", kAdoLongVarWChar, kNullable},
           {"active", kAdoBoolean, 0}},
          std::nullopt};
}

// A bench with the orders table chosen on the Table page.
void chooseOrders(ReaderBench& b, int option, bool newProject) {
  // customers is the second table: the target of the change-of-table test, and the table that must
  // survive the crafted-name case.
  b.db.tables = {ordersTable(), {"customers", "TABLE", {{"cust_no", kAdoVarChar, 0, false, true}}, std::nullopt}};
  // Option 1 selects accessOption, 2 sqlServerOption and any other value mySqlOption.
  auto& load = b.model.frmLoad;
  (option == 1 ? load.accessOption : option == 2 ? load.sqlServerOption : load.mySqlOption).select();
  // A new project lets detection preselect the key; an opened one keeps its saved choices, as the
  // later tests show.
  load.newProjectCheck.setValue(newProject ? 1 : 0);
  // The reader takes its table from this text, so tests change it to read another or a missing
  // table.
  b.model.frmTables.tableName.setText("orders");
}

// Item texts of a CheckList, for comparing with a plain Names list; check states are tested on
// their own.
Names texts(const CheckList& list) {
  Names out;
  for (const auto& item : list.items()) out.push_back(item.text);
  return out;
}

TEST(FieldReader, FillsEveryFieldListInColumnOrder) {
  ReaderBench b;
  chooseOrders(b, 2, true);
  auto& m = b.model;
  // Stale entries and a staged label, to show the read clears these lists instead of appending to
  // them.
  m.frmFormatting.htmlAreaList.addItem("old", true);
  m.frmAdvanced.SearchRangesList.addItem("old", true);
  m.frmFormatting.projectDisplayFields.setItems({"name,Customer"});

  // A read on option 2 for a new project.
  const auto result = readTableFields(b.context());
  ASSERT_TRUE(result.ok);
  for (const ListBox* list :
       {&m.frmFields.databaseFieldsList, &m.frmMySQL.choosememoFields, &m.frmMySQL.chooseCheckboxFields,
        &m.frmTables.uniqueKeyList, &m.frmTables.SortFieldList, &m.frmFields.chooseSearchColumns,
        &m.frmRelations.fieldsToRelate, &m.frmDropDown.dropdownFieldsList, &m.frmFields.chooseReportColumns,
        &m.frmAdvanced.chooseWhereField, &m.frmFormatting.editFormattingList, &m.frmFormatting.searchFormattingList,
        &m.frmOptions.choosePictureFromList, &m.frmOptions.chooseThumnailsFromList,
        &m.frmOptions.chooseHyperlinkFromList}) {
    // Printing key() names the failing list among the fifteen.
    EXPECT_EQ(list->items(), kFields) << list->key();
  }
  for (const CheckList* list : {&m.frmFields.SearchColumnsCheckList, &m.frmFields.ReportColumnsCheckList,
                                &m.frmFields.DetailColumnsCheckList, &m.frmMySQL.MySQLmemoCheckList,
                                &m.frmMySQL.MySQLcheckboxCheckList}) {
    EXPECT_EQ(texts(*list), kFields) << list->key();
    // Each check list gets the fields, none of them checked.
    EXPECT_TRUE(list->checkedItems().empty()) << list->key();
  }
  // Each entry is the field name twice, joined by a comma.
  EXPECT_EQ(m.frmFormatting.formattingList.items(),
            (Names{"id,id", "name,name", "price,price", "born,born", "notes,notes", "active,active"}));
  // Types follow the ADO numbers: integer to numeric, VarChar to text, date to date, long wide
  // text to memo, boolean to boolean.
  EXPECT_EQ(m.frmFields.chooseSearchColumnTypes.items(),
            (Names{"numeric", "text", "numeric", "date", "memo", "boolean"}));
  // By these expectations only the 0x20 bit makes a field Nullable: name carries 0x40 alone and is
  // Required, born carries 0x24 and is Nullable.
  EXPECT_EQ(m.frmFields.NullableList.items(),
            (Names{"Required", "Required", "Nullable", "Nullable", "Nullable", "Required"}));
  EXPECT_EQ(m.frmFormatting.htmlAreaList.size(), 0u);
  EXPECT_EQ(m.frmAdvanced.SearchRangesList.size(), 0u);
  // A new project takes over no staged labels.
  EXPECT_TRUE(m.frmFormatting.projectDisplayFields.empty());
  // The key of a new project comes from the auto-increment key column.
  EXPECT_EQ(m.frmTables.uniqueKey.text(), "id");
  EXPECT_TRUE(m.frmTables.keyNumeric.ticked());
  EXPECT_TRUE(m.frmTables.autoNumberKey.ticked());
  EXPECT_EQ(m.frmTables.autonumberField.text(), "id");
  // A clean read shows no box, runs no statement and leaves no connection open.
  EXPECT_TRUE(b.dialogs.shown.empty());
  EXPECT_TRUE(b.db.executed.empty());
  EXPECT_EQ(b.db.openConnections, 0);
}

TEST(FieldReader, NullabilityComesFromTheAttributesForServersAndFromTheCatalogForAccess) {
  {
    ReaderBench b;
    chooseOrders(b, 3, false);
    // Option 3 takes the server path, where every column gets a word from its attributes.
    readTableFields(b.context());
    EXPECT_EQ(b.model.frmFields.NullableList.size(), kFields.size());
  }
  {  // Access without a catalog entry: no nullability at all
    ReaderBench b;
    chooseOrders(b, 1, false);
    readTableFields(b.context());
    EXPECT_TRUE(b.model.frmFields.NullableList.empty());
  }
  {  // Access: one word per field, in field order, whatever the catalog's order
    ReaderBench b;
    chooseOrders(b, 1, false);
    // The catalog lists fields in another order; the words follow kFields, true giving Nullable
    // and false Required.
    b.db.tables[0].catalog = CatalogInfo{{"id"},
                                         {{"notes", true},
                                          {"active", false},
                                          {"id", false},
                                          {"name", false},
                                          {"price", true},
                                          {"born", true}}};
    readTableFields(b.context());
    EXPECT_EQ(b.model.frmFields.NullableList.items(),
              (Names{"Required", "Required", "Nullable", "Nullable", "Nullable", "Required"}));
  }
}

TEST(FieldReader, KeysOfANewAccessProjectComeFromTheCatalog) {
  // One row per key situation: the catalog's primary key columns and the key, ticks and notice the
  // reader should leave.
  struct Case {
    const char* name;
    Names pkColumns;
    const char* key;
    bool numeric;
    bool autoNumber;
    bool noticeShown;
  };
  // The auto-increment field id ticks Auto Number first; the catalog's key
  // then decides Numeric, and a key that is not numeric unticks Auto Number.
  const Case cases[] = {
      {"one text field", {"name"}, "name", false, false, false},
      {"one numeric field", {"price"}, "price", true, true, false},
      {"several fields: no key", {"price", "name"}, "", false, false, true},
      {"no primary key: the property pass decides", {}, "id", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderBench b;
    chooseOrders(b, 1, true);
    // Clear every key flag, then mark only the catalog's key columns, so column flags and catalog
    // agree.
    for (auto& col : b.db.tables[0].columns) col.key = false;
    for (auto& col : b.db.tables[0].columns)
      for (const auto& k : c.pkColumns)
        if (col.name == k) col.key = true;
    // An empty nullable map: only the key matters here.
    b.db.tables[0].catalog = CatalogInfo{c.pkColumns, {}};
    readTableFields(b.context());
    const auto& t = b.model.frmTables;
    EXPECT_EQ(t.uniqueKey.text(), c.key);
    EXPECT_EQ(t.keyNumeric.ticked(), c.numeric);
    EXPECT_EQ(t.autoNumberKey.ticked(), c.autoNumber);
    // id stays auto-increment in every row, so it is always the autonumber field.
    EXPECT_EQ(t.autonumberField.text(), "id");
    // ASSERT stops the row before shown[0] is read when no box appeared.
    ASSERT_EQ(b.dialogs.shown.size(), c.noticeShown ? 1u : 0u);
    if (c.noticeShown) {
      EXPECT_EQ(b.dialogs.shown[0].prompt, compositeKeyNotice("orders"));
      // The notice names the table in brackets.
      EXPECT_NE(b.dialogs.shown[0].prompt.find("[orders]"), std::string::npos);
    }
  }
}

// A key of two columns offers neither; the key field the user then
// chooses stays when the table is read again (Back to the Database page and
// Next), and only a key the table no longer has goes.
TEST(FieldReader, ACompositeKeyOfAServerTablePreselectsNoKeyAndKeepsTheOneChosen) {
  ReaderBench b;
  chooseOrders(b, 3, true);
  // A key the table does not have, which the read must clear.
  b.model.frmTables.uniqueKey.setText("gone");
  for (auto& col : b.db.tables[0].columns) {
    col.autoIncrement = false;
    // Two key columns and no auto-increment column: nothing to preselect and no autonumber field.
    col.key = col.name == "price" || col.name == "name";
  }
  readTableFields(b.context());
  EXPECT_EQ(b.model.frmTables.uniqueKey.text(), "");
  EXPECT_EQ(b.model.frmTables.autonumberField.text(), "");
  ASSERT_EQ(b.dialogs.shown.size(), 1u);
  EXPECT_EQ(b.dialogs.shown[0].prompt, compositeKeyNotice("orders"));

  b.dialogs.shown.clear();
  // One of the two key columns; two more reads must keep it and must not show the notice again.
  b.model.frmTables.uniqueKey.setText("price");
  for (int read = 0; read < 2; ++read) {
    readTableFields(b.context());
    EXPECT_EQ(b.model.frmTables.uniqueKey.text(), "price");
    EXPECT_TRUE(b.dialogs.shown.empty());
  }
}

TEST(FieldReader, ALoadedProjectKeepsItsSavedKey) {
  for (const int option : {1, 2}) {
    SCOPED_TRACE(option);
    ReaderBench b;
    chooseOrders(b, option, false);
    b.model.frmTables.uniqueKey.setText("price");
    // Numeric unticked, so the recomputation on option 1 shows: price is an integer column and
    // ticks it again.
    b.model.frmTables.keyNumeric.setValue(0);
    // The catalog's key is id, yet the saved key price stays.
    b.db.tables[0].catalog = CatalogInfo{{"id"}, {}};
    readTableFields(b.context());
    EXPECT_EQ(b.model.frmTables.uniqueKey.text(), "price");
    EXPECT_EQ(b.model.frmTables.autonumberField.text(), "id");
    // Access works out Numeric again for the saved key; servers leave it.
    EXPECT_EQ(b.model.frmTables.keyNumeric.ticked(), option == 1);
  }
}

TEST(FieldReader, NameChecksCountEveryFailedCheck) {
  // BYTE below counts nothing although this list holds BYTE with a trailing blank, while date and
  // Select match DATE and select: entries match whole, apart from letter case.
  const Names reserved = {"DATE", "select", "BYTE "};
  struct Case {
    const char* name;
    int problems;
  };
  // One count per failed check: a.b.c has two dots, the 28-character punctuation string counts one
  // per character, and 9 to-5 has a blank, a dash and a leading digit. Order Date counts only its
  // blank, since Order is not in this list; the empty name counts nothing.
  const Case cases[] = {
      {"Order Date", 1}, {"e-mail", 1},  {"date", 1},   {"Select", 1}, {"1st", 1},   {"a.b.c", 2},
      {"BYTE", 0},       {"plain_name", 0}, {"x1", 0},  {"#~!$%^&*()+`={}[]|\\<>,.?/;':", 28},
      {"9 to-5", 3},     {"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fieldNameProblems(c.name, reserved), c.problems);
  }
}

// On MySQL and MariaDB the reserved words are theirs: `name` or `date` is
// no reserved word there, `order` is.
TEST(FieldReader, AMySqlProjectChecksTheServersReservedWords) {
  ReaderBench b;
  chooseOrders(b, 3, false);
  // Names with the default type and attributes; of these, only order is reserved on this server.
  b.db.tables[0].columns = {{"name"}, {"date"}, {"order"}, {"state"}};
  // With false the table comes from tableName, as the failed-read test also shows.
  loadTableFields(b.context(), false);
  EXPECT_EQ(b.model.frmDatabase.reminderList.items(), (Names{"order"}));
  ASSERT_EQ(b.dialogs.shown.size(), 1u);
  EXPECT_NE(b.dialogs.shown[0].prompt.find("-order (a reserved word)"), std::string::npos);
  // The message must not mention name.
  EXPECT_EQ(b.dialogs.shown[0].prompt.find("-name"), std::string::npos);
}

TEST(FieldReader, WarnsOnceListingEveryFailedCheckAfterTheRead) {
  ReaderBench b;
  chooseOrders(b, 2, false);
  b.db.tables[0].columns = {{"Order Date"}, {"a.b.c"}, {"date"}, {"ok"}, {"9 to-5"}};
  // A word the list holds twice is still one reason.
  b.model.frmLoad.reservedFieldNames.setItems({"DATE", "date"});
  // A stale entry the read must replace, not keep.
  b.model.frmDatabase.reminderList.setItems({"from before"});
  loadTableFields(b.context(), false);
  // One entry per failed check, date twice since both list entries match it; ok passes and is
  // absent. The message below gives each field once with all its reasons.
  EXPECT_EQ(b.model.frmDatabase.reminderList.items(),
            (Names{"Order Date", "a.b.c", "a.b.c", "date", "date", "9 to-5", "9 to-5", "9 to-5"}));
  ASSERT_EQ(b.dialogs.shown.size(), 1u);
  const auto& box = b.dialogs.shown[0];
  // Reasons follow each field in check order, separated by commas.
  EXPECT_EQ(box.prompt,
            "The following list of fields of the table orders (project file line \"orders, table name\") have names "
            "that are reserved for SQL commands or have special characters that can result in errors when viewing the data online.   It is advised to change these "
            "before you continue.\r\n\r\n-Order Date (a blank)\r\n-a.b.c (the character .)\r\n"
            "-date (a reserved word)\r\n-9 to-5 (a blank, a dash, starts with a digit)");
  EXPECT_EQ(box.title, "SQL Reserved Words");
  EXPECT_EQ(box.style, MessageStyle::Critical);
  EXPECT_EQ(box.shadowLevel, ShadowLevel::Lighter);
  EXPECT_TRUE(box.noPointer);
  // The read itself went through.
  EXPECT_EQ(b.model.frmFields.chooseSearchColumns.items(), (Names{"Order Date", "a.b.c", "date", "ok", "9 to-5"}));
}

TEST(FieldReader, AFailedReadLeavesTheFieldListsEmptyAndInStep) {
  struct Case {
    const char* name;
    bool refuse;
    std::string table;
    std::string reason;  // what the database's driver said
  };
  const Case cases[] = {
      {"no connection", true, "orders", "cannot connect"},
      {"table the database does not have", false, "gone", "there is no table named \"gone\""},
      {"crafted name from a project file", false, "orders; DROP TABLE customers --",
       "there is no table named \"orders; DROP TABLE customers --\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderBench b;
    chooseOrders(b, 2, false);
    auto& m = b.model;
    // A good read first, so the failure must empty lists that had been filled.
    readTableFields(b.context());  // a good read first
    b.dialogs.shown.clear();
    // true makes the fake refuse the connection.
    b.db.refuseConnection = c.refuse;
    m.frmTables.tableName.setText(c.table);
    // Hidden so the test sees the failed read show the frame again.
    m.frmFields.chooseSearchFrame.setVisible(false);

    const auto result = loadTableFields(b.context(), false);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.helpTopic, 200);
    for (const ListBox* list : {&m.frmFields.chooseSearchColumns, &m.frmFields.chooseSearchColumnTypes,
                                &m.frmFields.NullableList, &m.frmFormatting.formattingList,
                                &m.frmTables.uniqueKeyList, &m.frmOptions.chooseThumnailsFromList}) {
      EXPECT_TRUE(list->empty()) << list->key();
    }
    EXPECT_EQ(m.frmFields.SearchColumnsCheckList.size(), 0u);
    ASSERT_EQ(b.dialogs.shown.size(), 1u);
    // The driver's reason follows a fixed request to check the connection settings.
    EXPECT_EQ(b.dialogs.shown[0].prompt,
              "Please check your DSN, database path, user ID and password (if necessary) and try again.\r\n\r\n"
              "The reason given: " + c.reason);
    EXPECT_EQ(b.dialogs.shown[0].title, "Database Connection Error");
    EXPECT_EQ(b.dialogs.shown[0].shadowLevel, ShadowLevel::Lighter);
    EXPECT_TRUE(m.frmFields.chooseSearchFrame.visible());
    // No statement ran and customers still exists: the crafted name was only looked up, never run;
    // the connection was closed even though the read failed.
    EXPECT_TRUE(b.db.executed.empty());
    EXPECT_EQ(b.db.openConnections, 0);
    EXPECT_EQ(b.db.tables.size(), 2u);
  }
}

TEST(FieldReader, ChoosingAnotherTableResetsItsChoicesTheSameTableKeepsThem) {
  for (const bool another : {true, false}) {
    SCOPED_TRACE(another ? "another table" : "the same table");
    ReaderBench b;
    chooseOrders(b, 2, false);
    auto& m = b.model;
    // setListIndex below picks customers (0) for another table or orders (1) for the same one.
    m.frmTables.tables.setItems({"customers", "orders"});
    m.frmTables.uniqueKey.setText("price");
    m.frmTables.orderby.setText("name");
    m.frmTables.keyNumeric.setValue(1);
    m.frmTables.sortDescendingCheck.setValue(1);
    m.frmFields.searchColumnsList.setItems({"name"});
    m.frmRelations.relatedTablesFieldsList.setItems({"id,customers,cust_no"});
    m.frmDropDown.selectedDropDownList.setItems({"cust_no,customers,id,name"});
    m.frmDropDown.dropdownField.setText("cust_no");
    m.frmOptions.pictureField.setText("name");
    m.frmOptions.email.select();
    m.frmOptions.thumbnailField.setText("name");
    m.frmMySQL.memoFieldsList.setItems({"notes"});
    m.frmTables.tables.setListIndex(another ? 0 : 1);

    // true takes the table from the list's chosen row, as the tableName check shows.
    loadTableFields(b.context(), true);
    const std::string table = another ? "customers" : "orders";
    EXPECT_EQ(m.frmTables.tableName.text(), table);
    EXPECT_EQ(m.frmTables.tblLabel.caption(), table);
    EXPECT_EQ(m.frmTables.uniqueKey.text(), another ? "" : "price");
    EXPECT_EQ(m.frmTables.orderby.text(), another ? "" : "name");
    EXPECT_EQ(m.frmTables.keyNumeric.ticked(), !another);
    EXPECT_EQ(m.frmTables.sortDescendingCheck.ticked(), !another);
    EXPECT_EQ(m.frmFields.searchColumnsList.empty(), another);
    EXPECT_EQ(m.frmRelations.relatedTablesFieldsList.empty(), another);
    EXPECT_EQ(m.frmDropDown.selectedDropDownList.empty(), another);
    EXPECT_EQ(m.frmDropDown.dropdownField.text(), another ? "" : "cust_no");
    EXPECT_EQ(m.frmOptions.pictureField.text(), another ? "" : "name");
    EXPECT_EQ(m.frmOptions.email.value(), !another);
    // Kept whatever the table.
    EXPECT_EQ(m.frmOptions.thumbnailField.text(), "name");
    EXPECT_EQ(m.frmMySQL.memoFieldsList.items(), (Names{"notes"}));
    // customers has only cust_no.
    EXPECT_EQ(m.frmFields.chooseSearchColumns.items(), another ? Names{"cust_no"} : kFields);
  }
}

TEST(FieldReader, TheTableListRereadsAChosenTableWithoutResettingIt) {
  ReaderBench b;
  chooseOrders(b, 2, false);
  b.model.frmTables.uniqueKey.setText("price");
  // Listing opens one connection and rereading the chosen table a second, hence two recipes.
  ASSERT_TRUE(loadTableList(b.context()).listed);
  EXPECT_EQ(rereadChosenTable(b.context()), 0);
  EXPECT_EQ(b.model.frmTables.tableName.text(), "orders");
  EXPECT_EQ(b.model.frmTables.uniqueKey.text(), "price");
  EXPECT_EQ(b.model.frmFields.chooseSearchColumns.items(), kFields);
  EXPECT_EQ(b.db.opened.size(), 2u);

  // With no table named, rereadChosenTable returns 0 and opens nothing.
  b.model.frmTables.tableName.setText("");
  EXPECT_EQ(rereadChosenTable(b.context()), 0);
  EXPECT_EQ(b.db.opened.size(), 2u);  // nothing chosen: nothing read
}

}  // namespace
}  // namespace kelo::schema

/*
 * Checks loadTableList, which reads the tables of the database set on the wizard pages and puts
 * the same names into three list controls on different pages. ReaderBench supplies the pieces: a
 * fake database with tables, failure switches, the recipes it was opened with and a count of open
 * connections, plus the page model, a record of shown dialogs and diagnostics, and the context
 * passed in. The tests cover which tables are listed and the warnings for awkward names. They also
 * cover clearing old entries, the messages and help topics for no tables and for failed
 * connections, and the connection recipe the page settings produce.
 */
#include "schema/table_list.h"

#include <gtest/gtest.h>

#include "fake_backend.h"

namespace kelo::schema {
namespace {

using test::FakeColumn;
using test::ReaderBench;

// The list on frmTables, which most checks compare against.
std::vector<std::string> listed(const ReaderBench& b) { return b.model.frmTables.tables.items(); }

TEST(TableList, ListsUserTablesInTheDatabasesOrderIntoAllThreeLists) {
  ReaderBench b;
  // Views, system tables, links and a type spelled "table" are left out. Any name containing
  // "MSys" in exactly that case is also left out, wherever it appears. The rest keep the order the
  // database gives.
  b.db.tables = {{"orders"},
                 {"MSysObjects"},
                 {"msysnotes"},           // other letter case: a user table
                 {"AMSysB"},              // "MSys" anywhere: never listed
                 {"active_orders", "VIEW"},
                 {"sys_config", "SYSTEM TABLE"},
                 {"remote", "LINK"},
                 {"customers", "table"},  // the type is compared exactly
                 {"Customers"}};
  // helpTopic 0 marks success. The empty executed list and zero open connections show that listing
  // runs no statements and closes its connection.
  const auto result = loadTableList(b.context());
  EXPECT_TRUE(result.listed);
  EXPECT_EQ(result.helpTopic, 0);
  const std::vector<std::string> expected = {"orders", "msysnotes", "Customers"};
  EXPECT_EQ(listed(b), expected);
  EXPECT_EQ(b.model.frmRelations.relatedTablesList.items(), expected);
  EXPECT_EQ(b.model.frmDropDown.linkedTablesList.items(), expected);
  EXPECT_TRUE(b.dialogs.shown.empty());
  EXPECT_TRUE(b.db.executed.empty());
  EXPECT_EQ(b.db.openConnections, 0);
}

TEST(TableList, WarnsAboutBlanksThenDashesAndStillListsTheName) {
  ReaderBench b;
  // "plain" draws no warning. Each of the other three draws one or two warnings and is listed
  // regardless.
  b.db.tables = {{"order items"}, {"e-mail"}, {"my old-list"}, {"plain"}};
  loadTableList(b.context());
  EXPECT_EQ(listed(b), (std::vector<std::string>{"order items", "e-mail", "my old-list", "plain"}));
  const std::string space =
      "There is a space in your table [order items]. \r\nThis should be fixed prior to generating pages. \r\n"
      "Table Names with spaces always produce error messages in ASP and PHP.";
  const std::string dash =
      "There is a dash in your table [e-mail]. \r\nThis should be fixed prior to generating pages. \r\n"
      "Table Names with dashes always produce error messages in ASP and PHP.";
  const auto prompts = b.prompts();
  // Four prompts: one for "order items", one for "e-mail", and two for "my old-list", the blank
  // warning before the dash warning. Lines inside a prompt are joined with "\r\n".
  ASSERT_EQ(prompts.size(), 4u);
  EXPECT_EQ(prompts[0], space);
  EXPECT_EQ(prompts[1], dash);
  EXPECT_NE(prompts[2].find("space in your table [my old-list]"), std::string::npos);
  EXPECT_NE(prompts[3].find("dash in your table [my old-list]"), std::string::npos);
  // Every warning box shares the same title, style, shadow and colour, and none has a pointer.
  for (const auto& box : b.dialogs.shown) {
    EXPECT_EQ(box.title, "Database Error");
    EXPECT_EQ(box.style, MessageStyle::Critical);
    EXPECT_TRUE(box.noPointer);
    EXPECT_EQ(box.shadowLevel, ShadowLevel::Faintest);
    EXPECT_EQ(box.backColor, kDefaultBoxColour);
  }
}

TEST(TableList, EmptiesTheListsFirstSoARunTwiceListsEachTableOnce) {
  ReaderBench b;
  b.db.tables = {{"a"}, {"b"}};
  loadTableList(b.context());
  // Without clearing first, the second run would give a, b, a, b.
  loadTableList(b.context());
  EXPECT_EQ(listed(b), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(b.model.frmDropDown.linkedTablesList.size(), 2u);
  EXPECT_TRUE(b.dialogs.shown.empty());
}

TEST(TableList, ADatabaseThatOpensWithoutATableSaysSoAndBlamesNoSetting) {
  // Nothing at all, or only what is never offered.
  const std::vector<std::vector<test::FakeTable>> sources = {{}, {{"MSysObjects"}, {"v", "VIEW"}}};
  // Two sources: no tables at all, and only tables that are never offered. Each bench first lists
  // a and b, so the test can show that a run listing nothing still clears them.
  for (const auto& tables : sources) {
    SCOPED_TRACE(tables.size());
    ReaderBench b;
    b.db.tables = {{"a"}, {"b"}};
    loadTableList(b.context());
    b.db.tables = tables;
    const auto result = loadTableList(b.context());
    EXPECT_FALSE(result.listed);
    // Opening worked, so help topic 0 and no diagnostic are given, and the prompt does not mention
    // a password.
    EXPECT_EQ(result.helpTopic, 0);
    // What an earlier run listed is gone.
    EXPECT_TRUE(listed(b).empty());
    EXPECT_TRUE(b.model.frmRelations.relatedTablesList.empty());
    ASSERT_EQ(b.dialogs.shown.size(), 1u);
    EXPECT_EQ(b.dialogs.shown[0].prompt, kNoTablesText);
    EXPECT_EQ(b.dialogs.shown[0].prompt.find("password"), std::string::npos);
    EXPECT_TRUE(b.diagnostics.empty());
  }
}

TEST(TableList, AFailedConnectionOrReadShowsTheConnectionMessageAndListsNothing) {
  // One case fails at connecting and the other reads the table list after connecting.
  for (const bool refuse : {true, false}) {
    SCOPED_TRACE(refuse ? "connection refused" : "table list failed");
    ReaderBench b;
    b.db.tables = {{"a"}};
    b.db.refuseConnection = refuse;
    b.db.failTableList = !refuse;
    // The lists are filled beforehand to show they are emptied even when reading fails.
    b.model.frmTables.tables.setItems({"left over"});
    b.model.frmDropDown.linkedTablesList.setItems({"left over"});
    const auto result = loadTableList(b.context());
    EXPECT_FALSE(result.listed);
    // Both failures give help topic 200 and the same connection prompt, ending in the reason the
    // fake backend reports.
    EXPECT_EQ(result.helpTopic, 200);
    EXPECT_TRUE(listed(b).empty());
    EXPECT_TRUE(b.model.frmDropDown.linkedTablesList.empty());
    ASSERT_EQ(b.dialogs.shown.size(), 1u);
    const auto& box = b.dialogs.shown[0];
    EXPECT_EQ(box.prompt,
              "Please check your DSN, database path, user ID and password (if necessary) and try again.\r\n\r\n"
              "The reason given: " + std::string(refuse ? "cannot connect" : "table list failed"));
    EXPECT_EQ(box.title, "Database Connection Error");
    EXPECT_EQ(box.style, MessageStyle::Critical);
    EXPECT_EQ(box.shadowLevel, ShadowLevel::Faintest);
    EXPECT_TRUE(box.noPointer);
    // Exactly one open is attempted; the failure is not retried.
    EXPECT_EQ(b.db.opened.size(), 1u);  // no second attempt
    ASSERT_EQ(b.diagnostics.size(), 1u);
    // One diagnostic line, containing "[fake]"; the zero count below shows that no connection is
    // left open.
    EXPECT_NE(b.diagnostics[0].find("[fake]"), std::string::npos);
    EXPECT_EQ(b.db.openConnections, 0);
  }
}

TEST(TableList, ConnectsByTheDatabaseKindWhateverTheOtherTicksSay) {
  // The database option alone decides the kind. Access ignores the DSN tick, MySQL follows it, and
  // SQL Server always goes through the DSN.
  struct Case {
    const char* name;
    int option;  // 1 Access, 2 SQL Server, 3 MySQL
    int dsnTick;
    ConnectionRecipe::Kind kind;
  };
  const Case cases[] = {
      {"Access ignores the DSN tick", 1, 1, ConnectionRecipe::Kind::Access},
      {"Access", 1, 0, ConnectionRecipe::Kind::Access},
      {"MySQL through its server", 3, 0, ConnectionRecipe::Kind::MySql},
      {"MySQL through a DSN", 3, 1, ConnectionRecipe::Kind::Dsn},
      {"SQL Server always through the DSN", 2, 0, ConnectionRecipe::Kind::Dsn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderBench b;
    auto& load = b.model.frmLoad;
    (c.option == 1 ? load.accessOption : c.option == 2 ? load.sqlServerOption : load.mySqlOption).select();
    auto& db = b.model.frmDatabase;
    db.dsnCheck.setValue(c.dsnTick);
    // DSN-less is ticked in every case, yet SQL Server still connects through the DSN.
    db.sqlDSNlessCheck.setValue(1);
    db.dirText.setText("/data/");
    db.fileText.setText("shop.mdb");
    db.databaseName.setText("shopdsn");
    db.userID.setText("me");
    db.password.setText("p;w}x");
    db.dbserverName.setText("db.example:3307");
    db.dbName.setText("shop");
    loadTableList(b.context());
    ASSERT_EQ(b.db.opened.size(), 1u);
    const ConnectionRecipe& r = b.db.opened[0];
    EXPECT_EQ(r.kind, c.kind);
    switch (c.kind) {
      case ConnectionRecipe::Kind::Access:
        // The path joins dirText and fileText as they are ("/data/" + "shop.mdb"); Access gets no
        // user or password.
        EXPECT_EQ(r.path, "/data/shop.mdb");
        EXPECT_EQ(r.user, "");
        EXPECT_EQ(r.password, "");
        break;
      case ConnectionRecipe::Kind::MySql:
        // Server and database come from their own fields, and the password passes unchanged
        // despite its ';' and '}'.
        EXPECT_EQ(r.server, "db.example:3307");
        EXPECT_EQ(r.database, "shop");
        EXPECT_EQ(r.password, "p;w}x");
        break;
      case ConnectionRecipe::Kind::Dsn:
        // The DSN name comes from the databaseName field, with the user and password beside it.
        EXPECT_EQ(r.dsn, "shopdsn");
        EXPECT_EQ(r.user, "me");
        EXPECT_EQ(r.password, "p;w}x");
        break;
    }
  }
}

}  // namespace
}  // namespace kelo::schema

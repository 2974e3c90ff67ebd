/*
 * Tests `DatabasePageLogic` on a `SchemaPagesBench` built for one database kind; by the case
 * comments, kind 1 is Access, 2 SQL Server and 3 MySQL. The bench holds the model, fake dialogs,
 * windows and help, a fake database that records what it opens and executes, and a fake file
 * picker. `prompts()` lists the texts of the boxes shown. Each test fills the page's boxes, calls
 * one of next, activate, the pickers or explain, and reads back the page, the page shown, the
 * messages and what reached the database.
 */
#include "pages/database/database_page_logic.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "schema_pages_bench.h"
#include "support/temp_dir.h"

namespace kelo {
namespace {

using testing::SchemaPagesBench;
using testing::TempDir;

// next lists the tables only when a database name is given, or for SQL Server through a DSN.
// Otherwise it shows one critical Database Select box and stays on the page. For Access, the
// load-file message appears only when a DSN name is typed; without one, the name is asked for.
TEST(DatabasePageNext, ChecksTheDatabaseNameAndTheAccessFileBeforeListingTables) {
  struct Case {
    int kind;
    std::string dsn;
    std::string database;
    std::string message;  // "" when the tables are listed
  };
  const std::string name = "Please select a Database Name.";
  const std::string load = "please load your Access database file using the LOAD DB button";
  const Case cases[] = {
      {1, "", "", name},             // Access without a file
      {1, "dogsdsn", "", load},      // Access through a DSN, no file picked
      {3, "", "", name},             // MySQL server without a database: asked, not every database listed
      {3, "dogsdsn", "", name},      // MySQL through a DSN needs the name too
      {3, "", "kennel", ""},         // MySQL with a database
      {3, "dogsdsn", "kennel", ""},  //
      {2, "dogsdsn", "", ""},        // SQL Server through its DSN
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " dsn=" + c.dsn + " db=" + c.database);
    SchemaPagesBench b(c.kind);
    b.m.frmDatabase.databaseName.setText(c.dsn);
    b.m.frmDatabase.dbName.setText(c.database);
    b.fake.windows.show(PageId::Database);
    // next returns whether the tables were listed; the fake database offers dogs and owners.
    const bool listed = b.database.next();
    EXPECT_EQ(listed, c.message.empty());
    if (c.message.empty()) {
      EXPECT_TRUE(b.prompts().empty());
      EXPECT_EQ(b.m.frmTables.tables.items(), (std::vector<std::string>{"dogs", "owners"}));
      EXPECT_EQ(b.fake.windows.shownPage(), PageId::Tables);
      continue;
    }
    ASSERT_EQ(b.prompts(), std::vector<std::string>{c.message});
    const MessageBoxRequest& box = b.fake.dialogs.shown[0];
    EXPECT_EQ(box.title, "Database Select");
    EXPECT_EQ(box.style, MessageStyle::Critical);
    EXPECT_EQ(box.shadowLevel, ShadowLevel::Soft);
    EXPECT_FALSE(box.noPointer);
    // A refusal opens no connection to the database.
    EXPECT_TRUE(b.db.opened.empty());
    EXPECT_EQ(b.fake.windows.shownPage(), PageId::Database);
  }
  // A SQL Server project whose DSN name was emptied needs a database name.
  SchemaPagesBench sql(2);
  sql.m.frmDatabase.databaseName.setText("x");
  // Typing and then emptying the DSN box goes through its change, which unticks dsnCheck as the
  // ticks test shows, so next wants a database name.
  sql.m.frmDatabase.databaseName.setText("");
  EXPECT_FALSE(sql.database.next());
  EXPECT_EQ(sql.prompts(), std::vector<std::string>{name});
}

// refuseConnection makes the fake fail with the reason "cannot connect".
TEST(DatabasePageNext, AFailedConnectionReportsAndOpensTheHelpOnThePage) {
  SchemaPagesBench b(3);
  b.db.refuseConnection = true;
  b.m.frmDatabase.dbName.setText("kennel");
  b.fake.windows.show(PageId::Database);
  EXPECT_FALSE(b.database.next());
  // The page's own sentence, then what the database's driver said.
  EXPECT_EQ(b.prompts(),
            std::vector<std::string>{std::string(schema::kCheckConnectionText) + "\r\n\r\nThe reason given: cannot connect"});
  // A failed connection also opens help topic 200 and keeps the Database page shown.
  EXPECT_EQ(b.fake.help.topics, std::vector<int>{200});
  EXPECT_EQ(b.fake.windows.shownPage(), PageId::Database);
}

// The hidden dsnCheck follows whether databaseName holds text. clearDsn empties the DSN name and
// password, keeps the User ID, unticks dsnCheck and marks the project.
TEST(DatabasePageTicks, HiddenTicksFollowTheTypedValues) {
  SchemaPagesBench b(3);
  DatabasePage& db = b.m.frmDatabase;
  db.databaseName.setText("kennel");
  EXPECT_EQ(db.dsnCheck.value(), 1);
  db.databaseName.setText("");
  EXPECT_EQ(db.dsnCheck.value(), 0);

  db.databaseName.setText("kennel");
  db.userID.setText("me");
  db.password.setText("secret");
  b.m.shared.projectChanged = false;
  b.database.clearDsn();
  EXPECT_EQ(db.databaseName.text() + db.password.text(), "");
  EXPECT_EQ(db.userID.text(), "me") << "the User ID stays";
  EXPECT_EQ(db.dsnCheck.value(), 0);
  EXPECT_TRUE(b.m.shared.projectChanged);

  // On a MySQL project, a typed server name ticks MySQLCheck and unticks sqlServerCheck; emptying
  // the name leaves MySQL ticked.
  db.sqlServerCheck.setValue(1);
  db.dbserverName.setText("db.example.org");
  EXPECT_EQ(db.MySQLCheck.value(), 1);
  EXPECT_EQ(db.sqlServerCheck.value(), 0);
  db.dbserverName.setText("");
  EXPECT_EQ(db.MySQLCheck.value(), 1);

  // The Load page's type decides: a server name typed into an Access
  // project does not make it a MySQL one.
  SchemaPagesBench access(1);
  access.m.frmDatabase.dbserverName.setText("db.example.org");
  EXPECT_EQ(access.m.frmDatabase.MySQLCheck.value(), 0);
  EXPECT_TRUE(access.m.frmLoad.accessOption.value());
}

// Leaving the box appends "/" unless the path already ends with one: "data\" becomes "data\/". An
// empty path stays empty.
TEST(DatabasePagePath, LeavingTheDatabasePathEndsItWithASlash) {
  const std::pair<const char*, const char*> cases[] = {
      {"data", "data/"}, {"data/", "data/"}, {"data\\", "data\\/"}, {"", ""}, {"../db", "../db/"}};
  for (const auto& [typed, kept] : cases) {
    SchemaPagesBench b(1);
    b.m.frmDatabase.dbPath.setText(typed);
    b.database.databasePathFocusLost();
    EXPECT_EQ(b.m.frmDatabase.dbPath.text(), kept) << typed;
  }
}

TEST(DatabasePagePicker, PickingAnAccessFileFillsTheDatabaseSettings) {
  TempDir dir;
  for (const char* f : {"shop.mdb", "old.accdb", "notes.txt", "dump.sql"}) testing::writeFile(dir.path() / f, "x");
  SchemaPagesBench b(1);
  DatabasePage& db = b.m.frmDatabase;
  b.m.shared.projectChanged = false;
  // changeFolder sets dirText, marks the project, and offers only the .mdb and .accdb files, here
  // in name order.
  b.database.changeFolder(dir.path().string());
  EXPECT_TRUE(b.m.shared.projectChanged);
  EXPECT_EQ(db.dirText.text(), dir.path().string());
  // Only files that open as databases are offered.
  EXPECT_EQ(db.databaseFile.files(), (std::vector<std::string>{"old.accdb", "shop.mdb"}));

  // pickFile puts the name without its extension in dbName and the label, the whole name in
  // fileText, and "/" in dbdriveText.
  b.database.pickFile("shop.mdb");
  EXPECT_EQ(db.dbName.text(), "shop");
  EXPECT_EQ(db.dblabel.caption(), "shop");
  EXPECT_EQ(db.dbdriveText.text(), "/");
  EXPECT_EQ(db.fileText.text(), "shop.mdb");
  b.database.pickFile("old.accdb");
  EXPECT_EQ(db.dbName.text(), "old");
  EXPECT_TRUE(b.prompts().empty());

  struct Failure {
    std::function<void()> act;
    std::string message, title;
    ShadowLevel shadow;
  };
  // Each failure shows one critical box with its own message, title and shadow.
  const Failure failures[] = {
      {[&] { b.database.changeDrive("C:"); }, "Database drive is unavailable. Please choose another one or try again!",
       "Database Drive", ShadowLevel::Softer},
      {[&] { b.database.changeFolder((dir.path() / "gone").string()); },
       "Database path is invalid. Please choose another one or try again!", "Database Path", ShadowLevel::Soft},
      {[&] { b.database.pickFile("missing.mdb"); },
       "Database file name is invalid. Please choose another one or try again!", "Database Error", ShadowLevel::Softer},
  };
  for (const Failure& f : failures) {
    b.fake.dialogs.shown.clear();
    f.act();
    ASSERT_EQ(b.prompts(), std::vector<std::string>{f.message});
    EXPECT_EQ(b.fake.dialogs.shown[0].title, f.title);
    EXPECT_EQ(b.fake.dialogs.shown[0].shadowLevel, f.shadow);
    EXPECT_EQ(b.fake.dialogs.shown[0].style, MessageStyle::Critical);
  }
  // The failures changed nothing that was chosen.
  EXPECT_EQ(db.dirText.text(), dir.path().string());
  EXPECT_EQ(db.fileText.text(), "old.accdb");
}

// activate checks a loaded Access project's folder and file. A missing file, or a folder absent
// here such as one written on Windows, is reported in a plain box. It is reported on each
// activation, so two calls give two prompts. A new project is not checked.
TEST(DatabasePageActivation, ALoadedAccessProjectsMissingFileIsReportedOnEveryActivation) {
  struct Case {
    bool newProject;
    std::string folder, file;
    bool reported;
  };
  TempDir dir;
  testing::writeFile(dir.path() / "shop.mdb", "x");
  const Case cases[] = {{false, dir.path().string(), "shop.mdb", false},
                        {false, dir.path().string(), "gone.mdb", true},
                        {false, "C:\\data", "shop.mdb", true},  // from a Windows project file
                        {true, dir.path().string(), "gone.mdb", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder + " " + c.file);
    SchemaPagesBench b(1);
    b.m.frmLoad.newProjectCheck.setValue(c.newProject ? 1 : 0);
    b.m.frmLoad.accessOption.select();
    b.m.frmDatabase.dirText.setText(c.folder);
    b.m.frmDatabase.fileText.setText(c.file);
    // Called twice to show the report is repeated, not given once.
    b.database.activate();
    b.database.activate();
    if (!c.reported) {
      EXPECT_TRUE(b.prompts().empty());
      continue;
    }
    ASSERT_EQ(b.prompts().size(), 2u);
    EXPECT_EQ(b.prompts()[0], "Database file is unavailable.  Please load a new file.");
    EXPECT_TRUE(b.fake.dialogs.shown[0].plainBox);
  }
}

// tabOrder depends on the kind. For SQL Server, the Tables page's back leaves only the DSN boxes
// and the server tick; the other kinds keep their order. onTabOrder's callback is told of each
// change, at least twice here.
TEST(DatabasePageTabOrder, FollowsTheKindAndTheTablePagesBackHasTheLastWord) {
  using V = std::vector<std::string>;
  struct Case {
    int kind;
    V activated, afterBack;
  };
  const Case cases[] = {
      {1,
       {"databaseDrive", "databaseDir", "databaseFile", "dbPath", "dsnCheck", "databaseName", "userID", "password",
        "dbName"},
       {"databaseDrive", "databaseDir", "databaseFile", "dbPath", "dsnCheck", "databaseName", "userID", "password",
        "dbName"}},
      {2,
       {"databaseName", "userID", "password", "sqlDSNlessCheck", "dbName", "sqlDBServer", "dsnCheck",
        "sqlServerCheck"},
       {"dsnCheck", "databaseName", "userID", "password", "sqlServerCheck"}},
      {3,
       {"dsnCheck", "databaseName", "userID", "password", "dbName", "MySQLCheck", "dbserverName"},
       {"dsnCheck", "databaseName", "userID", "password", "dbName", "MySQLCheck", "dbserverName"}},
  };
  for (const Case& c : cases) {
    SchemaPagesBench b(c.kind);
    int told = 0;
    b.database.onTabOrder([&] { ++told; });
    // Showing the page activates it; the views call activate() when shown.
    b.fake.windows.onUpdate([&](PageId page) {
      if (page == PageId::Database && b.fake.windows.state(page).shown) b.database.activate();
    });
    b.fake.windows.show(PageId::Database);
    EXPECT_EQ(b.database.tabOrder(), c.activated) << c.kind;
    // Moving to Tables and then calling its back returns to the Database page and sets the order
    // again.
    b.fake.windows.change(PageId::Database, PageId::Tables);
    b.table.back();
    EXPECT_EQ(b.database.tabOrder(), c.afterBack) << c.kind;
    EXPECT_GE(told, 2);
  }
}

// Every DatabaseHelp value shows one information balloon with a non-empty prompt. The shadow
// differs from balloon to balloon.
TEST(DatabasePageHelp, EveryBalloonHasItsTitleAndShadow) {
  SchemaPagesBench b(1);
  const std::pair<DatabaseHelp, std::pair<const char*, ShadowLevel>> cases[] = {
      {DatabaseHelp::DatabasePath, {"Database Path (.mdb files)", ShadowLevel::Light}},
      {DatabaseHelp::Dsn, {"DSN", ShadowLevel::Light}},
      {DatabaseHelp::LoadDb, {"Load DB File", ShadowLevel::Light}},
      {DatabaseHelp::AccessFile, {"Microsoft Access (.mdb files)", ShadowLevel::Light}},
      {DatabaseHelp::DatabaseName, {"Database Name", ShadowLevel::Light}},
      {DatabaseHelp::MySqlServer, {"MySQL Server", ShadowLevel::Dark}},
      {DatabaseHelp::SqlServer, {"SQL Server", ShadowLevel::Paler}},
      {DatabaseHelp::UserId, {"User ID and Password", ShadowLevel::Soft}},
      {DatabaseHelp::UseDsn, {"Use DSN", ShadowLevel::Light}},
      {DatabaseHelp::LoadMySqlData, {"Load MySQL Data", ShadowLevel::Light}},
  };
  for (const auto& [which, expected] : cases) {
    b.fake.dialogs.shown.clear();
    b.database.explain(which);
    ASSERT_EQ(b.fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(b.fake.dialogs.shown[0].title, expected.first);
    EXPECT_EQ(b.fake.dialogs.shown[0].shadowLevel, expected.second);
    EXPECT_EQ(b.fake.dialogs.shown[0].style, MessageStyle::Information);
    EXPECT_FALSE(b.fake.dialogs.shown[0].prompt.empty());
  }
  // The page's help opens topic 200, the same topic a failed connection opens.
  b.database.help();
  EXPECT_EQ(b.fake.help.topics, std::vector<int>{200});
}

// The server box's help says how a port other than the usual one is given.
TEST(DatabasePageHelp, TheServerBalloonSaysHowToGiveAPort) {
  SchemaPagesBench b(3);
  b.database.explain(DatabaseHelp::MySqlServer);
  ASSERT_EQ(b.fake.dialogs.shown.size(), 1u);
  EXPECT_NE(b.fake.dialogs.shown[0].prompt.find("after a colon, for example db.example.com:3307"), std::string::npos)
      << b.fake.dialogs.shown[0].prompt;
  b.fake.dialogs.shown.clear();
  b.database.explain(DatabaseHelp::LoadMySqlData);
  // rfind from position 0 returning 0 means the prompt starts with this text.
  EXPECT_EQ(b.fake.dialogs.shown[0].prompt.rfind("This will load an sql file created to transfer tables and data", 0),
            0u);
  EXPECT_NE(b.fake.dialogs.shown[0].prompt.find("'Load MySQL Data' button.  \r\n\r\nNote: The MyODBC utility"),
            std::string::npos);
}

// files.answers queues three picker results; nullopt stands for Cancel. Each ask filters for SQL
// files. The first starts in the output folder, and later ones start in the folder of the last
// script chosen.
TEST(DatabasePageScript, TheSlashButtonPutsTheChosenSqlFileIntoTheBoxAndCancelKeepsIt) {
  SchemaPagesBench b(3);
  b.m.frmGenerate.generateDir.setPath("/");
  b.files.answers = {"/data/kennel.sql", std::nullopt, "/data/more/owners.sql"};
  b.database.pickScript();
  EXPECT_EQ(b.m.frmDatabase.MySQLPath.text(), "/data/kennel.sql");
  b.database.pickScript();
  EXPECT_EQ(b.m.frmDatabase.MySQLPath.text(), "/data/kennel.sql") << "Cancel keeps the earlier choice";
  b.database.pickScript();
  EXPECT_EQ(b.m.frmDatabase.MySQLPath.text(), "/data/more/owners.sql");
  ASSERT_EQ(b.files.asked.size(), 3u);
  for (const auto& asked : b.files.asked) EXPECT_EQ(asked.filter, "SQL file (*.sql)");
  EXPECT_EQ(b.files.asked[0].startFolder, "/") << "the output folder first";
  EXPECT_EQ(b.files.asked[1].startFolder, "/data") << "then the folder of the last script";
  EXPECT_TRUE(b.fake.dialogs.shown.empty());
}

// loadScript needs all four connection boxes. With any one empty, it shows the Load MySQL Data box
// listing them and opens nothing. With all filled, it runs the script, reports success, and leaves
// projectChanged clear.
TEST(DatabasePageScript, LoadMySqlDataNeedsEveryConnectionBoxThenRunsTheScript) {
  TempDir dir;
  testing::writeFile(dir / "kennel.sql", "CREATE TABLE kennels (id INT);\nINSERT INTO kennels VALUES (1);\n");
  const char* boxes[] = {"userID", "password", "dbName", "dbserverName"};
  for (const char* empty : boxes) {
    SCOPED_TRACE(empty);
    SchemaPagesBench b(3);
    DatabasePage& db = b.m.frmDatabase;
    db.userID.setText("kelo");
    db.password.setText("pw");
    db.dbName.setText("kennel");
    db.dbserverName.setText("db.example:3307");
    db.MySQLPath.setText((dir / "kennel.sql").string());
    // Only the box whose name matches this round is emptied; the other three keep their values.
    for (TextBox* box : {&db.userID, &db.password, &db.dbName, &db.dbserverName})
      if (box->name() == empty) box->setText("");
    b.database.loadScript();
    ASSERT_EQ(b.fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(b.fake.dialogs.shown[0].title, "Load MySQL Data");
    EXPECT_EQ(b.fake.dialogs.shown[0].prompt,
              "You must supply all of the connection information on the right in order to run sql files.  \r\n"
              "-User ID\r\n-Password\r\n-Database Name\r\n-Database Server");
    EXPECT_TRUE(b.db.opened.empty());
  }
  SchemaPagesBench b(3);
  DatabasePage& db = b.m.frmDatabase;
  db.userID.setText("kelo");
  db.password.setText("pw");
  db.dbName.setText("kennel");
  db.dbserverName.setText("db.example:3307");
  db.MySQLPath.setText((dir / "kennel.sql").string());
  b.m.shared.projectChanged = false;
  b.database.loadScript();
  // The file's two statements give two executions on the fake database.
  EXPECT_EQ(b.db.executed.size(), 2u);
  EXPECT_EQ(b.prompts(), std::vector<std::string>{"Your sql data has been successfully imported."});
  EXPECT_FALSE(b.m.shared.projectChanged) << "neither the script box nor the import is a project setting";
}

}  // namespace
}  // namespace kelo

// The login table work against the fake database: which connection each kind
// of project opens, the statements it sends, the values it binds and what the
// user is told.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fake_backend.h"
#include "schema/login_table.h"
#include "support/required_part.h"

namespace kelo::schema {
namespace {

using test::FakeTable;
using test::ReaderBench;

// The MySQL dialect of the table: an unsigned auto-increment ID as primary key, then six columns,
// with username capped at 40 characters and password at 15; loginCreateStatement must return this
// text character for character.
const std::string kMySqlCreate =
    "CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL, "
    "password VARCHAR(15) NOT NULL, privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL, indcap INT "
    "NULL)";
// The same table without the indcap column, for the retry after the full CREATE is refused.
const std::string kMySqlFallback =
    "CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL, "
    "password VARCHAR(15) NOT NULL, privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL)";
// SQL Server numbers ID with INT IDENTITY and names no primary key; the other columns match the
// MySQL text.
const std::string kSqlServerCreate =
    "CREATE TABLE login (ID INT IDENTITY NOT NULL, username VARCHAR(40) NOT NULL, password VARCHAR(15) NOT NULL, "
    "privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL, indcap INT NULL)";
const std::string kSqlServerFallback =
    "CREATE TABLE login (ID INT IDENTITY NOT NULL, username VARCHAR(40) NOT NULL, password VARCHAR(15) NOT NULL, "
    "privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL)";
// Taken from the library's own constant, so the tests check when the insert is sent, not its
// wording; the user's values travel separately as bound parameters.
const std::string kInsert(kLoginInsertStatement);

// MySQL has two setups: a named server and database, or a data source name.
enum class Project { MySqlServer, MySqlDsn, SqlServer, Access };

// Fills only the form fields each kind of project reads; the fields of other kinds stay empty. The
// shared password holds ";", so every connection string must quote it.
void prepare(ProjectModel& m, Project setup) {
  DatabasePage& db = m.frmDatabase;
  db.userID.setText("kelo");
  db.password.setText("pw;x");
  switch (setup) {
    case Project::MySqlServer:
      m.frmLoad.mySqlOption.select();
      db.dsnCheck.setValue(0);
      db.dbserverName.setText("db.example");
      db.dbName.setText("dogs");
      break;
    case Project::MySqlDsn:
      m.frmLoad.mySqlOption.select();
      // A ticked DSN box makes MySQL connect through the data source name in databaseName; server
      // and database name stay unset.
      db.dsnCheck.setValue(1);
      db.databaseName.setText("dogs_source");
      break;
    case Project::SqlServer:
      m.frmLoad.sqlServerOption.select();
      db.databaseName.setText("dogs_source");
      break;
    case Project::Access:
      m.frmLoad.accessOption.select();
      // With these two values the Access test expects the opened path "/data/dogs.mdb".
      db.dirText.setText("/data/");
      db.fileText.setText("dogs.mdb");
      break;
  }
}

// Recipes written out by hand; every member left out stays empty.
ConnectionRecipe mysqlAt(std::string server, std::string database, std::string user, std::string password) {
  ConnectionRecipe r;
  r.kind = ConnectionRecipe::Kind::MySql;
  r.server = std::move(server);
  r.database = std::move(database);
  r.user = std::move(user);
  r.password = std::move(password);
  return r;
}

ConnectionRecipe dsnNamed(std::string dsn, std::string user, std::string password) {
  ConnectionRecipe r;
  r.kind = ConnectionRecipe::Kind::Dsn;
  r.dsn = std::move(dsn);
  r.user = std::move(user);
  r.password = std::move(password);
  return r;
}

TEST(LoginTable, EachKindConnectsAsItsProjectSaysAndSendsItsOwnDialect) {
  struct Case {
    Project setup;
    ConnectionRecipe opened;
    std::string create;
    std::string fallback;
  };
  // Both DSN cases open the same recipe yet send different CREATE text, so the dialect follows the
  // chosen project type, not the connection.
  const Case cases[] = {
      {Project::MySqlServer,
       mysqlAt("db.example", "dogs", "kelo", "pw;x"),
       kMySqlCreate, kMySqlFallback},
      {Project::MySqlDsn, dsnNamed("dogs_source", "kelo", "pw;x"),
       kMySqlCreate, kMySqlFallback},
      {Project::SqlServer, dsnNamed("dogs_source", "kelo", "pw;x"),
       kSqlServerCreate, kSqlServerFallback},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.setup));
    ReaderBench b;
    prepare(b.model, c.setup);
    // Cleared first, so the check at the end shows that provide itself never marks the project
    // changed.
    b.model.shared.projectChanged = false;
    const auto kind = loginDatabaseKind(b.model);
    ASSERT_TRUE(kind);
    EXPECT_EQ(loginCreateStatement(*kind), c.create);
    EXPECT_EQ(loginCreateStatement(*kind, true), c.fallback);

    // Quote, backslash and semicolon must reach the server unchanged as bound values, never
    // spliced into the statements.
    LoginTable(b.context()).provide("o'brien\\", "se;cret'");
    ASSERT_EQ(b.db.opened.size(), 1u);
    EXPECT_EQ(b.db.opened[0], c.opened);
    // The ";" of the password stays inside its value.
    EXPECT_NE(b.db.opened[0].odbcConnectionString("MariaDB").find("PWD={pw;x}"), std::string::npos);
    // With no tables listed, the first statement is the CREATE, followed by the insert, on a
    // single connection.
    EXPECT_EQ(b.db.executed, (std::vector<std::string>{c.create, kInsert}));
    EXPECT_EQ(b.db.bound, (std::vector<std::vector<std::string>>{{"o'brien\\", "se;cret'"}}));
    EXPECT_EQ(b.prompts(), std::vector<std::string>{kLoginCreatedText});
    EXPECT_EQ(b.dialogs.shown[0].title, "Login Options");
    EXPECT_EQ(b.dialogs.shown[0].style, MessageStyle::Information);
    EXPECT_EQ(b.dialogs.shown[0].shadowLevel, ShadowLevel::Soft);
    // Counts connections opened minus connections closed, so zero means none is left open.
    EXPECT_EQ(b.db.openConnections, 0) << "every connection is closed again";
    EXPECT_FALSE(b.model.shared.projectChanged);
  }
}

TEST(LoginTable, AnExistingTableIsOnlyReadAndTheAccountIsNotAdded) {
  struct Case {
    const char* listed;
    bool caseInsensitive;
    bool created;
  };
  // "login" is found as listed; "Login" is found only where the server ignores case; on a
  // case-sensitive server "LOGIN" is read once and the table is still made.
  for (const Case c : {Case{"login", false, false}, Case{"Login", true, false}, Case{"LOGIN", false, true}}) {
    SCOPED_TRACE(c.listed);
    ReaderBench b;
    prepare(b.model, Project::MySqlServer);
    b.db.tables = {FakeTable("dogs"), FakeTable(c.listed)};
    b.db.caseInsensitiveNames = c.caseInsensitive;
    LoginTable(b.context()).provide("admin", "secret");
    if (c.created) {
      // A server that tells names apart by case has no `login` yet.
      EXPECT_EQ(b.db.executed, (std::vector<std::string>{"select * from login", kMySqlCreate, kInsert}));
      EXPECT_EQ(b.prompts(), std::vector<std::string>{kLoginCreatedText});
    } else {
      EXPECT_TRUE(b.db.bound.empty());
      // An existing table is only read: the select is the last statement and no values are bound.
      EXPECT_EQ(b.db.executed.back(), "select * from login");
      EXPECT_EQ(b.prompts(), std::vector<std::string>{kLoginExistsText});
    }
  }
}

TEST(LoginTable, AnExistingTableThatCannotBeReadIsReported) {
  ReaderBench b;
  prepare(b.model, Project::SqlServer);
  b.db.tables = {FakeTable("login")};
  // The read of the listed table is refused, so the user gets the unreadable message with an
  // exclamation style, and no row is added.
  b.db.refusedStatements = {"select"};
  LoginTable(b.context()).provide("admin", "secret");
  EXPECT_EQ(b.prompts(), std::vector<std::string>{kLoginUnreadableText});
  EXPECT_EQ(b.dialogs.shown[0].style, MessageStyle::Exclamation);
  EXPECT_TRUE(b.db.bound.empty());
}

TEST(LoginTable, AFailedConnectionTriesTheFallbackOnceAndShowsTheErrorAlone) {
  ReaderBench b;
  prepare(b.model, Project::MySqlServer);
  // Every connection fails: the first attempt and the one fallback attempt give two opens, then a
  // single error box. Diagnostics are kept for the log and must not hold the project password.
  b.db.refuseConnection = true;
  LoginTable(b.context()).provide("admin", "secret");
  EXPECT_EQ(b.db.opened.size(), 2u);
  EXPECT_EQ(b.prompts(), std::vector<std::string>{kLoginErrorText});
  EXPECT_FALSE(b.diagnostics.empty());
  for (const std::string& d : b.diagnostics) EXPECT_EQ(d.find("pw;x"), std::string::npos);
}

TEST(LoginTable, AFailedCreateRunsTheFallbackWithoutIndcap) {
  ReaderBench b;
  prepare(b.model, Project::SqlServer);
  // Only the full CREATE is refused; the fallback opens a second connection, makes the table
  // without indcap and adds the row there.
  b.db.refusedStatements = {kSqlServerCreate};
  LoginTable(b.context()).provide("admin", "secret");
  EXPECT_EQ(b.db.opened.size(), 2u);
  EXPECT_EQ(b.db.executed, (std::vector<std::string>{kSqlServerCreate, kSqlServerFallback, kInsert}));
  EXPECT_EQ(b.prompts(), std::vector<std::string>{kLoginCreatedText});
}

TEST(LoginTable, ARowThatFailsAfterOurCreateDropsTheTableAndSaysSo) {
  ReaderBench b;
  prepare(b.model, Project::MySqlServer);
  // The insert fails after our own CREATE, so the table is dropped on the same connection and no
  // fallback runs. The message starts with the row-failed text, says the table was removed, and
  // never shows the password.
  b.db.refusedStatements = {kInsert};
  LoginTable(b.context()).provide("admin", "secret");
  EXPECT_EQ(b.db.executed, (std::vector<std::string>{kMySqlCreate, kInsert, "DROP TABLE login"}));
  EXPECT_TRUE(b.db.tables.empty()) << "no table without its administrator is left";
  EXPECT_EQ(b.db.opened.size(), 1u) << "no fallback after our own CREATE";
  ASSERT_EQ(b.dialogs.shown.size(), 1u);
  EXPECT_EQ(b.dialogs.shown[0].prompt.rfind(kLoginRowFailedText, 0), 0u);
  EXPECT_NE(b.dialogs.shown[0].prompt.find("removed again"), std::string::npos);
  EXPECT_EQ(b.dialogs.shown[0].prompt.find("secret"), std::string::npos);

  // The next attempt finds no table and makes it.
  b.db.refusedStatements.clear();
  b.dialogs.shown.clear();
  LoginTable(b.context()).provide("admin", "secret");
  EXPECT_EQ(b.prompts(), std::vector<std::string>{kLoginCreatedText});
}

TEST(LoginTable, NoConnectionWithoutADataSourceNameOrWithDisagreeingTypeBoxes) {
  struct Case {
    const char* name;
    void (*spoil)(ProjectModel&);
    Project setup;
  };
  // Each spoil runs after prepare and leaves the form inconsistent: an empty data source name, or
  // a type box that disagrees with the chosen option. No connection is opened and no statement is
  // sent.
  const Case cases[] = {
      {"SQL Server without a data source name", [](ProjectModel& m) { m.frmDatabase.databaseName.setText(""); },
       Project::SqlServer},
      {"MySQL through an empty data source name", [](ProjectModel& m) { m.frmDatabase.databaseName.setText(""); },
       Project::MySqlDsn},
      {"MySQL chosen, no type box ticked", [](ProjectModel& m) { m.frmDatabase.MySQLCheck.setValue(0); },
       Project::MySqlServer},
      {"SQL Server chosen, MySQL box ticked", [](ProjectModel& m) { m.frmDatabase.MySQLCheck.setValue(1); },
       Project::SqlServer},
      {"Access chosen, SQL Server box ticked", [](ProjectModel& m) { m.frmDatabase.sqlServerCheck.setValue(1); },
       Project::Access},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderBench b;
    prepare(b.model, c.setup);
    c.spoil(b.model);
    LoginTable(b.context()).provide("admin", "secret");
    EXPECT_TRUE(b.db.opened.empty());
    EXPECT_TRUE(b.db.executed.empty());
    EXPECT_EQ(b.prompts(), std::vector<std::string>{kLoginErrorText});
  }
}

TEST(LoginTable, AccessFilesAreReadButNeverWritten) {
  {
    ReaderBench b;
    prepare(b.model, Project::Access);
    // No login table in the file: nothing is executed, and the single box shows the table
    // definition, says the file is read-only, and leaves out the password.
    b.db.tables = {FakeTable("dogs")};
    LoginTable(b.context()).provide("admin", "secret");
    ASSERT_EQ(b.db.opened.size(), 1u);
    EXPECT_EQ(b.db.opened[0].kind, ConnectionRecipe::Kind::Access);
    EXPECT_EQ(b.db.opened[0].path, "/data/dogs.mdb");
    EXPECT_TRUE(b.db.executed.empty());
    ASSERT_EQ(b.dialogs.shown.size(), 1u);
    EXPECT_NE(b.dialogs.shown[0].prompt.find(kAccessLoginDefinition), std::string::npos);
    EXPECT_NE(b.dialogs.shown[0].prompt.find("read-only"), std::string::npos);
    EXPECT_EQ(b.dialogs.shown[0].prompt.find("secret"), std::string::npos);
  }
  {
    ReaderBench b;
    prepare(b.model, Project::Access);
    // A table listed as "Login" counts as the login table, and unlike the MySQL path it is not
    // even read.
    b.db.tables = {FakeTable("Login", "TABLE", {test::FakeColumn("username")})};
    LoginTable(b.context()).provide("admin", "secret");
    EXPECT_TRUE(b.db.executed.empty());
    EXPECT_EQ(b.prompts(), std::vector<std::string>{kLoginExistsText});
  }
  {
    ReaderBench b;
    prepare(b.model, Project::Access);
    // A refused Access connection gets the same error box as the server kinds.
    b.db.refuseConnection = true;
    LoginTable(b.context()).provide("admin", "secret");
    EXPECT_EQ(b.prompts(), std::vector<std::string>{kLoginErrorText});
  }
}

// A real Access file through the read-only reader: no login table there, so
// the user gets the definition, and the file stays byte for byte as it was.
TEST(LoginTable, ARealAccessFileIsNeverChanged) {
  // Uses a real database file from the test data; when the file is absent, KELO_MISSING_PART
  // reports it.
  const std::filesystem::path file = std::filesystem::path(KELO_TESTDATA_DIR) / "nwind.mdb";
  if (!std::filesystem::exists(file)) KELO_MISSING_PART(file << " is missing");
  // Reads the whole file as binary bytes, so any change to it, even in a single byte, fails the
  // comparison.
  auto bytes = [&file] {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string before = bytes();
  ProjectModel model;
  kelo::testing::ScriptedDialogs dialogs;
  model.frmLoad.accessOption.select();
  model.frmDatabase.dirText.setText(KELO_TESTDATA_DIR);
  model.frmDatabase.fileText.setText("nwind.mdb");
  // Goes through the real backend opener rather than the fake, so the file is opened by the actual
  // reader.
  LoginTable({model, dialogs, realBackendOpener(), {}}).provide("admin", "secret");
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_NE(dialogs.shown[0].prompt.find(kAccessLoginDefinition), std::string::npos) << dialogs.shown[0].prompt;
  EXPECT_EQ(bytes(), before);
}

// Counts UTF-8 characters, not bytes, as a VARCHAR length does: "Müller" is seven bytes but six
// characters, and a single four-byte sequence counts as one.
TEST(LoginTable, CharactersAreCountedAsTheDatabaseCountsThem) {
  EXPECT_EQ(characterCount(""), 0u);
  EXPECT_EQ(characterCount("o'brien\\"), 8u);
  EXPECT_EQ(characterCount("Müller"), 6u);
  EXPECT_EQ(characterCount("\xF0\x9F\x90\x95"), 1u);
}

}  // namespace
}  // namespace kelo::schema

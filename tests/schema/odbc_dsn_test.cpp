// Data sources of a temporary odbc.ini (written by scripts/mariadb-start):
// one on the MariaDB server, one on a SQLite file.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>

#include "model/project_model.h"
#include "schema/key_detection.h"
#include "schema/odbc_backend.h"
#include "schema/table_list.h"
#include "support/scripted_dialogs.h"
#include "schema/schema_backend.h"
#include "schema/side_tables.h"
#include "schema/type_mapping.h"
#include "test_services.h"

namespace kelo::schema {
namespace {

// Holds the service environment that SetUp loads, from which dsn() builds the connection settings
// for a named test data source.
class DataSource : public ::testing::Test {
 protected:
  void SetUp() override {
    env = test::serviceEnv();
    KELO_REQUIRE_MARIADB(env);
  }

  // Sets the DSN tick and takes the source name from the environment key. A missing key records a
  // failure and leaves the name empty, so the test goes on and reports its own checks. The user
  // and password always come from the MySQL test credentials, even for the SQLite source.
  ConnectionSettings dsn(const std::string& key, DatabaseKind kind) {
    if (!env->count(key)) ADD_FAILURE() << "no " << key << " in " << test::serviceEnvPath();
    ConnectionSettings s;
    s.kind = kind;
    s.dsnTicked = true;
    s.dsnName = env->count(key) ? env->at(key) : "";
    s.userId = env->at("KELO_TEST_MYSQL_USER");
    s.password = env->at("KELO_TEST_MYSQL_PASSWORD");
    return s;
  }

  std::optional<test::ServiceEnv> env;
};

TEST_F(DataSource, MySqlProjectThroughADataSource) {
  const auto s = dsn("KELO_TEST_MYSQL_DSN", DatabaseKind::MySql);
  auto db = openBackend(ConnectionRecipe::forSchema(s));
  // "IF NOT EXISTS" lets a rerun against the same server keep the table instead of failing.
  db->execute("CREATE TABLE IF NOT EXISTS dsn_probe (id INT PRIMARY KEY, label VARCHAR(10))");
  const auto rows = db->tables();
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                          [](const TableRow& r) { return r.name == "dsn_probe" && r.type == "TABLE"; }));
  const auto fields = readSideTableFields(*db, "dsn_probe");
  EXPECT_EQ(fields.names, (std::vector<std::string>{"id", "label"}));
  // INT maps to "numeric" and VARCHAR to "text", in declared column order.
  EXPECT_EQ(fields.typeWords, (std::vector<std::string>{"numeric", "text"}));

  // Each copy changes one setting, so each expected SchemaError has a single cause.
  auto wrong = s;
  wrong.password = "nope";
  EXPECT_THROW(openBackend(ConnectionRecipe::forSchema(wrong)), SchemaError);
  auto missing = s;
  missing.dsnName = "kelo_no_such_dsn";
  EXPECT_THROW(openBackend(ConnectionRecipe::forSchema(missing)), SchemaError);
}

TEST_F(DataSource, SqliteFileThroughADataSource) {
  // SQL Server projects always go through a data source; any driver will do.
  auto db = openBackend(ConnectionRecipe::forSchema(dsn("KELO_TEST_SQLITE_DSN", DatabaseKind::SqlServer)));
  // Both tables are dropped first, so the file reused across runs starts from a known state.
  // "victim" only has to survive the crafted name below.
  db->execute("DROP TABLE IF EXISTS pets");
  db->execute("DROP TABLE IF EXISTS victim");
  db->execute(
      "CREATE TABLE pets (id INTEGER PRIMARY KEY AUTOINCREMENT, name VARCHAR(20) NOT NULL, "
      "weight DOUBLE, born DATE)");
  db->execute("CREATE TABLE victim (id INTEGER)");

  const auto rows = db->tables();
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                          [](const TableRow& r) { return r.name == "pets" && r.type == "TABLE"; }));

  const auto cols = db->columns("pets");
  // ASSERT and not EXPECT, so the indexing into cols and words below stays in range.
  ASSERT_EQ(cols.size(), 4u);
  std::vector<std::string> words;
  for (const auto& c : cols) words.push_back(adoTypeCategory(c.adoType));
  // In declared order: INTEGER is numeric, VARCHAR text, DOUBLE numeric, DATE date.
  EXPECT_EQ(words, (std::vector<std::string>{"numeric", "text", "numeric", "date"}));
  // cols[1] is "name", declared NOT NULL.
  EXPECT_EQ(nullabilityWord(cols[1].attributes), "Required");

  // Finds a field's type word by its position in cols, which runs parallel to words. A name that
  // is not a column gives "unknown".
  const TypeLookup lookup = [&](const std::string& f) {
    for (std::size_t i = 0; i < cols.size(); ++i) {
      if (cols[i].name == f) return words[i];
    }
    return std::string("unknown");
  };
  const auto d = detectKeyFields(cols, true, lookup);
  // The single primary key "id" becomes the unique key, with no composite key.
  EXPECT_EQ(d.uniqueKey, "id");
  EXPECT_FALSE(d.compositeKey);

  // A name carrying a second statement must be refused. Reading "victim" afterwards shows the
  // table was not dropped.
  EXPECT_THROW(db->columns("pets; DROP TABLE victim"), SchemaError);
  // Wraps the name in double quotes and doubles an embedded quote: a"b becomes "a""b".
  EXPECT_EQ(db->quoteIdentifier("a\"b"), "\"a\"\"b\"");
  EXPECT_NO_THROW(db->columns("victim"));
}

// The SQLite driver reads a braced data source name as the name with its
// braces (and then opens a new, empty file): the wizard names the source
// plain. Its tables are written straight into the file, not through the
// source, and the Database page's reading then lists them.
TEST_F(DataSource, TheSqliteDriversSourceIsOpenedByItsOwnNameAndItsTablesAreListed) {
  // Skipped here rather than failed, because dsn() would otherwise record a failure for the
  // missing key.
  if (!env->count("KELO_TEST_SQLITE_DSN")) GTEST_SKIP() << "no SQLite ODBC driver (libsqliteodbc)";
  std::ifstream ini(env->at("KELO_TEST_ODBCINI"));
  const std::string text((std::istreambuf_iterator<char>(ini)), std::istreambuf_iterator<char>());
  std::smatch driver;
  // Captures the rest of the Driver line in the [kelo_sqlite] section, up to the line end.
  ASSERT_TRUE(std::regex_search(text, driver, std::regex(R"(\[kelo_sqlite\]\s*Driver\s*=\s*([^\r\n]+))")));
  const std::string file = env->at("KELO_TEST_SQLITE_FILE");
  {
    // Connects by driver and file, bypassing the data source. The enclosing block ends this
    // connection before the readings below open the same file.
    auto direct = openOdbcBackend("DRIVER=" + odbcValue(driver[1].str()) + ";Database=" + odbcValue(file), {});
    direct->execute("DROP TABLE IF EXISTS lite_albums");
    direct->execute("CREATE TABLE lite_albums (album_id INTEGER PRIMARY KEY, title VARCHAR(40))");
  }

  struct Case {
    DatabaseKind kind;
    const char* what;
  };
  for (const Case c : {Case{DatabaseKind::SqlServer, "SQL Server project"}, Case{DatabaseKind::MySql, "MySQL project"}}) {
    SCOPED_TRACE(c.what);
    const ConnectionSettings s = dsn("KELO_TEST_SQLITE_DSN", c.kind);
    const std::string written = ConnectionRecipe::forSchema(s).odbcConnectionString("unused");
    // rfind at position 0 is a prefix test: the string must begin with "DSN=<name>;".
    EXPECT_EQ(written.rfind("DSN=" + env->at("KELO_TEST_SQLITE_DSN") + ";", 0), 0u) << "the name is written plain";

    ProjectModel model;
    (c.kind == DatabaseKind::SqlServer ? model.frmLoad.sqlServerOption : model.frmLoad.mySqlOption).select();
    model.frmDatabase.dsnCheck.setValue(1);
    model.frmDatabase.databaseName.setText(s.dsnName);
    model.frmDatabase.userID.setText(s.userId);
    model.frmDatabase.password.setText(s.password);
    kelo::testing::ScriptedDialogs dialogs;
    const SchemaReaderContext context{model, dialogs, realBackendOpener(), {}};
    EXPECT_TRUE(loadTableList(context).listed);
    const auto& tables = model.frmTables.tables.items();
    EXPECT_NE(std::find(tables.begin(), tables.end(), "lite_albums"), tables.end()) << ::testing::PrintToString(tables);
    // The streamed prompt is evaluated only when the check fails, that is when shown is not empty,
    // so front() has an element.
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.front().prompt;
  }
}

// The test server's password holds ";", "}" and "=": through the MariaDB
// driver's data source it goes braced, and the source opens.
TEST_F(DataSource, APasswordThatNeedsBracesStillOpensTheMariaDbSource) {
  const auto s = dsn("KELO_TEST_MYSQL_DSN", DatabaseKind::MySql);
  // Guards the premise: a password without these characters would leave the braced path untested.
  ASSERT_TRUE(odbcValueNeedsBraces(s.password)) << "the test password should need braces";
  const std::string written = ConnectionRecipe::forSchema(s).odbcConnectionString("unused");
  EXPECT_NE(written.find(";PWD=" + odbcBraceQuote(s.password)), std::string::npos);
  // The string must start with the source name followed directly by the user.
  EXPECT_EQ(written.rfind("DSN=" + s.dsnName + ";UID=", 0), 0u);
  // Opening the source and listing its tables with the braced password must not throw.
  EXPECT_NO_THROW(openBackend(ConnectionRecipe::forSchema(s))->tables());
}

}  // namespace
}  // namespace kelo::schema

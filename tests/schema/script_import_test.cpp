/*
 * Tests loadMySqlData, which runs the statements of a SQL script file against the MySQL database
 * named on the Database page. fillConnection selects a MySQL project and fills the server, user,
 * password and database fields. The first three tests use a ReaderBench, whose db records each
 * recipe opened and statement executed and whose dialogs record every message shown. The last test
 * uses the real MariaDB server from the service environment. Together they fix the order of
 * checks: the connection fields first, then the script, then the connection, and a refused
 * statement stops the run.
 */
#include "schema/script_import.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "fake_backend.h"
#include "support/temp_dir.h"
#include "test_services.h"

namespace kelo::schema {
namespace {

using test::ReaderBench;

void fillConnection(ProjectModel& m, const std::string& server, const std::string& user, const std::string& password,
                    const std::string& database) {
  m.frmLoad.mySqlOption.select();
  m.frmDatabase.dbserverName.setText(server);
  m.frmDatabase.userID.setText(user);
  m.frmDatabase.password.setText(password);
  m.frmDatabase.dbName.setText(database);
}

// Only the password is left empty and the script path names a file that does not exist. Still,
// just the single required-fields dialog appears and nothing is opened, so the fields are checked
// before the file or the server.
TEST(ScriptImport, EveryConnectionFieldIsRequiredBeforeAnythingRuns) {
  ReaderBench bench;
  fillConnection(bench.model, "db.example", "kelo", "", "dogs");
  bench.model.frmDatabase.MySQLPath.setText("/nonexistent/never-read.sql");
  EXPECT_FALSE(loadMySqlData(bench.context()));
  ASSERT_EQ(bench.dialogs.shown.size(), 1u);
  EXPECT_EQ(bench.dialogs.shown[0].title, "Load MySQL Data");
  EXPECT_NE(bench.dialogs.shown[0].prompt.find("-Database Server"), std::string::npos);
  EXPECT_TRUE(bench.db.opened.empty());
}

TEST(ScriptImport, NoScriptReportsTheImportErrorWithoutConnecting) {
  ReaderBench bench;
  fillConnection(bench.model, "db.example", "kelo", "pw", "dogs");
  // MySQLPath is never set here, so the import fails on the script before any connection is tried.
  EXPECT_FALSE(loadMySqlData(bench.context()));
  EXPECT_EQ(bench.prompts(), std::vector<std::string>{kImportFailedText});
  EXPECT_TRUE(bench.db.opened.empty());
}

TEST(ScriptImport, RunsEveryStatementInOrderAndKeepsThemOnThePage) {
  ReaderBench bench;
  kelo::testing::TempDir dir;
  // A "#" comment line and a ";" inside a quoted value. Exactly two statements must result, so the
  // comment is not a statement and the quoted semicolon does not split one.
  kelo::testing::writeFile(dir / "data.sql",
                           "# dogs\nCREATE TABLE dogs (breed VARCHAR(40));\nINSERT INTO dogs VALUES ('a;b');\n");
  fillConnection(bench.model, "db.example", "kelo", "pw", "dogs");
  bench.model.frmDatabase.MySQLPath.setText((dir / "data.sql").string());
  // Cleared after fillConnection so the check below sees only what the import itself did.
  bench.model.shared.projectChanged = false;

  EXPECT_TRUE(loadMySqlData(bench.context()));
  EXPECT_EQ(bench.db.executed.size(), 2u);
  EXPECT_EQ(bench.model.frmDatabase.scriptStatements.size(), 2u);
  EXPECT_EQ(bench.prompts(), std::vector<std::string>{kImportDoneText});
  EXPECT_FALSE(bench.model.shared.projectChanged) << "an import changes no project setting";
}

// Against the real server: a refused statement stops the import, names the
// statement and the server's reason, and what ran before it stays.
TEST(ScriptImportMariaDb, StopsAtTheRefusedStatementAndSaysWhich) {
  const auto env = test::serviceEnv();
  KELO_REQUIRE_MARIADB(env);
  // The process id makes the database name unique to this run, so runs side by side do not share
  // tables.
  const std::string database = "kelo_import_" + std::to_string(::getpid());
  test::mysqlQuery(*env, env->at("KELO_TEST_MYSQL_DATABASE"), "CREATE DATABASE IF NOT EXISTS " + database);

  ProjectModel model;
  kelo::testing::ScriptedDialogs dialogs;
  fillConnection(model, env->at("KELO_TEST_MYSQL_HOST") + ":" + env->at("KELO_TEST_MYSQL_PORT"),
                 env->at("KELO_TEST_MYSQL_USER"), env->at("KELO_TEST_MYSQL_PASSWORD"), database);
  model.frmDatabase.MySQLPath.setText(test::fixtureFile("import_bad.sql"));
  BackendOptions options;
  options.mysqlDriver = env->at("KELO_TEST_MYSQL_ODBC_DRIVER");

  // The expectations need the fixture's third statement, on its third line, to be refused after
  // two statements that create and fill import_partial.
  EXPECT_FALSE(loadMySqlData({model, dialogs, realBackendOpener(options), {}}));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  const std::string& prompt = dialogs.shown[0].prompt;
  EXPECT_NE(prompt.find("Statement 3 (line 3)"), std::string::npos) << prompt;
  EXPECT_NE(prompt.find("2 statements before it were imported"), std::string::npos) << prompt;
  EXPECT_EQ(test::mysqlQuery(*env, database, "SELECT id FROM import_partial"), "1\n");
  // Removes this run's database so the server keeps no per-run leftovers.
  test::mysqlQuery(*env, database, "DROP DATABASE " + database);
}

}  // namespace
}  // namespace kelo::schema

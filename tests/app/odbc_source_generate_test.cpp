// kelogen --generate on a project whose database is an ODBC data source of
// the SQLite driver (Debian's libsqliteodbc): the source is opened by its
// own name, its table read and the pages written.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "model/project_model.h"
#include "model/projectfile/project_writer.h"
#include "schema/connection_recipe.h"
#include "schema/odbc_backend.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "test_services.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;
using schema::test::shellQuoted;

// Dropping `DISPLAY` and `WAYLAND_DISPLAY` below matters because kelogen must run with no window;
// this test checks that a project naming an ODBC source by its DSN still yields its table and
// pages.
TEST(GenerateFromADataSource, TheSqliteDriversSourceGivesItsTableAndThePages) {
  const auto env = schema::test::serviceEnv();
  KELO_REQUIRE_MARIADB(env);
  // Without the SQLite DSN in the service environment there is no source to open, so the test is
  // skipped rather than failed.
  if (!env->count("KELO_TEST_SQLITE_DSN")) GTEST_SKIP() << "no SQLite ODBC driver (libsqliteodbc)";
  // Overwrites `ODBCINI` for this process; the kelogen run below inherits it through
  // `std::system`, so both read the test's odbc.ini.
  setenv("ODBCINI", env->at("KELO_TEST_ODBCINI").c_str(), 1);

  // The table, written straight into the source's file.
  std::ifstream ini(env->at("KELO_TEST_ODBCINI"));
  const std::string text((std::istreambuf_iterator<char>(ini)), std::istreambuf_iterator<char>());
  std::smatch driver;
  // Takes the Driver value of the `[kelo_sqlite]` section up to the line's end; `\s*` also spans
  // line breaks, so Driver must be the first key of that section.
  ASSERT_TRUE(std::regex_search(text, driver, std::regex(R"(\[kelo_sqlite\]\s*Driver\s*=\s*([^\r\n]+))")));
  {
    // The backend is opened by driver and file rather than by the DSN, and only inside this block,
    // so it is gone before the project is saved and kelogen opens the source.
    auto direct = schema::openOdbcBackend("DRIVER=" + schema::odbcValue(driver[1].str()) +
                                              ";Database=" + schema::odbcValue(env->at("KELO_TEST_SQLITE_FILE")),
                                          {});
    // Dropping first lets a rerun start from the same empty table; no rows are inserted.
    direct->execute("DROP TABLE IF EXISTS lite_tracks");
    direct->execute("CREATE TABLE lite_tracks (track_id INTEGER PRIMARY KEY, name VARCHAR(60), ms INTEGER)");
  }

  // A SQL Server project on the source, as the wizard saves one.
  testing::TempDir home;
  ProjectModel p;
  p.frmLoad.sqlServerOption.select();
  p.frmLoad.projectFile.setText("tracks");
  p.frmDatabase.dsnCheck.setValue(1);
  p.frmDatabase.sqlServerCheck.setValue(1);
  p.frmDatabase.databaseName.setText(env->at("KELO_TEST_SQLITE_DSN"));
  p.frmTables.tableName.setText("lite_tracks");
  p.frmTables.uniqueKey.setText("track_id");
  p.frmTables.keyNumeric.setValue(1);
  p.frmFields.fieldNamesList.setItems({"track_id", "name", "ms"});
  p.frmFields.searchColumnsList.setItems({"name"});
  p.frmFields.reportColumnsList.setItems({"name", "ms"});
  p.frmSave.saveDir.setPath(home.path().string());
  p.frmSave.projectName.setText("tracks");
  testing::ScriptedDialogs quiet;
  ASSERT_TRUE(saveProject(p, quiet));
  const fs::path project = home.path() / "tracks.sss";
  ASSERT_TRUE(fs::exists(project));

  const fs::path out = home.path() / "site";
  const fs::path err = home.path() / "err";
  // Stdin is `/dev/null` so the run cannot wait on input; stdout is dropped and stderr is kept in
  // err for the messages checked below.
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + shellQuoted(KELO_KELOGEN) + " --generate " +
                              shellQuoted(project.string()) + " --out " + shellQuoted(out.string()) + " >/dev/null 2>" +
                              shellQuoted(err.string()) + " </dev/null";
  const int raw = std::system(command.c_str());
  const std::string said = testing::readFile(err);
  // A run killed by a signal has no exit status, so this must hold before `WEXITSTATUS` is read.
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 0) << said;
  EXPECT_EQ(said.find("Please check your DSN"), std::string::npos) << said;
  EXPECT_EQ(said.find("holds no table"), std::string::npos) << said;
  EXPECT_TRUE(fs::exists(out / "tracks_search_results.asp")) << said;
  // The connect page must name the source by its DSN, as the project saved it, followed by ";".
  EXPECT_NE(testing::readFile(out / "tracks_connect.asp").find("dsn=" + env->at("KELO_TEST_SQLITE_DSN") + ";"),
            std::string::npos);
}

}  // namespace
}  // namespace kelo

// The project file holds the database password and the administrator's:
// it must not lie where the pages are served. An example written by
// `kelogen --write-example` generates into "site" beside its project file,
// and a run into a folder that holds a project file says so.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e_support.h"
#include "model/project_model.h"
#include "model/projectfile/error_log.h"
#include "model/projectfile/project_reader.h"
#include "support/scripted_dialogs.h"
#include "schema/test_services.h"
#include "support/temp_dir.h"

namespace kelo::e2e {
namespace {

namespace fs = std::filesystem;
using schema::test::shellQuoted;

int runCommand(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::vector<std::string> projectFilesUnder(const fs::path& dir) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    if (entry.path().extension() == ".sss") found.push_back(entry.path().string());
  return found;
}

TEST(ProjectFolderE2eTest, AnExampleGeneratesIntoItsSiteFolderAndARunBesideAProjectFileWarns) {
  KELO_REQUIRE_E2E();
  const auto env = *schema::test::serviceEnv();
  testing::TempDir root;
  const std::string database = "kelo_folder_" + std::to_string(getpid());
  ASSERT_EQ(schema::test::mysqlQuery(env, "", "CREATE DATABASE `" + database + "` CHARACTER SET utf8mb4"), "");
  struct DropDatabase {
    const schema::test::ServiceEnv& env;
    std::string name;
    ~DropDatabase() { schema::test::mysqlQuery(env, "", "DROP DATABASE IF EXISTS `" + name + "`"); }
  } drop{env, database};
  ASSERT_EQ(schema::test::mysqlQuery(env, database,
                                     testing::readFile(fs::path(KELO_SOURCE_MEDIA) / "examples" / "dogs" / "dogs.sql")),
            "");
  const fs::path project = root.path() / "project";
  fs::create_directories(project);
  testing::writeFile(root.path() / "password", env.at("KELO_TEST_MYSQL_PASSWORD") + "\n");
  const std::string kelogen = "XDG_DATA_HOME=" + shellQuoted((root.path() / "data").string()) + " " + KELO_KELOGEN;
  ASSERT_EQ(runCommand(kelogen + " --write-example mysql-dogs " + shellQuoted(project.string()) + " --host " +
                       shellQuoted(env.at("KELO_TEST_MYSQL_HOST")) + " --port " +
                       shellQuoted(env.at("KELO_TEST_MYSQL_PORT")) + " --database " + shellQuoted(database) +
                       " --user " + shellQuoted(env.at("KELO_TEST_MYSQL_USER")) + " --password-file " +
                       shellQuoted((root.path() / "password").string()) + " >/dev/null"),
            0);
  const fs::path projectFile = project / "dogsMySQL.sss";
  ASSERT_TRUE(fs::exists(projectFile));
  // The project file holds the passwords: its owner alone may read it.
  const auto ownerOnly = [](const fs::path& file) {
    return (fs::status(file).permissions() & fs::perms::all) == (fs::perms::owner_read | fs::perms::owner_write);
  };
  EXPECT_TRUE(ownerOnly(projectFile));

  // The project's own output folder: "site" beside the project file.
  const fs::path err = root.path() / "generate.err";
  ASSERT_EQ(runCommand(kelogen + " --generate " + shellQuoted(projectFile.string()) + " >/dev/null 2>" +
                       shellQuoted(err.string())),
            0)
      << testing::readFile(err);
  EXPECT_TRUE(fs::exists(project / "site" / "dogs_search_form.asp") || fs::exists(project / "site" / "dogs_search_form.php"));
  EXPECT_TRUE(fs::exists(project / "site" / "dogs_connect.asp") || fs::exists(project / "site" / "dogs_connect.php"));
  // So does the connection include, which holds the database password.
  for (const char* include : {"dogs_connect.asp", "dogs_connect.php"}) {
    if (fs::exists(project / "site" / include)) {
      EXPECT_TRUE(ownerOnly(project / "site" / include)) << include;
    }
  }
  EXPECT_TRUE(projectFilesUnder(project / "site").empty());
  EXPECT_FALSE(contains(testing::readFile(err), "project file")) << testing::readFile(err);

  // A run into the folder that holds the project file says so.
  ASSERT_EQ(runCommand(kelogen + " --generate " + shellQuoted(projectFile.string()) + " --out " +
                       shellQuoted(project.string()) + " >/dev/null 2>" + shellQuoted(err.string())),
            0)
      << testing::readFile(err);
  const std::string warning = testing::readFile(err);
  EXPECT_TRUE(contains(warning, "Warning: the output folder " + project.string() + " holds the project file ")) << warning;
  EXPECT_TRUE(contains(warning, "gives the project file away, database and administrator passwords included"))
      << warning;
  EXPECT_TRUE(contains(warning, (project / "site").string())) << warning;

  // An output folder that no longer exists is named as missing.
  fs::remove_all(project / "site");
  EXPECT_EQ(runCommand(kelogen + " --generate " + shellQuoted(projectFile.string()) + " >/dev/null 2>" +
                       shellQuoted(err.string())),
            1);
  const std::string missing = testing::readFile(err);
  EXPECT_TRUE(contains(missing, "the project's output folder (Generate Path) " + (project / "site").string() +
                                    " does not exist; create it, or use --out DIR"))
      << missing;
  EXPECT_FALSE(contains(missing, "names no output folder")) << missing;
}

// Free text keeps every character through the project file: an example
// written with a database password, a user and a folder that hold commas,
// quotes and blanks reads back as typed, and the run connects with that
// password and writes into that folder.
TEST(ProjectFolderE2eTest, ValuesWithCommasQuotesAndBlanksSurviveTheExampleAndTheRun) {
  KELO_REQUIRE_E2E();
  const auto env = *schema::test::serviceEnv();
  testing::TempDir root;
  const std::string database = "kelo_commas_" + std::to_string(getpid());
  const std::string user = "kelo_c,u_" + std::to_string(getpid());
  // Blanks inside: the MariaDB ODBC driver drops blanks at either end of a
  // password in its connection string (the project file keeps them).
  const std::string password = "Wp4ss,x, password \"q\"";
  ASSERT_EQ(schema::test::mysqlQuery(env, "", "CREATE DATABASE `" + database + "` CHARACTER SET utf8mb4"), "");
  struct Cleanup {
    const schema::test::ServiceEnv& env;
    std::string database, user;
    ~Cleanup() {
      schema::test::mysqlQuery(env, "", "DROP DATABASE IF EXISTS `" + database + "`; DROP USER IF EXISTS '" + user +
                                            "'@'%'; DROP USER IF EXISTS '" + user + "'@'localhost'");
    }
  } cleanup{env, database, user};
  for (const char* host : {"%", "localhost"}) {
    const std::string account = "'" + user + "'@'" + host + "'";
    ASSERT_EQ(schema::test::mysqlQuery(env, "", "CREATE USER " + account + " IDENTIFIED BY '" + password +
                                                    "'; GRANT ALL ON `" + database + "`.* TO " + account),
              "");
  }
  ASSERT_EQ(schema::test::mysqlQuery(env, database,
                                     testing::readFile(fs::path(KELO_SOURCE_MEDIA) / "examples" / "dogs" / "dogs.sql")),
            "");
  const fs::path project = root.path() / "Smith, Jones \"q\" ";
  fs::create_directories(project);
  testing::writeFile(root.path() / "password", password + "\n");
  const std::string kelogen = "XDG_DATA_HOME=" + shellQuoted((root.path() / "data").string()) + " " + KELO_KELOGEN;
  const fs::path err = root.path() / "err";
  ASSERT_EQ(runCommand(kelogen + " --write-example mysql-dogs " + shellQuoted(project.string()) + " --host " +
                       shellQuoted(env.at("KELO_TEST_MYSQL_HOST")) + " --port " +
                       shellQuoted(env.at("KELO_TEST_MYSQL_PORT")) + " --database " + shellQuoted(database) +
                       " --user " + shellQuoted(user) + " --password-file " +
                       shellQuoted((root.path() / "password").string()) +
                       " >/dev/null 2>" + shellQuoted(err.string())),
            0)
      << testing::readFile(err);
  const fs::path projectFile = project / "dogsMySQL.sss";
  ASSERT_TRUE(fs::exists(projectFile));

  // Read back as the wizard reads it: every value as typed.
  ProjectModel loaded;
  testing::ScriptedDialogs dialogs;
  loadProject(loaded, projectFile.string(), dialogs, ErrorLog(root.path() / "Error.log"));
  ASSERT_TRUE(loaded.shared.loadOk);
  EXPECT_EQ(loaded.frmDatabase.password.text(), password);
  EXPECT_EQ(loaded.frmDatabase.userID.text(), user);
  EXPECT_EQ(loaded.frmGenerate.generateDir.path(), (project / "site").string());

  // The run reads the table with that password and writes into that folder.
  ASSERT_EQ(runCommand(kelogen + " --generate " + shellQuoted(projectFile.string()) + " >/dev/null 2>" +
                       shellQuoted(err.string())),
            0)
      << testing::readFile(err);
  EXPECT_FALSE(contains(testing::readFile(err), "Access denied")) << testing::readFile(err);
  EXPECT_TRUE(fs::exists(project / "site" / "dogs_search_form.php") || fs::exists(project / "site" / "dogs_search_form.asp"));
}

// Log-in pages on a database without the `login` table: the run says so,
// naming the database and how the table is made, and writes the pages.
TEST(ProjectFolderE2eTest, LogInPagesWithoutALoginTableAreGeneratedWithAWarning) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.adjust = [](ProjectModel& m) { m.frmOptions.loginGenerateLoginPages.setValue(1); };
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  const std::string messages = site->runMessages();
  EXPECT_TRUE(contains(messages, "Warning: the database \"" + site->database() + "\" has no login table"))
      << messages;
  // On the command line it says what to run, not which wizard page to visit.
  EXPECT_TRUE(contains(messages, "run on the database: CREATE TABLE login (")) << messages;
  EXPECT_FALSE(contains(messages, "Additional options page")) << messages;
  // Once, from the run's own checks.
  EXPECT_EQ(messages.find("has no login table"), messages.rfind("has no login table")) << messages;
  EXPECT_TRUE(fs::exists(site->dir() / "login.php"));

  // With the table there, nothing is said.
  SiteOptions withTable = options;
  withTable.extraSql = ";\nCREATE TABLE login (ID INT NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL, "
                       "password VARCHAR(15) NOT NULL, privilege INT NOT NULL);";
  const auto second = generateSite(withTable);
  ASSERT_TRUE(second);
  EXPECT_FALSE(contains(second->runMessages(), "login table")) << second->runMessages();
}

}  // namespace
}  // namespace kelo::e2e

// kelogen --generate then kelogen --publish of the dogs example: the MySQL
// example project on the test MariaDB server, generated into a folder and
// sent to the loopback FTP server, whose folder then holds the site byte for
// byte. A wrong password and a stopped server end the command with the
// page's message and a non-zero status.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "e2e_support.h"
#include "model/project_model.h"
#include "model/projectfile/error_log.h"
#include "model/projectfile/project_reader.h"
#include "model/projectfile/project_writer.h"
#include "schema/test_services.h"
#include "support/ftp_server.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace kelo::e2e {
namespace {

namespace fs = std::filesystem;
using schema::test::shellQuoted;

std::pair<int, std::string> run(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, out};
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::string bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

class PublishExample : public ::testing::Test {
 protected:
  void SetUp() override {
    KELO_REQUIRE_E2E();
    ftp = testing::ftpServerEnv();
    KELO_REQUIRE_FTP(ftp);
    db = *schema::test::serviceEnv();
    database = "kelo_publish_" + std::to_string(::getpid());
    ASSERT_EQ(schema::test::mysqlQuery(db, "", "DROP DATABASE IF EXISTS `" + database +
                                                   "`; CREATE DATABASE `" + database + "` CHARACTER SET utf8mb4"),
              "");
    ASSERT_EQ(schema::test::mysqlQuery(db, database, bytes(fs::path(KELO_SOURCE_MEDIA) / "examples/dogs/dogs.sql")),
              "");
    subFolder = "dogs-" + std::to_string(::getpid());
    testing::writeFile(dir / "db-password", db.at("KELO_TEST_MYSQL_PASSWORD") + "\n");
    testing::writeFile(dir / "ftp-password", ftp->password + "\n");
    testing::writeFile(dir / "wrong-password", "not the password\n");

    // The example project, pointed at the test database, then given the
    // FTP server's address the way a user types it on the FTP page.
    const auto [written, out] =
        run(kelogen() + " --write-example dogsMySQL " + shellQuoted((dir / "project").string()) + " --host " +
            shellQuoted(db.at("KELO_TEST_MYSQL_HOST")) + " --port " + shellQuoted(db.at("KELO_TEST_MYSQL_PORT")) +
            " --database " + shellQuoted(database) + " --user " + shellQuoted(db.at("KELO_TEST_MYSQL_USER")) +
            " --password-file " + shellQuoted((dir / "db-password").string()));
    ASSERT_EQ(written, 0) << out;
    project = lines(out).at(0);
    ProjectModel model;
    testing::ScriptedDialogs quiet;
    loadProject(model, project, quiet, ErrorLog(dir / "Error.log"));
    ASSERT_TRUE(model.shared.loadOk);
    model.frmFTP.ftpServer.setText(ftp->address());
    model.frmFTP.ftpServerFolder.setText("");
    model.frmFTP.ftpSubFolder.setText(subFolder);
    model.frmFTP.ftpUserName.setText(ftp->user);
    model.frmFTP.ftpPassword.setText("");
    model.frmSave.saveDir.setPath(fs::path(project).parent_path().string());
    ASSERT_TRUE(saveProject(model, quiet));
  }
  void TearDown() override {
    if (!database.empty()) schema::test::mysqlQuery(db, "", "DROP DATABASE IF EXISTS `" + database + "`");
    if (ftp && !subFolder.empty()) fs::remove_all(fs::path(ftp->root) / subFolder);
  }

  std::string kelogen() const {
    return "XDG_DATA_HOME=" + shellQuoted((dir / "data").string()) + " " + shellQuoted(KELO_KELOGEN);
  }
  std::pair<int, std::string> publish(const std::string& passwordFile) {
    return run(kelogen() + " --publish " + shellQuoted(project) + " --out " + shellQuoted((dir / "site").string()) +
               " --password-file " + shellQuoted((dir / passwordFile).string()) + " 2>" +
               shellQuoted((dir / "publish.err").string()));
  }

  testing::TempDir dir;
  std::optional<testing::FtpServerEnv> ftp;
  schema::test::ServiceEnv db;
  std::string database;
  std::string subFolder;
  std::string project;
};

TEST_F(PublishExample, TheGeneratedSiteLandsOnTheServerByteForByte) {
  const auto [generated, written] =
      run(kelogen() + " --generate " + shellQuoted(project) + " --out " + shellQuoted((dir / "site").string()) +
          " 2>" + shellQuoted((dir / "generate.err").string()));
  ASSERT_EQ(generated, 0) << bytes(dir / "generate.err");

  const auto [status, out] = publish("ftp-password");
  ASSERT_EQ(status, 0) << bytes(dir / "publish.err");
  const fs::path remote = fs::path(ftp->root) / subFolder;
  std::set<std::string> sent;
  for (const auto& line : lines(out)) {
    ASSERT_EQ(line.rfind("/" + subFolder + "/", 0), 0u) << line;
    sent.insert(line.substr(subFolder.size() + 2));
  }
  // Every page, include, script and stylesheet the run wrote into the
  // site's folder was sent, and arrived unchanged.
  const fs::path site = dir / "site";
  std::size_t pages = 0;
  for (const auto& path : lines(written)) {
    const fs::path file(path);
    const fs::path relative = fs::relative(file, site);
    if (relative.string().ends_with("_readme.txt")) continue;  // for the user, not the site
    EXPECT_TRUE(fs::exists(remote / relative)) << relative;
    EXPECT_TRUE(bytes(remote / relative) == bytes(file)) << relative;
    if (relative.parent_path().empty()) {
      EXPECT_TRUE(sent.count(relative.string())) << relative;
      ++pages;
    }
  }
  EXPECT_GT(pages, 10u);
  // The folder's record of its pages is the program's: it stays home.
  EXPECT_TRUE(fs::exists(site / ".kelo_page_owners.php"));
  EXPECT_FALSE(fs::exists(remote / ".kelo_page_owners.php"));
  EXPECT_FALSE(fs::exists(remote / ".kelo_page_owners"));
  EXPECT_FALSE(sent.count(".kelo_page_owners.php"));
  EXPECT_TRUE(fs::exists(remote / "dogs_search_form.php"));
  EXPECT_EQ(bytes(remote / "ftp.log"), "Generated: \r\n");
  // The picture job leaves the pictures folder ready for the user's own
  // sends.
  EXPECT_TRUE(fs::exists(remote / "images/ftp.log"));
  // The password never reaches the output.
  EXPECT_EQ(out.find(ftp->password), std::string::npos);
  EXPECT_EQ(bytes(dir / "publish.err").find(ftp->password), std::string::npos);
}

TEST_F(PublishExample, AWrongPasswordOrAStoppedServerFailsWithTheMessage) {
  fs::create_directories(dir / "site");
  testing::writeFile(dir / "site/dogs_menu.php", "<?php ?>\r\n");
  const auto [refused, none] = publish("wrong-password");
  EXPECT_NE(refused, 0);
  EXPECT_TRUE(none.empty()) << none;
  const std::string err = bytes(dir / "publish.err");
  EXPECT_NE(err.find("12014 530"), std::string::npos) << err;
  EXPECT_NE(err.find("Logon attempt failed."), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(fs::path(ftp->root) / subFolder));

  // A server of this test's own, stopped before the command runs.
  testing::TempDir rundir;
  const std::string scripts = KELO_SCRIPTS_DIR;
  const std::string prefix = "KELO_TEST_RUNDIR=" + shellQuoted(rundir.path().string()) + " ";
  ASSERT_EQ(std::system((prefix + scripts + "/ftp-start >/dev/null").c_str()), 0);
  const auto own = testing::ftpServerEnv(rundir.path().string());
  ASSERT_TRUE(own);
  ASSERT_EQ(std::system((prefix + scripts + "/ftp-stop >/dev/null").c_str()), 0);
  ProjectModel model;
  testing::ScriptedDialogs quiet;
  loadProject(model, project, quiet, ErrorLog(dir / "Error.log"));
  model.frmFTP.ftpServer.setText(own->address());
  model.frmSave.saveDir.setPath(fs::path(project).parent_path().string());
  ASSERT_TRUE(saveProject(model, quiet));
  const auto start = std::chrono::steady_clock::now();
  const auto [stopped, nothing] = publish("ftp-password");
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 30.0);
  EXPECT_NE(stopped, 0);
  const std::string stoppedErr = bytes(dir / "publish.err");
  EXPECT_NE(stoppedErr.find("12029"), std::string::npos) << stoppedErr;
  EXPECT_NE(stoppedErr.find("Logon attempt failed."), std::string::npos) << stoppedErr;
}

}  // namespace
}  // namespace kelo::e2e

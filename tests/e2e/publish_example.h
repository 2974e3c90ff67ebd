#pragma once

// The dogs example project of the publishing tests: the MySQL example on the
// test MariaDB server, written into a temporary folder and pointed at an FTP
// server, with the helpers that run kelogen and read what it left.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "model/projectfile/error_log.h"
#include "model/projectfile/project_reader.h"
#include "model/projectfile/project_writer.h"
#include "schema/test_services.h"
#include "support/ftp_server.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace kelo::e2e::publishing {

namespace fs = std::filesystem;
using schema::test::shellQuoted;

// A shell command's exit status and standard output.
inline std::pair<int, std::string> run(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, out};
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

inline std::string bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// A server started by scripts/ftp-start in a folder of its own, with
// `environment` before it; stopped when it goes.
class OwnServer {
 public:
  explicit OwnServer(const std::string& environment = {}) {
    prefix_ = "KELO_TEST_RUNDIR=" + shellQuoted(rundir_.path().string()) + " " + KELO_SCRIPTS_DIR;
    started_ = std::system((environment + " " + prefix_ + "/ftp-start >/dev/null").c_str()) == 0;
    if (started_) env = testing::ftpServerEnv(rundir_.path().string());
  }
  ~OwnServer() {
    if (started_) std::system((prefix_ + "/ftp-stop >/dev/null").c_str());
  }
  OwnServer(const OwnServer&) = delete;
  OwnServer& operator=(const OwnServer&) = delete;
  std::string log() const { return bytes(env->log); }
  std::optional<testing::FtpServerEnv> env;

 private:
  testing::TempDir rundir_;
  std::string prefix_;
  bool started_ = false;
};

// The lines of `text` holding `part`.
inline std::vector<std::string> linesWith(const std::string& text, const std::string& part) {
  std::vector<std::string> found;
  for (const auto& line : lines(text))
    if (line.find(part) != std::string::npos) found.push_back(line);
  return found;
}

class PublishProject : public ::testing::Test {
 protected:
  // The project on the test database; each test points it at its server.
  void makeProject() {
    db = *schema::test::serviceEnv();
    database = "kelo_publish_" + std::to_string(::getpid());
    ASSERT_EQ(schema::test::mysqlQuery(db, "", "DROP DATABASE IF EXISTS `" + database +
                                                   "`; CREATE DATABASE `" + database + "` CHARACTER SET utf8mb4"),
              "");
    ASSERT_EQ(schema::test::mysqlQuery(db, database, bytes(fs::path(KELO_SOURCE_MEDIA) / "examples/dogs/dogs.sql")),
              "");
    testing::writeFile(dir / "db-password", db.at("KELO_TEST_MYSQL_PASSWORD") + "\n");
    testing::writeFile(dir / "wrong-password", "not the password\n");
    const auto [written, out] =
        run(kelogen() + " --write-example dogsMySQL " + shellQuoted((dir / "project").string()) + " --host " +
            shellQuoted(db.at("KELO_TEST_MYSQL_HOST")) + " --port " + shellQuoted(db.at("KELO_TEST_MYSQL_PORT")) +
            " --database " + shellQuoted(database) + " --user " + shellQuoted(db.at("KELO_TEST_MYSQL_USER")) +
            " --password-file " + shellQuoted((dir / "db-password").string()));
    ASSERT_EQ(written, 0) << out;
    project = lines(out).at(0);
  }
  // The FTP page's settings the way a user types them; the password goes
  // into the file ftp-password, not the project.
  void pointAt(const std::string& address, const std::string& user, const std::string& password,
               const std::string& serverFolder, const std::string& sub) {
    testing::writeFile(dir / "ftp-password", password + "\n");
    ProjectModel model;
    testing::ScriptedDialogs quiet;
    loadProject(model, project, quiet, ErrorLog(dir / "Error.log"));
    ASSERT_TRUE(model.shared.loadOk);
    model.frmFTP.ftpServer.setText(address);
    model.frmFTP.ftpServerFolder.setText(serverFolder);
    model.frmFTP.ftpSubFolder.setText(sub);
    model.frmFTP.ftpUserName.setText(user);
    model.frmFTP.ftpPassword.setText("");
    model.frmSave.saveDir.setPath(fs::path(project).parent_path().string());
    ASSERT_TRUE(saveProject(model, quiet));
  }
  void TearDown() override {
    if (!database.empty()) schema::test::mysqlQuery(db, "", "DROP DATABASE IF EXISTS `" + database + "`");
  }

  std::string kelogen() const {
    return "XDG_DATA_HOME=" + shellQuoted((dir / "data").string()) + " " + shellQuoted(KELO_KELOGEN);
  }
  // The generated site's files, one path a line.
  std::string generate() {
    const auto [generated, written] =
        run(kelogen() + " --generate " + shellQuoted(project) + " --out " + shellQuoted((dir / "site").string()) +
            " 2>" + shellQuoted((dir / "generate.err").string()));
    EXPECT_EQ(generated, 0) << bytes(dir / "generate.err");
    return written;
  }
  // kelogen --publish with `extra` options, `environment` before it; its
  // standard error goes to publish.err.
  std::pair<int, std::string> publish(const std::string& passwordFile, const std::string& extra = {},
                                      const std::string& environment = {}) {
    return run(environment + " " + kelogen() + " --publish " + shellQuoted(project) + " --out " +
               shellQuoted((dir / "site").string()) + " --password-file " +
               shellQuoted((dir / passwordFile).string()) + " " + extra + " 2>" +
               shellQuoted((dir / "publish.err").string()));
  }
  std::string publishErrors() const { return bytes(dir / "publish.err"); }

  testing::TempDir dir;
  schema::test::ServiceEnv db;
  std::string database;
  std::string project;
};

}  // namespace kelo::e2e::publishing

// kelogen --generate then kelogen --publish of the dogs example: the MySQL
// example project on the test MariaDB server, generated into a folder and
// sent to the loopback FTP server, whose folder then holds the site byte for
// byte. A wrong password and a stopped server end the command with the
// page's message and a non-zero status.
#include <chrono>
#include <set>

#include "publish/internet_transfer.h"
#include "publish_example.h"

namespace kelo::e2e {
namespace {

using namespace publishing;

class PublishExample : public PublishProject {
 protected:
  void SetUp() override {
    KELO_REQUIRE_E2E();
    ftp = testing::ftpServerEnv();
    KELO_REQUIRE_FTP(ftp);
    makeProject();
    subFolder = "dogs-" + std::to_string(::getpid());
    pointAt(ftp->address(), ftp->user, ftp->password, "", subFolder);
  }
  void TearDown() override {
    PublishProject::TearDown();
    if (ftp && !subFolder.empty()) fs::remove_all(fs::path(ftp->root) / subFolder);
  }

  std::optional<testing::FtpServerEnv> ftp;
  std::string subFolder;
};

TEST_F(PublishExample, TheGeneratedSiteLandsOnTheServerByteForByte) {
  const std::string written = generate();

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
  EXPECT_NE(bytes(dir / "publish.err").find("send them into /" + subFolder + "/images "), std::string::npos)
      << bytes(dir / "publish.err");
  // The password never reaches the output.
  EXPECT_EQ(out.find(ftp->password), std::string::npos);
  EXPECT_EQ(bytes(dir / "publish.err").find(ftp->password), std::string::npos);
}

TEST_F(PublishExample, AWrongPasswordOrAStoppedServerFailsWithTheMessage) {
  // A whole site: a folder that lacks pages is refused before any log-on.
  generate();
  const auto [refused, none] = publish("wrong-password");
  EXPECT_NE(refused, 0);
  EXPECT_TRUE(none.empty()) << none;
  const std::string err = bytes(dir / "publish.err");
  EXPECT_NE(err.find("Logon attempt failed."), std::string::npos) << err;
  EXPECT_NE(err.find("The reason given: 530"), std::string::npos) << err;
  EXPECT_EQ(err.find("12014"), std::string::npos) << err;
  // It names the project's lines to change, as a database failure does.
  EXPECT_NE(err.find("cannot log on to the FTP server"), std::string::npos) << err;
  EXPECT_NE(err.find("\", FTP userName\" and the password file "), std::string::npos) << err;
  // Nor does it name a folder the run never made.
  EXPECT_EQ(err.find("send them into"), std::string::npos) << err;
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
  EXPECT_NE(stoppedErr.find("The server could not be reached, so no log-on was tried."), std::string::npos)
      << stoppedErr;
  EXPECT_NE(stoppedErr.find("The reason given: " + transferCodeText(kCodeCannotConnect)), std::string::npos)
      << stoppedErr;
  // No log-on was tried: the server was not reached, and that is said.
  EXPECT_EQ(stoppedErr.find("Logon attempt failed."), std::string::npos) << stoppedErr;
  EXPECT_EQ(stoppedErr.find("Login Failure"), std::string::npos) << stoppedErr;
  EXPECT_NE(stoppedErr.find("cannot reach the FTP server " + own->address()), std::string::npos) << stoppedErr;
  EXPECT_NE(stoppedErr.find("\", FTP Server\""), std::string::npos) << stoppedErr;
}

// A Server Folder that is not there, and a Sub Folder that cannot be made:
// the run stops before anything is sent, naming the folder.
TEST_F(PublishExample, AFolderThatCannotBeReachedStopsTheRunBeforeAnythingIsSent) {
  generate();
  const fs::path root(ftp->root);
  testing::writeFile(root / (subFolder + "-file"), "a file, not a folder\n");
  struct Case {
    std::string serverFolder, sub, named;
  };
  for (const Case& c : {Case{"nosuch-" + subFolder, subFolder, "No server folder nosuch-" + subFolder + " exists"},
                        Case{"", subFolder + "-file/site",
                             "The sub folder " + subFolder + "-file/site could not be made or entered"}}) {
    SCOPED_TRACE(c.serverFolder + " " + c.sub);
    pointAt(ftp->address(), ftp->user, ftp->password, c.serverFolder, c.sub);
    const auto before = bytes(ftp->log);
    const auto [status, out] = publish("ftp-password");
    EXPECT_NE(status, 0);
    EXPECT_EQ(out, "");
    EXPECT_NE(publishErrors().find(c.named), std::string::npos) << publishErrors();
    EXPECT_EQ(publishErrors().find("send them into"), std::string::npos) << publishErrors();
    // Other tests share the server and its log: only this test's folders count.
    const std::string commands = bytes(ftp->log).substr(before.size());
    for (const auto& line : lines(commands)) {
      if (line.find("STOR") == std::string::npos) continue;
      EXPECT_EQ(line.find(subFolder + "/"), std::string::npos) << line;
      EXPECT_EQ(line.find(subFolder + "-file/"), std::string::npos) << line;
    }
    EXPECT_FALSE(fs::exists(root / subFolder));
  }
  fs::remove(root / (subFolder + "-file"));

  // A Sub Folder whose parents are missing is made, parents first, and the
  // site lands there, as printed.
  pointAt(ftp->address(), ftp->user, ftp->password, "", subFolder + "/new1/new2");
  const auto [status, out] = publish("ftp-password");
  ASSERT_EQ(status, 0) << publishErrors();
  ASSERT_FALSE(out.empty());
  for (const auto& line : lines(out)) {
    ASSERT_EQ(line.rfind("/" + subFolder + "/new1/new2/", 0), 0u) << line;
    EXPECT_TRUE(fs::is_regular_file(root / line.substr(1))) << line;
  }
}

// The connection drops in the middle of a page the server already holds:
// the server keeps that page whole, every file not sent or not completed is
// named, and a rerun completes the site.
TEST_F(PublishExample, AConnectionDroppedMidFileLeavesNoPageHalfWritten) {
  const std::string written = generate();
  testing::TempDir rundir;
  const std::string prefix = "KELO_TEST_RUNDIR=" + shellQuoted(rundir.path().string()) + " " + KELO_SCRIPTS_DIR;
  // The second upload of kelo_compat.php is cut off half-way.
  ASSERT_EQ(std::system(("KELO_FTP_DROP_IN=kelo_compat.php:2 " + prefix + "/ftp-start >/dev/null").c_str()), 0);
  struct Stop {
    std::string command;
    ~Stop() { std::system(command.c_str()); }
  } stop{prefix + "/ftp-stop >/dev/null"};
  const auto own = testing::ftpServerEnv(rundir.path().string());
  ASSERT_TRUE(own);
  pointAt(own->address(), own->user, own->password, "", subFolder);
  const fs::path remote = fs::path(own->root) / subFolder;
  const fs::path site = dir / "site";
  ASSERT_TRUE(fs::exists(site / "kelo_compat.php"));

  auto [first, sentFirst] = publish("ftp-password");
  ASSERT_EQ(first, 0) << publishErrors();
  const std::string whole = bytes(remote / "kelo_compat.php");
  EXPECT_EQ(whole, bytes(site / "kelo_compat.php"));
  // A bigger page this time, so that the cut falls inside it.
  {
    std::ofstream grow(site / "kelo_compat.php", std::ios::app | std::ios::binary);
    grow << "<?php /*" << std::string(300000, 'x') << "*/ ?>\n";
  }

  // Every file again (--all), so that many are still to go when the cut
  // falls.
  const auto [dropped, sentSecond] = publish("ftp-password", "--all");
  EXPECT_NE(dropped, 0);
  EXPECT_EQ(bytes(remote / "kelo_compat.php"), whole);
  // Nor is the part that went left on the server under its side name.
  for (const auto& entry : fs::recursive_directory_iterator(remote))
    EXPECT_EQ(entry.path().filename().string().rfind("kelo_part_", 0), std::string::npos) << entry.path();
  const std::string err = publishErrors();
  std::set<std::string> printed;
  for (const auto& line : lines(sentSecond)) printed.insert(line.substr(subFolder.size() + 2));
  EXPECT_FALSE(printed.count("kelo_compat.php"));
  std::size_t unsent = 0;
  for (const auto& path : lines(written)) {
    const std::string relative = fs::relative(path, site).string();
    if (relative.ends_with("_readme.txt") || printed.count(relative)) continue;
    ++unsent;
    EXPECT_NE(err.find("\n  " + relative + "\n"), std::string::npos) << relative << "\n" << err;
  }
  EXPECT_GT(unsent, 1u);

  const auto [rerun, sentThird] = publish("ftp-password");
  ASSERT_EQ(rerun, 0) << publishErrors();
  for (const auto& path : lines(written)) {
    const fs::path relative = fs::relative(path, site);
    if (relative.string().ends_with("_readme.txt")) continue;
    EXPECT_TRUE(bytes(remote / relative) == bytes(path)) << relative;
  }
  for (const auto& entry : fs::recursive_directory_iterator(remote))
    EXPECT_EQ(entry.path().filename().string().rfind("kelo_part_", 0), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace kelo::e2e

// The FTP page's upload run over libcurl against the loopback FTP server,
// with what a project file gave it: a crafted upload list naming files
// outside the output folder sends none of them and says which. Close
// pressed during an upload stops it after the file in flight and logs off
// once, as the server's own log shows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "model/project_model.h"
#include "model/projectfile/error_log.h"
#include "model/projectfile/project_reader.h"
#include "model/projectfile/project_writer.h"
#include "pages/ftp/ftp_page_logic.h"
#include "pages/ftp/upload_plan.h"
#include "pages/wizard/exit_wizard.h"
#include "publish/curl_transfer.h"
#include "publish/ftp_session.h"
#include "support/ftp_server.h"
#include "support/scripted_dialogs.h"
#include "support/session_events.h"
#include "support/temp_dir.h"
#include "support/wizard_fakes.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;

TEST(FtpPageOnAServer, ACraftedUploadListSendsNothingFromOutsideTheFolder) {
  const auto ftp = testing::ftpServerEnv();
  KELO_REQUIRE_FTP(ftp);
  testing::TempDir dir;
  fs::create_directories(dir / "site");
  testing::writeFile(dir / "secret.txt", "not for the server");
  testing::writeFile(dir / "site/dogs_menu.php", "<?php // menu ?>\r\n");
  const std::string subFolder = "crafted-" + std::to_string(::getpid());

  {
    ProjectModel crafted;
    crafted.frmTables.tableName.setText("dogs");
    crafted.frmFTP.ftpUploadList.setItems({"../secret.txt", "dogs_menu.php", "/etc/passwd", "..\\secret.txt"});
    crafted.frmDatabase.chosenDBFile.setText("../secret.txt");
    crafted.frmLoad.accessOption.select();
    crafted.frmSave.saveDir.setPath(dir.path().string());
    crafted.frmSave.projectName.setText("crafted");
    testing::ScriptedDialogs quiet;
    ASSERT_TRUE(saveProject(crafted, quiet));
  }
  ProjectModel model;
  testing::ScriptedDialogs loading;
  loadProject(model, (dir / "crafted.sss").string(), loading, ErrorLog(dir / "Error.log"));
  ASSERT_TRUE(model.shared.loadOk);
  ASSERT_EQ(model.frmFTP.ftpUploadList.size(), 4u);
  model.frmFTP.ftpServer.setText(ftp->address());
  model.frmFTP.ftpSubFolder.setText(subFolder);
  model.frmFTP.ftpUserName.setText(ftp->user);
  model.frmFTP.ftpPassword.setText(ftp->password);
  model.frmDatabase.databaseDir.setPath((dir / "site").string());

  CurlTransfer transfer;
  testing::ScriptedDialogs dialogs;
  for (int i = 0; i < 4; ++i) dialogs.answer(MessageButton::Yes);
  testing::ScriptedInputs inputs;
  FtpSession session(transfer, SessionServices{dialogs, inputs, dir / "state/ftp.log"},
                     [&] { return ftpSessionSettings(model, "10"); });
  EXPECT_FALSE(testing::finished(
      transfer, [&](SessionDone done) { session.uploadSite(ftpUploadPlan(model, (dir / "site").string(), {}), done); }));
  EXPECT_FALSE(session.display().badge);

  const fs::path remote = fs::path(ftp->root) / subFolder;
  EXPECT_EQ(testing::readFile(remote / "dogs_menu.php"), "<?php // menu ?>\r\n");
  EXPECT_FALSE(fs::exists(fs::path(ftp->root) / "secret.txt"));
  EXPECT_FALSE(fs::exists(remote / "secret.txt"));
  std::string named;
  for (const auto& box : dialogs.shown) named += box.prompt + "\n";
  for (const char* refused : {"../secret.txt", "/etc/passwd", "..\\secret.txt"})
    EXPECT_NE(named.find(refused), std::string::npos) << refused << " in:\n" << named;
  session.logOff();
  testing::settle(transfer);
  fs::remove_all(remote);
}

// The lines of the server's log that name one command.
std::vector<std::string> logLines(const std::string& path, const std::string& command) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (line.find(": " + command + " ") != std::string::npos || line.ends_with(": " + command))
      lines.push_back(line);
  return lines;
}

TEST(FtpPageOnAServer, CloseDuringAnUploadStopsAfterTheFileInFlightAndLogsOffOnce) {
  // A server of this test's own: its log holds this test's commands only.
  const auto shared = testing::ftpServerEnv();
  KELO_REQUIRE_FTP(shared);
  testing::TempDir rundir;
  const std::string prefix = "KELO_TEST_RUNDIR='" + rundir.path().string() + "' " + std::string(KELO_SCRIPTS_DIR);
  ASSERT_EQ(std::system((prefix + "/ftp-start >/dev/null").c_str()), 0);
  struct Stop {
    std::string command;
    ~Stop() { (void)std::system(command.c_str()); }
  } stop{prefix + "/ftp-stop >/dev/null"};
  const auto ftp = testing::ftpServerEnv(rundir.path().string());
  ASSERT_TRUE(ftp);

  testing::TempDir dir;
  const std::vector<std::string> names = {"a.php", "b.php", "c.php", "d.php"};
  fs::create_directories(dir / "out");
  // Files large enough that each PUT takes a moment of its own.
  for (const auto& name : names) testing::writeFile(dir / "out" / name, std::string(200000, name[0]));
  ProjectModel model;
  model.frmFTP.ftpServer.setText(ftp->address());
  model.frmFTP.ftpSubFolder.setText("site");
  model.frmFTP.ftpUserName.setText(ftp->user);
  model.frmFTP.ftpPassword.setText(ftp->password);
  model.frmFTP.ftpUploadList.setItems(names);
  model.frmGenerate.generateDrive.setDrive("/");
  model.frmGenerate.generateDir.setPath((dir / "out").string());
  testing::FakeWizardServices fakes;
  ExitWizard exit(model, fakes.services);
  CurlTransfer transfer;
  FtpPageLogic logic(model, fakes.services, exit, transfer, FtpPageOptions{dir / "state/ftp.log", {}});
  fakes.windows.show(PageId::FTP);
  logic.activate();

  // Close while the server takes b.php.
  const std::string putB = putCommand((dir / "out/b.php").string(), "b.php").text();
  bool pressed = false;
  logic.setOnChange([&] {
    const FtpCommand* running = logic.session().runningCommand();
    if (pressed || !running || running->text() != putB) return;
    pressed = true;
    fakes.dialogs.answer(MessageButton::Yes);  // stop and close
    fakes.dialogs.answer(MessageButton::No);   // the exit routine's offer to save
    logic.close();
  });
  fakes.dialogs.answer(MessageButton::Yes);  // the pages job's question
  logic.upload();
  testing::settle(transfer);
  logic.setOnChange(nullptr);

  ASSERT_TRUE(pressed);
  std::vector<std::string> prompts;
  for (const auto& box : fakes.dialogs.shown) prompts.push_back(box.prompt);
  ASSERT_GE(prompts.size(), 2u);
  EXPECT_EQ(prompts[1].rfind("An upload is still running.", 0), 0u) << prompts[1];
  EXPECT_EQ(fakes.dialogs.shown[1].style, MessageStyle::YesNo | MessageStyle::Question);
  // The file in flight arrived whole; none after it was sent.
  const fs::path remote = fs::path(ftp->root) / "site";
  for (const char* name : {"a.php", "b.php"})
    EXPECT_EQ(testing::readFile(remote / name), std::string(200000, name[0])) << name;
  for (const char* name : {"c.php", "d.php"}) EXPECT_FALSE(fs::exists(remote / name)) << name;
  // One log-on, one log-off, and no log-on after it.
  EXPECT_EQ(logLines(ftp->log, "USER").size(), 1u);
  EXPECT_EQ(logLines(ftp->log, "QUIT").size(), 1u);
  EXPECT_FALSE(logic.session().loggedOn());
  EXPECT_FALSE(logic.session().busy());
  EXPECT_EQ(model.shared.currentPage, PageId::FTP);
  // The exit routine ran after the log-off.
  EXPECT_EQ(fakes.quits, 1);
  logic.send({"c.php"});
  testing::settle(transfer);
  EXPECT_EQ(logLines(ftp->log, "USER").size(), 1u);
  EXPECT_FALSE(fs::exists(remote / "c.php"));
}

// Stop on the page while a file is in flight to a server that stopped
// reading it: the upload ends at once, not at the timeout; the file is not
// left cut short on the server, nothing after it is sent, the page says it
// is stopping until it has stopped, and the window and the log-on stay.
TEST(FtpPageOnAServer, StopEndsAnUploadAtOnceAndKeepsTheWindowAndTheLogOn) {
  const auto shared = testing::ftpServerEnv();
  KELO_REQUIRE_FTP(shared);
  testing::TempDir rundir;
  const std::string prefix = "KELO_TEST_RUNDIR='" + rundir.path().string() + "' " + std::string(KELO_SCRIPTS_DIR);
  ASSERT_EQ(std::system(("KELO_FTP_STALL_IN=b.php:1 " + prefix + "/ftp-start >/dev/null").c_str()), 0);
  struct Stop {
    std::string command;
    ~Stop() { (void)std::system(command.c_str()); }
  } stop{prefix + "/ftp-stop >/dev/null"};
  const auto ftp = testing::ftpServerEnv(rundir.path().string());
  ASSERT_TRUE(ftp);

  testing::TempDir dir;
  const std::vector<std::string> names = {"a.php", "b.php", "c.php"};
  fs::create_directories(dir / "out");
  for (const auto& name : names) testing::writeFile(dir / "out" / name, std::string(300000, name[0]));
  ProjectModel model;
  model.frmFTP.ftpServer.setText(ftp->address());
  model.frmFTP.ftpSubFolder.setText("site");
  model.frmFTP.ftpUserName.setText(ftp->user);
  model.frmFTP.ftpPassword.setText(ftp->password);
  model.frmFTP.ftpUploadList.setItems(names);
  model.frmGenerate.generateDrive.setDrive("/");
  model.frmGenerate.generateDir.setPath((dir / "out").string());
  testing::FakeWizardServices fakes;
  ExitWizard exit(model, fakes.services);
  CurlTransfer transfer;
  // A timeout far past what the test allows the stop: only the stop ends it.
  FtpPageLogic logic(model, fakes.services, exit, transfer, FtpPageOptions{dir / "state/ftp.log", {}});
  logic.setTimeout("90");
  fakes.windows.show(PageId::FTP);
  logic.activate();

  // Stop while the server holds b.php.
  const std::string putB = putCommand((dir / "out/b.php").string(), "b.php").text();
  bool pressed = false;
  bool saidStopping = false;
  std::chrono::steady_clock::time_point pressedAt;
  logic.setOnChange([&] {
    const FtpCommand* running = logic.session().runningCommand();
    if (pressed || !running || running->text() != putB) return;
    EXPECT_TRUE(logic.canStop());
    pressed = true;
    pressedAt = std::chrono::steady_clock::now();
    logic.stopUpload();
    saidStopping = logic.stopping();
  });
  fakes.dialogs.answer(MessageButton::Yes);  // the pages job's question
  std::optional<bool> uploaded;
  logic.upload([&](bool ok) { uploaded = ok; });
  testing::settle(transfer);
  logic.setOnChange(nullptr);

  ASSERT_TRUE(pressed) << "b.php was never sent";
  EXPECT_TRUE(saidStopping);
  const double stopSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - pressedAt).count();
  EXPECT_LT(stopSeconds, 30.0);
  RecordProperty("stopSeconds", std::to_string(stopSeconds));
  EXPECT_EQ(uploaded, std::optional<bool>(false));
  EXPECT_FALSE(logic.stopping());
  EXPECT_FALSE(logic.canStop());
  EXPECT_FALSE(logic.session().busy());
  // a.php whole; b.php whole or not there, and no piece of it beside; c.php
  // never sent.
  const fs::path remote = fs::path(ftp->root) / "site";
  EXPECT_EQ(testing::readFile(remote / "a.php"), std::string(300000, 'a'));
  if (fs::exists(remote / "b.php")) {
    EXPECT_EQ(testing::readFile(remote / "b.php"), std::string(300000, 'b'));
  }
  EXPECT_FALSE(fs::exists(remote / "c.php"));
  std::vector<std::string> held;
  for (const auto& entry : fs::directory_iterator(remote)) held.push_back(entry.path().filename().string());
  std::sort(held.begin(), held.end());
  for (const auto& name : held)
    EXPECT_TRUE(name == "a.php" || name == "b.php" || name == "ftp.log") << "left on the server: " << name;
  // The window stays, on its page, and the session stays logged on: the
  // next upload goes without a new log-on.
  EXPECT_EQ(fakes.quits, 0);
  EXPECT_EQ(fakes.windows.shownPage(), PageId::FTP);
  EXPECT_EQ(logic.session().display().status, "Stopped");
  EXPECT_TRUE(logic.session().loggedOn());
  EXPECT_EQ(logLines(ftp->log, "QUIT").size(), 0u);
  logic.send({"c.php"});
  testing::settle(transfer);
  EXPECT_EQ(testing::readFile(remote / "c.php"), std::string(300000, 'c'));
}

}  // namespace
}  // namespace kelo

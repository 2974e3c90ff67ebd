// The session's command sequences, messages and directory stack against the
// scripted transfer.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>

#include "publish/ftp_session.h"
#include "publish/sent_records.h"
#include "support/fake_transfer.h"
#include "support/scripted_dialogs.h"
#include "support/session_events.h"
#include "support/temp_dir.h"
#include "support/wizard_fakes.h"

namespace kelo {
namespace {

using testing::FakeTransfer;
using testing::ScriptedInputs;
using testing::TempDir;
using testing::finished;
using testing::settle;
using Names = std::vector<std::string>;

// Scripted answers, and a hook that runs while a box is up (as a user's
// click would while a job waits).
class HookDialogs : public Dialogs {
 public:
  MessageAnswer msgBox(const MessageBoxRequest& request) override {
    shown.push_back(request);
    if (hook) hook(request);
    if (!answers.empty()) {
      const MessageAnswer a = answers.front();
      answers.erase(answers.begin());
      return a;
    }
    return buttonSetOf(request.style) == MessageStyle::YesNo ? MessageButton::Yes : MessageButton::Ok;
  }
  std::vector<std::string> prompts() const {
    Names out;
    for (const auto& box : shown) out.push_back(box.prompt);
    return out;
  }
  std::vector<MessageBoxRequest> shown;
  std::vector<MessageAnswer> answers;
  std::function<void(const MessageBoxRequest&)> hook;
};

class SessionTest : public ::testing::Test {
 protected:
  SessionTest() : session(transfer, SessionServices{dialogs, inputs, dir / "state/ftp.log"}, [this] { return settings; }) {
    settings.server = "ftp.example.com";
    settings.userName = "kelo";
    settings.password = "secret";
    transfer.addFolder("/home/kelo/www");
    log = (dir / "state/ftp.log").string();
  }

  // Logs on and lets the last listing arrive.
  bool logOn() {
    return finished(transfer, [&](SessionDone done) { session.logOn(done); });
  }

  // The commands sent since the last call.
  Names sent() {
    Names out(transfer.commands.begin() + static_cast<long>(seen), transfer.commands.end());
    seen = transfer.commands.size();
    return out;
  }
  std::string putLog() const { return "PUT \"" + log + "\" \"ftp.log\""; }
  void local(const std::string& name, const std::string& bytes = "x") {
    std::filesystem::create_directories((dir / "out" / name).parent_path());
    testing::writeFile(dir / "out" / name, bytes);
  }
  UploadPlan plan() {
    UploadPlan p;
    p.localFolder = (dir / "out").string();
    return p;
  }

  TempDir dir;
  FakeTransfer transfer;
  HookDialogs dialogs;
  ScriptedInputs inputs;
  SessionSettings settings;
  FtpSession session;
  std::string log;
  std::size_t seen = 0;
};

TEST_F(SessionTest, LogOnEntersServerAndSubFolder) {
  struct Case {
    std::string serverFolder, subFolder;
    Names commands;
    std::string dirNow;
    Names stack;
  };
  const std::string put = "PUT \"" + (dir / "state/ftp.log").string() + "\" \"ftp.log\"";
  const Case cases[] = {
      {"www", "shop", {"DIR", "CD \"www\"", "DIR", "MKDIR \"shop\"", "CD \"shop\"", put, "DIR"}, "www/shop/",
       {"root", "www", "shop"}},
      {"../www", "shop", {"DIR", "CDUP", "CD \"www\"", "DIR", "MKDIR \"shop\"", "CD \"shop\"", put, "DIR"},
       "../www/shop/", {"root", "..", "www", "shop"}},
      {"../", "", {"DIR", "CDUP", "CD \"\"", "DIR"}, "../", {"root", ".."}},
      {"", "shop", {"DIR", "MKDIR \"shop\"", "CD \"shop\"", put, "DIR"}, "/shop/", {"root", "shop"}},
      {"", "", {"DIR"}, "/", {"root"}},
  };
  for (const auto& c : cases) {
    FakeTransfer fresh;
    fresh.addFolder("/home/www");
    fresh.addFolder("/home/kelo/www");
    HookDialogs boxes;
    settings.serverFolder = c.serverFolder;
    settings.subFolder = c.subFolder;
    FtpSession s(fresh, SessionServices{boxes, inputs, dir / "state/ftp.log"}, [this] { return settings; });
    EXPECT_TRUE(finished(fresh, [&](SessionDone done) { s.logOn(done); })) << c.serverFolder;
    EXPECT_EQ(fresh.commands, c.commands) << c.serverFolder;
    EXPECT_EQ(s.dirNow(), c.dirNow);
    EXPECT_EQ(s.startDir(), c.dirNow);
    EXPECT_EQ(s.dirNowList(), c.stack);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown[0].prompt;  // 87 of "CD " stays silent
    EXPECT_TRUE(s.loggedOn());
    EXPECT_TRUE(s.display().sessionControls);
  }
  EXPECT_EQ(testing::readFile(dir / "state/ftp.log"), "Generated: \r\n");
}

TEST_F(SessionTest, AFailedLogOnIsNeverShownAsSuccess) {
  settings.password = "wrong";
  EXPECT_FALSE(logOn());
  // One box names what failed with the server's words, no code number.
  EXPECT_EQ(dialogs.prompts(), (Names{"Logon attempt failed.\r\n\r\nThe reason given: 530 Authentication failed."}));
  EXPECT_FALSE(dialogs.shown[0].plainBox);
  EXPECT_EQ(dialogs.shown[0].title, "Login Failure");
  EXPECT_FALSE(session.loggedOn());
  EXPECT_EQ(session.display().status, "Logon Failed");
  EXPECT_FALSE(session.display().statusConnected);
  EXPECT_FALSE(session.display().sessionControls);
  EXPECT_TRUE(session.display().logOnEnabled);
  EXPECT_EQ(sent(), (Names{"DIR"}));

  // A retry after the failure starts from a fresh stack.
  settings.password = "secret";
  settings.serverFolder = "www";
  EXPECT_TRUE(logOn());
  EXPECT_EQ(session.dirNowList(), (Names{"root", "www"}));

  FakeTransfer nowhere;
  nowhere.hostFound = false;
  HookDialogs boxes;
  FtpSession s(nowhere, SessionServices{boxes, inputs, dir / "state/ftp.log"}, [this] { return settings; });
  EXPECT_FALSE(finished(nowhere, [&](SessionDone done) { s.logOn(done); }));
  // A host not found refused no log-on: its box says the server was not
  // reached, and why.
  ASSERT_EQ(boxes.prompts().size(), 1u);
  EXPECT_EQ(boxes.prompts().front(),
            "The server could not be reached, so no log-on was tried.\r\n\r\nThe reason given: " +
                transferCodeText(kCodeHostNotFound));
  EXPECT_EQ(boxes.shown.front().title, "Connection Failure");
  EXPECT_EQ(s.display().status, "Server Not Reached");
  EXPECT_EQ(s.logOnFailure().kind, SessionFailureKind::Reach);
}

TEST_F(SessionTest, LogOnChecksItsInputsBeforeChangingAnything) {
  settings.serverFolder = "www";
  settings.password.clear();
  EXPECT_FALSE(logOn());
  EXPECT_EQ(dialogs.prompts(), (Names{"You must specify a server and password."}));
  EXPECT_TRUE(session.dirNowList().empty());
  EXPECT_TRUE(sent().empty());

  settings.password = "secret";
  settings.userName.clear();
  EXPECT_FALSE(finished(transfer, [&](SessionDone done) { session.logOnClicked(done); }));
  EXPECT_EQ(dialogs.shown.back().title, "FTP Setup");
  EXPECT_TRUE(sent().empty());

  settings.userName = "kelo";
  // A timeout that is not a whole number is refused naming its box.
  for (const char* timeout : {"abc", "-1", "1.5", ""}) {
    SCOPED_TRACE(timeout);
    settings.timeout = timeout;
    EXPECT_FALSE(logOn());
    EXPECT_EQ(dialogs.prompts().back(), "Please enter a number in the Timeout (sec) field and try again.");
    EXPECT_TRUE(sent().empty());
  }
}

// The log-on says whether the session stands in the project's folder: a
// folder it cannot reach is named, and nothing is made or sent elsewhere.
TEST_F(SessionTest, AMissingServerFolderIsReportedAndNothingIsMadeElsewhere) {
  settings.serverFolder = "public";
  settings.subFolder = "shop";
  EXPECT_FALSE(logOn());
  EXPECT_EQ(dialogs.prompts(),
            (Names{"No server folder public exists\r\n\r\nThe reason given: 550 No such file or folder."}));
  EXPECT_EQ(dialogs.shown[0].title, "No Directory");
  EXPECT_EQ(session.display().status, "Folder Not Entered");
  EXPECT_FALSE(transfer.folders.count("/home/kelo/shop"));
  for (const auto& command : sent()) EXPECT_EQ(command.rfind("PUT", 0), std::string::npos) << command;
}

TEST_F(SessionTest, ASubFolderIsMadeParentsFirstOrTheLogOnSaysItCannot) {
  settings.serverFolder = "www";
  settings.subFolder = "new1/new2";
  EXPECT_TRUE(logOn());
  EXPECT_TRUE(transfer.folders.count("/home/kelo/www/new1/new2"));
  EXPECT_TRUE(transfer.files.count("/home/kelo/www/new1/new2/ftp.log"));
  EXPECT_TRUE(dialogs.prompts().empty());
  session.logOff();
  settle(transfer);
  sent();

  // A file stands where a folder of the path would be made.
  transfer.addFile("/home/kelo/www/blocked", "x");
  settings.subFolder = "blocked/shop";
  EXPECT_FALSE(logOn());
  EXPECT_EQ(dialogs.prompts(), (Names{"The sub folder blocked/shop could not be made or entered on the server"
                                      "\r\n\r\nThe reason given: 550 No such file or folder."}));
  for (const auto& command : sent()) EXPECT_EQ(command.rfind("PUT", 0), std::string::npos) << command;
}

TEST_F(SessionTest, FoldersAreEnteredAndLeftWithTheStackInStep) {
  settings.serverFolder = "www";
  settings.subFolder = "shop";
  transfer.addFolder("/home/kelo/www/shop/docs");
  transfer.addFile("/home/kelo/www/shop/index.php", "1234");
  ASSERT_TRUE(logOn());
  sent();
  EXPECT_EQ(session.remoteEntries(), (Names{"docs/", "ftp.log", "index.php"}));

  session.enterFolder(2);  // a file: nothing happens
  settle(transfer);
  EXPECT_TRUE(sent().empty());
  session.enterFolder(0);
  settle(transfer);
  EXPECT_EQ(sent(), (Names{"CD \"docs\"", putLog(), "DIR"}));
  EXPECT_EQ(session.dirNow(), "www/shop/docs/");
  EXPECT_EQ(session.dirNowList(), (Names{"root", "www", "shop", "docs"}));

  session.upFolder();
  settle(transfer);
  EXPECT_EQ(sent(), (Names{"CDUP", putLog(), "DIR"}));
  EXPECT_EQ(session.dirNow(), "www/shop/");
  session.upFolder();
  settle(transfer);
  session.upFolder();
  settle(transfer);
  EXPECT_EQ(session.dirNowList(), (Names{"root"}));
  sent();
  session.upFolder();  // only "root" left
  settle(transfer);
  EXPECT_TRUE(sent().empty());
}

TEST_F(SessionTest, RemoteOperationsAskAndReport) {
  settings.serverFolder = "www";
  transfer.addFolder("/home/kelo/www/docs");
  transfer.addFile("/home/kelo/www/index.php", "1234");
  ASSERT_TRUE(logOn());
  sent();
  ASSERT_EQ(session.remoteEntries(), (Names{"docs/", "index.php"}));

  dialogs.answers = {MessageButton::No};
  session.deleteEntry(1);
  settle(transfer);
  EXPECT_EQ(dialogs.prompts().back(), "Deleteindex.php ?");
  EXPECT_TRUE(sent().empty());

  inputs.answers = {std::string("docs")};
  session.newFolder();
  settle(transfer);
  EXPECT_EQ(dialogs.prompts().back(), "Folder docsalready exists.");
  EXPECT_TRUE(sent().empty());

  inputs.answers = {std::string("   ")};
  session.renameEntry(1);
  settle(transfer);
  EXPECT_EQ(dialogs.prompts().back(), "Invalid Name");
  EXPECT_TRUE(sent().empty());

  session.sizeOf(1);
  settle(transfer);
  EXPECT_EQ(sent(), (Names{"SIZE \"index.php\""}));
  EXPECT_EQ(dialogs.prompts().back(), "The size of file index.php is 4 bytes");
  EXPECT_EQ(session.remoteEntries().size(), 2u);

  inputs.answers = {std::string(" new.php ")};
  session.renameEntry(1);
  settle(transfer);
  EXPECT_EQ(sent(), (Names{"RENAME \"index.php\" \" new.php \"", "DIR"}));
  settle(transfer);

  session.receive(0, (dir / "out").string());
  settle(transfer);
  EXPECT_EQ(dialogs.prompts().back(), "docs/ is a folder and cannot be sent.");
  EXPECT_TRUE(sent().empty());

  session.deleteEntry(0);
  settle(transfer);
  EXPECT_EQ(sent(), (Names{"RMDIR \"docs/\"", "DIR"}));
  EXPECT_EQ(session.display().status, "File Deleted");

  session.send((dir / "out").string(), {});
  settle(transfer);
  EXPECT_EQ(dialogs.prompts().back(), "Please select a file to send");
}

TEST_F(SessionTest, RefusedCommandsEndTheOperationAsAFailureNamingTheFiles) {
  settings.serverFolder = "www";
  ASSERT_TRUE(logOn());
  local("a.php");
  local("b.php");
  local("c.php");
  transfer.refuse.insert("PUT \"" + (dir / "out/b.php").string() + "\" \"b.php\"");
  sent();
  session.send((dir / "out").string(), {"a.php", "b.php", "c.php"});
  settle(transfer);
  EXPECT_EQ(session.display().status, "Upload Failed");
  EXPECT_EQ(session.display().progress, 3);
  EXPECT_EQ(session.display().progressMax, 3);
  const std::string last = dialogs.prompts().back();
  EXPECT_NE(last.find("b.php"), std::string::npos);
  EXPECT_EQ(last.find("a.php"), std::string::npos);
  EXPECT_TRUE(transfer.hasFile("/home/kelo/www/c.php"));

  session.send((dir / "out").string(), {"a.php"});
  settle(transfer);
  EXPECT_EQ(session.display().status, "Files Uploaded");
  settle(transfer);

  // The name with a line break never reaches the server as two commands.
  inputs.answers = {std::string("x.php\r\nDELE a.php")};
  const auto boxes = dialogs.shown.size();
  session.renameEntry(0);
  settle(transfer);
  EXPECT_EQ(session.display().status, "Rename Failed");
  EXPECT_EQ(dialogs.shown[boxes].prompt.rfind("12005 ", 0), 0u);
  EXPECT_TRUE(transfer.hasFile("/home/kelo/www/a.php"));
}

TEST_F(SessionTest, ReceiveTakesOnlyBareNamesFromTheListing) {
  settings.serverFolder = "www";
  transfer.addFile("/home/kelo/www/ok.txt", "fine");
  transfer.extraEntries = {"../../.bashrc"};
  ASSERT_TRUE(logOn());
  ASSERT_EQ(session.remoteEntries(), (Names{"ok.txt", "../../.bashrc"}));
  sent();
  session.receive(1, (dir / "out").string());
  settle(transfer);
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(session.display().status, "File Not Downloaded");
  std::filesystem::create_directories(dir / "out");
  session.receive(0, (dir / "out").string());
  settle(transfer);
  EXPECT_EQ(testing::readFile(dir / "out/ok.txt"), "fine");
  EXPECT_EQ(session.display().status, "File Downloaded");
}

TEST_F(SessionTest, TheClimbIsOneAbsoluteChangeToTheLogOnFolder) {
  settings.serverFolder = "www";
  settings.subFolder = "shop";
  ASSERT_TRUE(logOn());
  // The user climbs to the log-on folder; the pages job must still land in
  // www/shop, not in shop below the log-on folder.
  session.upFolder();
  settle(transfer);
  session.upFolder();
  settle(transfer);
  local("a.php");
  auto p = plan();
  p.uploadList = {"a.php"};
  sent();
  session.uploadPages(p);
  settle(transfer);
  const std::string putA = "PUT \"" + (dir / "out/a.php").string() + "\" \"a.php\"";
  EXPECT_EQ(sent(), (Names{"CD \"/home/kelo\"", putLog(), "DIR", "CD \"www\"", "DIR", "MKDIR \"shop\"", "CD \"shop\"",
                           putLog(), "DIR", putA, "DIR"}));
  EXPECT_TRUE(transfer.hasFile("/home/kelo/www/shop/a.php"));
  EXPECT_EQ(session.dirNow(), "www/shop/");
  EXPECT_EQ(session.dirNowList(), (Names{"root", "www", "shop"}));
  EXPECT_EQ(session.display().status, "Files Uploaded");

  // Already in the project folder: no climb at all.
  session.uploadPages(p);
  settle(transfer);
  EXPECT_EQ(sent(), (Names{putA, "DIR"}));
}

TEST_F(SessionTest, TheJobsFillTheRemoteLayout) {
  settings.serverFolder = "www";
  settings.subFolder = "shop";
  ASSERT_TRUE(logOn());
  auto p = plan();
  p.htmlAreaFiles = {{"htmlarea", "editor.js"}};
  for (int i = 1; i <= 32; ++i) p.htmlAreaFiles.push_back({"htmlarea/images", "img" + std::to_string(i) + ".gif"});
  for (int i = 1; i <= 8; ++i) p.htmlAreaFiles.push_back({"htmlarea/popups", "pop" + std::to_string(i) + ".html"});
  for (const auto& file : p.htmlAreaFiles) local(file.folder + "/" + file.name);
  session.uploadHtmlArea(p);
  settle(transfer);
  const std::string base = "/home/kelo/www/shop/htmlarea";
  EXPECT_TRUE(transfer.hasFile(base + "/editor.js"));
  EXPECT_TRUE(transfer.hasFile(base + "/images/img32.gif"));
  EXPECT_TRUE(transfer.hasFile(base + "/popups/pop8.html"));
  for (const auto& folder : {base, base + "/images", base + "/popups"})
    EXPECT_TRUE(transfer.hasFile(folder + "/ftp.log")) << folder;
  EXPECT_EQ(session.dirNow(), session.startDir());
  EXPECT_EQ(transfer.cwd, "/home/kelo/www/shop");
  EXPECT_EQ(session.display().progressMax, 8);
  EXPECT_EQ(session.failures().size(), 0u);

  // The database beside the project folder, by "../data/".
  local("dogs.mdb", std::string("\0\1\2", 3));
  p.databasePath = "../data/";
  p.databaseFile = "dogs.mdb";
  p.databaseFolder = (dir / "out").string();
  session.uploadDatabase(p);
  settle(transfer);
  EXPECT_EQ(transfer.files["/home/kelo/www/data/dogs.mdb"], std::string("\0\1\2", 3));
  EXPECT_TRUE(transfer.hasFile("/home/kelo/www/data/ftp.log"));
  EXPECT_EQ(session.display().status, "Uploaded database file");

  // No database file named anywhere: said, and nothing sent.
  p.databaseFile.clear();
  sent();
  session.uploadDatabase(p);
  settle(transfer);
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(dialogs.shown.back().title, "Database Upload");

  // Pictures: the session waits in the pictures folder for the user's sends.
  p.picturesFolder = "images";
  p.thumbnailField = "thumb";
  session.prepareImageUpload(p);
  settle(transfer);
  EXPECT_EQ(transfer.cwd, "/home/kelo/www/shop/images");
  EXPECT_EQ(dialogs.shown.back().title, "Uploading Thumbnails");
  EXPECT_TRUE(session.display().localFilesPanel);
  EXPECT_EQ(session.display().status, "Ready to upload image files");
}

TEST_F(SessionTest, TheEditorFilesGoWhereTheManifestSaysWhateverTheirNumber) {
  settings.serverFolder = "www";
  ASSERT_TRUE(logOn());
  // Fewer files than the editor has today, a folder of their own and a
  // folder met twice: each lands in its folder, and the job ends where it
  // began.
  auto p = plan();
  p.htmlAreaFiles = {{"htmlarea/popups", "about.html"},
                     {"htmlarea", "editor.js"},
                     {"htmlarea/images", "ed_hr.gif"},
                     {"htmlarea/plugins/table", "table.js"},
                     {"htmlarea/images", "ed_undo.gif"}};
  for (const auto& file : p.htmlAreaFiles) local(file.folder + "/" + file.name);
  session.uploadHtmlArea(p);
  settle(transfer);
  const std::string base = "/home/kelo/www/";
  for (const auto& file : p.htmlAreaFiles)
    EXPECT_TRUE(transfer.hasFile(base + file.folder + "/" + file.name)) << file.folder << "/" << file.name;
  EXPECT_EQ(transfer.files.size(), 5u + 6u);  // and ftp.log in each folder the walk reached
  EXPECT_EQ(transfer.cwd, "/home/kelo/www");
  EXPECT_EQ(session.dirNow(), session.startDir());
  EXPECT_TRUE(session.failures().empty());
}

TEST_F(SessionTest, CraftedUploadListItemsAreRefusedAndReported) {
  settings.serverFolder = "www";
  ASSERT_TRUE(logOn());
  local("a.php");
  auto p = plan();
  p.uploadList = {"../../.ssh/id_rsa", "a.php", "/etc/passwd"};
  sent();
  session.uploadPages(p);
  settle(transfer);
  for (const auto& command : sent()) EXPECT_EQ(command.find("id_rsa"), std::string::npos) << command;
  EXPECT_TRUE(transfer.hasFile("/home/kelo/www/a.php"));
  EXPECT_FALSE(transfer.hasFile("/home/kelo/www/passwd"));
  EXPECT_EQ(session.display().status, "Upload Failed");
  EXPECT_NE(dialogs.prompts().back().find("../../.ssh/id_rsa"), std::string::npos);
}

TEST_F(SessionTest, OneJobAtATime) {
  settings.serverFolder = "www";
  ASSERT_TRUE(logOn());
  auto p = plan();
  p.uploadList = {"missing.php"};  // its PUT fails locally, with a box
  int refusedInside = 0;
  dialogs.hook = [&](const MessageBoxRequest& box) {
    if (box.plainBox) {
      // A click on another upload button while the job waits.
      if (!session.ftpIdle(true)) ++refusedInside;
      session.uploadSite(p, [&](bool ok) {
        if (!ok) ++refusedInside;
      });
    }
  };
  session.uploadPages(p);
  settle(transfer);
  dialogs.hook = nullptr;
  EXPECT_EQ(refusedInside, 2);
  EXPECT_EQ(session.display().status, "Upload Failed");
  EXPECT_TRUE(session.ftpIdle(false));
}

TEST_F(SessionTest, ALostConnectionResetsThePage) {
  settings.serverFolder = "www";
  ASSERT_TRUE(logOn());
  transfer.dropOnNext = true;
  session.upFolder();
  settle(transfer);
  EXPECT_EQ(dialogs.prompts().back().rfind("12030 ", 0), 0u);
  EXPECT_FALSE(session.loggedOn());
  EXPECT_FALSE(session.display().sessionControls);
  EXPECT_EQ(session.display().status, "Not Connected");
}

TEST_F(SessionTest, LogOffClosesAndWaits) {
  ASSERT_TRUE(logOn());
  sent();
  session.logOff();
  settle(transfer);
  EXPECT_EQ(sent(), (Names{"CLOSE"}));
  EXPECT_FALSE(session.loggedOn());
  EXPECT_TRUE(session.ftpIdle(false));
  EXPECT_TRUE(session.dirNowList().empty());
  EXPECT_EQ(session.display().status, "Not Connected");
}

// Time Elapsed shows the seconds the clock measured, however few ticks
// came, for a log-on and for an upload, and keeps them when it stops.
TEST_F(SessionTest, TimeElapsedCountsTheClocksSecondsForALogOnAndAnUpload) {
  using namespace std::chrono_literals;
  FtpSession::Clock::time_point now{};
  session.setClock([&now] { return now; });
  std::optional<bool> loggedOn;
  session.logOn([&loggedOn](bool ok) { loggedOn = ok; });
  EXPECT_TRUE(session.display().counting);
  EXPECT_EQ(session.display().seconds, 0);
  now += 2500ms;
  session.counterTick();
  EXPECT_EQ(session.display().seconds, 2);
  now += 1s;
  settle(transfer);
  ASSERT_EQ(loggedOn, true);
  EXPECT_FALSE(session.display().counting);
  EXPECT_EQ(session.display().seconds, 3) << "the log-on's time stays";
  session.counterTick();
  EXPECT_EQ(session.display().seconds, 3);

  // Each reading of this clock is a second later: an upload counts on.
  session.setClock([&now] { return now += 1s; });
  local("a.php");
  auto p = plan();
  p.uploadList = {"a.php"};
  EXPECT_TRUE(finished(transfer, [&](SessionDone done) { session.uploadSite(p, done); }));
  EXPECT_FALSE(session.display().counting);
  EXPECT_GT(session.display().seconds, 0);
}

TEST_F(SessionTest, TheUploadRunLogsOnAndShowsTheBadgeOnlyWhenComplete) {
  settings.serverFolder = "www";
  local("a.php");
  auto p = plan();
  p.uploadList = {"a.php"};
  EXPECT_TRUE(finished(transfer, [&](SessionDone done) { session.uploadSite(p, done); }));
  EXPECT_TRUE(session.display().badge);
  EXPECT_TRUE(transfer.hasFile("/home/kelo/www/a.php"));
  p.uploadList = {"gone.php"};
  EXPECT_FALSE(finished(transfer, [&](SessionDone done) { session.uploadSite(p, done); }));
  EXPECT_FALSE(session.display().badge);

  settings.password = "wrong";
  FakeTransfer other;
  HookDialogs boxes;
  FtpSession s(other, SessionServices{boxes, inputs, dir / "state/ftp.log"}, [this] { return settings; });
  EXPECT_FALSE(finished(other, [&](SessionDone done) { s.uploadSite(p, done); }));
  EXPECT_EQ(other.commands, (Names{"DIR"}));  // stops after the failed log-on
}

// With a record of what went before, an upload run sends each file the
// server does not hold as it was last sent (changed here, gone or changed
// there), judged on a listing of its folder, and records the rest as the
// server lists it after the sends.
TEST_F(SessionTest, AFilteredRunSendsOnlyWhatTheServerDoesNotHoldAsSent) {
  settings.serverFolder = "www";
  auto p = plan();
  p.uploadList = {"a.php", "b.php", "c_connect.php"};
  p.htmlAreaWanted = true;
  p.htmlAreaFiles = {{"htmlarea", "editor.js"}, {"htmlarea/images", "x.gif"}};
  for (const auto& name : p.uploadList) local(name, "<?php // " + name + " ?>");
  for (const auto& file : p.htmlAreaFiles) local(file.folder + "/" + file.name, file.name);
  const std::vector<std::string> paths = {"a.php", "b.php", "c_connect.php", "htmlarea/editor.js",
                                          "htmlarea/images/x.gif"};
  const auto record = dir / "dogs.published";
  Names lastRun;
  auto entered = [&lastRun](const std::string& folder) {
    return std::find(lastRun.begin(), lastRun.end(), "CD \"" + folder + "\"") != lastRun.end();
  };
  // One run with the record, the files it put (ftp.log aside).
  auto run = [&](bool sendAll) {
    auto records = std::make_shared<SentRecords>(sentRecordSite(settings), sendAll);
    records->addProject(record, paths);
    p.filter = records;
    sent();
    EXPECT_TRUE(finished(transfer, [&](SessionDone done) { session.uploadSite(p, done); }));
    EXPECT_TRUE(records->save().empty());
    Names puts;
    lastRun = sent();
    for (const auto& command : lastRun)
      if (command.rfind("PUT", 0) == 0 && command.find("ftp.log") == std::string::npos)
        puts.push_back(command.substr(command.rfind(" \"") + 2, command.size() - command.rfind(" \"") - 3));
    return puts;
  };
  EXPECT_EQ(run(false), (Names{"a.php", "b.php", "c_connect.php", "editor.js", "x.gif"}));
  EXPECT_TRUE(run(false).empty());
  // The editor's folders, listed by name, are not entered when nothing in
  // them is to go.
  EXPECT_FALSE(entered("htmlarea"));
  EXPECT_NE(std::find(lastRun.begin(), lastRun.end(), "DIR \"htmlarea/images/\""), lastRun.end())
      << ::testing::PrintToString(lastRun);

  local("b.php", "<?php // changed here ?>");
  transfer.files["/home/kelo/www/a.php"] = "changed there";
  transfer.files.erase("/home/kelo/www/htmlarea/images/x.gif");
  EXPECT_EQ(run(false), (Names{"a.php", "b.php", "x.gif"}));
  EXPECT_TRUE(entered("images"));
  // The few files sent are asked for by name afterwards.
  EXPECT_NE(std::find(lastRun.begin(), lastRun.end(), "FACTS \"a.php\" \"b.php\""), lastRun.end())
      << ::testing::PrintToString(lastRun);
  EXPECT_EQ(transfer.files["/home/kelo/www/a.php"], "<?php // a.php ?>");
  EXPECT_TRUE(run(false).empty());
  EXPECT_EQ(run(true).size(), 5u);

  // A server that tells neither size nor time cannot vouch for a file.
  transfer.listsFacts = false;
  EXPECT_EQ(run(false).size(), 5u);
}

// The connection includes hold the database password: every way the page
// sends one asks for it to be its owner's only.
TEST_F(SessionTest, ConnectionIncludesGoForTheirOwnerOnly) {
  settings.serverFolder = "www";
  ASSERT_TRUE(logOn());
  for (const char* name : {"a_connect.php", "b_connect.asp", "c.php", "connect.php"}) local(name);
  auto p = plan();
  p.uploadList = {"a_connect.php", "c.php"};
  session.uploadPages(p);
  settle(transfer);
  session.send((dir / "out").string(), {"b_connect.asp", "connect.php"});
  settle(transfer);
  EXPECT_EQ(transfer.ownerOnly, (Names{"a_connect.php", "b_connect.asp"}));
  EXPECT_TRUE(transfer.hasFile("/home/kelo/www/connect.php"));
}

// A server without TLS: the page says plain FTP from the log-on on, before
// the server has carried out any command, until a log-on in TLS.
TEST_F(SessionTest, APlainFtpLogOnIsSaidBeforeAnythingIsSent) {
  transfer.offersTls = false;
  std::optional<bool> saidFirst;
  session.setOnCompleted([&](const FtpCommand&) {
    if (!saidFirst) saidFirst = session.display().plainFtp;
  });
  ASSERT_TRUE(logOn());
  EXPECT_TRUE(saidFirst.value_or(false));
  EXPECT_TRUE(session.display().plainFtp);
  session.logOff();
  settle(transfer);
  transfer.offersTls = true;
  ASSERT_TRUE(logOn());
  EXPECT_FALSE(session.display().plainFtp);
}

// Code run on the server's answer (a box, the page's repaint, a job's
// question) that throws ends the operation: the exception goes on to the
// caller's boundary, nothing more of the operation is sent, and the next
// button works instead of answering "still executing".
TEST_F(SessionTest, AThrowingContinuationEndsTheOperationAndTheNextOneWorks) {
  settings.serverFolder = "www";
  ASSERT_TRUE(logOn());
  for (const char* name : {"a.php", "b.php", "c.php"}) local(name);
  const std::string putA = "PUT \"" + (dir / "out/a.php").string() + "\" \"a.php\"";
  const std::string putGone = "PUT \"" + (dir / "out/gone.php").string() + "\" \"gone.php\"";
  const std::string putB = "PUT \"" + (dir / "out/b.php").string() + "\" \"b.php\"";
  struct Case {
    const char* name;
    std::function<void()> arm;    // makes the next matching event throw
    std::function<void()> start;  // starts the operation
    Names sentBeforeTheThrow;
  };
  bool armed = false;
  auto failOnce = [&armed] {
    if (!armed) return;
    armed = false;
    throw std::runtime_error("the page could not be drawn");
  };
  auto plainFiles = [&] {
    auto p = plan();
    p.uploadList = {"a.php", "b.php", "c.php"};
    return p;
  };
  const Case cases[] = {
      // The box of a failed command fails, before the command's end is taken.
      {"error box", [&] { dialogs.hook = [&](const MessageBoxRequest& box) {
                             if (box.plainBox) failOnce();
                           }; },
       [&] { session.send((dir / "out").string(), {"gone.php", "b.php"}); }, {putGone}},
      // The page's repaint fails inside a command's answer.
      {"repaint in an answer", [&] { session.setOnChange([&] {
                                       if (session.display().progress == 1) failOnce();
                                     }); },
       [&] { session.send((dir / "out").string(), {"a.php", "b.php"}); }, {putA}},
      // A job's status fails midway through its files.
      {"job status", [&] { session.setOnChange([&] {
                             if (session.display().status == "Uploading files complete") failOnce();
                           }); },
       [&] { session.uploadPages(plainFiles()); }, {putA}},
      // The question of the run's first job fails as the run starts it.
      {"run's job question", [&] { dialogs.hook = [&](const MessageBoxRequest& box) {
                                     if (box.title == "Dynamic Page Upload") failOnce();
                                   }; },
       [&] { session.uploadSite(plainFiles()); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    settle(transfer);
    sent();
    armed = true;
    c.arm();
    EXPECT_THROW(
        {
          c.start();
          settle(transfer);
        },
        std::runtime_error);
    settle(transfer);  // what the transfer still had to say
    dialogs.hook = nullptr;
    session.setOnChange(nullptr);
    EXPECT_FALSE(armed);
    EXPECT_EQ(sent(), c.sentBeforeTheThrow);
    EXPECT_FALSE(session.busy());
    EXPECT_TRUE(session.ftpIdle(false));
    EXPECT_FALSE(session.display().animation);
    EXPECT_FALSE(session.display().counting);
    EXPECT_TRUE(session.display().sessionControls);
    EXPECT_TRUE(session.display().remoteListEnabled);
    EXPECT_EQ(session.display().status, "Connected");

    // The next operation runs whole.
    const auto boxes = dialogs.shown.size();
    EXPECT_TRUE(finished(transfer, [&](SessionDone done) { session.send((dir / "out").string(), {"b.php"}, done); }));
    EXPECT_EQ(sent(), (Names{putB, "DIR"}));
    EXPECT_EQ(session.display().status, "Files Uploaded");
    EXPECT_EQ(dialogs.shown.size(), boxes);  // no "still executing"
  }
  EXPECT_FALSE(transfer.hasFile("/home/kelo/www/c.php"));
}

// stop() (Close during an operation, then the exit cancelled) ends the
// operation after the command in flight: nothing more is sent, and the
// session is free for the next one.
TEST_F(SessionTest, AStoppedOperationStillEnds) {
  settings.serverFolder = "www";
  ASSERT_TRUE(logOn());
  for (const char* name : {"a.php", "b.php"}) local(name);
  const std::string putA = "PUT \"" + (dir / "out/a.php").string() + "\" \"a.php\"";
  bool stopped = false;
  session.setOnChange([&] {
    const FtpCommand* running = session.runningCommand();
    if (!stopped && running && running->text() == putA) {
      stopped = true;
      session.stop();
    }
  });
  sent();
  std::optional<bool> result;
  session.send((dir / "out").string(), {"a.php", "b.php"}, [&](bool ok) { result = ok; });
  settle(transfer);
  session.setOnChange(nullptr);
  ASSERT_TRUE(stopped);
  EXPECT_EQ(sent(), (Names{putA}));
  EXPECT_EQ(result, std::optional<bool>(false));
  EXPECT_FALSE(session.busy());
  EXPECT_TRUE(session.ftpIdle(false));
  EXPECT_TRUE(finished(transfer, [&](SessionDone done) { session.send((dir / "out").string(), {"b.php"}, done); }));
  EXPECT_TRUE(transfer.hasFile("/home/kelo/www/b.php"));
}

}  // namespace
}  // namespace kelo

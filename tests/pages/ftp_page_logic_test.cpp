// The FTP page without its window, on the scripted transfer: the local
// browser, the plan the jobs send, the picture buttons with a session open,
// the badge and the upload buttons' conditions.
#include "pages/ftp/ftp_page_logic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "model/project_model.h"
#include "pages/ftp/local_browser.h"
#include "pages/ftp/upload_plan.h"
#include "pages/wizard/exit_wizard.h"
#include "support/fake_transfer.h"
#include "support/session_events.h"
#include "support/temp_dir.h"
#include "support/wizard_fakes.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;
using testing::FakeTransfer;
using testing::FakeWizardServices;
using testing::TempDir;
using testing::finished;
using testing::settle;
using Names = std::vector<std::string>;

// The root stays the root, "/out" goes up to "/", and a name without any slash has an empty
// parent.
TEST(FtpLocalBrowser, ParentFolderOfSlashPaths) {
  const std::pair<const char*, const char*> cases[] = {
      {"/", "/"}, {"/out", "/"}, {"/out/site", "/out"}, {"site", ""}, {"/a/b/c", "/a/b"}};
  for (const auto& [path, parent] : cases) EXPECT_EQ(parentFolder(path), parent) << path;
}

TEST(FtpLocalBrowser, ListsVisibleFilesByNameIgnoringCase) {
  TempDir dir;
  for (const char* name : {"b.php", "A.css", "c.js", ".hidden", "a.asp"}) testing::writeFile(dir / name, "x");
  fs::create_directories(dir / "folder");
  // Sorting ignores case (a.asp, A.css, b.php, c.js). The dot file and the subfolder are left out,
  // and a missing folder gives an empty list rather than an error.
  EXPECT_EQ(localFileNames(dir.path().string()), (Names{"a.asp", "A.css", "b.php", "c.js"}));
  EXPECT_TRUE(localFileNames((dir / "missing").string()).empty());

  LocalBrowser browser;
  EXPECT_TRUE(browser.setDrive(dir.path().string()));
  EXPECT_TRUE(browser.setFolder((dir / "folder").string()));
  // The first call goes from the folder to the drive; the second, already at the drive, leaves the
  // folder where it is.
  browser.upOneDir();
  EXPECT_EQ(browser.folder(), dir.path().string());
  browser.upOneDir();  // the drive's root: it stays
  EXPECT_EQ(browser.folder(), dir.path().string());
  // A failed setFolder returns false and keeps the folder it had before.
  EXPECT_FALSE(browser.setFolder((dir / "missing").string()));
  EXPECT_EQ(browser.folder(), dir.path().string());
}

TEST(FtpUploadPlan, TakesTheProjectsChoices) {
  ProjectModel m;
  m.frmFTP.ftpUploadList.setItems({"dogs_menu.php", "styles.css"});
  m.frmDatabase.dbPath.setText("../data");
  m.frmDatabase.fileText.setText("dogs.mdb");
  m.frmOptions.pictureField.setText("picture");
  UploadPlan plan = ftpUploadPlan(m, "/out", {{"htmlarea", "editor.js"}});
  EXPECT_EQ(plan.localFolder, "/out");
  EXPECT_EQ(plan.uploadList, (Names{"dogs_menu.php", "styles.css"}));
  EXPECT_EQ(plan.htmlAreaFiles, (std::vector<UploadFile>{{"htmlarea", "editor.js"}}));
  // htmlAreaWanted stays false while the chosen rich-text list is empty, and accessProject stays
  // false until the Access option is selected.
  EXPECT_FALSE(plan.htmlAreaWanted);
  EXPECT_FALSE(plan.accessProject);
  // Not read from a project file: the file picked on the Database page.
  EXPECT_EQ(plan.databaseFile, "dogs.mdb");
  EXPECT_EQ(plan.databasePath, "../data");
  EXPECT_EQ(plan.pictureField, "picture");
  // The model sets no pictures folder, so "images" is what the plan supplies by itself.
  EXPECT_EQ(plan.picturesFolder, "images");

  // Once chosenDBFile is set it wins over fileText: the plan now names "kept.mdb".
  m.frmDatabase.chosenDBFile.setText("kept.mdb");
  m.frmLoad.accessOption.select();
  m.frmFormatting.chosenHTMLareaList.addItem("description");
  plan = ftpUploadPlan(m, "/out", {});
  EXPECT_EQ(plan.databaseFile, "kept.mdb");
  EXPECT_TRUE(plan.accessProject);
  EXPECT_TRUE(plan.htmlAreaWanted);

  // The lambda sets the connection fields and builds the settings in one step; the timeout is
  // handed over as the text "12" and comes back unchanged.
  const SessionSettings s = [&] {
    m.frmFTP.ftpServer.setText("ftp.example.com");
    m.frmFTP.ftpServerFolder.setText("www");
    m.frmFTP.ftpSubFolder.setText("dogs");
    m.frmFTP.ftpUserName.setText("kelo");
    m.frmFTP.ftpPassword.setText("secret");
    return ftpSessionSettings(m, "12");
  }();
  EXPECT_EQ(s.server, "ftp.example.com");
  EXPECT_EQ(s.serverFolder, "www");
  EXPECT_EQ(s.subFolder, "dogs");
  EXPECT_EQ(s.userName, "kelo");
  EXPECT_EQ(s.password, "secret");
  EXPECT_EQ(s.timeout, "12");
}

// Members are built in declaration order, so dir, fakes, exit and transfer all exist before logic
// is built from them in the initializer list.
class FtpPageTest : public ::testing::Test {
 protected:
  FtpPageTest()
      : exit(model, fakes.services),
        logic(model, fakes.services, exit, transfer, FtpPageOptions{dir / "state/ftp.log", manifest()}) {
    FtpPage& page = model.frmFTP;
    page.ftpServer.setText("ftp.example.com");
    page.ftpServerFolder.setText("www");
    page.ftpSubFolder.setText("dogs");
    page.ftpUserName.setText("kelo");
    page.ftpPassword.setText("secret");
    // The fake server starts with the server folder only; the uploads below land under its "dogs"
    // subfolder.
    transfer.addFolder("/home/kelo/www");
    fs::create_directories(dir / "out");
    model.frmGenerate.generateDrive.setDrive("/");
    model.frmGenerate.generateDir.setPath((dir / "out").string());
    fakes.windows.show(PageId::FTP);
    model.shared.projectChanged = false;
  }
  // The manifest has 1 + 32 + 8 = 41 rich-text editor files in three folders.
  static std::vector<UploadFile> manifest() {
    std::vector<UploadFile> files{{"htmlarea", "editor.js"}};
    for (int i = 1; i <= 32; ++i) files.push_back({"htmlarea/images", "ed_" + std::to_string(i) + ".gif"});
    for (int i = 1; i <= 8; ++i) files.push_back({"htmlarea/popups", "pop_" + std::to_string(i) + ".html"});
    return files;
  }
  Names prompts() const {
    Names out;
    for (const auto& box : fakes.dialogs.shown) out.push_back(box.prompt);
    return out;
  }
  // Puts the page back after a case that left it, so the next Back or Next starts from the FTP
  // page.
  void backOnThePage() {
    const PageId shown = *fakes.windows.shownPage();
    if (shown != PageId::FTP) fakes.windows.change(shown, PageId::FTP);
  }
  // Clears boxes and commands after logging on so that a test's assertions count only what its own
  // steps produce.
  void logOn() {
    logic.logOn();
    settle(transfer);
    ASSERT_TRUE(logic.session().loggedOn());
    fakes.dialogs.shown.clear();
    transfer.commands.clear();
  }

  TempDir dir;
  ProjectModel model;
  FakeWizardServices fakes;
  ExitWizard exit;
  FakeTransfer transfer;
  FtpPageLogic logic;
};

TEST_F(FtpPageTest, ActivationPointsTheLocalBrowserAtTheOutputFolder) {
  testing::writeFile(dir / "out/dogs_menu.php", "x");
  testing::writeFile(dir / "out/Dogs_styles.css", "x");
  logic.activate();
  EXPECT_EQ(logic.local().drive(), "/");
  EXPECT_EQ(logic.local().folder(), (dir / "out").string());
  // Listed ignoring case: "dogs_menu" comes before "Dogs_styles" because m sorts before s.
  EXPECT_EQ(logic.local().files(), (Names{"dogs_menu.php", "Dogs_styles.css"}));
  EXPECT_FALSE(logic.remoteListEnabled());
  EXPECT_EQ(logic.plan().localFolder, (dir / "out").string());

  // A drive that fails shows one error box and leaves the folder unchanged; upOneDir then climbs
  // to the temporary folder.
  logic.changeDrive((dir / "no such drive").string());
  EXPECT_EQ(prompts(), (Names{"Error accessing selected drive."}));
  EXPECT_EQ(logic.local().folder(), (dir / "out").string());
  logic.upOneDir();
  EXPECT_EQ(logic.local().folder(), dir.path().string());
}

TEST_F(FtpPageTest, ThePanelToggleAndTheHelpBoxes) {
  EXPECT_FALSE(logic.localFilesPanel());
  logic.showLocalFiles();
  EXPECT_TRUE(logic.localFilesPanel());
  logic.showServerSetup();
  EXPECT_FALSE(logic.localFilesPanel());
  const std::pair<FtpHelpIcon, const char*> cases[] = {{FtpHelpIcon::Server, "FTP Server"},
                                                       {FtpHelpIcon::ServerFolder, "FTP Server Folder"},
                                                       {FtpHelpIcon::SubFolder, "FTP Subfolder"},
                                                       {FtpHelpIcon::Remote, "Remote Files Help"},
                                                       {FtpHelpIcon::Upload, "Uploading Help"}};
  for (const auto& [icon, title] : cases) {
    fakes.dialogs.shown.clear();
    logic.showHelp(icon);
    ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
    EXPECT_EQ(fakes.dialogs.shown[0].title, title);
    EXPECT_EQ(fakes.dialogs.shown[0].style, MessageStyle::Information);
  }
  logic.help();
  EXPECT_EQ(fakes.help.topics, (std::vector<int>{300}));
}

TEST_F(FtpPageTest, BackAndNextWithASessionOpenAskAndLogOff) {
  const std::string question =
      "This will close the current FTP session.  You will need to log in again if you wish to FTP.   If you want "
      "to close the connection and continue then click yes.";
  struct Case {
    bool next;
    MessageButton answer;
    PageId shownAfter;
    bool loggedOnAfter;
    bool errorsCleared;
  };
  // Yes on Back goes to Generate and clears the FTP errors; Yes on Next goes to Save and keeps
  // them. No stays on the page with the session open.
  const Case cases[] = {{false, MessageButton::No, PageId::FTP, true, false},
                        {false, MessageButton::Yes, PageId::Generate, false, true},
                        {true, MessageButton::No, PageId::FTP, true, false},
                        {true, MessageButton::Yes, PageId::Save, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.next ? "Next" : "Back") + (c.answer == MessageButton::Yes ? " Yes" : " No"));
    backOnThePage();
    logOn();
    model.frmFTP.ftpErrors.setText("12003 refused");
    fakes.dialogs.answer(c.answer);
    c.next ? logic.next() : logic.back();
    settle(transfer);
    ASSERT_FALSE(fakes.dialogs.shown.empty());
    EXPECT_EQ(fakes.dialogs.shown[0].prompt, question);
    EXPECT_EQ(fakes.dialogs.shown[0].style, MessageStyle::YesNo | MessageStyle::Critical);
    EXPECT_EQ(fakes.windows.shownPage(), c.shownAfter);
    EXPECT_EQ(logic.session().loggedOn(), c.loggedOnAfter);
    // The only command is CLOSE, and only when the answer let the session end.
    EXPECT_EQ(transfer.commands, c.loggedOnAfter ? Names{} : Names{"CLOSE"});
    EXPECT_EQ(model.frmFTP.ftpErrors.text().empty(), c.errorsCleared);
    // A session kept open by No is closed here, so the next case's logOn starts without one.
    if (c.loggedOnAfter) logic.logOff();
    settle(transfer);
  }
  // Without a session the page is left at once.
  backOnThePage();
  fakes.dialogs.shown.clear();
  logic.next();
  EXPECT_EQ(fakes.windows.shownPage(), PageId::Save);
  EXPECT_TRUE(fakes.dialogs.shown.empty());
}

TEST_F(FtpPageTest, BackBetweenTheCommandsOfAJobIsRefused) {
  testing::writeFile(dir / "out/a.php", "a");
  testing::writeFile(dir / "out/b.php", "b");
  model.frmFTP.ftpUploadList.setItems({"a.php", "b.php"});
  logic.activate();
  logOn();
  bool pressed = false;
  // The callback runs on each change of the session. It presses Back once, when the job is busy
  // and has issued its first command.
  logic.setOnChange([&] {
    // A click on Back while the job waits for its first file.
    if (!pressed && logic.session().busy() && !transfer.commands.empty()) {
      pressed = true;
      logic.back();
    }
  });
  fakes.dialogs.answer(MessageButton::Yes);
  logic.uploadButton(FtpUploadButton::Pages);
  settle(transfer);
  EXPECT_TRUE(pressed);
  EXPECT_EQ(prompts(), (Names{"Would you like to upload your Web pages at this time?",
                              "Please wait.  FTP is still executing."}));
  EXPECT_EQ(fakes.windows.shownPage(), PageId::FTP);
  EXPECT_TRUE(logic.session().loggedOn());
  // The refused Back does not stop the job: b.php still reaches the server and the session stays
  // open.
  EXPECT_EQ(transfer.files["/home/kelo/www/dogs/b.php"], "b");
}

TEST_F(FtpPageTest, CloseWithASessionOpenLogsOffThenExits) {
  logOn();
  // Answers are queued in the order the boxes appear: first the notice, then the save offer.
  fakes.dialogs.answer(MessageButton::Ok);  // the still-logged-on message
  fakes.dialogs.answer(MessageButton::No);  // the exit routine's offer to save
  logic.close();
  settle(transfer);
  ASSERT_FALSE(fakes.dialogs.shown.empty());
  EXPECT_EQ(fakes.dialogs.shown[0].prompt,
            "It appears that you are still logged on.   The log off procedure has been started and will take a few "
            "moments.");
  EXPECT_EQ(fakes.dialogs.shown[0].title, "Logged On");
  EXPECT_EQ(transfer.commands, (Names{"CLOSE"}));
  EXPECT_FALSE(logic.session().loggedOn());
  // The current page stays FTP: logging off during Close does not move to another page.
  EXPECT_EQ(model.shared.currentPage, PageId::FTP);
}

TEST_F(FtpPageTest, CloseDuringAJobAsksStopsAfterTheCommandInFlightAndLogsOffOnce) {
  for (const char* name : {"a.php", "b.php", "c.php"}) testing::writeFile(dir / "out" / name, name);
  model.frmFTP.ftpUploadList.setItems({"a.php", "b.php", "c.php"});
  logic.activate();
  logOn();
  const std::string putA = "PUT \"" + (dir / "out/a.php").string() + "\" \"a.php\"";
  struct Case {
    MessageButton answer;
    bool closed;
  };
  for (const Case c : {Case{MessageButton::No, false}, Case{MessageButton::Yes, true}}) {
    SCOPED_TRACE(c.closed ? "Yes" : "No");
    transfer.commands.clear();
    fakes.dialogs.shown.clear();
    bool pressed = false;
    // Close is pressed from inside the change callback, while the PUT for a.php is the command
    // running.
    logic.setOnChange([&] {
      // Close while the server takes the first file.
      const FtpCommand* running = logic.session().runningCommand();
      if (!pressed && running && running->text() == putA) {
        pressed = true;
        fakes.dialogs.answer(c.answer);                 // the question
        if (c.closed) fakes.dialogs.answer(MessageButton::No);  // the exit routine's offer to save
        logic.close();
        const auto boxes = fakes.dialogs.shown.size();
        // With Yes the second press adds no box; with No nothing is checked, since no stop is
        // under way.
        logic.close();  // a second press while the first is under way
        if (c.closed) {
          EXPECT_EQ(fakes.dialogs.shown.size(), boxes);
        }
      }
    });
    fakes.dialogs.answer(MessageButton::Yes);  // the pages job's question
    logic.uploadButton(FtpUploadButton::Pages);
    settle(transfer);
    logic.setOnChange(nullptr);
    ASSERT_TRUE(pressed);
    ASSERT_GE(fakes.dialogs.shown.size(), 2u);
    EXPECT_EQ(fakes.dialogs.shown[1].prompt,
              "An upload is still running.   It will stop after the file being sent, and the FTP session will be "
              "closed.   Do you want to stop it and close Kelo?");
    EXPECT_EQ(fakes.dialogs.shown[1].style, MessageStyle::YesNo | MessageStyle::Question);
    if (!c.closed) {
      // No: the job goes on to its end.
      EXPECT_TRUE(transfer.hasFile("/home/kelo/www/dogs/c.php"));
      EXPECT_TRUE(logic.session().loggedOn());
      continue;
    }
    // Yes: the file in flight arrives, nothing after it is sent, the
    // session logs off once and no command follows that would log on again.
    EXPECT_EQ(transfer.commands, (Names{putA, "CLOSE"}));
    EXPECT_FALSE(logic.session().loggedOn());
    EXPECT_FALSE(logic.session().busy());
    EXPECT_EQ(model.shared.currentPage, PageId::FTP);
    // A send after the closing Close logs on no more: the last command is still CLOSE, and the
    // status reads "Upload Failed".
    logic.send({"b.php"});
    settle(transfer);
    EXPECT_EQ(transfer.commands.back(), "CLOSE");
    EXPECT_EQ(logic.session().display().status, "Upload Failed");
  }
}

TEST_F(FtpPageTest, AnEditedSettingHidesTheBadge) {
  testing::writeFile(dir / "out/a.php", "x");
  model.frmFTP.ftpUploadList.setItems({"a.php"});
  logic.activate();
  fakes.dialogs.answer(MessageButton::Yes);  // the pages job's question
  EXPECT_TRUE(finished(transfer, [&](SessionDone done) { logic.upload(done); }));
  EXPECT_TRUE(logic.session().display().badge);
  EXPECT_TRUE(transfer.hasFile("/home/kelo/www/dogs/a.php"));
  // Editing a connection setting hides the badge and marks the project as changed.
  model.frmFTP.ftpSubFolder.setText("dogs2");
  EXPECT_FALSE(logic.session().display().badge);
  EXPECT_TRUE(model.shared.projectChanged);

  fakes.dialogs.answer(MessageButton::Yes);
  EXPECT_TRUE(finished(transfer, [&](SessionDone done) { logic.upload(done); }));
  EXPECT_TRUE(logic.session().display().badge);
  // Activating the page also hides the badge from the previous upload.
  logic.activate();
  EXPECT_FALSE(logic.session().display().badge);
}

TEST_F(FtpPageTest, UploadButtonsRunTheirJobOnlyWhenItApplies) {
  logOn();
  // No rich-text field, not an Access project, no picture fields: nothing
  // is asked or sent.
  for (auto button : {FtpUploadButton::HtmlArea, FtpUploadButton::Database, FtpUploadButton::Pictures,
                      FtpUploadButton::Thumbnails}) {
    logic.uploadButton(button);
    EXPECT_TRUE(transfer.commands.empty());
    EXPECT_TRUE(fakes.dialogs.shown.empty());
    EXPECT_EQ(logic.session().display().progress, 0);
  }
  // A thumbnail field is enough to enable the Thumbnails job, which creates the remote "thumbs"
  // folder and switches to the local files panel.
  model.frmOptions.thumbnailField.setText("thumb");
  fakes.dialogs.answer(MessageButton::Yes);
  logic.uploadButton(FtpUploadButton::Thumbnails);
  settle(transfer);
  EXPECT_TRUE(transfer.folders.count("/home/kelo/www/dogs/thumbs"));
  EXPECT_TRUE(logic.localFilesPanel());  // the job asks for the local files
  EXPECT_EQ(logic.session().display().status, "Ready to upload thumbnail files");

  // Sending from the local browser's folder into the remote folder.
  testing::writeFile(dir / "out/p.php", "<?php ?>\r\n");
  logic.activate();
  logic.send({"p.php"});
  settle(transfer);
  // The file ends in thumbs, the remote folder the job left open, with its bytes unchanged, "\r\n"
  // included.
  EXPECT_EQ(transfer.files["/home/kelo/www/dogs/thumbs/p.php"], "<?php ?>\r\n");
}

// Upload sends the whole site the output folder holds for the project (as
// kelogen --publish does), whether or not this session generated it, then
// whatever else the project's own list names; a folder without the site is
// refused, naming it, with nothing sent.
TEST_F(FtpPageTest, UploadSendsTheSiteTheFolderHoldsOrRefuses) {
  std::vector<std::string> site;
  std::string askedFor;
  FakeTransfer own;
  own.addFolder("/home/kelo/www");
  FtpPageOptions options{dir / "state/ftp.log", {}};
  // The hook stands in for the site lookup and records the folder it is asked about, which should
  // be the output folder.
  options.siteFiles = [&](const std::string& folder) {
    askedFor = folder;
    return site;
  };
  FtpPageLogic page(model, fakes.services, exit, own, options);
  page.activate();
  for (const char* name : {"dogs_menu.php", "kelo_compat.php", "login.php", "extra.php"})
    testing::writeFile(dir / "out" / name, std::string("<?php // ") + name + " ?>\r\n");
  model.frmFTP.ftpUploadList.setItems({"dogs_menu.php", "extra.php"});

  // dogs_menu.php is both in the site and in the project list; extra.php comes only from the list,
  // and all four reach the server.
  site = {"dogs_menu.php", "kelo_compat.php", "login.php"};
  bool sentAll = false;
  fakes.dialogs.answer(MessageButton::Yes);  // "upload your Web pages?"
  page.upload([&](bool ok) { sentAll = ok; });
  settle(own);
  EXPECT_TRUE(sentAll) << (prompts().empty() ? "" : prompts().back());
  EXPECT_EQ(askedFor, (dir / "out").string());
  for (const char* name : {"dogs_menu.php", "kelo_compat.php", "login.php", "extra.php"})
    EXPECT_EQ(own.files["/home/kelo/www/dogs/" + std::string(name)], std::string("<?php // ") + name + " ?>\r\n")
        << name;

  // Refused whether or not the project's own list still names files (the
  // examples' projects come with one).
  site.clear();
  for (const Names& ownList : {Names{"dogs_menu.php", "extra.php"}, Names{}}) {
    SCOPED_TRACE(::testing::PrintToString(ownList));
    model.frmFTP.ftpUploadList.setItems(ownList);
    own.commands.clear();
    fakes.dialogs.shown.clear();
    bool refused = false;
    page.upload([&](bool ok) { refused = !ok; });
    settle(own);
    EXPECT_TRUE(refused);
    // The refusal names the output folder, and no command is sent for either list.
    EXPECT_EQ(prompts(), (Names{"The folder " + (dir / "out").string() +
                                " holds none of this project's pages: generate the site first."}));
    EXPECT_TRUE(own.commands.empty());
  }
}

TEST_F(FtpPageTest, AReceivedFileShowsInTheLocalList) {
  logic.activate();
  transfer.addFolder("/home/kelo/www/dogs");
  transfer.addFile("/home/kelo/www/dogs/got.txt", "remote bytes");
  logOn();
  const auto& entries = logic.session().remoteEntries();
  const auto at = std::find(entries.begin(), entries.end(), "got.txt");
  ASSERT_NE(at, entries.end());
  // receive takes an index into the remote entries, so the index of "got.txt" is looked up first.
  logic.receive(static_cast<int>(at - entries.begin()));
  settle(transfer);
  EXPECT_EQ(testing::readFile(dir / "out/got.txt"), "remote bytes");
  // The received file is written to the local folder and the local list is read again at once.
  EXPECT_EQ(logic.local().files(), (Names{"got.txt"}));
}

TEST_F(FtpPageTest, AThrowingContinuationLeavesThePageAndItsButtonsWorking) {
  testing::writeFile(dir / "out/a.php", "a");
  testing::writeFile(dir / "out/b.php", "b");
  model.frmFTP.ftpUploadList.setItems({"a.php", "b.php"});
  logic.activate();
  logOn();
  // The page's repaint fails once, as the first file's answer is taken.
  bool armed = true;
  auto failOnceWhen = [&](const std::string& status) {
    logic.setOnChange([&, status] {
      if (armed && logic.session().display().status == status) {
        armed = false;
        throw std::runtime_error("the page could not be drawn");
      }
    });
  };
  failOnceWhen("Uploading files complete");
  fakes.dialogs.answer(MessageButton::Yes);  // the pages job's question
  logic.uploadButton(FtpUploadButton::Pages);
  // The throw escapes the first settle; the second settle runs what is left. The job ends not
  // busy, with b.php never sent and the remote list enabled.
  EXPECT_THROW(settle(transfer), std::runtime_error);
  settle(transfer);
  EXPECT_FALSE(armed);
  EXPECT_FALSE(logic.session().busy());
  EXPECT_FALSE(transfer.hasFile("/home/kelo/www/dogs/b.php"));
  EXPECT_TRUE(logic.remoteListEnabled());

  // The upload button runs its job again, without "still executing".
  fakes.dialogs.shown.clear();
  fakes.dialogs.answer(MessageButton::Yes);
  logic.uploadButton(FtpUploadButton::Pages);
  settle(transfer);
  // The earlier failure leaves no job marked as running: only the upload question is asked, and
  // b.php now arrives.
  EXPECT_EQ(prompts(), (Names{"Would you like to upload your Web pages at this time?"}));
  EXPECT_EQ(transfer.files["/home/kelo/www/dogs/b.php"], "b");
  EXPECT_EQ(logic.session().display().status, "Files Uploaded");
  EXPECT_EQ(logic.session().display().progress, 0);

  // Close: the log-off's first step fails; the next Close logs off and exits.
  armed = true;
  failOnceWhen("Closing Connection");
  fakes.dialogs.shown.clear();
  transfer.commands.clear();
  fakes.dialogs.answer(MessageButton::Ok);  // the still-logged-on message
  // The throw comes at the first step of logging off, before CLOSE is sent, so no command goes
  // out.
  EXPECT_THROW(logic.close(), std::runtime_error);
  settle(transfer);
  EXPECT_TRUE(transfer.commands.empty());
  EXPECT_FALSE(logic.session().busy());
  logic.setOnChange(nullptr);
  fakes.dialogs.answer(MessageButton::Ok);  // the still-logged-on message, again
  fakes.dialogs.answer(MessageButton::No);  // the exit routine's offer to save
  logic.close();
  settle(transfer);
  ASSERT_GE(prompts().size(), 2u);
  // The second Close shows the same notice as the first, then sends CLOSE once and ends the
  // session.
  EXPECT_EQ(prompts()[1], prompts()[0]);
  EXPECT_EQ(transfer.commands, (Names{"CLOSE"}));
  EXPECT_FALSE(logic.session().loggedOn());
}

}  // namespace
}  // namespace kelo

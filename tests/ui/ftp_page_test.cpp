// The FTP page and the Host Test tab on the offscreen platform, driven
// through their widgets: the local browser, log-on, Send with its progress,
// Back/Next/Close with a session open, the host test's mirrored boxes and
// its browser address; and the dogs example generated and uploaded from the
// page to the loopback FTP server.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/app_paths.h"
#include "run/generation_run.h"
#include "run/writer_table.h"
#include "model/projectfile/error_log.h"
#include "model/projectfile/project_reader.h"
#include "schema/table_list.h"
#include "schema/test_services.h"
#include "schema/wizard_connection.h"
#include "startup/example_projects.h"
#include "support/fake_transfer.h"
#include "support/ftp_server.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "ui/pages/ftp_view.h"
#include "ui/pages/host_test_tab.h"
#include "ui/wizard_app.h"
#include "writers/scripts/html_area_file_set.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;
using testing::FakeTransfer;
using testing::TempDir;
using Names = std::vector<std::string>;

// Notes each address instead of opening a browser, and reports each one as opened.
class CapturedUrls : public UrlOpener {
 public:
  bool openUrl(const std::string& address) override {
    opened.push_back(address);
    return true;
  }
  Names opened;
};

// Answers every box that opens: "Yes" where there is one, else "OK"; keeps
// the texts of the boxes.
class BoxAnswerer {
 public:
  // Every 5 ms, any visible modal box has all its labels added to the kept text, one line each,
  // then a button pressed; a box still open on a later tick has its labels added again.
  BoxAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(5);
  }
  std::string texts() const { return seen_; }
  // Empty means no such caption is pressed.
  QString no;  // a caption to press instead of "Yes", once

 private:
  void poll() {
    QWidget* box = QApplication::activeModalWidget();
    if (!box || !box->isVisible()) return;
    for (QLabel* label : box->findChildren<QLabel*>()) seen_ += label->text().toStdString() + "\n";
    QPushButton* yes = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* wanted = nullptr;
    for (QPushButton* b : box->findChildren<QPushButton*>()) {
      if (!b->isVisible()) continue;
      if (b->text() == "Yes") yes = b;
      if (b->text() == "OK") ok = b;
      if (!no.isEmpty() && b->text() == no) wanted = b;
    }
    // A caption matching `no` first, else "Yes", else "OK"; with several of one caption, the last
    // one found is the one pressed.
    QPushButton* press = wanted ? wanted : yes ? yes : ok;
    // `no` serves one box only, then "Yes" or "OK" is pressed again.
    if (wanted) no.clear();
    if (press) QTest::mouseClick(press, Qt::LeftButton);
  }
  QTimer timer_;
  std::string seen_;
};

std::string bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Fake transfers serve both the FTP page and the host test, addresses are captured, pauses take no
// time and quitting only counts.
class FtpPageView : public ::testing::Test {
 protected:
  WizardOptions options() {
    WizardOptions o;
    o.settingsFile = home / "kelo.ini";
    o.errorLog = home / "Error.log";
    o.startFolder = home.path().string();
    o.desktop = ScreenArea{0, 0, 1280, 1024};
    o.pause = [](double) {};
    o.quit = [this] { ++quits; };
    o.ftpTransfer = &transfer;
    o.hostTestTransfer = &hostTransfer;
    o.urls = &urls;
    o.ftpLogFile = home / "state/ftp.log";
    o.hostTestFolder = fs::path(KELO_SOURCE_MEDIA_DIR) / "host_test";
    return o;
  }
  // Finds a widget by its object name; a missing one is reported as a failure with its name.
  template <typename W>
  W& child(QWidget& parent, const char* name) {
    W* found = parent.findChild<W*>(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  void showFtpPage(Wizard& w) {
    w.windows().show(PageId::FTP);
    QApplication::processEvents();
    ASSERT_TRUE(w.ftpView().isVisible());
  }
  // Types into the five boxes found by object name, without emptying them first; the later paths
  // rest on www and dogs.
  void typeSettings(FtpView& view) {
    for (auto [name, text] : {std::pair{"ftpServer", "ftp.example.com"}, {"ftpServerFolder", "www"},
                              {"ftpSubFolder", "dogs"}, {"ftpUserName", "kelo"}, {"ftpPassword", "secret"}}) {
      QLineEdit& edit = child<QLineEdit>(view, name);
      edit.setFocus();
      QTest::keyClicks(&edit, text);
    }
  }

  TempDir home;
  TempDir out;
  FakeTransfer transfer;
  FakeTransfer hostTransfer;
  CapturedUrls urls;
  int quits = 0;
};

TEST_F(FtpPageView, TheLocalBrowserFollowsTheOutputFolder) {
  Wizard w(options());
  for (const char* name : {"dogs_menu.php", "a.css", ".hidden"}) testing::writeFile(out / name, "x");
  w.model().frmGenerate.generateDir.setPath(out.path().string());
  showFtpPage(w);
  FtpView& view = w.ftpView();
  QListWidget& files = child<QListWidget>(view, "lstLocalFile");
  // The hidden file is left out and the rest sorted by name: a.css before dogs_menu.php.
  ASSERT_EQ(files.count(), 2);
  EXPECT_EQ(files.item(0)->text(), "a.css");
  EXPECT_EQ(files.item(1)->text(), "dogs_menu.php");
  // The remote list stays disabled until a log-on.
  EXPECT_FALSE(child<QTreeWidget>(view, "ListViewRemoteFile").isEnabled());
  EXPECT_TRUE(view.serverSetupPanel().isVisible());
  // serverSetup1 swaps the setup panel for the local files panel; serverSetup2 swaps them back.
  QTest::mouseClick(&child<QPushButton>(view, "serverSetup1"), Qt::LeftButton);
  EXPECT_TRUE(view.localFilesPanel().isVisible());
  EXPECT_FALSE(view.serverSetupPanel().isVisible());
  QTest::mouseClick(&child<QPushButton>(view, "serverSetup2"), Qt::LeftButton);
  EXPECT_TRUE(view.serverSetupPanel().isVisible());
  EXPECT_EQ(view.passwordBox().echoMode(), QLineEdit::Password);
}

TEST_F(FtpPageView, SendMovesTheProgressAndBackAsksAndLogsOff) {
  Wizard w(options());
  transfer.addFolder("/home/kelo/www");
  for (const char* name : {"a.php", "b.php", "c.php"}) testing::writeFile(out / name, std::string("<?php // ") + name);
  w.model().frmGenerate.generateDir.setPath(out.path().string());
  showFtpPage(w);
  FtpView& view = w.ftpView();
  typeSettings(view);
  EXPECT_EQ(w.model().frmFTP.ftpServer.text(), "ftp.example.com");

  QTest::mouseClick(&child<QPushButton>(view, "cmdLogOn"), Qt::LeftButton);
  (void)QTest::qWaitFor([&] { return view.status().text() == "Changed to sub folder" && view.remoteFiles().topLevelItemCount() == 1; }, 30000);
  EXPECT_EQ(view.status().text(), "Changed to sub folder");
  EXPECT_TRUE(view.remoteFiles().isEnabled());
  ASSERT_EQ(view.remoteFiles().topLevelItemCount(), 1);
  // After the log-on the sub folder lists one file, ftp.log.
  EXPECT_EQ(view.remoteFiles().topLevelItem(0)->text(0), "ftp.log");
  EXPECT_FALSE(child<QPushButton>(view, "cmdLogOn").isEnabled());
  EXPECT_TRUE(child<QPushButton>(view, "cmdLogOff").isEnabled());

  std::vector<int> steps;
  // Every value the progress bar takes, in order.
  QObject::connect(&view.progress(), &QProgressBar::valueChanged, [&](int v) { steps.push_back(v); });
  view.localFiles().selectAll();
  QTest::mouseClick(&child<QToolButton>(view, "imgSendFile"), Qt::LeftButton);
  (void)QTest::qWaitFor([&] { return steps.size() >= 3 && view.remoteFiles().topLevelItemCount() == 4; }, 30000);
  // One step per file sent: 1, 2, 3, with a maximum of 3.
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(view.progress().maximum(), 3);
  // The remote path is /home/kelo, the server folder www, the sub folder dogs, then the name:
  // /home/kelo/www/dogs/b.php.
  EXPECT_EQ(transfer.files["/home/kelo/www/dogs/b.php"], "<?php // b.php");
  // ftp.log and the three files sent.
  EXPECT_EQ(view.remoteFiles().topLevelItemCount(), 4);

  // Back with the session open: asked, then logged off and left.
  BoxAnswerer boxes;
  // The windows go from Generate to FTP, so Back has Generate to return to.
  w.windows().change(PageId::Generate, PageId::FTP);
  QTest::mouseClick(view.rowButton(WizardPage::Row::Back), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  (void)QTest::qWaitFor([&] { return !w.ftpLogic().session().loggedOn() && w.page(PageId::Generate).isVisible(); }, 30000);
  EXPECT_NE(boxes.texts().find("This will close the current FTP session."), std::string::npos) << boxes.texts();
  // The session's last command is its close.
  EXPECT_EQ(transfer.commands.back(), "CLOSE");
  EXPECT_FALSE(w.ftpLogic().session().loggedOn());
  EXPECT_TRUE(w.page(PageId::Generate).isVisible());
  EXPECT_FALSE(view.isVisible());
  // After logging off the status line is back to "Not Connected".
  EXPECT_EQ(view.status().text(), "Not Connected");
}

// A server that offers no TLS: the page says plain FTP, in the words the
// command line prints, for as long as the session runs so.
TEST_F(FtpPageView, APlainFtpSessionIsSaidOnThePage) {
  Wizard w(options());
  transfer.addFolder("/home/kelo/www");
  // The fake server offers no TLS for this log-on only; TLS is set back on before the second
  // log-on.
  transfer.offersTls = false;
  w.model().frmGenerate.generateDir.setPath(out.path().string());
  showFtpPage(w);
  FtpView& view = w.ftpView();
  typeSettings(view);
  // No notice before any session.
  EXPECT_FALSE(view.plainFtpNotice().isVisible());
  QTest::mouseClick(&child<QPushButton>(view, "cmdLogOn"), Qt::LeftButton);
  (void)QTest::qWaitFor([&] { return w.ftpLogic().session().loggedOn(); }, 30000);
  EXPECT_TRUE(view.plainFtpNotice().isVisible());
  EXPECT_EQ(view.plainFtpNotice().text().toStdString(), plainFtpNotice());
  QTest::mouseClick(&child<QPushButton>(view, "cmdLogOff"), Qt::LeftButton);
  (void)QTest::qWaitFor([&] { return !w.ftpLogic().session().loggedOn(); }, 30000);
  transfer.offersTls = true;
  QTest::mouseClick(&child<QPushButton>(view, "cmdLogOn"), Qt::LeftButton);
  (void)QTest::qWaitFor([&] { return w.ftpLogic().session().loggedOn(); }, 30000);
  ASSERT_TRUE(w.ftpLogic().session().loggedOn());
  // With TLS offered the notice is hidden again: it follows the session now open, not an earlier
  // one.
  EXPECT_FALSE(view.plainFtpNotice().isVisible());
}

TEST_F(FtpPageView, NextAnsweredNoKeepsTheSessionAndCloseLogsOffFirst) {
  Wizard w(options());
  transfer.addFolder("/home/kelo/www");
  w.model().frmGenerate.generateDir.setPath(out.path().string());
  showFtpPage(w);
  FtpView& view = w.ftpView();
  typeSettings(view);
  QTest::mouseClick(&child<QPushButton>(view, "cmdLogOn"), Qt::LeftButton);
  (void)QTest::qWaitFor([&] { return w.ftpLogic().session().loggedOn(); }, 30000);
  ASSERT_TRUE(w.ftpLogic().session().loggedOn());

  BoxAnswerer boxes;
  // "No" answers the question Next asks about the open session.
  boxes.no = "No";
  QTest::mouseClick(view.rowButton(WizardPage::Row::Next), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  (void)QTest::qWaitFor([&] { return !boxes.texts().empty() && !QApplication::activeModalWidget(); }, 30000);
  EXPECT_TRUE(view.isVisible());
  EXPECT_TRUE(w.ftpLogic().session().loggedOn());

  boxes.no = "No";  // the exit routine's offer to save
  QTest::mouseClick(view.rowButton(WizardPage::Row::Close), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  (void)QTest::qWaitFor([&] { return quits == 1 && !w.ftpLogic().session().loggedOn(); }, 30000);
  EXPECT_NE(boxes.texts().find("It appears that you are still logged on."), std::string::npos) << boxes.texts();
  EXPECT_EQ(transfer.commands.back(), "CLOSE");
  EXPECT_FALSE(w.ftpLogic().session().loggedOn());
  EXPECT_EQ(quits, 1);
}

TEST_F(FtpPageView, TheHostTestTabMirrorsItsBoxesAndOpensTheTestPage) {
  Wizard w(options());
  hostTransfer.addFolder("/home/kelo/www");
  // The tab works on the same model as the FTP page, so its boxes and the page's boxes show the
  // same fields.
  HostTestTab tab(w.model(), w.hostTest());
  tab.show();
  for (auto [name, text] : {std::pair{"ftpServer", "example.com"}, {"ftpServerFolder", "www"},
                            {"ftpSubFolder", "host test"}, {"ftpUserName", "kelo"}, {"ftpPassword", "secret"}}) {
    QLineEdit& edit = child<QLineEdit>(tab, name);
    QTest::keyClicks(&edit, text);
  }
  // What was typed on the tab shows on the FTP page and in the model.
  EXPECT_EQ(w.ftpView().serverBox().text(), "example.com");
  EXPECT_EQ(w.ftpView().subFolderBox().text(), "host test");
  EXPECT_EQ(w.model().frmFTP.ftpPassword.text(), "secret");

  BoxAnswerer boxes;
  QTest::mouseClick(&tab.goButton(), Qt::LeftButton);
  (void)QTest::qWaitFor([&] { return !urls.opened.empty() && tab.goButton().isEnabled(); }, 30000);
  // The question before the host test counts the files, and "Yes" lets the upload go.
  EXPECT_NE(boxes.texts().find("This will upload 5 files"), std::string::npos) << boxes.texts();
  // Each of the five host test files arrives byte for byte under the typed folders:
  // /home/kelo/www/host test/.
  for (const char* name :
       {"host_test.htm", "host_test_main.htm", "host_test_menu.htm", "host_test_asp.asp", "host_test_php.php"})
    EXPECT_EQ(hostTransfer.files["/home/kelo/www/host test/" + std::string(name)],
              bytes(fs::path(KELO_SOURCE_MEDIA_DIR) / "host_test" / name))
        << name;
  // The address is the server, the sub folder with its space written %20, then host_test.htm; the
  // server folder www is not in it.
  EXPECT_EQ(urls.opened, (Names{"http://example.com/host%20test/host_test.htm"}));
  EXPECT_EQ(tab.status().text(), "Not Connected");
  EXPECT_TRUE(tab.goButton().isEnabled());
  // The FTP page's own session was never touched.
  EXPECT_TRUE(transfer.commands.empty());
}

// A host test that went in plain FTP says so after it, when its session
// has ended; the next test clears it and says it again only if it goes so.
TEST_F(FtpPageView, TheHostTestTabSaysWhenItsFilesWentInPlainFtp) {
  Wizard w(options());
  hostTransfer.addFolder("/home/kelo/www");
  HostTestTab tab(w.model(), w.hostTest());
  tab.show();
  // No sub folder is typed here.
  for (auto [name, text] : {std::pair{"ftpServer", "example.com"}, {"ftpServerFolder", "www"},
                            {"ftpUserName", "kelo"}, {"ftpPassword", "secret"}}) {
    QTest::keyClicks(&child<QLineEdit>(tab, name), text);
  }
  BoxAnswerer boxes;
  // The first run goes without TLS and shows the notice; the second, with TLS, clears it.
  for (const bool offersTls : {false, true}) {
    hostTransfer.offersTls = offersTls;
    // Emptied each round, so the wait sees only the address of this round's run.
    urls.opened.clear();
    QTest::mouseClick(&tab.goButton(), Qt::LeftButton);
    (void)QTest::qWaitFor([&] { return !urls.opened.empty() && tab.goButton().isEnabled(); }, 30000);
    ASSERT_EQ(urls.opened.size(), 1u) << offersTls;
    EXPECT_EQ(tab.status().text(), "Not Connected");
    EXPECT_EQ(tab.plainFtpNotice().isVisible(), !offersTls) << offersTls;
  }
  EXPECT_EQ(tab.plainFtpNotice().text().toStdString(), plainFtpNotice());
}

// The Generate page's run, then the FTP page's Upload picture against the
// loopback FTP server, on the dogs example from the test MariaDB server.
TEST_F(FtpPageView, TheDogsExampleUploadedFromThePageLandsComplete) {
  const auto db = schema::test::serviceEnv();
  const auto ftp = testing::ftpServerEnv();
  // Missing servers skip the test unless the services are required, in which case it fails.
  if (!db || !ftp) {
    if (schema::test::servicesRequired()) FAIL() << "no MariaDB or FTP test server";
    GTEST_SKIP() << "no MariaDB or FTP test server";
  }
  const std::string database = "kelo_ftp_page_" + std::to_string(::getpid());
  ASSERT_EQ(schema::test::mysqlQuery(*db, "", "DROP DATABASE IF EXISTS `" + database + "`; CREATE DATABASE `" +
                                                  database + "` CHARACTER SET utf8mb4"),
            "");
  ASSERT_EQ(schema::test::mysqlQuery(*db, database, bytes(fs::path(KELO_SOURCE_MEDIA_DIR) / "examples/dogs/dogs.sql")),
            "");
  // The process id in the remote folder keeps concurrent runs from sharing files, e.g.
  // page-dogs-4242.
  const std::string subFolder = "page-dogs-" + std::to_string(::getpid());

  WizardOptions o = options();
  o.ftpTransfer = nullptr;  // the real transfer
  Wizard w(std::move(o));
  ExampleSettings example;
  example.server = {db->at("KELO_TEST_MYSQL_HOST") + ":" + db->at("KELO_TEST_MYSQL_PORT"), database,
                    db->at("KELO_TEST_MYSQL_USER"), db->at("KELO_TEST_MYSQL_PASSWORD")};
  fs::create_directories(home / "project");
  const fs::path project = writeExample(ExampleFile::DogsMySql, (home / "project").string(), example);
  testing::ScriptedDialogs quiet;
  loadProject(w.model(), project.string(), quiet, ErrorLog(home / "Error.log"));
  ASSERT_TRUE(w.model().shared.loadOk);
  schema::SchemaReaderContext context{w.model(), quiet, schema::realBackendOpener(), {}};
  ASSERT_TRUE(schema::loadTableList(context).listed);
  ASSERT_EQ(schema::rereadChosenTable(context), 0);
  w.model().frmGenerate.generateDir.setPath(out.path().string());
  // The generation run writes into the same folder the page uploads from, with the installed data
  // and writers, and must complete.
  GenerationServices services;
  services.outputDir = out.path();
  services.dataDir = installedDataDir();
  ASSERT_EQ(startGeneration(w.model(), quiet, installedWriters(), services).outcome, RunOutcome::Completed);
  // The run fills the upload list; the dogs example gives more than ten files.
  const Names uploadList = w.model().frmFTP.ftpUploadList.items();
  ASSERT_GT(uploadList.size(), 10u);

  showFtpPage(w);
  FtpView& view = w.ftpView();
  // Each box is emptied first; the server folder stays empty.
  for (auto [edit, text] : {std::pair{&view.serverBox(), ftp->address()}, {&view.serverFolderBox(), std::string()},
                            {&view.subFolderBox(), subFolder}, {&view.userBox(), ftp->user},
                            {&view.passwordBox(), ftp->password}}) {
    edit->clear();
    QTest::keyClicks(edit, QString::fromStdString(text));
  }
  BoxAnswerer boxes;
  QTest::mouseClick(&view.uploadButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  (void)QTest::qWaitFor([&] { return view.badge().isVisible(); }, 120000);
  EXPECT_TRUE(view.badge().isVisible()) << boxes.texts();

  const fs::path remote = fs::path(ftp->root) / subFolder;
  // Every file in the upload list must be on the server byte for byte.
  for (const auto& name : uploadList) EXPECT_TRUE(bytes(remote / name) == bytes(out / name)) << name;
  // The htmlarea files are checked only when the project chose any: the first name in htmlarea,
  // names 1 to 32 in htmlarea/images, the rest in htmlarea/popups.
  if (!w.model().frmFormatting.chosenHTMLareaList.empty()) {
    const auto& names = htmlAreaFileNames();
    EXPECT_EQ(bytes(remote / "htmlarea" / std::string(names[0])), bytes(out / "htmlarea" / std::string(names[0])));
    for (std::size_t i = 1; i <= 32; ++i)
      EXPECT_TRUE(bytes(remote / "htmlarea/images" / std::string(names[i])) ==
                  bytes(out / "htmlarea/images" / std::string(names[i])))
          << names[i];
    for (std::size_t i = 33; i < names.size(); ++i)
      EXPECT_EQ(bytes(remote / "htmlarea/popups" / std::string(names[i])),
                bytes(out / "htmlarea/popups" / std::string(names[i])))
          << names[i];
  }
  // The session is logged off, then the remote folder and the test database removed.
  w.ftpLogic().session().logOff();
  fs::remove_all(remote);
  schema::test::mysqlQuery(*db, "", "DROP DATABASE IF EXISTS `" + database + "`");
}

}  // namespace
}  // namespace kelo

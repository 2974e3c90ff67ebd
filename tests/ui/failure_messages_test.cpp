// What the window says when something fails, as a user meets it, against the
// real services: a database connection refused (a wrong password, nothing
// listening on the port, letters for a port) keeps the page's sentence and
// adds the server's reason; an FTP log-on names what failed with the
// server's words in one box while the status line says it; GENERATE into a
// folder that cannot be written names the file and the system's reason;
// Stop on the FTP page ends an upload at once and the window stays.
//
// With KELO_FAILURE_SHOTS=FOLDER each box is also saved there as a picture
// of the window and the box (run under scripts/with-window-manager).
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QListWidget>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "model/projectfile/error_log.h"
#include "model/projectfile/project_reader.h"
#include "publish/curl_transfer.h"
#include "publish/ftp_command.h"
#include "publish/internet_transfer.h"
#include "schema/schema_backend.h"
#include "schema/table_list.h"
#include "schema/test_services.h"
#include "schema/wizard_connection.h"
#include "startup/example_projects.h"
#include "support/ftp_server.h"
#include "support/scripted_dialogs.h"
#include "support/session_events.h"
#include "support/temp_dir.h"
#include "ui/balloon_box.h"
#include "ui/pages/database_view.h"
#include "ui/pages/ftp_view.h"
#include "ui/pages/generate_view.h"
#include "ui/pages/load_view.h"
#include "ui/wizard_app.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string, since
// nothing is read into the text.
std::string bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A picture of the window behind a box and the box, when asked for.
void picture(QWidget& box, const std::string& name) {
  // With the variable unset or empty no picture is taken, so a plain run never waits or grabs the
  // screen.
  const char* folder = std::getenv("KELO_FAILURE_SHOTS");
  if (!folder || !*folder) return;
  (void)QTest::qWaitForWindowExposed(&box);
  // Twenty rounds of events give the box and the window behind it time to paint before the screen
  // is read.
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  // The area starts as the box's frame and grows to take in every other visible top-level window
  // wider than 400 pixels, so the page behind the box is in the picture while narrow windows are
  // left out.
  QRect area = box.frameGeometry();
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top != &box && top->isVisible() && top->width() > 400) area = area.united(top->frameGeometry());
  // Window 0 grabs from the whole screen, so the rectangle is taken in screen coordinates, box and
  // page together.
  const QPixmap shot = box.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
  // The picture goes to FOLDER/<name>.png; for "database-wrong-password" that is
  // database-wrong-password.png.
  shot.save(QString::fromStdString((fs::path(folder) / (name + ".png")).string()));
}

// Each box that opens: its title and its words kept, a picture taken when
// it is the one named, then "Yes" (or `answer`) or "OK" pressed.
class Boxes {
 public:
  // Every 5 ms the timer looks for a modal box; a modal box runs its own event loop, and the timer
  // keeps firing inside it, so boxes opened in the middle of a click are still answered.
  Boxes() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(5);
  }
  // One box as it was read, before its button was pressed.
  struct Seen {
    std::string title, text;
  };
  // The boxes in the order they opened.
  std::vector<Seen> seen;
  // Used once: taking the picture empties it, so one name yields one picture.
  std::string pictureName;   // the picture of the next box
  // Empty means the next box of any title gets the picture.
  std::string pictureTitle;  // of the next box of this title, when set
  QString answer;           // a caption to press once instead of "Yes"/"OK"

  // One line per box, "[title] text", for the failure messages of the tests.
  std::string all() const {
    std::string out;
    for (const auto& box : seen) out += "[" + box.title + "] " + box.text + "\n";
    return out;
  }

 private:
  // Reads the active modal box once, notes it, takes its picture if one is due, and presses its
  // button.
  void poll() {
    QWidget* box = QApplication::activeModalWidget();
    // `last_` is the box already noted; while it stays open it is not noted again on the next
    // tick.
    if (!box || !box->isVisible() || box == last_) return;
    last_ = box;
    Seen s;
    // A BalloonBox has its own title and message labels; any other box gives its window title and
    // all its labels run together with nothing between them.
    if (auto* balloon = dynamic_cast<BalloonBox*>(box)) {
      s.title = balloon->titleLabel().text().toStdString();
      s.text = balloon->messageLabel().text().toStdString();
    } else {
      s.title = box->windowTitle().toStdString();
      for (QLabel* label : box->findChildren<QLabel*>()) s.text += label->text().toStdString();
    }
    seen.push_back(s);
    // The picture is taken before the button is pressed, while the box is still on the screen.
    if (!pictureName.empty() && (pictureTitle.empty() || pictureTitle == s.title))
      picture(*box, std::exchange(pictureName, std::string()));
    // A button whose caption is `answer` wins over any "Yes" or "OK" found before or after it;
    // with no such button, the first visible "Yes" or "OK" is taken.
    QPushButton* chosen = nullptr;
    for (QPushButton* b : box->findChildren<QPushButton*>()) {
      if (!b->isVisible()) continue;
      if (!answer.isEmpty() && b->text() == answer) chosen = b;
      if (!chosen && (b->text() == "Yes" || b->text() == "OK")) chosen = b;
    }
    // Once pressed, `answer` is emptied, so the next box gets "Yes" or "OK" again.
    if (chosen && chosen->text() == answer) answer.clear();
    // The click can close or delete the box; the guarded pointer becomes null if it is deleted.
    QPointer<QWidget> guard(box);
    if (chosen) QTest::mouseClick(chosen, Qt::LeftButton);
    // When the box is gone or hidden it is forgotten, so a later box, even the same widget shown
    // again, is noted; a box still showing stays remembered and is not noted twice.
    if (!guard || !guard->isVisible()) last_ = nullptr;
  }
  QTimer timer_;
  QPointer<QWidget> last_;
};

// A port of this machine that nothing listens on.
int closedPort() {
  // Binding to port 0 on the loopback address lets the system pick a free port; reading it back
  // and closing the socket leaves a port with nothing listening.
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(s);
  // The port comes back in network byte order and is turned into a plain number for the
  // "host:port" texts.
  return ntohs(address.sin_port);
}

class FailureMessages : public ::testing::Test {
 protected:
  // The same settings for every wizard in these tests, all files under the test's own temporary
  // home, with the real database opener and FTP log.
  WizardOptions options() {
    WizardOptions o;
    // Static, so the one job runner outlives every wizard built from these options; jobs run at
    // once, in the call that starts them.
    static InlineJobs atOnce;
    o.jobs = &atOnce;
    o.settingsFile = home / "asp_kelo.ini";
    o.helpFolder = KELO_HELP_DIR;
    o.errorLog = home / "Error.log";
    o.startFolder = home.path().string();
    o.dataDir = KELO_SOURCE_MEDIA_DIR;
    o.cacheDir = home / "cache";
    o.desktop = ScreenArea{0, 0, 1280, 1024};
    // The length of a pause is ignored: events are processed instead of sleeping, so the box timer
    // still runs.
    o.pause = [](double) { QApplication::processEvents(); };
    // Counted instead of leaving the program, so a test can check that the window stayed.
    o.quit = [this] { ++quits; };
    o.ftpLogFile = home / "state/ftp.log";
    o.hostTestFolder = fs::path(KELO_SOURCE_MEDIA_DIR) / "host_test";
    o.openDatabase = schema::realBackendOpener();
    return o;
  }
  // A failed check here ends only this helper; the calling test goes on.
  void showFtpPage(Wizard& w) {
    w.windows().show(PageId::FTP);
    QApplication::processEvents();
    ASSERT_TRUE(w.ftpView().isVisible());
  }
  // Each box is focused, emptied, then typed into key by key, as a user would do; an empty text
  // leaves the box empty.
  static void fill(const std::vector<std::pair<QLineEdit*, std::string>>& boxes) {
    for (const auto& [edit, text] : boxes) {
      edit->setFocus();
      edit->clear();
      QTest::keyClicks(edit, QString::fromStdString(text));
    }
  }

  TempDir home;
  int quits = 0;
};

// Each case builds its own wizard from the same settings, reaches the database page as a new
// project, types the connection and presses Next; the one box that opens must start with the
// page's sentence and hold the reason's words in order.
TEST_F(FailureMessages, ADatabaseConnectionFailureKeepsThePagesSentenceAndAddsTheServersReason) {
  const auto env = schema::test::serviceEnv();
  KELO_REQUIRE_MARIADB(env);
  const std::string host = env->at("KELO_TEST_MYSQL_HOST");
  const std::string port = env->at("KELO_TEST_MYSQL_PORT");
  const struct {
    const char* picture;
    std::string server, password;
    std::vector<std::string> reason;  // words of the reason, in order
  } cases[] = {
      {"database-wrong-password", host + ":" + port, "not the password", {"The reason given: ", "Access denied"}},
      {"database-nothing-listening", host + ":" + std::to_string(closedPort()), env->at("KELO_TEST_MYSQL_PASSWORD"),
       {"The reason given: ", "Can't connect to server on '" + host + "'"}},
      {"database-port-of-letters", host + ":abc", env->at("KELO_TEST_MYSQL_PASSWORD"),
       {"The server box names the port \"abc\", which is not a port number (1 to 65535).", "The reason given: "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    // Rewritten before each wizard so every case starts from the same settings file.
    testing::writeFile(home / "asp_kelo.ini", "[defaults]\nwelcome=1\n");
    Wizard w(options());
    w.start();
    // New project, option 3, then Next leads to the database page.
    QTest::mouseClick(&w.loadView().newProjectButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseClick(&w.loadView().option(3), Qt::LeftButton);
    QTest::mouseClick(w.loadView().rowButton(WizardPage::Row::Next), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(w.databaseView().isVisible());
    DatabaseView& d = w.databaseView();
    fill({{&d.server(), c.server},
          {&d.databaseName(), env->at("KELO_TEST_MYSQL_DATABASE")},
          {&d.userId(), env->at("KELO_TEST_MYSQL_USER")},
          {&d.password(), c.password}});
    // Made after the boxes are filled, so the only box noted is the one the connection opens.
    Boxes boxes;
    boxes.pictureName = c.picture;
    QTest::mouseClick(d.rowButton(WizardPage::Row::Next), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Up to 60 seconds for a refused password or a closed port on a real server.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.seen.empty(); }, 60000)) << "waited for the connection's box";
    // The page stays after the failure; the wizard does not move on.
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(boxes.seen.size(), 1u) << boxes.all();
    const auto& box = boxes.seen[0];
    EXPECT_EQ(box.title, "Database Connection Error");
    // `rfind(x, 0) == 0` holds only when the text begins with x.
    EXPECT_EQ(box.text.rfind(schema::kCheckConnectionText, 0), 0u) << box.text;
    // Each search starts where the last words were found, so the words must come in order: for the
    // wrong password, "The reason given: " before "Access denied".
    std::size_t at = 0;
    for (const auto& words : c.reason) {
      at = box.text.find(words, at);
      EXPECT_NE(at, std::string::npos) << words << " in " << box.text;
      // Once a word is missing, the later ones are not looked for from npos.
      if (at == std::string::npos) break;
    }
    // The password typed is never shown.
    EXPECT_EQ(box.text.find(c.password), std::string::npos) << box.text;
    // No driver's marks are left in the reason.
    EXPECT_EQ(box.text.find("[ma-"), std::string::npos) << box.text;
  }
}

// Each case types a server and a user, presses Log On on the FTP page with the real transfer, and
// waits for the session to end with one box; the box's title, its opening sentence, the reason and
// the status line are then checked.
TEST_F(FailureMessages, AnFtpLogOnFailureSaysWhatFailedAndWhyInOneBoxWithTheStatusLine) {
  const auto ftp = testing::ftpServerEnv();
  KELO_REQUIRE_FTP(ftp);
  const struct {
    const char* picture;
    std::string server, password;
    std::string title, sentence, reason, status;
  } cases[] = {
      {"ftp-wrong-password", ftp->address(), "not the password", "Login Failure", "Logon attempt failed.",
       "The reason given: 530 ", "Logon Failed"},
      {"ftp-nothing-listening", "127.0.0.1:" + std::to_string(closedPort()), ftp->password, "Connection Failure",
       "The server could not be reached, so no log-on was tried.",
       "The reason given: " + transferCodeText(kCodeCannotConnect), "Server Not Reached"},
      {"ftp-unknown-host", "kelo-no-such-host.invalid", ftp->password, "Connection Failure",
       "The server could not be reached, so no log-on was tried.",
       "The reason given: " + transferCodeText(kCodeHostNotFound), "Server Not Reached"},
  };
  // `kelo-no-such-host.invalid` uses the reserved .invalid name, which never resolves, so the case
  // gets a host-not-found code.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    WizardOptions o = options();
    o.ftpTransfer = nullptr;  // the real transfer
    Wizard w(std::move(o));
    showFtpPage(w);
    FtpView& view = w.ftpView();
    // An empty server folder with the sub folder "site".
    fill({{&view.serverBox(), c.server},
          {&view.serverFolderBox(), ""},
          {&view.subFolderBox(), "site"},
          {&view.userBox(), ftp->user},
          {&view.passwordBox(), c.password}});
    Boxes boxes;
    boxes.pictureName = c.picture;
    QTest::mouseClick(view.findChild<QPushButton*>("cmdLogOn"), Qt::LeftButton);
    // The status line says what failed while the box is up.
    std::string statusWithTheBox;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          // The status line is read the first time the wait sees a noted box, and kept; the same
          // text is then checked again after the session ends.
          if (!boxes.seen.empty() && statusWithTheBox.empty()) statusWithTheBox = view.status().text().toStdString();
          // The wait ends only when the session is no longer busy and a box has been seen.
          return !w.ftpLogic().session().busy() && !boxes.seen.empty();
        },
        60000))
        << "waited for the log-on to end with its box";
    ASSERT_EQ(boxes.seen.size(), 1u) << boxes.all();
    const auto& box = boxes.seen[0];
    EXPECT_EQ(box.title, c.title);
    EXPECT_EQ(box.text.rfind(c.sentence, 0), 0u) << box.text;
    EXPECT_NE(box.text.find(c.reason), std::string::npos) << box.text;
    EXPECT_EQ(box.text.find("120"), std::string::npos) << box.text;  // no transfer code
    EXPECT_EQ(box.text.find(c.password), std::string::npos) << box.text;
    EXPECT_EQ(statusWithTheBox, c.status);
    EXPECT_EQ(view.status().text().toStdString(), c.status);
    // After a failed log-on the session is not logged on.
    EXPECT_FALSE(w.ftpLogic().session().loggedOn());
  }
}

// A server of the test's own holds b.php part of the way; Stop is pressed while b.php is going,
// and the session must end in under 30 seconds with no box, a.php complete, c.php never sent.
TEST_F(FailureMessages, StopOnTheFtpPageEndsTheUploadAtOnceAndTheWindowStays) {
  const auto shared = testing::ftpServerEnv();
  // The shared server is required here so this test runs only where the FTP test server and its
  // scripts can run.
  KELO_REQUIRE_FTP(shared);
  // A server of the test's own that stops reading b.php part of the way.
  TempDir rundir;
  const fs::path scripts = fs::path(KELO_SOURCE_MEDIA_DIR).parent_path() / "scripts";
  // The run folder given to the scripts keeps this server's files and log apart from the shared
  // server.
  const std::string prefix = "KELO_TEST_RUNDIR='" + rundir.path().string() + "' " + scripts.string();
  // The start script must return 0, or the test ends at once.
  ASSERT_EQ(std::system(("KELO_FTP_STALL_IN=b.php:1 " + prefix + "/ftp-start >/dev/null").c_str()), 0);
  // The destructor runs the stop script when the test ends, also when a failed check ends it
  // early.
  struct Stop {
    std::string command;
    ~Stop() { (void)std::system(command.c_str()); }
  } stop{prefix + "/ftp-stop >/dev/null"};
  // The details of this test's own server, read from its run folder.
  const auto ftp = testing::ftpServerEnv(rundir.path().string());
  ASSERT_TRUE(ftp);

  TempDir out;
  const std::vector<std::string> names = {"a.php", "b.php", "c.php"};
  // Each file is 300000 copies of its first letter, so a.php is all 'a', and a file's content
  // shows whether it arrived whole.
  for (const auto& name : names) testing::writeFile(out / name, std::string(300000, name[0]));
  WizardOptions o = options();
  o.ftpTransfer = nullptr;
  Wizard w(std::move(o));
  ProjectModel& m = w.model();
  // The upload list and the output folder are set on the model directly, without the Generate
  // page.
  m.frmFTP.ftpUploadList.setItems(names);
  m.frmGenerate.generateDrive.setDrive("/");
  m.frmGenerate.generateDir.setPath(out.path().string());
  showFtpPage(w);
  FtpView& view = w.ftpView();
  fill({{&view.serverBox(), ftp->address()},
        {&view.serverFolderBox(), ""},
        {&view.subFolderBox(), "site"},
        {&view.userBox(), ftp->user},
        {&view.passwordBox(), ftp->password}});
  w.ftpLogic().setTimeout("90");
  // No Stop button before anything is sent.
  EXPECT_FALSE(view.stopButton().isVisible());

  // No picture asked for; every box is only noted, and none may open.
  Boxes boxes;
  QTest::mouseClick(view.findChild<QPushButton*>("cmdLogOn"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return view.status().text() == "Changed to sub folder" && !w.ftpLogic().session().busy(); }, 60000))
      << "waited for the log-on; boxes: " << boxes.all();
  // Send, the files chosen in the local list: Stop ends it as it ends an
  // upload.
  view.localFiles().selectAll();
  QTest::mouseClick(view.findChild<QToolButton*>("imgSendFile"), Qt::LeftButton);
  // The command text b.php's upload runs as, built by the same function, to compare with the
  // running command.
  const std::string putB = putCommand((out / "b.php").string(), "b.php").text();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const FtpCommand* running = w.ftpLogic().session().runningCommand();
        // The server's log is read again on each poll; "stalled in" shows the server is holding
        // b.php.
        return running && running->text() == putB && bytes(ftp->log).find("stalled in") != std::string::npos;
      },
      60000))
      << "waited for the server to hold b.php; boxes: " << boxes.all();
  // Stop shows while the upload runs.
  ASSERT_TRUE(view.stopButton().isVisible());
  const auto pressed = std::chrono::steady_clock::now();
  QTest::mouseClick(&view.stopButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  // The "Stopping" picture is taken only if the status still says so right after the click.
  if (view.status().text() == "Stopping") picture(view, "ftp-upload-stopping");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !w.ftpLogic().session().busy(); }, 60000)) << "waited for the stop";
  // The stop must end the session well inside the 90 given as the timeout.
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - pressed).count(), 30.0);
  // The page's status and buttons are updated by events after the session goes idle.
  QApplication::processEvents();
  EXPECT_EQ(view.status().text(), "Stopped");
  EXPECT_FALSE(view.stopButton().isVisible());
  EXPECT_FALSE(view.badge().isVisible());
  picture(view, "ftp-upload-stopped");
  // The window stays on its page, and no box asks or tells anything.
  EXPECT_EQ(quits, 0);
  EXPECT_TRUE(view.isVisible());
  EXPECT_TRUE(boxes.seen.empty()) << boxes.all();
  const fs::path remote = fs::path(ftp->root) / "site";
  EXPECT_EQ(bytes(remote / "a.php"), std::string(300000, 'a'));
  // b.php may not be on the server after the stop; if it is, it must hold all its bytes.
  if (fs::exists(remote / "b.php")) {
    EXPECT_EQ(bytes(remote / "b.php"), std::string(300000, 'b'));
  }
  EXPECT_FALSE(fs::exists(remote / "c.php"));
  // The session is logged off and its transfer settled before the wizard and the server go away.
  w.ftpLogic().session().logOff();
  testing::settle(w.ftpLogic().session().transfer());
}

// An output folder the system will not let the run write into: made
// unchangeable (chattr +i, which binds root too) or read-only.
bool makeUnwritable(const fs::path& folder) {
  // When chattr fails (not allowed or not supported), the folder falls back to owner read and list
  // only, with no write.
  if (std::system(("chattr +i '" + folder.string() + "' 2>/dev/null").c_str()) != 0)
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  // The probe tries to create a file: the result is true only when that fails, since root can
  // still write into a read-only folder.
  std::ofstream probe(folder / "probe");
  return !probe;
}

TEST_F(FailureMessages, GenerateIntoAFolderThatCannotBeWrittenNamesTheFileAndTheReason) {
  const auto db = schema::test::serviceEnv();
  KELO_REQUIRE_MARIADB(db);
  // The process id in the name keeps concurrent runs apart; for process 4242 the name is
  // kelo_failures_4242.
  const std::string database = "kelo_failures_" + std::to_string(::getpid());
  // The query helper gives an empty string when the query succeeds.
  ASSERT_EQ(schema::test::mysqlQuery(*db, "", "DROP DATABASE IF EXISTS `" + database + "`; CREATE DATABASE `" +
                                                  database + "` CHARACTER SET utf8mb4"),
            "");
  ASSERT_EQ(schema::test::mysqlQuery(*db, database, bytes(fs::path(KELO_SOURCE_MEDIA_DIR) / "examples/dogs/dogs.sql")),
            "");
  TempDir out;
  const fs::path site = out / "site";
  fs::create_directories(site);
  // The destructor clears the unchangeable mark and gives the owner all rights back, ignoring
  // errors; declared after `out`, it runs first, so the temporary folder can then be removed.
  struct Release {
    fs::path folder;
    ~Release() {
      (void)std::system(("chattr -i '" + folder.string() + "' 2>/dev/null").c_str());
      std::error_code ignored;
      fs::permissions(folder, fs::perms::owner_all, ignored);
    }
  } release{site};
  // A system where the probe can still write skips this test instead of failing it.
  if (!makeUnwritable(site)) GTEST_SKIP() << "this system lets the test write into any folder";

  Wizard w(options());
  ExampleSettings example;
  example.server = {db->at("KELO_TEST_MYSQL_HOST") + ":" + db->at("KELO_TEST_MYSQL_PORT"), database,
                    db->at("KELO_TEST_MYSQL_USER"), db->at("KELO_TEST_MYSQL_PASSWORD")};
  fs::create_directories(home / "project");
  // The dogs MySQL example project is written with this test's own database server, name, user and
  // password.
  const fs::path project = writeExample(ExampleFile::DogsMySql, (home / "project").string(), example);
  testing::ScriptedDialogs quiet;
  loadProject(w.model(), project.string(), quiet, ErrorLog(home / "Error.log"));
  ASSERT_TRUE(w.model().shared.loadOk);
  schema::SchemaReaderContext context{w.model(), quiet, schema::realBackendOpener(), {}};
  ASSERT_TRUE(schema::loadTableList(context).listed);
  // Reading the chosen table must give 0.
  ASSERT_EQ(schema::rereadChosenTable(context), 0);
  w.model().frmGenerate.generateDrive.setDrive("/");
  w.model().frmGenerate.generateDir.setPath(site.string());
  w.windows().show(PageId::Generate);
  QApplication::processEvents();
  GenerateView& v = w.generateView();
  ASSERT_TRUE(v.isVisible());

  Boxes boxes;
  // Only the box titled "Generating Error" gets the picture; any other box before it is answered
  // without one.
  boxes.pictureName = "generate-unwritable-folder";
  boxes.pictureTitle = "Generating Error";
  QTest::mouseClick(&v.generateButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  // Up to 120 seconds, since the run connects and writes before it meets the folder.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        for (const auto& box : boxes.seen)
          if (box.title == "Generating Error") return true;
        return false;
      },
      120000))
      << "waited for the run's error; boxes: " << boxes.all();
  std::string text;
  // If more than one such box opened, the text of the last one is checked.
  for (const auto& box : boxes.seen)
    if (box.title == "Generating Error") text = box.text;
  // The page's sentence, then the file and the system's reason.
  EXPECT_EQ(text.rfind("There was an error generating files.", 0), 0u) << text;
  // The file named is one inside the unwritable folder: "Cannot create <site>/" followed by its
  // name.
  EXPECT_NE(text.find("Cannot create " + site.string() + "/"), std::string::npos) << text;
  // Either system reason is taken: "Operation not permitted" for the unchangeable folder,
  // "Permission denied" for the read-only one.
  const bool reason = text.find("Operation not permitted") != std::string::npos ||
                      text.find("Permission denied") != std::string::npos;
  EXPECT_TRUE(reason) << text;
  // The database is dropped without checking the result.
  schema::test::mysqlQuery(*db, "", "DROP DATABASE IF EXISTS `" + database + "`");
}

}  // namespace
}  // namespace kelo

// The FTP page's Upload on a real X server with a window manager (openbox,
// see scripts/with-window-manager), pressed with the pointer as a user's
// hand presses it (the X server's XTEST extension), in a wizard session that
// never pressed GENERATE: the project's output folder was generated earlier
// by `kelogen --generate`. What arrives on the loopback FTP server is the
// same, file for file and byte for byte, as what `kelogen --publish` of the
// same project sends into a fresh folder. A project whose output folder is
// empty is refused, naming the folder, with nothing sent.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <map>
#include <memory>
#include <regex>

#include "publish_example.h"
#include "ui/desktop_focus.h"
#include "ui/message_balloon.h"
#include "ui/pages/ftp_view.h"
#include "ui/wizard_app.h"
#include "ui/xvfb/x_input.h"
#include "wizard/window_stands_still.h"

namespace kelo::e2e {
namespace {

using testing::placeOnServer;
using testing::standsStill;

using namespace publishing;

QPoint centreOf(const QWidget& widget) { return widget.mapToGlobal(widget.rect().center()); }

// Answers each box as it opens with the pointer, on its Yes button (OK when
// it has none), and notes its text. It works from a timer: a box opens in
// its own event loop inside whatever press opened it.
class BoxAnswerer {
 public:
  explicit BoxAnswerer(testing::XInput& hand) : hand_(hand) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(40);
  }
  std::vector<std::string> seen;

 private:
  void poll() {
    auto* box = dynamic_cast<MessageBalloon*>(QApplication::activeModalWidget());
    if (busy_ || !box || !box->isVisible()) return;
    // A click the box did not take (it was still opening) is given again.
    if (box == last_ && since_.elapsed() < 600) return;
    if (box != last_) seen.push_back(box->messageLabel().text().toStdString());
    QPushButton* target = nullptr;
    for (const char* caption : {"Yes", "OK"})
      for (int i = 0; i < 3 && !target; ++i)
        if (box->button(i).isVisible() && box->button(i).text() == caption) target = &box->button(i);
    if (!target) return;
    last_ = box;
    busy_ = true;
    if (!standsStill(*box)) ADD_FAILURE() << "a box never stood still";
    since_.start();
    hand_.clickAt(centreOf(*target));
    busy_ = false;
  }

  testing::XInput& hand_;
  QTimer timer_;
  QPointer<QWidget> last_;
  QElapsedTimer since_;
  bool busy_ = false;
};

// Each file under `folder` (relative path) with its bytes.
std::map<std::string, std::string> filesUnder(const fs::path& folder) {
  std::map<std::string, std::string> out;
  if (!fs::is_directory(folder)) return out;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) out[entry.path().lexically_relative(folder).string()] = bytes(entry.path());
  return out;
}

std::vector<std::string> namesOf(const std::map<std::string, std::string>& files) {
  std::vector<std::string> names;
  for (const auto& [name, content] : files) names.push_back(name);
  return names;
}

class UploadOnDesktop : public PublishProject {
 protected:
  void SetUp() override {
    KELO_REQUIRE_E2E();
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run on Xvfb)";
    if (run("command -v xdotool").second.empty()) {
      if (schema::test::servicesRequired()) FAIL() << "xdotool is missing (scripts/install-deps installs it)";
      GTEST_SKIP() << "xdotool is missing";
    }
    ftp = testing::ftpServerEnv();
    KELO_REQUIRE_FTP(ftp);
    makeProject();
    const std::string pid = std::to_string(::getpid());
    publishedFolder = "published" + pid;
    uploadedFolder = "uploaded" + pid;
  }
  void TearDown() override {
    wizard.reset();
    PublishProject::TearDown();
    if (!ftp) return;
    for (const std::string& sub : {publishedFolder, uploadedFolder})
      if (!sub.empty()) fs::remove_all(fs::path(ftp->root) / sub);
  }

  // The project's Generate Path, saved in its file.
  void outputInto(const fs::path& folder) {
    ProjectModel model;
    testing::ScriptedDialogs quiet;
    loadProject(model, project, quiet, ErrorLog(dir / "Error.log"));
    ASSERT_TRUE(model.shared.loadOk);
    model.frmGenerate.generateDir.setPath(folder.string());
    model.frmSave.saveDir.setPath(fs::path(project).parent_path().string());
    ASSERT_TRUE(saveProject(model, quiet));
  }

  // The wizard as kelogen-full runs it, with the user's files in this
  // test's folder; the project loaded and walked with Next to the FTP page.
  FtpView& openAtFtpPage() {
    WizardOptions o;
    o.jobs = &jobs;
    o.settingsFile = dir / "config" / "asp_kelo.ini";
    o.helpFolder = std::string(KELO_SOURCE_MEDIA) + "/help";
    o.dataDir = KELO_SOURCE_MEDIA;
    o.errorLog = dir / "Error.log";
    o.cacheDir = dir / "cache";
    o.ftpLogFile = dir / "data" / "kelo" / "ftp.log";
    o.startFolder = fs::path(project).parent_path().string();
    o.pause = [](double) { QApplication::processEvents(); };
    o.quit = [] {};
    schema::BackendOptions backend;
    backend.mysqlDriver = db.at("KELO_TEST_MYSQL_ODBC_DRIVER");
    o.openDatabase = schema::realBackendOpener(backend);
    wizard = std::make_unique<Wizard>(std::move(o));
    Wizard& w = *wizard;
    w.start();
    ProjectModel& m = w.model();
    PageWindows& windows = w.windows();
    QApplication::processEvents();
    auto next = [&] {
      QTest::mouseClick(w.page(*windows.shownPage()).rowButton(WizardPage::Row::Next), Qt::LeftButton,
                        Qt::NoModifier, QPoint(5, 5));
      QApplication::processEvents();
    };
    // Reminders on the way (some open inside a press, as Generate's "You did
    // not generate any pages") are closed as they come.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
      if (auto* box = dynamic_cast<MessageBalloon*>(QApplication::activeModalWidget())) box->close();
    });
    closer.start(100);
    if (windows.shownPage() == PageId::Start) next();
    m.frmLoad.LoadDir.setPath(fs::path(project).parent_path().string());
    m.frmLoad.loadFile.setFileName(fs::path(project).filename().string());
    w.loadLogic().pickFile();
    EXPECT_EQ(m.frmTables.tableName.text(), "dogs");
    for (int guard = 0; windows.shownPage() && windows.shownPage() != PageId::FTP && guard < 20; ++guard) {
      next();
    }
    EXPECT_EQ(windows.shownPage(), PageId::FTP);
    FtpView& page = w.ftpView();
    EXPECT_TRUE(testing::activate(page));
    return page;
  }

  // The page's Sub Folder and Password boxes filled in as a user types.
  static void typeInto(QLineEdit& box, const std::string& text) {
    ASSERT_TRUE(testing::focusOn(box));
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClicks(&box, QString::fromStdString(text));
  }

  void savePicture(QWidget& page, const char* name) {
    if (const char* folder = std::getenv("KELO_DESKTOP_PICTURES"))
      QGuiApplication::primaryScreen()->grabWindow(page.winId()).save(
          QString::fromStdString((fs::path(folder) / name).string()));
  }

  std::optional<testing::FtpServerEnv> ftp;
  std::string publishedFolder, uploadedFolder;
  InlineJobs jobs;
  std::unique_ptr<Wizard> wizard;
};

TEST_F(UploadOnDesktop, UploadWithoutGenerateSendsWhatPublishSends) {
  // The site generated earlier, by the command line, into the project's own
  // output folder.
  const fs::path site = fs::path(project).parent_path() / "site";
  fs::create_directories(site);
  outputInto(site);
  ASSERT_FALSE(HasFailure());
  const auto [generated, written] =
      run(kelogen() + " --generate " + shellQuoted(project) + " 2>" + shellQuoted((dir / "generate.err").string()));
  ASSERT_EQ(generated, 0) << bytes(dir / "generate.err");
  ASSERT_GT(lines(written).size(), 10u);
  const auto siteBefore = filesUnder(site);

  // kelogen --publish of the same project into a fresh folder.
  pointAt(ftp->address(), ftp->user, ftp->password, "", publishedFolder);
  ASSERT_FALSE(HasFailure());
  const auto [published, sentLines] =
      run(kelogen() + " --publish " + shellQuoted(project) + " --password-file " +
          shellQuoted((dir / "ftp-password").string()) + " 2>" + shellQuoted((dir / "publish.err").string()));
  ASSERT_EQ(published, 0) << bytes(dir / "publish.err");
  const auto byCommand = filesUnder(fs::path(ftp->root) / publishedFolder);
  ASSERT_GT(byCommand.size(), 10u);

  // The wizard: the project opened, the FTP page's boxes filled in, Upload
  // pressed with the pointer and every box answered Yes.
  FtpView& page = openAtFtpPage();
  ASSERT_FALSE(HasFailure());
  Wizard& w = *wizard;
  EXPECT_EQ(w.model().frmGenerate.generateDir.path(), site.string());
  typeInto(page.subFolderBox(), uploadedFolder);
  typeInto(page.passwordBox(), ftp->password);
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(w.model().frmFTP.ftpSubFolder.text(), uploadedFolder);
  testing::XInput hand;
  ASSERT_TRUE(hand.ok());
  BoxAnswerer boxes(hand);
  const FtpSession& session = w.ftpLogic().session();
  hand.clickAt(centreOf(page.uploadButton()));
  // The run has ended once its badge shows, or once it stopped after a box
  // that is not one of its own: the jobs' questions and the pictures job's
  // instructions (the pictures are the user's to pick and send).
  auto isQuestion = [](const std::string& text) {
    return text.starts_with("Would you like to upload") || text.starts_with("Kelo will change to the image directory");
  };
  auto ended = [&] {
    if (session.busy() || QApplication::activeModalWidget()) return false;
    if (session.display().badge) return true;
    for (const std::string& text : boxes.seen)
      if (!isQuestion(text)) return true;
    return false;
  };
  ASSERT_TRUE(QTest::qWaitFor(ended, 180000)) << "the upload did not end: " << session.display().status << " "
                                              << ::testing::PrintToString(boxes.seen);
  EXPECT_TRUE(session.display().badge) << session.display().status << " " << ::testing::PrintToString(boxes.seen);
  for (const std::string& text : boxes.seen) EXPECT_TRUE(isQuestion(text)) << text;
  EXPECT_FALSE(w.generating());
  EXPECT_TRUE(w.lastRun().written.empty()) << "the session ran GENERATE";

  // The same files, with the same bytes, as the command sent.
  const auto byWizard = filesUnder(fs::path(ftp->root) / uploadedFolder);
  EXPECT_EQ(namesOf(byWizard), namesOf(byCommand));
  for (const auto& [name, content] : byCommand) {
    const auto got = byWizard.find(name);
    if (got != byWizard.end()) {
      EXPECT_TRUE(got->second == content) << name << " differs";
    }
  }
  EXPECT_TRUE(byWizard.count("dogs_search_form.php"));
  EXPECT_TRUE(byWizard.count("kelo_compat.php"));
  // The loopback server's plain port offers no TLS: the page says so.
  EXPECT_TRUE(page.plainFtpNotice().isVisible());
  EXPECT_EQ(page.plainFtpNotice().text().toStdString(), plainFtpNotice());
  // The Upload sent the folder as it was: nothing was written again.
  EXPECT_TRUE(filesUnder(site) == siteBefore);

  QTest::qWait(0);
  savePicture(page, "ftp-page-after-upload.png");
}

TEST_F(UploadOnDesktop, UploadFromAnEmptyOutputFolderIsRefusedNamingItAndSendsNothing) {
  const fs::path empty = dir / "not-generated";
  fs::create_directories(empty);
  outputInto(empty);
  pointAt(ftp->address(), ftp->user, ftp->password, "", uploadedFolder);
  ASSERT_FALSE(HasFailure());
  const std::string logBefore = bytes(ftp->log);

  FtpView& page = openAtFtpPage();
  ASSERT_FALSE(HasFailure());
  Wizard& w = *wizard;
  EXPECT_EQ(w.model().frmGenerate.generateDir.path(), empty.string());
  typeInto(page.passwordBox(), ftp->password);
  ASSERT_FALSE(HasFailure());
  testing::XInput hand;
  ASSERT_TRUE(hand.ok());
  BoxAnswerer boxes(hand);
  hand.clickAt(centreOf(page.uploadButton()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.seen.empty() && !QApplication::activeModalWidget(); }, 60000))
      << "no box came";
  EXPECT_EQ(boxes.seen, (std::vector<std::string>{"The folder " + empty.string() +
                                                  " holds none of this project's pages: generate the site first."}));
  const FtpSession& session = w.ftpLogic().session();
  EXPECT_FALSE(session.busy());
  EXPECT_FALSE(session.loggedOn());
  EXPECT_FALSE(session.display().badge);
  EXPECT_FALSE(fs::exists(fs::path(ftp->root) / uploadedFolder));
  // The server heard nothing of this folder: no log-on was made for it.
  const std::string heard = bytes(ftp->log).substr(std::min(logBefore.size(), bytes(ftp->log).size()));
  EXPECT_EQ(heard.find(uploadedFolder), std::string::npos) << heard;
  savePicture(page, "ftp-page-after-refusal.png");
}

}  // namespace
}  // namespace kelo::e2e

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

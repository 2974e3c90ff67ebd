// The Generate page on a real X server, with a window manager (openbox, see
// scripts/with-window-manager) and without one, driven with the pointer as
// a user's hand drives it (the X server's XTEST extension): GENERATE pressed
// into a folder that already holds the site, each File Exists box answered
// Yes on its own button, GENERATE pressed again while a run still writes,
// and Close's "Stop writing?" answered Yes. The window stays where it was
// through all of it, as the X server itself says (xdotool). FILE OPTIONS
// opened after a run shows its own panel and nothing of the results.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>

#include "e2e_support.h"
#include "model/project_model.h"
#include "support/temp_dir.h"
#include "ui/desktop_focus.h"
#include "ui/message_balloon.h"
#include "ui/pages/generate_view.h"
#include "ui/pages/load_view.h"
#include "ui/thread_jobs.h"
#include "ui/wizard_app.h"
#include "ui/xvfb/x_input.h"

namespace kelo::e2e {
namespace {

namespace fs = std::filesystem;

std::string run(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  pclose(pipe);
  return out;
}

// Where the X server has the window and how big, as xdotool measures it;
// empty when it cannot say.
std::string placeOnServer(const QWidget& window) {
  const std::string said = run("xdotool getwindowgeometry " + std::to_string(window.winId()) + " 2>&1");
  std::smatch position, size;
  if (!std::regex_search(said, position, std::regex(R"(Position: (-?\d+),(-?\d+))")) ||
      !std::regex_search(said, size, std::regex(R"(Geometry: (\d+)x(\d+))")))
    return {};
  return position[1].str() + "," + position[2].str() + " " + size[1].str() + "x" + size[2].str();
}

QPoint centreOf(const QWidget& widget) { return widget.mapToGlobal(widget.rect().center()); }

// Jobs at once while the project is loaded and walked, on a thread of their
// own (as the program runs them) once `to` says so.
class SwitchedJobs : public BackgroundJobs {
 public:
  void run(std::function<void()> work, Done done) override { to->run(std::move(work), std::move(done)); }
  void runTalking(std::function<void(JobChannel&)> work, Done done) override {
    to->runTalking(std::move(work), std::move(done));
  }
  bool busy() const override { return to->busy(); }
  void abandon(std::function<void()> ended) override { to->abandon(std::move(ended)); }

  InlineJobs atOnce;
  BackgroundJobs* to = &atOnce;
};

class GenerateOnDesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    KELO_REQUIRE_E2E();
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run on Xvfb)";
    if (run("command -v xdotool").empty()) {
      if (schema::test::servicesRequired()) FAIL() << "xdotool is missing (scripts/install-deps installs it)";
      GTEST_SKIP() << "xdotool is missing";
    }
    env_ = *schema::test::serviceEnv();
    database_ = "kelo_desk_" + std::to_string(getpid());
    schema::test::mysqlQuery(env_, "", "DROP DATABASE IF EXISTS `" + database_ + "`; CREATE DATABASE `" + database_ +
                                           "` CHARACTER SET utf8mb4");
  }
  void TearDown() override {
    if (!database_.empty()) schema::test::mysqlQuery(env_, "", "DROP DATABASE IF EXISTS `" + database_ + "`");
  }

  // The dogs example on the test server, its project in project/.
  fs::path writeDogsProject() {
    const fs::path media = fs::path(KELO_SOURCE_MEDIA) / "examples" / "dogs";
    std::ifstream sql(media / "dogs.sql", std::ios::binary);
    const std::string script((std::istreambuf_iterator<char>(sql)), std::istreambuf_iterator<char>());
    EXPECT_EQ(schema::test::mysqlQuery(env_, database_, script), "");
    const fs::path folder = home.path() / "project";
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(media))
      if (entry.is_regular_file() && entry.path().extension() != ".sql")
        fs::copy_file(entry.path(), folder / entry.path().filename());
    const fs::path password = home.path() / "password";
    std::ofstream(password) << env_.at("KELO_TEST_MYSQL_PASSWORD");
    using schema::test::shellQuoted;
    const std::string said =
        run(shellQuoted(KELO_KELOGEN) + " --write-example mysql-dogs " + shellQuoted(folder.string()) + " --host " +
            shellQuoted(env_.at("KELO_TEST_MYSQL_HOST")) + " --port " + shellQuoted(env_.at("KELO_TEST_MYSQL_PORT")) +
            " --database " + shellQuoted(database_) + " --user " + shellQuoted(env_.at("KELO_TEST_MYSQL_USER")) +
            " --password-file " + shellQuoted(password.string()) + " 2>&1");
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".sss") return entry.path();
    ADD_FAILURE() << said;
    return {};
  }

  WizardOptions options(BackgroundJobs& jobs, const fs::path& project) {
    WizardOptions o;
    o.jobs = &jobs;
    o.settingsFile = home.path() / "config" / "asp_kelo.ini";
    o.helpFolder = std::string(KELO_SOURCE_MEDIA) + "/help";
    o.dataDir = KELO_SOURCE_MEDIA;
    o.errorLog = home.path() / "Error.log";
    o.cacheDir = home.path() / "cache";
    o.startFolder = project.parent_path().string();
    o.pause = [](double) { QApplication::processEvents(); };
    o.quit = [] {};
    schema::BackendOptions backend;
    backend.mysqlDriver = env_.at("KELO_TEST_MYSQL_ODBC_DRIVER");
    o.openDatabase = schema::realBackendOpener(backend);
    return o;
  }

  ServiceEnv env_;
  std::string database_;
  testing::TempDir home;
};

// Answers each box as it opens with the pointer, on its Yes button (OK
// when it has none), and notes its text. It works from a timer: a box opens
// in its own event loop inside whatever press opened it.
class BoxAnswerer {
 public:
  explicit BoxAnswerer(testing::XInput& hand) : hand_(hand) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(40);
  }
  std::vector<std::string> seen;
  int answered = 0;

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
    since_.start();
    busy_ = true;
    ++answered;
    hand_.clickAt(centreOf(*target));
    busy_ = false;
  }

  testing::XInput& hand_;
  QTimer timer_;
  QPointer<QWidget> last_;
  QElapsedTimer since_;
  bool busy_ = false;
};

TEST_F(GenerateOnDesktop, TheWindowKeepsItsPlaceThroughTheRunsAndTheirBoxesAndFileOptionsShowsOnlyItsOwnText) {
  const fs::path project = writeDogsProject();
  ASSERT_FALSE(project.empty());
  SwitchedJobs jobs;
  ThreadJobs worker;
  Wizard w(options(jobs, project));
  w.start();
  ProjectModel& m = w.model();
  PageWindows& windows = w.windows();
  QApplication::processEvents();
  auto next = [&] {
    QTest::mouseClick(w.page(*windows.shownPage()).rowButton(WizardPage::Row::Next), Qt::LeftButton, Qt::NoModifier,
                      QPoint(5, 5));
    QApplication::processEvents();
  };
  if (windows.shownPage() == PageId::Start) next();
  ASSERT_EQ(windows.shownPage(), PageId::Load);
  m.frmLoad.LoadDir.setPath(project.parent_path().string());
  m.frmLoad.loadFile.setFileName(project.filename().string());
  w.loadLogic().pickFile();
  ASSERT_EQ(m.frmTables.tableName.text(), "dogs");
  for (int guard = 0; windows.shownPage() && windows.shownPage() != PageId::Generate && guard < 20; ++guard) {
    // Reminders on the way are closed as they come.
    for (int i = 0; i < 5 && QApplication::activeModalWidget(); ++i) QApplication::activeModalWidget()->close();
    next();
  }
  ASSERT_EQ(windows.shownPage(), PageId::Generate);

  GenerateView& gen = w.generateView();
  const fs::path site = home.path() / "site";
  fs::create_directories(site);
  m.frmGenerate.generateDir.setPath(site.string());
  m.frmGenerate.overwriteWarn.setValue(1);
  // The rich-text editor on the memo field: each run into a folder that
  // holds the editor's files already waits a second before it rebuilds
  // them, with no box open, as a longer run does.
  m.frmFormatting.chosenHTMLareaList.setItems({"description"});
  jobs.to = &worker;

  // Where the report saw it, well inside a 1280x1024 screen.
  windows.move(PageId::Generate, 245, 275);
  ASSERT_TRUE(testing::activate(gen));
  ASSERT_TRUE(testing::settles([&] { return gen.pos() == QPoint(245, 275); })) << gen.pos().x() << "," << gen.pos().y();
  QTest::qWait(300);
  const std::string place = placeOnServer(gen);
  ASSERT_FALSE(place.empty());

  testing::XInput hand;
  ASSERT_TRUE(hand.ok());
  BoxAnswerer boxes(hand);
  // Presses GENERATE (and, with `close`, Close once the run writes) and
  // waits for the run's end while the boxes are answered. GENERATE is
  // pressed again while the run writes, with a click as quick as a hand's
  // or xdotool's: the release comes before the program has seen the press.
  struct Press {
    std::vector<std::string> boxes;
    bool pressedWhileWriting = false;
  };
  auto pressAndAnswer = [&](bool close) {
    Press press;
    const std::size_t before = boxes.seen.size();
    hand.clickAt(centreOf(gen.generateButton()));
    auto writingWithoutBox = [&] { return w.generating() && !QApplication::activeModalWidget(); };
    if (testing::settles(writingWithoutBox)) {
      hand.quickClickAt(centreOf(gen.generateButton()));
      press.pressedWhileWriting = true;
    }
    if (close && testing::settles(writingWithoutBox))
      hand.clickAt(centreOf(*gen.rowButton(WizardPage::Row::Close)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.generating(); }, 120000)) << "the run did not end";
    QTest::qWait(300);
    press.boxes.assign(boxes.seen.begin() + static_cast<std::ptrdiff_t>(before), boxes.seen.end());
    return press;
  };

  // The first run writes the site; the folder is empty, no box asks.
  const Press first = pressAndAnswer(false);
  ASSERT_EQ(w.lastRun().outcome, RunOutcome::Completed) << w.lastRun().failure << ::testing::PrintToString(first.boxes);
  ASSERT_TRUE(fs::exists(site / "dogs_detail.php"));
  EXPECT_EQ(placeOnServer(gen), place);

  for (int round = 1; round <= 5; ++round) {
    SCOPED_TRACE("run " + std::to_string(round) + " into the folder that holds the site");
    const Press press = pressAndAnswer(false);
    EXPECT_EQ(w.lastRun().outcome, RunOutcome::Completed) << w.lastRun().failure;
    EXPECT_FALSE(press.boxes.empty()) << "the File Exists boxes were not asked";
    EXPECT_TRUE(press.pressedWhileWriting);
    for (const std::string& text : press.boxes) EXPECT_NE(text.find("exists"), std::string::npos) << text;
    EXPECT_EQ(placeOnServer(gen), place);
    EXPECT_EQ(gen.pos(), QPoint(245, 275));
    EXPECT_EQ(windows.state(PageId::Generate).left, 245);
    EXPECT_EQ(windows.state(PageId::Generate).top, 275);
  }

  {
    SCOPED_TRACE("Close while the run writes, Stop writing answered Yes");
    const Press press = pressAndAnswer(true);
    EXPECT_EQ(w.lastRun().outcome, RunOutcome::Stopped);
    bool asked = false;
    for (const std::string& text : press.boxes) asked = asked || text.find("Stop writing") != std::string::npos;
    EXPECT_TRUE(asked) << ::testing::PrintToString(press.boxes);
    EXPECT_EQ(placeOnServer(gen), place);
    EXPECT_EQ(gen.pos(), QPoint(245, 275));
    EXPECT_TRUE(gen.generateButton().isEnabled());
  }

  // FILE OPTIONS over the page as a run leaves it: the panel as it looks on
  // a page that never ran, nothing of the results through it.
  pressAndAnswer(false);
  ASSERT_EQ(w.lastRun().outcome, RunOutcome::Completed) << w.lastRun().failure;
  ASSERT_TRUE(gen.browser().isVisible());
  hand.clickAt(centreOf(gen.optionsOnButton()));
  ASSERT_TRUE(testing::settles([&] { return gen.pageChoices().isVisible(); }));
  QTest::qWait(300);
  EXPECT_TRUE(testing::shownWhole(gen.pageChoices()));
  EXPECT_TRUE(gen.pageChoices().autoFillBackground()) << "the panel is opaque";
  EXPECT_FALSE(gen.browser().isVisible());
  EXPECT_FALSE(gen.writtenList().isVisible());
  const QRect panel(gen.pageChoices().mapTo(&gen, QPoint(0, 0)), gen.pageChoices().size());
  // The screen as the X server shows it where the panel and the results lie.
  const QRect results = panel.united(QRect(gen.browser().mapTo(&gen, QPoint(0, 0)), gen.browser().size()))
                            .united(QRect(gen.writtenList().mapTo(&gen, QPoint(0, 0)), gen.writtenList().size()));
  auto screenAt = [&](const QRect& r) {
    return QGuiApplication::primaryScreen()->grabWindow(gen.winId(), r.x(), r.y(), r.width(), r.height()).toImage();
  };
  const QImage afterRun = screenAt(results);
  if (const char* folder = std::getenv("KELO_DESKTOP_PICTURES"))
    QGuiApplication::primaryScreen()->grabWindow(gen.winId()).save(QString::fromStdString((fs::path(folder) / "file-options-after-run.png").string()));
  // The same page with the results gone (as on a visit without a run).
  m.frmGenerate.WebBrowser1.setVisible(false);
  QTest::qWait(300);
  const QImage withoutRun = screenAt(results);
  ASSERT_FALSE(afterRun.isNull());
  EXPECT_EQ(afterRun.convertToFormat(QImage::Format_RGB32), withoutRun.convertToFormat(QImage::Format_RGB32))
      << "something of the results shows beside or through FILE OPTIONS";
  // Closed again, the results come back.
  m.frmGenerate.WebBrowser1.setVisible(true);
  hand.clickAt(centreOf(gen.optionsOffButton()));
  ASSERT_TRUE(testing::settles([&] { return !gen.pageChoices().isVisible(); }));
  EXPECT_TRUE(gen.browser().isVisible());
  EXPECT_TRUE(gen.writtenList().isVisible());
  EXPECT_EQ(placeOnServer(gen), place);
}

}  // namespace
}  // namespace kelo::e2e

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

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
#include <QScrollBar>
#include <QScreen>
#include <QCursor>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>

#include "e2e_support.h"
#include "model/project_model.h"
#include "support/temp_dir.h"
#include "ui/desktop_focus.h"
#include "ui/message_balloon.h"
#include "ui/check_list_widget.h"
#include "ui/pages/fields_view.h"
#include "ui/pages/generate_view.h"
#include "ui/check_list_points.h"
#include "ui/pages/load_view.h"
#include "ui/thread_jobs.h"
#include "ui/wizard_app.h"
#include "ui/xvfb/x_input.h"
#include "wizard/wait_bound.h"
#include "wizard/window_stands_still.h"

namespace kelo::e2e {
namespace {

using testing::placeOnServer;
using testing::standsStill;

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

QPoint centreOf(const QWidget& widget) { return widget.mapToGlobal(widget.rect().center()); }

// After a run: the page let go, its GENERATE pressable again and no box open.
bool letGo(Wizard& w) {
  testing::WaitingFor waiting("the page to let go after a run (GENERATE pressable, no box open)");
  return QTest::qWaitFor(
      [&] { return !w.generating() && w.generateView().generateButton().isEnabled() && !QApplication::activeModalWidget(); },
      30000);
}

// Jobs at once while the project is loaded and walked, on a thread of their
// own (as the program runs them) once `to` says so. Counts the talking jobs
// (the generation runs) whose answer has been applied, so that a test waits
// for a press's own run.
class SwitchedJobs : public BackgroundJobs {
 public:
  void run(std::function<void()> work, Done done) override { to->run(std::move(work), std::move(done)); }
  void runTalking(std::function<void(JobChannel&)> work, Done done) override {
    to->runTalking(std::move(work), counted(std::move(done)));
  }
  bool busy() const override { return to->busy(); }
  void abandon(std::function<void()> ended) override { to->abandon(std::move(ended)); }

  InlineJobs atOnce;
  BackgroundJobs* to = &atOnce;
  int ended = 0;  // on the window's thread, as the answers are applied

 private:
  Done counted(Done done) {
    return [this, done = std::move(done)](std::exception_ptr failure) {
      done(failure);
      ++ended;
    };
  }
};

// Waits until a value reads the same on three looks in a row.
bool standsStillAt(const std::function<int()>& value) {
  int last = value();
  int sameLooks = 0;
  return QTest::qWaitFor(
      [&] {
        QTest::qWait(50);
        const int now = value();
        sameLooks = now == last ? sameLooks + 1 : 0;
        last = now;
        return sameLooks >= 2;
      },
      30000);
}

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

  // The dogs project loaded and walked to the Generate page, writing into
  // site/ with File Overwrite Warning ticked, its jobs on a worker from
  // then on; the page where the report saw it.
  Wizard& openAtGenerate() { return openAt(PageId::Generate); }

  Wizard& openAt(PageId target) {
    project_ = writeDogsProject();
    EXPECT_FALSE(project_.empty());
    wizard_ = std::make_unique<Wizard>(options(jobs_, project_));
    Wizard& w = *wizard_;
    w.start();
    ProjectModel& m = w.model();
    PageWindows& windows = w.windows();
    QApplication::processEvents();
    auto next = [&] {
      QTest::mouseClick(w.page(*windows.shownPage()).rowButton(WizardPage::Row::Next), Qt::LeftButton,
                        Qt::NoModifier, QPoint(5, 5));
      QApplication::processEvents();
    };
    if (windows.shownPage() == PageId::Start) next();
    m.frmLoad.LoadDir.setPath(project_.parent_path().string());
    m.frmLoad.loadFile.setFileName(project_.filename().string());
    w.loadLogic().pickFile();
    EXPECT_EQ(m.frmTables.tableName.text(), "dogs");
    for (int guard = 0; windows.shownPage() && windows.shownPage() != target && guard < 20; ++guard) {
      for (int i = 0; i < 5 && QApplication::activeModalWidget(); ++i) QApplication::activeModalWidget()->close();
      next();
    }
    EXPECT_EQ(windows.shownPage(), target);
    if (target != PageId::Generate) return w;
    site_ = home.path() / "site";
    fs::create_directories(site_);
    m.frmGenerate.generateDir.setPath(site_.string());
    m.frmGenerate.overwriteWarn.setValue(1);
    jobs_.to = &worker_;
    windows.move(PageId::Generate, 245, 275);
    GenerateView& gen = w.generateView();
    EXPECT_TRUE(testing::activate(gen));
    EXPECT_TRUE(testing::settles([&] { return gen.pos() == QPoint(245, 275); }));
    EXPECT_TRUE(standsStill(gen)) << "the page never stood still";
    return w;
  }

  // Presses GENERATE with the pointer and waits for the run's end.
  // Presses GENERATE and waits for that press's run to end: its answer
  // applied and the page let go.
  void generateAndWait(Wizard& w, testing::XInput& hand) {
    const int endedBefore = jobs_.ended;
    testing::WaitingFor waiting("the end of the run GENERATE's click started");
    hand.clickAt(centreOf(w.generateView().generateButton()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return jobs_.ended > endedBefore && !w.generating(); }, 120000))
        << "the run did not end";
    EXPECT_TRUE(letGo(w)) << "the page was not let go after the run";
  }

  // Each file of the site with the time it was last written.
  std::map<std::string, fs::file_time_type> siteFiles() const {
    std::map<std::string, fs::file_time_type> out;
    for (const auto& entry : fs::recursive_directory_iterator(site_))
      if (entry.is_regular_file()) out[entry.path().lexically_relative(site_).string()] = entry.last_write_time();
    return out;
  }

  ServiceEnv env_;
  std::string database_;
  testing::TempDir home;
  fs::path project_;
  fs::path site_;
  SwitchedJobs jobs_;
  ThreadJobs worker_;
  std::unique_ptr<Wizard> wizard_;
};

// Answers each box as it opens with the pointer, on its Yes button (OK
// when it has none), and notes its text. It works from a timer: a box opens
// in its own event loop inside whatever press opened it, and a box can open
// while another waits (the run asks of the next file while Close's question
// is open): the newest, the active one, is answered first.
class BoxAnswerer {
 public:
  explicit BoxAnswerer(testing::XInput& hand) : hand_(hand) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(40);
  }
  std::vector<std::string> seen;
  int answered = 0;

 private:
  // Never waits: a box opens in a loop nested inside whatever runs when it
  // opens, and Qt delivers no tick of this timer while its own slot runs,
  // so a wait here would leave a box opened meanwhile unanswered. A box is
  // clicked once three looks in a row found it where the window manager
  // leaves it.
  void poll() {
    MessageBalloon* box = shownBox();
    if (!box) return;
    // A click the box did not take (it was still opening) is given again.
    if (box == last_ && since_.elapsed() < 600) return;
    if (box != noted_) {
      seen.push_back(box->messageLabel().text().toStdString());
      noted_ = box;
    }
    QPushButton* target = nullptr;
    for (const char* caption : {"Yes", "OK"})
      for (int i = 0; i < 3 && !target; ++i)
        if (box->button(i).isVisible() && box->button(i).text() == caption) target = &box->button(i);
    if (!target) return;
    const std::string place = placeOnServer(*box);
    sameLooks_ = box == watched_ && !place.empty() && place == lastPlace_ && box->pos() == lastPos_ ? sameLooks_ + 1 : 0;
    watched_ = box;
    lastPlace_ = place;
    lastPos_ = box->pos();
    if (sameLooks_ < 2) return;
    last_ = box;
    since_.start();
    ++answered;
    hand_.clickAt(centreOf(*target));
  }

  // The box that waits: the active modal one, or else any box on screen (a
  // box can be left on screen under another that closed, as a person still
  // sees and answers it).
  static MessageBalloon* shownBox() {
    if (auto* active = dynamic_cast<MessageBalloon*>(QApplication::activeModalWidget()); active && active->isVisible())
      return active;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = dynamic_cast<MessageBalloon*>(w); box && box->isVisible()) return box;
    return nullptr;
  }

  testing::XInput& hand_;
  QTimer timer_;
  QPointer<QWidget> last_;   // the box last clicked
  QPointer<QWidget> noted_;  // the box whose text was noted last
  QPointer<QWidget> watched_;
  std::string lastPlace_;
  QPoint lastPos_;
  int sameLooks_ = 0;
  QElapsedTimer since_;
};

// Handles the boxes as they open, the n-th with the n-th step (later ones
// with the last step). A step runs from a timer while its box waits; its
// last action answers the box. A box that opens while a step still runs
// (the answer let the run go on) is handled from that step's waits.
class BoxScript {
 public:
  using Step = std::function<void(MessageBalloon&)>;
  explicit BoxScript(std::vector<Step> steps) : steps_(std::move(steps)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(40);
  }
  std::vector<std::string> prompts;

 private:
  void poll() {
    auto* box = dynamic_cast<MessageBalloon*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    for (const QPointer<QWidget>& done : handled_)
      if (done == box) return;
    handled_.emplace_back(box);
    // Mapped and placed by the window manager before the hand comes.
    if (!standsStill(*box)) ADD_FAILURE() << "a box was never shown, or never stood still";
    prompts.push_back(box->messageLabel().text().toStdString());
    const std::size_t n = std::min(prompts.size() - 1, steps_.size() - 1);
    testing::WaitingFor waiting("step " + std::to_string(n + 1) + " to answer the box \"" + prompts.back() + "\"");
    steps_[n](*box);
  }

  std::vector<Step> steps_;
  std::vector<QPointer<QWidget>> handled_;
  QTimer timer_;
};

QPushButton* buttonCalled(MessageBalloon& box, const QString& caption) {
  for (int i = 0; i < 3; ++i)
    if (box.button(i).isVisible() && box.button(i).text() == caption) return &box.button(i);
  for (int i = 0; i < box.moreButtonCount(); ++i)
    if (box.moreButton(i).isVisible() && box.moreButton(i).text() == caption) return &box.moreButton(i);
  return nullptr;
}

// A quick click on the box's body, then the pointer wanders off with no
// button held: the box must stay where it is (as the X server says, and as
// Qt has it). Returns what went wrong, or "".
std::string staysPutAfterAQuickClick(MessageBalloon& box, testing::XInput& hand) {
  const std::string before = placeOnServer(box);
  const QPoint at = box.pos();
  const QPoint body = centreOf(box.messageLabel());
  hand.quickClickAt(body);
  for (const QPoint step : {QPoint(40, 25), QPoint(90, 60), QPoint(-120, 80), QPoint(-200, -90)})
    hand.moveTo(body + step);
  // The pointer's last move has reached the program, and the box stands
  // where the window manager leaves it.
  if (!QTest::qWaitFor([&] { return QCursor::pos() == body + QPoint(-200, -90); }, 30000))
    return "the pointer never reached its last place";
  if (!standsStill(box)) return "the box never stood still";
  if (before.empty()) return "xdotool did not say where the box was";
  if (placeOnServer(box) != before) return "moved on the server from " + before + " to " + placeOnServer(box);
  if (box.pos() != at) return "moved in Qt";
  if (!box.isVisible()) return "the click on the body closed the box";
  return "";
}

TEST_F(GenerateOnDesktop, AQuickClickOnABoxLeavesItWhereItIsAndItsButtonsStillAnswer) {
  Wizard& w = openAtGenerate();
  ASSERT_FALSE(HasFailure());
  testing::XInput hand;
  ASSERT_TRUE(hand.ok());
  generateAndWait(w, hand);
  ASSERT_EQ(w.lastRun().outcome, RunOutcome::Completed) << w.lastRun().failure;

  std::vector<std::string> faults;
  std::vector<std::string> captions;
  bool yesAnswered = false;
  auto checkAndClick = [&](const char* which, const QString& answer) {
    return [&, which, answer](MessageBalloon& box) {
      if (const std::string fault = staysPutAfterAQuickClick(box, hand); !fault.empty())
        faults.push_back(std::string(which) + ": " + fault);
      QPushButton* button = buttonCalled(box, answer);
      if (!button) {
        faults.push_back(std::string(which) + ": no " + answer.toStdString() + " button");
        box.close();
        return;
      }
      hand.clickAt(centreOf(*button));
      if (answer == "Yes") yesAnswered = !box.isVisible();
    };
  };
  auto script = std::make_unique<BoxScript>(std::vector<BoxScript::Step>{
      [&](MessageBalloon& box) {
        for (int i = 0; i < 3; ++i)
          if (box.button(i).isVisible()) captions.push_back(box.button(i).text().toStdString());
        for (int i = 0; i < box.moreButtonCount(); ++i) captions.push_back(box.moreButton(i).text().toStdString());
        checkAndClick("File Exists", "Yes")(box);
      },
      // Closed without a button (Escape): the run's own Stop question.
      [&](MessageBalloon& box) { QTest::keyClick(&box, Qt::Key_Escape); },
      [&](MessageBalloon& box) { checkAndClick("Stop question", "No")(box); },
      [&](MessageBalloon& box) {
        if (QPushButton* all = buttonCalled(box, "Yes to all")) return hand.clickAt(centreOf(*all));
        faults.push_back("a box without Yes to all: " + box.messageLabel().text().toStdString());
        box.close();
      },
  });
  generateAndWait(w, hand);
  const std::vector<std::string> prompts = script->prompts;
  script.reset();
  EXPECT_EQ(w.lastRun().outcome, RunOutcome::Completed) << w.lastRun().failure;
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
  EXPECT_TRUE(yesAnswered) << "Yes did not answer the box after the click on its body";
  EXPECT_EQ(captions, (std::vector<std::string>{"Yes", "No", "Cancel", "Yes to all", "No to all"}));
  ASSERT_EQ(prompts.size(), 4u) << ::testing::PrintToString(prompts);
  EXPECT_NE(prompts[0].find("already exists"), std::string::npos) << prompts[0];
  EXPECT_TRUE(std::regex_search(prompts[0], std::regex(R"(\n\ndogs_[a-z_]+\.php$)")))
      << "the box names the file: " << prompts[0];
  EXPECT_NE(prompts[2].find("Stop writing"), std::string::npos) << prompts[2];
  EXPECT_EQ(prompts[3], prompts[1]) << "No to Stop asks about the same file again";

  // A field's help balloon, opened with the pointer on its question mark.
  faults.clear();
  BoxScript help({checkAndClick("help balloon", "OK")});
  QTimer::singleShot(0, [&] { w.generateLogic().explainSelections(); });
  EXPECT_TRUE(QTest::qWaitFor([&] { return !help.prompts.empty() && !QApplication::activeModalWidget(); }, 20000));
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST_F(GenerateOnDesktop, CancelAtTheFirstFileExistsBoxStopsTheRunAndYesToAllAnswersTheRest) {
  Wizard& w = openAtGenerate();
  ASSERT_FALSE(HasFailure());
  GenerateView& gen = w.generateView();
  testing::XInput hand;
  ASSERT_TRUE(hand.ok());
  generateAndWait(w, hand);
  ASSERT_EQ(w.lastRun().outcome, RunOutcome::Completed) << w.lastRun().failure;
  const char* pictures = std::getenv("KELO_DESKTOP_PICTURES");
  auto picture = [&](const char* name) {
    if (pictures) gen.grab().save(QString::fromStdString((fs::path(pictures) / name).string()));
  };
  picture("generate-after-a-run.png");

  const std::map<std::string, fs::file_time_type> beforeTheRun = siteFiles();
  std::map<std::string, fs::file_time_type> atTheBox;
  bool resultsShownAtTheBox = true;
  {
    BoxScript script({[&](MessageBalloon& box) {
      atTheBox = siteFiles();
      hand.clickAt(centreOf(*buttonCalled(box, "Cancel")));
    }});
    generateAndWait(w, hand);
    EXPECT_EQ(w.lastRun().outcome, RunOutcome::Stopped);
    EXPECT_EQ(script.prompts.size(), 1u) << ::testing::PrintToString(script.prompts);
  }
  ASSERT_FALSE(atTheBox.empty());
  EXPECT_EQ(siteFiles(), atTheBox) << "a file was written after Cancel";
  EXPECT_FALSE(w.generating());
  EXPECT_TRUE(gen.generateButton().isVisible());
  EXPECT_TRUE(gen.generateButton().isEnabled());
  EXPECT_FALSE(gen.status().isVisible()) << gen.status().text().toStdString();
  // The result panel says that the run stopped, and names each file the
  // folder's projects share that it had rewritten before the Cancel.
  ASSERT_TRUE(gen.browser().isVisible());
  EXPECT_TRUE(gen.writtenList().isVisible());
  const std::string report = gen.browser().toPlainText().toStdString();
  EXPECT_EQ(report.find("The run stopped at your Cancel before it wrote every page"), 0u) << report;
  int rewritten = 0;
  for (const auto& [name, written] : atTheBox) {
    const auto before = beforeTheRun.find(name);
    if (name.find("dogs_") == 0 || before == beforeTheRun.end() || before->second == written) continue;
    ++rewritten;
    EXPECT_NE(report.find(name), std::string::npos) << name << " is not named:\n" << report;
  }
  if (rewritten == 0) { EXPECT_NE(report.find("It rewrote none of the files"), std::string::npos) << report; }
  picture("generate-after-a-cancel.png");

  {
    BoxScript script({[&](MessageBalloon& box) {
      resultsShownAtTheBox = gen.browser().isVisible() || gen.writtenList().isVisible();
      picture("generate-during-a-second-run.png");
      hand.clickAt(centreOf(*buttonCalled(box, "Yes to all")));
    }});
    generateAndWait(w, hand);
    EXPECT_EQ(w.lastRun().outcome, RunOutcome::Completed) << w.lastRun().failure;
    EXPECT_EQ(script.prompts.size(), 1u) << "Yes to all answered the rest";
    EXPECT_FALSE(resultsShownAtTheBox) << "the last run's results showed during the run";
  }
  for (const auto& [name, written] : atTheBox)
    if (name.find("dogs_") == 0) {
      EXPECT_NE(siteFiles()[name], written) << name << " was not written again";
    }
  EXPECT_TRUE(gen.browser().isVisible());

  // FILE OPTIONS opens on one click after the run.
  hand.clickAt(centreOf(gen.optionsOnButton()));
  EXPECT_TRUE(testing::settles([&] { return gen.pageChoices().isVisible(); })) << "one click did not open it";
  hand.clickAt(centreOf(gen.optionsOffButton()));
  ASSERT_TRUE(testing::settles([&] { return !gen.pageChoices().isVisible(); }));

  // Back to the Table page for the other table: the Generate page then
  // shows nothing of the dogs run.
  PageWindows& windows = w.windows();
  ProjectModel& m = w.model();
  windows.change(PageId::Generate, PageId::Tables);
  const auto& tables = m.frmTables.tables.items();
  const auto other = std::find(tables.begin(), tables.end(), "kcgroup");
  ASSERT_NE(other, tables.end());
  m.frmTables.tables.setListIndex(static_cast<int>(other - tables.begin()));
  {
    // Whatever the reading tells is closed as it comes.
    BoxScript closeAll({[](MessageBalloon& box) { box.close(); }});
    w.tableLogic().chooseTable();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.frmTables.tableName.text() == "kcgroup"; }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !jobs_.busy() && !QApplication::activeModalWidget(); }, 30000))
        << "the reading never ended";
  }
  windows.change(PageId::Tables, PageId::Generate);
  ASSERT_TRUE(testing::activate(gen));
  ASSERT_TRUE(standsStill(gen));
  EXPECT_FALSE(gen.browser().isVisible());
  EXPECT_FALSE(gen.writtenList().isVisible());
  picture("generate-for-another-table.png");
}

// The Generate page says what `kelogen --generate` says, from the run's own
// checks: a date format the pages do not know and a Generate Path that no
// longer exists are refused with a box that names them (no run starts, and
// nothing is written anywhere else), and log-in pages on a database without
// the `login` table are warned about while the pages are written.
TEST_F(GenerateOnDesktop, TheGeneratePageRefusesAndWarnsAsTheCommandLineDoes) {
  Wizard& w = openAtGenerate();
  ASSERT_FALSE(HasFailure());
  ProjectModel& m = w.model();
  GenerateView& gen = w.generateView();
  testing::XInput hand;
  ASSERT_TRUE(hand.ok());
  const char* pictures = std::getenv("KELO_DESKTOP_PICTURES");
  auto okWithPicture = [&](const char* name) {
    return [&, name](MessageBalloon& box) {
      if (pictures)
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            QString::fromStdString((fs::path(pictures) / name).string()));
      hand.clickAt(centreOf(*buttonCalled(box, "OK")));
    };
  };
  // A press the run refuses: its box is answered, and no run started.
  auto pressRefused = [&](BoxScript& script) {
    const int endedBefore = jobs_.ended;
    hand.clickAt(centreOf(gen.generateButton()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !script.prompts.empty() && !QApplication::activeModalWidget(); }, 60000));
    EXPECT_EQ(jobs_.ended, endedBefore) << "a run started";
    EXPECT_FALSE(w.generating());
    EXPECT_TRUE(gen.generateButton().isEnabled());
  };

  m.frmFormatting.chosenDateFormat.setText("YYYY-MM-DD");
  {
    BoxScript script({okWithPicture("generate-refuses-a-date-format.png")});
    pressRefused(script);
    ASSERT_EQ(script.prompts.size(), 1u);
    EXPECT_NE(script.prompts[0].find("YYYY-MM-DD"), std::string::npos) << script.prompts[0];
    EXPECT_NE(script.prompts[0].find("MM/DD/YYYY, DD/MM/YYYY or YYYY/MM/DD"), std::string::npos) << script.prompts[0];
  }
  EXPECT_TRUE(siteFiles().empty());
  m.frmFormatting.chosenDateFormat.setText("MM/DD/YYYY");

  fs::remove_all(site_);
  {
    BoxScript script({okWithPicture("generate-refuses-a-missing-folder.png")});
    pressRefused(script);
    ASSERT_EQ(script.prompts.size(), 1u);
    EXPECT_NE(script.prompts[0].find(site_.string() + " does not exist"), std::string::npos) << script.prompts[0];
  }
  EXPECT_FALSE(fs::exists(site_));
  for (const auto& entry : fs::recursive_directory_iterator(home.path()))
    EXPECT_NE(entry.path().filename().string().rfind("dogs_", 0), 0u) << entry.path() << " was written";
  fs::create_directories(site_);

  m.frmOptions.loginSearchView.setValue(1);
  m.frmOptions.loginGenerateLoginPages.setValue(1);
  m.frmOptions.loginAdminUserName.setText("admin");
  m.frmOptions.loginAdminPassword.setText("secret");
  {
    BoxScript script({okWithPicture("generate-warns-of-no-login-table.png")});
    generateAndWait(w, hand);
    EXPECT_EQ(w.lastRun().outcome, RunOutcome::Completed) << w.lastRun().failure;
    bool warned = false;
    for (const std::string& prompt : script.prompts)
      warned = warned || prompt.find("has no login table") != std::string::npos;
    EXPECT_TRUE(warned) << ::testing::PrintToString(script.prompts);
  }
  EXPECT_TRUE(fs::exists(site_ / "login.php"));
}

// The Generate page asks the database for its tables at GENERATE, as
// `kelogen --generate` does: a `login` table the Table page listed and that
// was dropped behind the wizard's back is warned about.
TEST_F(GenerateOnDesktop, TheGeneratePageWarnsOfALoginTableDroppedAfterTheTablePageListedIt) {
  ASSERT_EQ(schema::test::mysqlQuery(env_, database_,
                                     "CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, "
                                     "username VARCHAR(40) NOT NULL, password VARCHAR(15) NOT NULL, privilege INT "
                                     "NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL, indcap INT NULL)"),
            "");
  Wizard& w = openAtGenerate();
  ASSERT_FALSE(HasFailure());
  ProjectModel& m = w.model();
  const auto& listed = m.frmTables.tables.items();
  ASSERT_NE(std::find(listed.begin(), listed.end(), "login"), listed.end()) << "the Table page did not list login";
  m.frmOptions.loginSearchView.setValue(1);
  m.frmOptions.loginGenerateLoginPages.setValue(1);
  m.frmOptions.loginAdminUserName.setText("admin");
  m.frmOptions.loginAdminPassword.setText("secret");
  ASSERT_EQ(schema::test::mysqlQuery(env_, database_, "DROP TABLE login"), "");
  testing::XInput hand;
  ASSERT_TRUE(hand.ok());
  BoxScript script({[&](MessageBalloon& box) { hand.clickAt(centreOf(*buttonCalled(box, "OK"))); }});
  generateAndWait(w, hand);
  EXPECT_EQ(w.lastRun().outcome, RunOutcome::Completed) << w.lastRun().failure;
  bool warned = false;
  for (const std::string& prompt : script.prompts) warned = warned || prompt.find("has no login table") != std::string::npos;
  EXPECT_TRUE(warned) << ::testing::PrintToString(script.prompts);
}

// The Fields page's Next refuses a Search or Report Fields list left empty,
// naming the list, and stays on the page; with a field ticked it goes on.
TEST_F(GenerateOnDesktop, TheFieldsPagesNextRefusesAnEmptySearchOrReportList) {
  Wizard& w = openAt(PageId::Fields);
  ASSERT_FALSE(HasFailure());
  ProjectModel& m = w.model();
  PageWindows& windows = w.windows();
  FieldsView& fields = w.fieldsView();
  ASSERT_TRUE(testing::activate(fields));
  auto pressNext = [&] {
    QTest::mouseClick(fields.rowButton(WizardPage::Row::Next), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QApplication::processEvents();
  };
  auto untickAll = [](CheckList& list) {
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list.checked(i)) list.clickItem(i);
  };
  struct Case {
    const char* list;
    CheckList* emptied;
  };
  const Case cases[] = {{"Search Fields", &m.frmFields.SearchColumnsCheckList},
                        {"Report Fields", &m.frmFields.ReportColumnsCheckList}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    std::vector<std::size_t> ticked;
    for (std::size_t i = 0; i < c.emptied->size(); ++i)
      if (c.emptied->checked(i)) ticked.push_back(i);
    ASSERT_FALSE(ticked.empty());
    untickAll(*c.emptied);
    {
      BoxScript script({[](MessageBalloon& box) { box.close(); }});
      pressNext();
      ASSERT_TRUE(QTest::qWaitFor([&] { return !script.prompts.empty() && !QApplication::activeModalWidget(); }, 30000))
          << "no box came";
      EXPECT_NE(script.prompts[0].find(std::string("The ") + c.list + " list is empty"), std::string::npos)
          << script.prompts[0];
    }
    EXPECT_EQ(windows.shownPage(), PageId::Fields);
    for (std::size_t i : ticked) c.emptied->clickItem(i);
  }
  {
    BoxScript closeAll({[](MessageBalloon& box) { box.close(); }});
    pressNext();
    EXPECT_TRUE(QTest::qWaitFor([&] { return windows.shownPage() != PageId::Fields; }, 30000)) << "Next did not go on";
  }
}

// A new project on a table keyed on two columns: the Table page offers no
// key, the user chooses one of the two (the pages carry the rest), and Back
// to the Database page and Next again keep it, without a word about a key.
TEST_F(GenerateOnDesktop, BackAndNextKeepTheKeyFieldChosenForATableKeyedOnTwoColumns) {
  Wizard& w = openAt(PageId::Tables);
  ASSERT_FALSE(HasFailure());
  ASSERT_EQ(schema::test::mysqlQuery(env_, database_,
                                     "CREATE TABLE countrylanguage (CountryCode CHAR(3) NOT NULL, Language CHAR(30) "
                                     "NOT NULL, IsOfficial ENUM('T','F') NOT NULL DEFAULT 'F', Percentage "
                                     "DECIMAL(4,1) NOT NULL DEFAULT 0.0, PRIMARY KEY (CountryCode, Language))"),
            "");
  ProjectModel& m = w.model();
  PageWindows& windows = w.windows();
  jobs_.to = &worker_;
  w.loadLogic().pressNewProject();
  m.frmLoad.mySqlOption.select();
  m.frmDatabase.dbserverName.setText(env_.at("KELO_TEST_MYSQL_HOST") + ":" + env_.at("KELO_TEST_MYSQL_PORT"));
  m.frmDatabase.dbName.setText(database_);
  m.frmDatabase.userID.setText(env_.at("KELO_TEST_MYSQL_USER"));
  m.frmDatabase.password.setText(env_.at("KELO_TEST_MYSQL_PASSWORD"));
  BoxScript closeAll({[](MessageBalloon& box) { box.close(); }});
  auto databaseNext = [&] {
    ASSERT_TRUE(w.databaseLogic().next() || QTest::qWaitFor([&] { return windows.shownPage() == PageId::Tables; }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return windows.shownPage() == PageId::Tables && !m.frmTables.tables.empty(); },
                                30000));
  };
  auto saidNoKey = [&] {
    for (const std::string& prompt : closeAll.prompts)
      if (prompt.find("no unique key has been chosen") != std::string::npos) return true;
    return false;
  };
  windows.change(PageId::Tables, PageId::Database);
  databaseNext();
  const auto& tables = m.frmTables.tables.items();
  const auto language = std::find(tables.begin(), tables.end(), "countrylanguage");
  ASSERT_NE(language, tables.end());
  m.frmTables.tables.setListIndex(static_cast<int>(language - tables.begin()));
  w.tableLogic().chooseTable();
  ASSERT_TRUE(QTest::qWaitFor([&] { return m.frmFields.SearchColumnsCheckList.size() == 4 && saidNoKey(); }, 30000))
      << ::testing::PrintToString(closeAll.prompts);
  EXPECT_EQ(m.frmTables.uniqueKey.text(), "");
  const auto& keys = m.frmTables.uniqueKeyList.items();
  const auto code = std::find(keys.begin(), keys.end(), "CountryCode");
  ASSERT_NE(code, keys.end());
  w.tableLogic().chooseKey(static_cast<int>(code - keys.begin()));
  ASSERT_TRUE(w.tableLogic().next());
  ASSERT_TRUE(QTest::qWaitFor([&] { return windows.shownPage() == PageId::Fields && !QApplication::activeModalWidget(); },
                              30000));

  closeAll.prompts.clear();
  w.fieldsLogic().back();
  ASSERT_EQ(windows.shownPage(), PageId::Tables);
  w.tableLogic().back();
  ASSERT_EQ(windows.shownPage(), PageId::Database);
  databaseNext();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !QApplication::activeModalWidget() && !windows.state(PageId::Database).busy; },
                              30000));
  EXPECT_EQ(m.frmTables.uniqueKey.text(), "CountryCode");
  EXPECT_FALSE(saidNoKey()) << ::testing::PrintToString(closeAll.prompts);
  ASSERT_TRUE(w.tableLogic().next());
  EXPECT_TRUE(QTest::qWaitFor([&] { return windows.shownPage() == PageId::Fields; }, 30000));
}

// A table of 13 columns on the Fields page: Search Fields scrolled with the
// wheel, one field ticked on its mark, then another clicked: the list never
// moved and the clicked field is the one ticked.
TEST_F(GenerateOnDesktop, ATickedFieldListStaysWhereTheWheelLeftItAndTheNextClickTicksTheFieldUnderThePointer) {
  Wizard& w = openAt(PageId::Tables);
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(schema::test::mysqlQuery(env_, database_,
                                     "CREATE TABLE film (film_id INT AUTO_INCREMENT PRIMARY KEY, title VARCHAR(90), "
                                     "description TEXT, release_year INT, language_id INT, rental_duration INT, "
                                     "rental_rate DECIMAL(4,2), length INT, replacement_cost DECIMAL(5,2), "
                                     "rating VARCHAR(5), special_features VARCHAR(60), last_update DATETIME, "
                                     "fulltext_words TEXT)"),
            "");
  ProjectModel& m = w.model();
  PageWindows& windows = w.windows();
  jobs_.to = &worker_;
  {
    BoxScript closeAll({[](MessageBalloon& box) { box.close(); }});
    // The Database page's Next lists the new table; the table is chosen as a
    // click on it chooses it.
    windows.change(PageId::Tables, PageId::Database);
    ASSERT_TRUE(w.databaseLogic().next() || QTest::qWaitFor([&] { return windows.shownPage() == PageId::Tables; }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return windows.shownPage() == PageId::Tables && !m.frmTables.tables.empty(); },
                                30000));
    const auto& tables = m.frmTables.tables.items();
    const auto film = std::find(tables.begin(), tables.end(), "film");
    ASSERT_NE(film, tables.end());
    m.frmTables.tables.setListIndex(static_cast<int>(film - tables.begin()));
    w.tableLogic().chooseTable();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.frmFields.SearchColumnsCheckList.size() == 13; }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !jobs_.busy() && !QApplication::activeModalWidget(); }, 30000))
        << "the reading never ended";
    m.frmTables.uniqueKey.setText("film_id");
    ASSERT_TRUE(w.tableLogic().next());
    ASSERT_TRUE(QTest::qWaitFor([&] { return windows.shownPage() == PageId::Fields; }, 30000));
  }
  ASSERT_EQ(windows.shownPage(), PageId::Fields);
  FieldsView& fields = w.fieldsView();
  ASSERT_TRUE(testing::activate(fields));
  CheckListWidget& list = fields.searchList();
  ASSERT_EQ(list.count(), 13);
  testing::XInput hand;
  ASSERT_TRUE(hand.ok());
  const QPoint middle = list.viewport()->mapToGlobal(list.viewport()->rect().center());
  hand.moveTo(middle);
  hand.wheel(1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return list.verticalScrollBar()->value() > 0; }, 30000))
      << "the wheel did not scroll the list";
  // The wheel's steps have all come in: the bar stands still.
  ASSERT_TRUE(standsStillAt([&] { return list.verticalScrollBar()->value(); }));
  const int scrolled = list.verticalScrollBar()->value();
  auto tickOnScreen = [&](const std::string& name) {
    for (int row = 0; row < list.count(); ++row)
      if (list.item(row)->text().toStdString() == name) {
        const bool wasTicked = list.item(row)->checkState() == Qt::Checked;
        hand.clickAt(list.viewport()->mapToGlobal(testing::markOf(list, row)));
        if (!QTest::qWaitFor([&] { return (list.item(row)->checkState() == Qt::Checked) != wasTicked; }, 30000))
          ADD_FAILURE() << "the click on " << name << "'s mark did not change it";
        // A user's next click comes later than a double click's second.
        QTest::qWait(QApplication::doubleClickInterval() + 200);
        return row;
      }
    ADD_FAILURE() << name << " is not in the list";
    return -1;
  };
  auto tickedNames = [&] { return m.frmFields.SearchColumnsCheckList.checkedItems(); };
  const std::vector<std::string> before = tickedNames();
  const int rating = tickOnScreen("rating");
  ASSERT_GE(rating, 0);
  EXPECT_EQ(list.verticalScrollBar()->value(), scrolled) << "ticking moved the list";
  // The next click, on a field the list shows whole now (ticked fields may
  // have moved in the list's order), ticks that field.
  std::string other;
  for (int row = 0; row < list.count() && other.empty(); ++row) {
    const std::string name = list.item(row)->text().toStdString();
    const std::vector<std::string> ticked = tickedNames();
    if (list.viewport()->rect().contains(list.visualItemRect(list.item(row))) &&
        std::find(ticked.begin(), ticked.end(), name) == ticked.end())
      other = name;
  }
  ASSERT_FALSE(other.empty());
  ASSERT_GE(tickOnScreen(other), 0);
  EXPECT_EQ(list.verticalScrollBar()->value(), scrolled);
  std::vector<std::string> expected = before;
  for (const std::string& name : {std::string("rating"), other})
    if (std::find(expected.begin(), expected.end(), name) == expected.end()) expected.push_back(name);
  std::vector<std::string> now = tickedNames();
  std::sort(expected.begin(), expected.end());
  std::sort(now.begin(), now.end());
  EXPECT_EQ(now, expected) << "a click ticked another field than the one under the pointer";
}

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
  ASSERT_TRUE(standsStill(gen));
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
    testing::WaitingFor waiting(close ? "a run closed while it writes to end" : "a run, its boxes answered, to end");
    const std::size_t before = boxes.seen.size();
    const int endedBefore = jobs.ended;
    hand.clickAt(centreOf(gen.generateButton()));
    // Waits until the run writes with no box open, or has ended; says which.
    auto writingWithoutBox = [&] { return w.generating() && !QApplication::activeModalWidget(); };
    auto writesWithoutBox = [&] {
      EXPECT_TRUE(QTest::qWaitFor([&] { return writingWithoutBox() || jobs.ended > endedBefore; }, 120000))
          << "the run neither wrote nor ended";
      return writingWithoutBox();
    };
    if (writesWithoutBox()) {
      hand.quickClickAt(centreOf(gen.generateButton()));
      press.pressedWhileWriting = true;
    }
    if (close && writesWithoutBox()) hand.clickAt(centreOf(*gen.rowButton(WizardPage::Row::Close)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.generating(); }, 120000)) << "the run did not end";
    EXPECT_TRUE(letGo(w)) << "the page was not let go after the run";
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
  // The screen once two looks in a row show the same (the panel painted).
  QImage afterRun;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const QImage look = screenAt(results).convertToFormat(QImage::Format_RGB32);
        const bool same = !afterRun.isNull() && look == afterRun;
        afterRun = look;
        return same;
      },
      30000));
  if (const char* folder = std::getenv("KELO_DESKTOP_PICTURES"))
    QGuiApplication::primaryScreen()->grabWindow(gen.winId()).save(QString::fromStdString((fs::path(folder) / "file-options-after-run.png").string()));
  // The same page with the results gone (as on a visit without a run).
  m.frmGenerate.WebBrowser1.setVisible(false);
  QImage withoutRun;
  (void)QTest::qWaitFor(
      [&] {
        withoutRun = screenAt(results);
        return withoutRun.convertToFormat(QImage::Format_RGB32) == afterRun;
      },
      30000);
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
  // A box nobody answers fails its test within two minutes; a test that
  // hangs anywhere else ends the program within five, each naming what it
  // waited for, well inside ctest's timeout for the program.
  kelo::testing::BoxBound boxes(std::chrono::seconds(120));
  auto bound = std::make_unique<kelo::testing::TestBound>(std::chrono::seconds(300));
  ::testing::UnitTest::GetInstance()->listeners().Append(bound.get());
  const int failed = RUN_ALL_TESTS();
  ::testing::UnitTest::GetInstance()->listeners().Release(bound.get());
  return failed;
}

// Long work off the window's thread and the one exception boundary between
// Qt and the core: a database that never answers leaves the window running
// and the page held until Close stops the wait; a failure thrown in a
// reaction of a view is shown and the wizard goes on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "modal_script.h"
#include "model/project_model.h"
#include "pages/wizard/page_jobs.h"
#include "schema/wizard_connection.h"
#include "support/fake_file_picker.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "support/wizard_fakes.h"
#include "ui/exception_boundary.h"
#include "ui/pages/database_view.h"
#include "ui/pages/design_view.h"
#include "ui/pages/load_view.h"
#include "ui/pages/table_view.h"
#include "ui/thread_jobs.h"
#include "ui/wizard_app.h"

namespace kelo {
namespace {

using testing::click;
using testing::ModalScript;
using testing::TempDir;

void press(QWidget* button) {
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

void type(QLineEdit& box, const QString& text) {
  box.setFocus();
  box.selectAll();
  QTest::keyClicks(&box, text);
}

// The words of a box's labels, to check what it said.
QString boxText(QWidget& box) {
  QString text;
  for (const QLabel* label : box.findChildren<QLabel*>()) text += label->text() + "\n";
  return text;
}

// A database server on loopback that takes the connection and never says a
// word: the driver waits for its greeting until the log-on timeout.
class SilentServer {
 public:
  SilentServer() {
    if (!server_.listen(QHostAddress::LocalHost, 0)) throw std::runtime_error("no loopback port to listen on");
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* s = server_.nextPendingConnection()) held_.push_back(s);
    });
  }
  quint16 port() const { return server_.serverPort(); }
  std::size_t accepted() const { return held_.size(); }

 private:
  QTcpServer server_;
  std::vector<QTcpSocket*> held_;  // children of the server, closed with it
};

class BackgroundJobsTest : public ::testing::Test {
 protected:
  WizardOptions options() {
    WizardOptions o;
    o.settingsFile = config.path() / "asp_kelo.ini";
    o.helpFolder = KELO_HELP_DIR;
    o.errorLog = config.path() / "Error.log";
    o.startFolder = home.path().string();
    o.desktop = ScreenArea{0, 0, 1280, 1024};
    o.pause = [](double) {};
    o.quit = [] {};
    return o;
  }
  std::unique_ptr<Wizard> wizard(WizardOptions o) {
    testing::writeFile(config.path() / "asp_kelo.ini", "[defaults]\nwelcome=1\n");
    auto w = std::make_unique<Wizard>(std::move(o));
    w->start();
    return w;
  }
  TempDir home, config;
};

TEST_F(BackgroundJobsTest, WhileDatabaseNextWaitsForASilentServerTheWindowRunsAndCloseEndsTheWait) {
  SilentServer server;
  auto w = wizard(options());  // the real databases, each job on a thread of its own
  press(&w->loadView().newProjectButton());
  QTest::mouseClick(&w->loadView().option(3), Qt::LeftButton);
  press(w->loadView().rowButton(WizardPage::Row::Next));
  DatabaseView& d = w->databaseView();
  ASSERT_TRUE(d.isVisible());
  type(d.server(), QString("127.0.0.1:%1").arg(server.port()));
  type(d.databaseName(), "kennel");
  type(d.userId(), "me");
  type(d.password(), "secret");

  // A timer of the test's own, every 20 ms; the longest gap between two of
  // its ticks shows whether the event loop kept running.
  QTimer ticker;
  QElapsedTimer clock;
  qint64 last = -1, longestGap = 0;
  int ticks = 0;
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    const qint64 now = clock.elapsed();
    if (last >= 0) longestGap = std::max(longestGap, now - last);
    last = now;
    ++ticks;
  });

  press(d.rowButton(WizardPage::Row::Next));
  clock.start();
  ticker.start(20);
  // The page waits for the answer: hourglass, controls and buttons held,
  // Close still there to press.
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.cursor().shape(), Qt::WaitCursor);
  EXPECT_FALSE(d.server().isEnabled());
  EXPECT_FALSE(d.password().isEnabled());
  EXPECT_FALSE(d.rowButton(WizardPage::Row::Next)->isEnabled());
  EXPECT_FALSE(d.rowButton(WizardPage::Row::Back)->isEnabled());
  EXPECT_TRUE(d.rowButton(WizardPage::Row::Close)->isEnabled());
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.accepted() > 0; }, 5000)) << "the driver never reached the server";
  // Twenty ticks while the page still waits: a window thread stuck in the
  // driver would see no tick at all until the 15 s log-on timeout, and by
  // then the page would wait no more. (How late a tick may come on a busy
  // machine is the benchmark's to measure, not this test's.)
  const int before = ticks;
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= before + 20; }, 10000))
      << "the event loop stalled while the database was awaited (longest gap " << longestGap << " ms)";
  EXPECT_EQ(d.cursor().shape(), Qt::WaitCursor);
  EXPECT_FALSE(w->tableView().isVisible());

  // Close asks whether to stop waiting; Yes lets the page go as it was.
  ModalScript script;
  QString asked;
  script.then([&asked](QWidget& box) {
    asked = boxText(box);
    click("Yes")(box);
  });
  press(d.rowButton(WizardPage::Row::Close));
  ASSERT_TRUE(QTest::qWaitFor([&] { return script.finished(); }, 5000)) << "no box came";
  EXPECT_TRUE(asked.contains("Stop waiting")) << asked.toStdString();
  EXPECT_TRUE(d.isVisible());
  EXPECT_FALSE(w->tableView().isVisible());
  EXPECT_NE(d.cursor().shape(), Qt::WaitCursor);
  EXPECT_TRUE(d.server().isEnabled());
  EXPECT_TRUE(d.rowButton(WizardPage::Row::Next)->isEnabled());
  EXPECT_EQ(d.server().text(), QString("127.0.0.1:%1").arg(server.port()));
  EXPECT_EQ(w->model().frmDatabase.dbName.text(), "kennel");
  EXPECT_TRUE(w->model().frmTables.tables.empty());
  // The program is still running and no connection message came after.
  QTest::qWait(200);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Close asks whether to stop waiting, and the driver gives up on the silent
// server while the question is open: the question goes by itself before the
// error shows, so the error stands alone, and it names the server's silence.
TEST_F(BackgroundJobsTest, AWaitThatEndsUnderItsQuestionClosesItAndSaysTheServerDidNotAnswer) {
  SilentServer server;
  WizardOptions o = options();
  schema::BackendOptions quick;
  quick.loginTimeoutSeconds = 3;
  quick.queryTimeoutSeconds = 3;
  o.openDatabase = schema::realBackendOpener(quick);
  auto w = wizard(std::move(o));
  press(&w->loadView().newProjectButton());
  QTest::mouseClick(&w->loadView().option(3), Qt::LeftButton);
  press(w->loadView().rowButton(WizardPage::Row::Next));
  DatabaseView& d = w->databaseView();
  ASSERT_TRUE(d.isVisible());
  type(d.server(), QString("127.0.0.1:%1").arg(server.port()));
  type(d.databaseName(), "kennel");
  type(d.userId(), "me");
  type(d.password(), "secret");
  press(d.rowButton(WizardPage::Row::Next));
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.accepted() > 0; }, 5000)) << "the driver never reached the server";

  ModalScript script;
  QPointer<QWidget> question;
  QString asked, told;
  bool questionUnderError = true;
  int modalsUnderError = -1;
  script.then([&](QWidget& box) { question = &box; asked = boxText(box); })  // left unanswered
      .then([&](QWidget& box) {
        told = boxText(box);
        questionUnderError = question && question->isVisible();
        modalsUnderError = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
          if (top != &box && top->isVisible() && top->isModal()) ++modalsUnderError;
        if (auto* dialog = qobject_cast<QDialog*>(&box)) dialog->reject();
      });
  press(d.rowButton(WizardPage::Row::Close));
  ASSERT_TRUE(QTest::qWaitFor([&] { return script.finished(); }, 20000)) << "no error came after the wait";
  EXPECT_TRUE(asked.contains("Stop waiting")) << asked.toStdString();
  EXPECT_TRUE(told.contains("did not answer")) << told.toStdString();
  EXPECT_FALSE(told.contains("DSN")) << told.toStdString();
  EXPECT_FALSE(questionUnderError) << "the question stayed under the error";
  EXPECT_EQ(modalsUnderError, 0);
  QTest::qWait(200);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a box outlived the wait";
  EXPECT_TRUE(d.isVisible());
  EXPECT_NE(d.cursor().shape(), Qt::WaitCursor);
  EXPECT_TRUE(d.rowButton(WizardPage::Row::Next)->isEnabled());
  EXPECT_FALSE(w->tableView().isVisible());
}

TEST(ExceptionBoundary, AFailureOfAnyKindInASlotIsShownAndTheNextSignalStillArrives) {
  testing::ScriptedDialogs dialogs;
  setBoundaryDialogs(&dialogs);
  QPushButton button;
  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, &button, guarded([&clicks] {
                     ++clicks;
                     if (clicks == 1) throw std::runtime_error("the folder went away");
                     if (clicks == 2) throw 42;
                   }));
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &timer,
                   guarded([] { throw std::out_of_range("a timer's failure"); }));
  button.click();
  button.click();
  button.click();
  timer.start(0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs.shown.size() >= 3; }, 5000));
  setBoundaryDialogs(nullptr);
  ASSERT_EQ(dialogs.shown.size(), 3u);
  EXPECT_EQ(clicks, 3);
  EXPECT_NE(dialogs.shown[0].prompt.find("the folder went away"), std::string::npos);
  EXPECT_NE(dialogs.shown[1].prompt.find("unexpected failure"), std::string::npos);
  EXPECT_NE(dialogs.shown[2].prompt.find("a timer's failure"), std::string::npos);
  for (const MessageBoxRequest& box : dialogs.shown) EXPECT_EQ(box.style, MessageStyle::Critical);
}

// A reaction opens a box; while it is open a job started earlier ends, and
// its answer applies the table list and lets its page go; then the reaction
// fails. The job's answer stays, and so does what the reaction did before
// the box (it cannot be taken back without the answer built on it); what it
// did after the box is taken back. A reaction whose own inner reaction
// failed is put back whole.
TEST(ExceptionBoundary, AJobsAnswerAppliedUnderAFailingReactionsBoxStays) {
  testing::FakeWizardServices fake;
  ThreadJobs jobs;
  fake.services.jobs = &jobs;
  ProjectModel model;
  testing::ScriptedDialogs shown;
  setBoundaryModel(&model);
  setBoundaryDialogs(&shown);
  model.frmDesign.recordsPerPage.setText("25");

  for (const bool answerFails : {false, true}) {
    SCOPED_TRACE(answerFails ? "the answer fails" : "the answer applies");
    model.frmDesign.recordsPerPage.setText("25");
    model.frmTables.tables.setItems({});
    shown.shown.clear();
    std::atomic<bool> go = false;
    startPageJobFor<std::vector<std::string>>(
        fake.services, PageId::Tables,
        [&go] {
          while (!go) std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return std::vector<std::string>{"dogs", "owners"};
        },
        [&model, answerFails](std::vector<std::string> tables) {
          model.frmTables.tables.setItems(std::move(tables));
          if (answerFails) throw std::runtime_error("the answer was cut short");
        });
    ASSERT_TRUE(fake.windows.state(PageId::Tables).held);

    ModalScript script;
    script.then([&](QWidget& box) {
      go = true;
      // The job's answer comes inside the box's own event loop.
      EXPECT_TRUE(QTest::qWaitFor([&] { return !fake.windows.state(PageId::Tables).held; }, 5000));
      static_cast<QDialog&>(box).accept();
    });
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &timer, guarded([&model] {
                       model.frmDesign.recordsPerPage.setText("7");
                       QDialog box;
                       box.exec();
                       model.frmDesign.SearchResultsVerticalCheck.setValue(1);
                       throw std::runtime_error("the disk went away");
                     }));
    timer.start(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.shown.empty() && shown.shown.back().prompt.find("the disk went away") != std::string::npos; }, 10000));
    EXPECT_TRUE(script.finished());
    EXPECT_FALSE(fake.windows.state(PageId::Tables).held);
    EXPECT_EQ(model.frmDesign.SearchResultsVerticalCheck.value(), 0);
    if (answerFails) {
      EXPECT_TRUE(model.frmTables.tables.empty());
      EXPECT_EQ(model.frmDesign.recordsPerPage.text(), "25");
    } else {
      EXPECT_EQ(model.frmTables.tables.items(), (std::vector<std::string>{"dogs", "owners"}));
      EXPECT_EQ(model.frmDesign.recordsPerPage.text(), "7");
    }
  }
  setBoundaryDialogs(nullptr);
  setBoundaryModel(nullptr);
}

// A file dialog that fails as a broken platform dialog might.
class BrokenPicker : public FilePicker {
 public:
  std::optional<std::string> pickFile(const std::string&, const std::string&, const std::string&) override {
    throw std::runtime_error("the file dialog broke");
  }
};

TEST_F(BackgroundJobsTest, AFailureThrownInAViewsReactionIsShownAndTheWizardGoesOn) {
  auto w = wizard(options());
  BrokenPicker picker;
  w->setFilePicker(picker);
  PageWindows& windows = w->windows();
  windows.change(*windows.shownPage(), PageId::Design);
  QApplication::processEvents();
  DesignView& view = w->designView();
  ASSERT_TRUE(view.isVisible());

  ModalScript script;
  QString said;
  script.then([&said](QWidget& box) {
    said = boxText(box);
    click("OK")(box);
  });
  press(&view.templatePicker());
  ASSERT_TRUE(QTest::qWaitFor([&] { return script.finished(); }, 5000)) << "no box came";
  EXPECT_TRUE(said.contains("the file dialog broke")) << said.toStdString();
  // The page is still there and answers the next click.
  EXPECT_TRUE(view.isVisible());
  press(&view.rows());
  EXPECT_EQ(w->model().frmDesign.SearchResultsVerticalCheck.value(), 1);
  press(&view.columns());
  EXPECT_EQ(w->model().frmDesign.SearchResultsVerticalCheck.value(), 0);
}

TEST_F(BackgroundJobsTest, AReactionThatChangesTheProjectAndThenFailsLeavesTheProjectAsItWas) {
  auto w = wizard(options());
  PageWindows& windows = w->windows();
  windows.change(*windows.shownPage(), PageId::Design);
  QApplication::processEvents();
  DesignView& view = w->designView();
  ProjectModel& m = w->model();
  m.frmDesign.recordsPerPage.setText("25");
  m.shared.projectChanged = false;
  ASSERT_EQ(view.recordsPerPage().text(), "25");

  // A reaction connected as the views connect theirs: it changes the
  // project through its rules (the boxes' change handlers run), then fails.
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &timer, guarded([&m] {
                     m.frmDesign.recordsPerPage.setText("7");
                     m.frmDesign.SearchResultsVerticalCheck.setValue(1);
                     m.frmTables.tables.setItems({"dogs", "owners"});
                     throw std::runtime_error("the disk went away");
                   }));
  ModalScript script;
  QString said;
  QString shownBehind;
  script.then([&](QWidget& box) {
    said = boxText(box);
    // While the box is open the page already shows the project as it was.
    shownBehind = view.recordsPerPage().text();
    click("OK")(box);
  });
  timer.start(0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return script.finished(); }, 5000)) << "no box came";
  EXPECT_TRUE(said.contains("the disk went away")) << said.toStdString();
  EXPECT_EQ(shownBehind, "25");
  EXPECT_EQ(m.frmDesign.recordsPerPage.text(), "25");
  EXPECT_EQ(m.frmDesign.SearchResultsVerticalCheck.value(), 0);
  EXPECT_TRUE(m.frmTables.tables.empty());
  EXPECT_FALSE(m.shared.projectChanged) << "the failed reaction's edits still count as the user's";
  EXPECT_EQ(view.recordsPerPage().text(), "25");
  EXPECT_FALSE(view.rows().isChecked());

  // The wizard goes on: the page answers the next click and keeps it.
  press(&view.rows());
  EXPECT_EQ(m.frmDesign.SearchResultsVerticalCheck.value(), 1);
  EXPECT_TRUE(view.rows().isChecked());
}

}  // namespace
}  // namespace kelo

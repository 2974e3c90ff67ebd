// The Database page's MySQL script import as a user runs it (offscreen,
// through the widgets) against the MariaDB test server: a .sql file picked
// with "/", Load MySQL Data, and the script's tables in the server; with a
// connection box empty, the missing-information balloon instead.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "../../ui/modal_script.h"
#include "e2e_support.h"
#include "model/project_model.h"
#include "support/fake_file_picker.h"
#include "support/temp_dir.h"
#include "ui/balloon_box.h"
#include "ui/pages/database_view.h"
#include "ui/wizard_app.h"

namespace kelo::e2e {
namespace {

namespace fs = std::filesystem;
using testing::ModalScript;
using testing::TempDir;

struct Seen {
  std::string title, message;
};

// Notes each box's title and text and closes it.
ModalScript::Action note(std::vector<Seen>& seen) {
  // The action keeps `seen` by reference, so the vector must outlive every box the script handles;
  // each test declares it before the block that holds the ModalScript.
  return [&seen](QWidget& box) {
    // A BalloonBox gives its own title and message labels; any other box is noted by its window
    // title alone, with an empty message.
    if (auto* balloon = dynamic_cast<BalloonBox*>(&box))
      seen.push_back({balloon->titleLabel().text().toStdString(), balloon->messageLabel().text().toStdString()});
    else
      seen.push_back({box.windowTitle().toStdString(), ""});
    // Escape closes the box, so the modal loop ends and the click that opened it can return.
    QTest::keyClick(&box, Qt::Key_Escape);
  };
}

// Focus and select-all make the keystrokes replace whatever the box held, as a user retyping it;
// with empty text, Delete removes the selection and leaves the box empty.
void type(QLineEdit& box, const std::string& text) {
  box.setFocus();
  box.selectAll();
  if (text.empty())
    QTest::keyClick(&box, Qt::Key_Delete);
  else
    QTest::keyClicks(&box, QString::fromStdString(text));
}

void screenshot(QWidget& page, const std::string& name) {
  const char* folder = std::getenv("KELO_SCREENSHOTS");
  if (!folder || !*folder) return;
  QApplication::processEvents();
  page.grab().save(QString::fromStdString((fs::path(folder) / (name + ".png")).string()));
}

// Each test gets a fresh, empty MySQL database on the test server and a wizard already showing the
// Database page for a new MySQL project; TearDown drops the database again.
class ScriptImportE2e : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto env = schema::test::serviceEnv();
    KELO_REQUIRE_MARIADB(env);
    env_ = *env;
    // The process id in the name keeps parallel test programs on one server apart; the DROP first
    // clears a database left by an earlier run that stopped before its TearDown.
    database_ = "kelo_script_" + std::to_string(getpid());
    schema::test::mysqlQuery(env_, "", "DROP DATABASE IF EXISTS `" + database_ + "`; CREATE DATABASE `" + database_ + "`");
    WizardOptions o;
    // Database work runs at once: each step's answer is in place when the
    // next step looks.
    static InlineJobs atOnce;
    o.jobs = &atOnce;
    o.settingsFile = config.path() / "kelo.ini";
    o.errorLog = config.path() / "Error.log";
    o.startFolder = config.path().string();
    o.desktop = ScreenArea{0, 0, 1280, 1024};
    o.pause = [](double) {};
    o.quit = [] {};
    schema::BackendOptions backend;
    backend.mysqlDriver = env_.at("KELO_TEST_MYSQL_ODBC_DRIVER");
    // Connections go to the real server through the ODBC driver the environment names, so the
    // import really creates tables.
    o.openDatabase = schema::realBackendOpener(backend);
    wizard = std::make_unique<Wizard>(std::move(o));
    wizard->setFilePicker(files);
    wizard->start();
    // A new MySQL project on the Database page.
    ProjectModel& m = wizard->model();
    // The project is marked new and MySQL before the page change, so the Database page opens with
    // the MySQL panel that holds the script import.
    m.frmLoad.newProjectCheck.setValue(1);
    m.frmLoad.mySqlOption.select();
    PageWindows& windows = wizard->windows();
    windows.change(*windows.shownPage(), PageId::Database);
    QApplication::processEvents();
  }
  void TearDown() override {
    // An empty name means SetUp stopped before creating a database, so there is nothing to drop.
    if (!database_.empty()) schema::test::mysqlQuery(env_, "", "DROP DATABASE IF EXISTS `" + database_ + "`");
  }

  // Each value goes in through keystrokes, so the page's own edit handlers see it; the server box
  // takes host and port as "host:port".
  void typeConnection() {
    DatabaseView& page = wizard->databaseView();
    type(page.server(), env_.at("KELO_TEST_MYSQL_HOST") + ":" + env_.at("KELO_TEST_MYSQL_PORT"));
    type(page.databaseName(), database_);
    type(page.userId(), env_.at("KELO_TEST_MYSQL_USER"));
    type(page.password(), env_.at("KELO_TEST_MYSQL_PASSWORD"));
  }

  ServiceEnv env_;
  std::string database_;
  TempDir config;
  testing::FakeFilePicker files;
  std::unique_ptr<Wizard> wizard;
};

TEST_F(ScriptImportE2e, APickedSqlFileLoadedWithLoadMySqlDataCreatesItsTablesInTheServer) {
  DatabaseView& page = wizard->databaseView();
  ASSERT_TRUE(page.scriptPicker().isVisible()) << "the MySQL panel shows the script import";
  ASSERT_TRUE(page.loadScriptButton().isVisible());
  typeConnection();
  const std::string script = std::string(KELO_E2E_FIXTURES) + "/kennel_import.sql";
  // The fake picker hands back this path at its next ask and records the ask, which the checks
  // below read from `files.asked`.
  files.answers = {script};
  QTest::mouseClick(&page.scriptPicker(), Qt::LeftButton);
  ASSERT_EQ(files.asked.size(), 1u);
  EXPECT_EQ(files.asked[0].filter, "SQL file (*.sql)");
  EXPECT_EQ(page.scriptPath().text().toStdString(), script);
  EXPECT_EQ(wizard->model().frmDatabase.MySQLPath.text(), script);
  screenshot(page, "database-mysql-script-import");

  std::vector<Seen> seen;
  {
    // With the jobs inline, the import and its result box both finish inside the click; closing
    // the block ends the script before `seen` is checked.
    ModalScript boxes;
    boxes.then(note(seen));
    QTest::mouseClick(&page.loadScriptButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  }
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].message, "Your sql data has been successfully imported.") << seen[0].message;
  // mysqlQuery gives one line per row, each ending in "\n"; a name holding a semicolon comes back
  // whole.
  EXPECT_EQ(schema::test::mysqlQuery(env_, database_, "SELECT name FROM kennels ORDER BY id"),
            "North; by the river\nSouth\n");
  EXPECT_EQ(schema::test::mysqlQuery(env_, database_, "SELECT breed FROM kennel_dogs ORDER BY id"), "Beagle\nCollie\n");
  EXPECT_EQ(wizard->windows().shownPage(), PageId::Database) << "the import stays on the page";
}

TEST_F(ScriptImportE2e, WithAConnectionBoxEmptyLoadMySqlDataShowsTheMissingInformationBalloon) {
  DatabaseView& page = wizard->databaseView();
  typeConnection();
  // Only the password is blanked, so exactly one connection box is empty when Load MySQL Data is
  // pressed.
  type(page.password(), "");
  files.answers = {std::string(KELO_E2E_FIXTURES) + "/kennel_import.sql"};
  QTest::mouseClick(&page.scriptPicker(), Qt::LeftButton);
  std::vector<Seen> seen;
  {
    ModalScript boxes;
    boxes.then(note(seen));
    QTest::mouseClick(&page.loadScriptButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  }
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].title, "Load MySQL Data");
  EXPECT_NE(seen[0].message.find("You must supply all of the connection information"), std::string::npos)
      << seen[0].message;
  EXPECT_NE(seen[0].message.find("-Database Server"), std::string::npos);
  // An empty SHOW TABLES means no statement of the script reached the new database.
  EXPECT_EQ(schema::test::mysqlQuery(env_, database_, "SHOW TABLES"), "") << "nothing ran";

  // The help mark beside the button explains the panel.
  seen.clear();
  {
    ModalScript boxes;
    boxes.then(note(seen));
    QTest::mouseClick(&page.loadScriptHelp(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
  }
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].title, "Load MySQL Data");
  EXPECT_NE(seen[0].message.find("click on the button above marked '/'"), std::string::npos) << seen[0].message;
}

}  // namespace
}  // namespace kelo::e2e

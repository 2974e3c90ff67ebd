// The wizard walked by a user without a mouse: every key goes to whatever
// has the keyboard focus (Tab, Enter, Space, the arrows, Alt+N and Alt+B),
// from the welcome page to two related tables' pages generated, uploaded
// and saved; and the welcome page's boxes beside a loaded project.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "fake_backend.h"
#include "model/projectfile/project_writer.h"
#include "schema/test_services.h"
#include "support/ftp_server.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "ui/balloon_box.h"
#include "ui/check_list_widget.h"
#include "ui/pages/database_view.h"
#include "ui/pages/fields_view.h"
#include "ui/pages/ftp_view.h"
#include "ui/pages/generate_view.h"
#include "ui/pages/load_view.h"
#include "ui/pages/relations_view.h"
#include "ui/pages/save_view.h"
#include "ui/pages/start_view.h"
#include "ui/pages/table_view.h"
#include "ui/wizard_app.h"
#include "ui/wizard_page.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using Row = WizardPage::Row;

constexpr int kLongWait = 120000;

std::string bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Saves what the screen shows (the whole X screen on a desktop, the active
// window offscreen) when KELO_SCREENSHOTS names a folder.
void screenshot(const std::string& name) {
  const char* folder = std::getenv("KELO_SCREENSHOTS");
  if (!folder || !*folder) return;
  QApplication::processEvents();
  QPixmap picture;
  if (QGuiApplication::platformName() == "xcb") {
    // A box is on the screen once the server has shown and painted it.
    if (QWidget* box = QApplication::activeModalWidget()) {
      (void)QTest::qWaitForWindowExposed(box);
      box->repaint();
    }
    QApplication::sync();
    picture = QGuiApplication::primaryScreen()->grabWindow(0);
  }
  else if (QWidget* window = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                               : QApplication::activeWindow())
    picture = window->grab();
  picture.save(QString::fromStdString((fs::path(folder) / (name + ".png")).string()));
}

// Answers each message box as a keyboard user does: Enter, which presses
// the box's default button; keeps every box's text.
class EnterOnEachBox {
 public:
  EnterOnEachBox() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(5);
  }
  const std::vector<std::string>& texts() const { return texts_; }
  std::string all() const {
    std::string joined;
    for (const auto& t : texts_) joined += t + "\n---\n";
    return joined;
  }
  bool saw(const std::string& part) const {
    for (const auto& t : texts_)
      if (t.find(part) != std::string::npos) return true;
    return false;
  }

 private:
  void poll() {
    QWidget* box = QApplication::activeModalWidget();
    if (!box || !box->isVisible() || box == last_) return;
    last_ = box;
    if (auto* message = qobject_cast<QMessageBox*>(box)) texts_.push_back(message->text().toStdString());
    if (auto* balloon = dynamic_cast<BalloonBox*>(box)) texts_.push_back(balloon->messageLabel().text().toStdString());
    screenshot("box-" + std::to_string(texts_.size()));
    QWidget* target = box->focusWidget() ? box->focusWidget() : box;
    QTest::keyClick(target, Qt::Key_Return);
    if (!box->isVisible()) last_ = nullptr;
  }
  QTimer timer_;
  QPointer<QWidget> last_;
  std::vector<std::string> texts_;
};

class KeyboardWalk : public ::testing::Test {
 protected:
  WizardOptions options() {
    WizardOptions o;
    o.settingsFile = home / "config" / "kelo.ini";
    o.helpFolder = KELO_HELP_DIR;
    o.errorLog = home / "Error.log";
    o.startFolder = projects.string();
    o.desktop = ScreenArea{0, 0, 1280, 1024};
    o.pause = [](double) {};
    o.quit = [this] { ++quits; };
    o.ftpLogFile = home / "state" / "ftp.log";
    fs::create_directories(projects);
    return o;
  }

  // A key as the user presses it: to the widget with the keyboard focus,
  // else to the active window.
  // A window manager gives the keyboard back a moment after a box closes:
  // the key waits for a window to hold it.
  static void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    (void)QTest::qWaitFor([] { return QApplication::focusWidget() || QApplication::activeWindow(); }, kLongWait);
    QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_NE(to, nullptr) << "no window has the keyboard";
    QTest::keyClick(to, static_cast<Qt::Key>(k), modifiers);
  }
  static void type(const QString& text) {
    for (const QChar c : text) {
      (void)QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, kLongWait);
      QWidget* to = QApplication::focusWidget();
      ASSERT_NE(to, nullptr) << "nothing has the keyboard to type into";
      QTest::keyClicks(to, QString(c));
    }
  }
  // Tab until the control has the focus; a failure names it.
  static void tabTo(QWidget& control) {
    for (int i = 0; i < 120 && QApplication::focusWidget() != &control; ++i) {
      QTest::qWait(0);
      key(Qt::Key_Tab);
    }
    const QWidget* at = QApplication::focusWidget();
    ASSERT_EQ(at, &control) << "Tab never reached " << control.objectName().toStdString() << " (it stays on "
                            << (at ? at->objectName().toStdString() : std::string("nothing")) << ")";
  }
  static void tabAndType(QWidget& box, const std::string& text) {
    tabTo(box);
    if (auto* edit = qobject_cast<QLineEdit*>(&box)) edit->selectAll();
    type(QString::fromStdString(text));
  }
  static void waitFor(const std::function<bool()>& done, const std::string& what) {
    ASSERT_TRUE(QTest::qWaitFor(done, kLongWait)) << "waited in vain for " << what;
  }
  static void waitForPage(Wizard& w, PageId page) {
    waitFor([&] { return w.page(page).isVisible() && w.page(page).isActiveWindow(); },
            "the page " + std::string(pageName(page)) + " shown with the keyboard");
  }
  // Moves down a list by the arrow key until the model's text shows the row.
  static void arrowTo(QListWidget& list, const std::string& row, const TextBox& chosen) {
    tabTo(list);
    for (int i = 0; i < 40 && chosen.text() != row; ++i) {
      key(Qt::Key_Down);
      QTest::qWait(20);
      (void)QTest::qWaitFor([&] { return list.isEnabled(); }, kLongWait);
    }
    ASSERT_EQ(chosen.text(), row) << "the arrows never chose " << row << " in " << list.objectName().toStdString();
  }
  static void tickFirst(CheckListWidget& list, const CheckList& model) {
    tabTo(list);
    key(Qt::Key_Home);
    key(Qt::Key_Space);
    ASSERT_FALSE(model.checkedItems().empty()) << "Space ticked nothing in " << list.objectName().toStdString();
  }

  // One table's project from the Load page to its pages saved: a new MySQL
  // project, its table, its fields, its relation, GENERATE, the upload and
  // Save, every step by key.
  void walkProject(Wizard& w, const std::string& table, const std::string& relatedTable) {
    ProjectModel& m = w.model();
    // A first start with no project offers a new one at once; after a
    // project, New Project is pressed.
    if (w.loadView().newProjectButton().isVisible()) {
      tabTo(w.loadView().newProjectButton());
      key(Qt::Key_Space);
    }
    tabTo(w.loadView().option(3));
    key(Qt::Key_Space);
    ASSERT_TRUE(m.frmLoad.mySqlOption.value());
    // Enter in a choice is the page's Next.
    key(Qt::Key_Return);
    waitForPage(w, PageId::Database);

    DatabaseView& db = w.databaseView();
    tabAndType(db.server(), mysql->at("KELO_TEST_MYSQL_HOST") + ":" + mysql->at("KELO_TEST_MYSQL_PORT"));
    tabAndType(db.databaseName(), database);
    tabAndType(db.userId(), mysql->at("KELO_TEST_MYSQL_USER"));
    tabAndType(db.password(), mysql->at("KELO_TEST_MYSQL_PASSWORD"));
    key(Qt::Key_N, Qt::AltModifier);
    waitForPage(w, PageId::Tables);

    arrowTo(w.tableView().tables(), table, m.frmTables.tableName);
    waitFor([&] { return m.frmTables.uniqueKey.text() == "id" && w.tableView().tables().isEnabled(); },
            "the key of " + table);
    key(Qt::Key_N, Qt::AltModifier);
    waitForPage(w, PageId::Fields);

    tickFirst(w.fieldsView().searchList(), m.frmFields.SearchColumnsCheckList);
    tickFirst(w.fieldsView().reportList(), m.frmFields.ReportColumnsCheckList);
    tickFirst(w.fieldsView().detailList(), m.frmFields.DetailColumnsCheckList);
    // Next by its own picture: Tab to it, Enter.
    tabTo(*w.page(PageId::Fields).rowButton(Row::Next));
    key(Qt::Key_Return);
    for (PageId page : {PageId::MySQL, PageId::Formatting, PageId::Advanced, PageId::DropDown}) {
      waitForPage(w, page);
      key(Qt::Key_N, Qt::AltModifier);
    }
    waitForPage(w, PageId::Relations);

    if (!relatedTable.empty()) {
      RelationsView& r = w.relationsView();
      arrowTo(r.fieldList(), "id", m.frmRelations.fieldToRelate);
      arrowTo(r.tableList(), relatedTable, m.frmRelations.relatedTable);
      waitFor([&] { return m.frmRelations.fieldsToRelateTo.size() > 0 && r.foreignList().isEnabled(); },
              "the fields of " + relatedTable);
      arrowTo(r.foreignList(), "customer", m.frmRelations.fieldToRelateTo);
      tabTo(r.addButton());
      key(Qt::Key_Space);
      ASSERT_EQ(m.frmRelations.relatedTablesFieldsList.items(),
                std::vector<std::string>{"id," + relatedTable + ",customer"});
    }
    key(Qt::Key_N, Qt::AltModifier);
    waitForPage(w, PageId::Design);
    key(Qt::Key_N, Qt::AltModifier);
    waitForPage(w, PageId::Options);
    key(Qt::Key_N, Qt::AltModifier);
    waitForPage(w, PageId::Generate);

    GenerateView& g = w.generateView();
    tabTo(g.generateButton());
    key(Qt::Key_Space);
    waitFor([&] { return fs::exists(site() / (table + "_search_results.asp")) && !m.frmGenerate.generating; },
            "the pages of " + table + " generated");
    waitFor([&] { return g.generateButton().isEnabled(); }, "the Generate page answering again");
    key(Qt::Key_N, Qt::AltModifier);
    waitForPage(w, PageId::FTP);

    FtpView& f = w.ftpView();
    tabAndType(f.serverBox(), ftp->address());
    tabAndType(f.subFolderBox(), subFolder);
    tabAndType(f.userBox(), ftp->user);
    tabAndType(f.passwordBox(), ftp->password);
    tabTo(f.uploadButton());
    key(Qt::Key_Space);
    waitFor([&] { return f.badge().isVisible(); }, "the upload of " + table + " finished");
    key(Qt::Key_N, Qt::AltModifier);
    waitForPage(w, PageId::Save);

    SaveView& s = w.saveView();
    tabAndType(s.projectName(), table);
    tabTo(s.saveButton());
    key(Qt::Key_Return);
    waitFor([&] { return fs::exists(projects / (table + ".sss")); }, "the project " + table + " saved");
  }

  fs::path site() const { return projects / "site"; }

  TempDir home;
  fs::path projects = home / "projects";
  std::optional<schema::test::ServiceEnv> mysql;
  std::optional<testing::FtpServerEnv> ftp;
  std::string database;
  std::string subFolder;
  int quits = 0;
  EnterOnEachBox* boxes_ = nullptr;
};

// Customers and their orders (ASP pages, the new project's language): the customers' project first, with a
// relation to the orders whose pages are not made yet (a warning, not a
// stop), then the orders' project; both sites uploaded whole.
TEST_F(KeyboardWalk, TwoRelatedTablesFromTheWelcomePageToTheirSitesUploaded) {
  mysql = schema::test::serviceEnv();
  ftp = testing::ftpServerEnv();
  if (!mysql || !ftp) {
    if (schema::test::servicesRequired()) FAIL() << "no MariaDB or FTP test server";
    GTEST_SKIP() << "no MariaDB or FTP test server";
  }
  database = "kelo_keys_" + std::to_string(::getpid());
  subFolder = "keys-" + std::to_string(::getpid());
  ASSERT_EQ(schema::test::mysqlQuery(*mysql, "", "DROP DATABASE IF EXISTS `" + database + "`; CREATE DATABASE `" +
                                                     database + "` CHARACTER SET utf8mb4"),
            "");
  ASSERT_EQ(schema::test::mysqlQuery(
                *mysql, database,
                "CREATE TABLE customers (id INT AUTO_INCREMENT PRIMARY KEY, name VARCHAR(40) NOT NULL);"
                "CREATE TABLE orders (id INT AUTO_INCREMENT PRIMARY KEY, customer INT NOT NULL, item VARCHAR(40));"
                "INSERT INTO customers (name) VALUES ('Ada'), ('Brook');"
                "INSERT INTO orders (customer, item) VALUES (1, 'kettle'), (2, 'lamp');"),
            "");

  EnterOnEachBox boxes;
  boxes_ = &boxes;
  Wizard w(options());
  w.start();
  waitForPage(w, PageId::Start);
  screenshot("welcome");
  tabTo(*w.page(PageId::Start).rowButton(Row::Next));
  key(Qt::Key_Return);
  waitForPage(w, PageId::Load);

  walkProject(w, "customers", "orders");
  if (HasFatalFailure()) return;
  EXPECT_TRUE(boxes.saw("Then make a project of the table orders next")) << boxes.all();

  // Back to the Load page by Alt+B, for the second table.
  for (int i = 0; i < 20 && !w.loadView().isVisible(); ++i) {
    key(Qt::Key_B, Qt::AltModifier);
    QTest::qWait(50);
  }
  waitForPage(w, PageId::Load);
  walkProject(w, "orders", "");
  if (HasFatalFailure()) return;

  const fs::path remote = fs::path(ftp->root) / subFolder;
  for (const char* page : {"customers_search_results.asp", "customers_detail.asp", "orders_search_results.asp",
                           "orders_search_form.asp"})
    EXPECT_EQ(bytes(remote / page), bytes(site() / page)) << page;
  EXPECT_NE(bytes(site() / "customers_detail.asp").find("orders_search_results.asp"), std::string::npos);
  EXPECT_EQ(quits, 0);
  w.ftpLogic().session().logOff();
  fs::remove_all(remote);
  schema::test::mysqlQuery(*mysql, "", "DROP DATABASE IF EXISTS `" + database + "`");
}

// A project loaded at the start: what is typed on the welcome page's Load
// MySQL boxes stays there; the project's own connection is what the
// Database page shows, and changes only where the user types on it.
TEST_F(KeyboardWalk, TheWelcomePagesBoxesLeaveALoadedProjectsConnectionAlone) {
  fs::create_directories(projects);
  {
    ProjectModel p;
    p.frmLoad.mySqlOption.select();
    p.frmDatabase.dbserverName.setText("db.example.org");
    p.frmDatabase.dbName.setText("shop");
    p.frmDatabase.userID.setText("webu");
    p.frmTables.tableName.setText("customers");
    p.frmSave.saveDir.setPath(projects.string());
    p.frmSave.projectName.setText("customers");
    fs::create_directories(projects);
    testing::ScriptedDialogs quiet;
    ASSERT_TRUE(saveProject(p, quiet));
  }
  WizardOptions o = options();
  static InlineJobs atOnce;
  o.jobs = &atOnce;
  schema::test::FakeDatabase fake;
  fake.tables = {schema::test::FakeTable("customers", "TABLE",
                                         {schema::test::FakeColumn("id", schema::test::kAdoInteger, 0, true, true),
                                          schema::test::FakeColumn("name")})};
  o.openDatabase = fake.opener();
  o.arguments = {(projects / "customers.sss").string()};
  EnterOnEachBox boxes;
  Wizard w(std::move(o));
  w.start();
  waitForPage(w, PageId::Start);
  // The project named on the command line is offered on the Load page,
  // whose Next loads it.
  tabAndType(w.startView().userBox(), "x");
  key(Qt::Key_N, Qt::AltModifier);
  waitForPage(w, PageId::Load);
  key(Qt::Key_N, Qt::AltModifier);
  waitForPage(w, PageId::Database);
  EXPECT_EQ(w.model().frmDatabase.userID.text(), "webu");
  EXPECT_EQ(w.databaseView().userId().text().toStdString(), "webu");
  EXPECT_EQ(w.model().frmDatabase.dbserverName.text(), "db.example.org");
  EXPECT_FALSE(w.model().shared.projectChanged);
  // Typed on the Database page's own box, it is the project's.
  tabAndType(w.databaseView().userId(), "shopkeeper");
  EXPECT_EQ(w.model().frmDatabase.userID.text(), "shopkeeper");
}

// Every page's bottom row is reached by Tab after the page's own controls,
// and shows that it has the focus.
TEST_F(KeyboardWalk, TabReachesTheRowAfterThePagesControls) {
  WizardOptions o = options();
  static InlineJobs atOnce;
  o.jobs = &atOnce;
  Wizard w(std::move(o));
  w.start();
  waitForPage(w, PageId::Start);
  WizardPage& page = w.page(PageId::Start);
  PictureButton* next = page.rowButton(Row::Next);
  ASSERT_NE(next, nullptr);
  tabTo(*next);
  const QImage focused = next->grab().toImage();
  key(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_NE(QApplication::focusWidget(), next);
  EXPECT_NE(next->grab().toImage(), focused) << "the focus does not show on Next";
  // Shift+Tab from the row's first picture goes back into the page.
  tabTo(*page.rowButton(Row::Help));
  key(Qt::Key_Tab, Qt::ShiftModifier);
  QWidget* before = QApplication::focusWidget();
  ASSERT_NE(before, nullptr);
  EXPECT_TRUE(page.content().isAncestorOf(before));
  EXPECT_EQ(dynamic_cast<PictureButton*>(before), nullptr) << before->objectName().toStdString();
}

}  // namespace
}  // namespace kelo

// The Database, Table and Fields pages on the offscreen platform, driven
// through their widgets: over a fake database, over the MariaDB test server
// and over the Access test file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <filesystem>

#include "desktop_focus.h"
#include "fake_backend.h"
#include "modal_script.h"
#include "model/projectfile/project_reader.h"
#include "schema/schema_backend.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "test_services.h"
#include "ui/check_list_widget.h"
#include "ui/page_art.h"
#include "ui/pages/database_view.h"
#include "ui/pages/fields_view.h"
#include "ui/pages/load_view.h"
#include "ui/pages/options_view.h"
#include "ui/pages/save_view.h"
#include "ui/pages/table_view.h"
#include "pages/save/save_page_logic.h"
#include "ui/wizard_app.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;
using schema::test::FakeColumn;
using schema::test::FakeDatabase;
using schema::test::FakeTable;
using testing::ModalScript;
using testing::TempDir;

void press(PictureButton* button) {
  // A fatal assertion here returns from this helper only; the test goes on with the failure
  // recorded.
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

void type(QLineEdit& box, const std::string& text) {
  box.setFocus();
  // Selecting all first makes the typed text replace what the box held.
  box.selectAll();
  QTest::keyClicks(&box, QString::fromStdString(text));
}

void clickRow(QListWidget& list, const std::string& text) {
  const auto found = list.findItems(QString::fromStdString(text), Qt::MatchExactly);
  // The row is matched by exact text and must match exactly one item.
  ASSERT_EQ(found.size(), 1) << text;
  list.scrollToItem(found[0]);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(found[0]).center());
}

// Ticks (or unticks) an item of a check list by a double click on its text.
void toggleRow(CheckListWidget& list, const std::string& text) {
  const auto found = list.findItems(QString::fromStdString(text), Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << text;
  list.scrollToItem(found[0]);
  // A single click, then a double click at the same point 20 pixels right of the row's centre.
  const QPoint at = list.visualItemRect(found[0]).center() + QPoint(20, 0);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// The box a page's input stands in, in the page's coordinates.
QRect rowOf(const QWidget& input) { return input.parentWidget()->geometry(); }

std::vector<std::string> rows(const QListWidget& list) {
  std::vector<std::string> out;
  // Row texts in display order, so checks compare whole lists, order included.
  for (int i = 0; i < list.count(); ++i) out.push_back(list.item(i)->text().toStdString());
  return out;
}

class SchemaPages : public ::testing::Test {
 protected:
  WizardOptions options(schema::BackendOpener open) {
    WizardOptions o;
    // Database work runs at once: each step's answer is in place when the
    // next step looks.
    static InlineJobs atOnce;
    o.jobs = &atOnce;
    o.settingsFile = config.path() / "asp_kelo.ini";
    o.helpFolder = KELO_HELP_DIR;
    o.errorLog = config.path() / "Error.log";
    o.startFolder = home.path().string();
    o.desktop = ScreenArea{0, 0, 1280, 1024};
    o.pause = [](double) {};
    o.quit = [] {};
    // The database opener is injected: a FakeDatabase's opener for most tests, the real one for
    // the server and Access tests.
    o.openDatabase = std::move(open);
    return o;
  }
  std::unique_ptr<Wizard> wizard(schema::BackendOpener open) {
    // The settings file is written before the wizard exists, so start reads these defaults.
    testing::writeFile(config.path() / "asp_kelo.ini", "[defaults]\nwelcome=1\n");
    auto w = std::make_unique<Wizard>(options(std::move(open)));
    w->start();
    return w;
  }
  // New project of a kind (1 Access, 2 SQL Server, 3 MySQL), on the Database page.
  void toDatabasePage(Wizard& w, int kind) {
    // On the Load page: New Project, then the option of the kind, then Next.
    press(&w.loadView().newProjectButton());
    QTest::mouseClick(&w.loadView().option(kind), Qt::LeftButton);
    press(w.loadView().rowButton(WizardPage::Row::Next));
    ASSERT_TRUE(w.databaseView().isVisible());
  }

  TempDir home, config;
};

TEST_F(SchemaPages, TheDatabasePageShowsThePanelsOfItsKindAndMasksThePassword) {
  FakeDatabase db;
  struct Case {
    int kind;
    bool accessFile, remote, server, dsnless;
  };
  // Each case lists which panels the kind shows: the Access file list, the data source, the MySQL
  // server box, and the DSN-less check.
  for (const Case& c : {Case{1, true, false, false, false}, Case{2, false, true, false, true},
                        Case{3, false, true, true, false}}) {
    SCOPED_TRACE(c.kind);
    // A fresh wizard for each case, so no panel state carries over from the kind before.
    auto w = wizard(db.opener());
    toDatabasePage(*w, c.kind);
    DatabaseView& v = w->databaseView();
    EXPECT_EQ(v.fileList().isVisible(), c.accessFile);
    EXPECT_EQ(v.dataSource().isVisible(), c.remote);
    EXPECT_EQ(v.server().isVisible(), c.server);
    EXPECT_EQ(v.dsnless().isVisible(), c.dsnless);
    EXPECT_EQ(v.password().echoMode(), QLineEdit::Password);
    if (c.kind == 2) {
      EXPECT_FALSE(v.sqlServer().isVisible());
      // A click near the left edge of the DSN-less check, at half its height, reveals the SQL
      // Server name and database name rows.
      QTest::mouseClick(&v.dsnless(), Qt::LeftButton, Qt::NoModifier, QPoint(6, v.dsnless().height() / 2));
      EXPECT_TRUE(v.sqlServer().isVisible());
      EXPECT_TRUE(v.databaseName().isVisible());
      // The database-name row stands between the DSN-less box and the server row.
      EXPECT_FALSE(rowOf(v.databaseName()).intersects(rowOf(v.dsnless())));
      EXPECT_FALSE(rowOf(v.databaseName()).intersects(rowOf(v.sqlServer())));
      EXPECT_LT(rowOf(v.dsnless()).top(), rowOf(v.databaseName()).top());
      EXPECT_LT(rowOf(v.databaseName()).top(), rowOf(v.sqlServer()).top());
    }
    if (c.kind == 3) {
      // Under the MySQL server name.
      EXPECT_TRUE(v.databaseName().isVisible());
      EXPECT_FALSE(rowOf(v.databaseName()).intersects(rowOf(v.server())));
      EXPECT_LT(rowOf(v.server()).top(), rowOf(v.databaseName()).top());
    }
    if (c.kind == 1) {
      // The Access panel's buttons switch between the file and a data source.
      press(&v.enterDsnButton());
      EXPECT_TRUE(v.dataSource().isVisible());
      EXPECT_FALSE(v.fileList().isVisible());
      press(&v.loadDbButton());
      EXPECT_TRUE(v.fileList().isVisible());
    }
  }
}

TEST_F(SchemaPages, TabOrderAndFocusColoursFollowTheKind) {
  FakeDatabase db;
  auto w = wizard(db.opener());
  toDatabasePage(*w, 3);
  DatabaseView& v = w->databaseView();
  // The next control Tab reaches.
  auto next = [](QWidget* w) {
    do w = w->nextInFocusChain();
    while ((w->focusPolicy() & Qt::TabFocus) == 0 || !w->isVisible());
    return w;
  };
  // For MySQL, Tab runs data source, user, password, database name, then server.
  EXPECT_EQ(next(&v.dataSource()), &v.userId());
  EXPECT_EQ(next(&v.userId()), &v.password());
  EXPECT_EQ(next(&v.password()), &v.databaseName());
  EXPECT_EQ(next(&v.databaseName()), &v.server());
  ASSERT_TRUE(testing::focusOn(v.server()));
  QApplication::processEvents();
  // The focused server box takes the focused colour, while the user box keeps the idle one.
  EXPECT_EQ(v.server().palette().color(QPalette::Base), art::kInputFocused);
  EXPECT_EQ(v.userId().palette().color(QPalette::Base), art::kInputIdle);
}

TEST_F(SchemaPages, HelpBalloonsOpenWithTheirTitles) {
  FakeDatabase db;
  auto w = wizard(db.opener());
  toDatabasePage(*w, 3);
  std::vector<std::string> titles;
  ModalScript script;
  // Each balloon's title is noted before OK closes it.
  auto closeAndNote = [&titles](QWidget& box) {
    titles.push_back(box.windowTitle().toStdString());
    testing::click("OK")(box);
  };
  script.then(closeAndNote).then(closeAndNote);
  // The help buttons are found by object name; press fails the step if the name finds none.
  press(w->databaseView().findChild<PictureButton*>("mysqlhelp"));
  press(w->databaseView().findChild<PictureButton*>("uidhelp"));
  EXPECT_EQ(titles, (std::vector<std::string>{"MySQL Server", "User ID and Password"}));
}

TEST_F(SchemaPages, OverAFakeDatabaseTheWalkChoosesTableKeyAndFieldsThroughTheWidgets) {
  FakeDatabase db;
  // One table, dogs; the id column, built with the extra arguments, reads as numeric and
  // auto-numbered on the Table page.
  db.tables = {FakeTable("dogs", "TABLE",
                         {FakeColumn("id", schema::test::kAdoInteger, 0, true, true), FakeColumn("dogname"),
                          FakeColumn("weight", schema::test::kAdoInteger)})};
  auto w = wizard(db.opener());
  toDatabasePage(*w, 3);
  DatabaseView& d = w->databaseView();
  type(d.server(), "db.example.org");
  type(d.databaseName(), "kennel");
  type(d.userId(), "me");
  type(d.password(), "secret");
  press(d.rowButton(WizardPage::Row::Next));
  ASSERT_TRUE(w->tableView().isVisible());
  // Next opened the connection once, with the typed database name and password.
  ASSERT_EQ(db.opened.size(), 1u);
  EXPECT_EQ(db.opened[0].database, "kennel");
  EXPECT_EQ(db.opened[0].password, "secret");

  TableView& t = w->tableView();
  EXPECT_EQ(rows(t.tables()), std::vector<std::string>{"dogs"});
  // A click on the table fills the table name and lists its columns as key candidates.
  clickRow(t.tables(), "dogs");
  EXPECT_EQ(t.tableName().text(), "dogs");
  EXPECT_EQ(rows(t.keyList()), (std::vector<std::string>{"id", "dogname", "weight"}));
  // Choosing a text key leaves numeric unticked; choosing id ticks numeric and auto-number.
  clickRow(t.keyList(), "dogname");
  EXPECT_FALSE(t.numeric().isChecked());
  clickRow(t.keyList(), "id");
  EXPECT_TRUE(t.numeric().isChecked());
  EXPECT_TRUE(t.autoNumber().isChecked());
  clickRow(t.sortList(), "weight");
  EXPECT_EQ(t.sortField().text(), "weight");
  press(t.rowButton(WizardPage::Row::Next));
  ASSERT_TRUE(w->fieldsView().isVisible());

  FieldsView& f = w->fieldsView();
  EXPECT_EQ(rows(f.detailList()), (std::vector<std::string>{"id", "dogname", "weight"}));
  // Only weight is offered in the currency list.
  EXPECT_EQ(rows(f.currencyList()), std::vector<std::string>{"weight"});
  toggleRow(f.searchList(), "dogname");
  toggleRow(f.searchList(), "weight");
  // Weight moves above the name, its tick with it.
  clickRow(f.searchList(), "weight");
  // The selected row moves up one place, and its tick goes with it.
  QTest::mouseClick(&f.upButton(0), Qt::LeftButton);
  EXPECT_EQ(rows(f.searchList())[1], "weight");
  press(&f.allButton());
  toggleRow(f.reportList(), "weight");
  press(f.rowButton(WizardPage::Row::Next));
  const ProjectModel& m = w->model();
  // After Next the model holds the search columns in list order, the one report column and all
  // three field names.
  EXPECT_EQ(m.frmFields.searchColumnsList.items(), (std::vector<std::string>{"weight", "dogname"}));
  EXPECT_EQ(m.frmFields.reportColumnsList.items(), std::vector<std::string>{"weight"});
  EXPECT_EQ(m.frmFields.fieldNamesList.items(), (std::vector<std::string>{"id", "dogname", "weight"}));
  EXPECT_EQ(m.frmAdvanced.ColumnTotals.items().size(), 1u);
  // Next leads on to the MySQL page.
  EXPECT_TRUE(w->page(PageId::MySQL).isVisible());
}

// What a list highlights: its current row's text, empty for none.
std::string highlighted(const QListWidget& list) {
  const QListWidgetItem* item = list.currentItem();
  // Empty when the list has no current item or that item is not selected.
  return item && item->isSelected() ? item->text().toStdString() : std::string();
}

TEST_F(SchemaPages, ALoadedProjectsChoicesAreHighlightedInTheirListsUntilTheUserChooses) {
  FakeDatabase db;
  db.tables = {FakeTable("dogs", "TABLE", {FakeColumn("id", schema::test::kAdoInteger, 0, true, true)}),
               FakeTable("owners", "TABLE",
                         {FakeColumn("ownerid", schema::test::kAdoInteger, 0, true, true), FakeColumn("ownername"),
                          FakeColumn("photo"), FakeColumn("thumb"), FakeColumn("site")})};
  auto w = wizard(db.opener());
  toDatabasePage(*w, 3);
  // The choices as a project file brings them.
  ProjectModel& m = w->model();
  // The choices are set on the model before the Table page is filled, as a loaded project would
  // have them.
  m.frmTables.tableName.setText("owners");
  m.frmTables.uniqueKey.setText("ownerid");
  m.frmTables.orderby.setText("ownername");
  m.frmOptions.pictureField.setText("photo");
  m.frmOptions.thumbnailField.setText("thumb");
  m.frmOptions.hyperlinkField.setText("site");
  DatabaseView& d = w->databaseView();
  type(d.server(), "db.example.org");
  type(d.databaseName(), "kennel");
  press(d.rowButton(WizardPage::Row::Next));
  ASSERT_TRUE(w->tableView().isVisible());

  TableView& t = w->tableView();
  // Filling the lists highlights the loaded choice in each, on the Table and Options pages.
  EXPECT_EQ(highlighted(t.tables()), "owners");
  EXPECT_EQ(highlighted(t.keyList()), "ownerid");
  EXPECT_EQ(highlighted(t.sortList()), "ownername");
  OptionsView& o = w->optionsView();
  EXPECT_EQ(highlighted(o.pictureList()), "photo");
  EXPECT_EQ(highlighted(o.thumbnailList()), "thumb");
  EXPECT_EQ(highlighted(o.hyperlinkList()), "site");
  // Showing is not choosing: the lists hold no position yet.
  EXPECT_EQ(m.frmTables.tables.listIndex(), -1);
  EXPECT_EQ(m.frmTables.uniqueKeyList.listIndex(), -1);
  EXPECT_EQ(m.frmOptions.choosePictureFromList.listIndex(), -1);

  // A changed choice moves the highlight; the user's click on a row chooses it.
  m.frmTables.orderby.setText("photo");
  EXPECT_EQ(highlighted(t.sortList()), "photo");
  m.frmTables.orderby.setText("");
  EXPECT_EQ(highlighted(t.sortList()), "");
  // A click on a key row sets the model's key and highlights that row.
  clickRow(t.keyList(), "ownername");
  EXPECT_EQ(m.frmTables.uniqueKey.text(), "ownername");
  EXPECT_EQ(highlighted(t.keyList()), "ownername");
  clickRow(t.tables(), "owners");
  // The click on owners gives the list position 1, its row after dogs.
  EXPECT_EQ(m.frmTables.tables.listIndex(), 1);
  EXPECT_EQ(highlighted(t.tables()), "owners");
}

// The test server: a scratch database with one table.
class SchemaPagesOnMariaDb : public SchemaPages {
 protected:
  void SetUp() override {
    env = schema::test::serviceEnv();
    KELO_REQUIRE_MARIADB(env);
    // The database name carries the process id, so test processes running at once each get their
    // own.
    database = "kelo_pages_" + std::to_string(getpid());
    // The scratch database is dropped and made again through a connection to the service's own
    // database.
    auto admin = schema::openBackend(schema::ConnectionRecipe::forSchema(
        schema::test::mysqlSettings(*env, env->at("KELO_TEST_MYSQL_DATABASE"))));
    admin->execute("DROP DATABASE IF EXISTS `" + database + "`");
    admin->execute("CREATE DATABASE `" + database + "`");
    auto db = schema::openBackend(schema::ConnectionRecipe::forSchema(schema::test::mysqlSettings(*env, database)));
    // painters has an auto-increment key, a decimal, a date and a text column; styles has a plain
    // key.
    db->execute(
        "CREATE TABLE painters (painterid INT AUTO_INCREMENT PRIMARY KEY, painter VARCHAR(60) NOT NULL, "
        "price DECIMAL(10,2), born DATE, notes TEXT)");
    db->execute("CREATE TABLE styles (styleid INT PRIMARY KEY, style VARCHAR(40))");
  }
  void TearDown() override {
    // With no service settings SetUp made nothing, so there is nothing to drop.
    if (!env) return;
    try {
      schema::openBackend(schema::ConnectionRecipe::forSchema(
                              schema::test::mysqlSettings(*env, env->at("KELO_TEST_MYSQL_DATABASE"))))
          ->execute("DROP DATABASE IF EXISTS `" + database + "`");
    } catch (const std::exception&) {
    }
  }
  std::optional<schema::test::ServiceEnv> env;
  std::string database;
};

TEST_F(SchemaPagesOnMariaDb, ChoicesMadeOnTheViewsFillTheFieldsPageAndSurviveSaveAndLoad) {
  auto w = wizard(schema::realBackendOpener());
  toDatabasePage(*w, 3);
  DatabaseView& d = w->databaseView();
  // The server box takes host and port as "host:port".
  type(d.server(), env->at("KELO_TEST_MYSQL_HOST") + ":" + env->at("KELO_TEST_MYSQL_PORT"));
  type(d.databaseName(), database);
  type(d.userId(), env->at("KELO_TEST_MYSQL_USER"));
  type(d.password(), env->at("KELO_TEST_MYSQL_PASSWORD"));
  press(d.rowButton(WizardPage::Row::Next));
  ASSERT_TRUE(w->tableView().isVisible());
  TableView& t = w->tableView();
  EXPECT_EQ(rows(t.tables()), (std::vector<std::string>{"painters", "styles"}));
  clickRow(t.tables(), "painters");
  // The key the server reports is chosen, numbered by the server.
  EXPECT_EQ(t.uniqueKey().text(), "painterid");
  EXPECT_TRUE(t.autoNumber().isChecked());
  clickRow(t.sortList(), "painter");
  // Sort by painter, descending.
  t.descending().click();
  press(t.rowButton(WizardPage::Row::Next));
  ASSERT_TRUE(w->fieldsView().isVisible());

  FieldsView& f = w->fieldsView();
  EXPECT_EQ(rows(f.detailList()), (std::vector<std::string>{"painterid", "painter", "price", "born", "notes"}));
  const ProjectModel& m = w->model();
  EXPECT_EQ(m.frmFields.chooseSearchColumnTypes.items(),
            (std::vector<std::string>{"numeric", "text", "numeric", "date", "text"}));  // TEXT reads as adLongVarChar
  // Only the decimal column, price, is offered as currency.
  EXPECT_EQ(rows(f.currencyList()), std::vector<std::string>{"price"});
  toggleRow(f.currencyList(), "price");
  // born is ticked before painter, yet the saved search order is painter, born: the chosen columns
  // keep the list's order.
  toggleRow(f.searchList(), "born");
  toggleRow(f.searchList(), "painter");
  toggleRow(f.reportList(), "painter");
  toggleRow(f.reportList(), "price");
  press(&f.allButton());
  clickRow(f.detailList(), "notes");
  // notes, selected, moves up one place to stand above born.
  QTest::mouseClick(&f.upButton(2), Qt::LeftButton);
  press(f.rowButton(WizardPage::Row::Next));
  EXPECT_EQ(m.frmFields.fieldNamesList.items(),
            (std::vector<std::string>{"painterid", "painter", "price", "notes", "born"}));

  // Saved and read back: the same choices.
  TempDir saved;
  ProjectModel& model = w->model();
  model.frmSave.saveDir.setPath(saved.path().string());
  model.frmSave.projectName.setText("painters");
  // quiet receives any message the save or load raises, without a window.
  testing::ScriptedDialogs quiet;
  ASSERT_TRUE(saveProjectFile(model, quiet));
  ProjectModel back;
  // The file is read into a fresh model, so each check below compares what was saved and read
  // back.
  loadProject(back, (saved.path() / "painters.sss").string(), quiet, ErrorLog(config.path() / "Error.log"));
  ASSERT_TRUE(back.shared.loadOk);
  EXPECT_EQ(back.frmTables.tableName.text(), "painters");
  EXPECT_EQ(back.frmTables.uniqueKey.text(), "painterid");
  EXPECT_EQ(back.frmTables.orderby.text(), "painter");
  EXPECT_EQ(back.frmTables.sortDescendingCheck.value(), 1);
  EXPECT_EQ(back.frmDatabase.dbName.text(), database);
  EXPECT_EQ(back.frmFields.searchColumnsList.items(), (std::vector<std::string>{"painter", "born"}));
  EXPECT_EQ(back.frmFields.reportColumnsList.items(), (std::vector<std::string>{"painter", "price"}));
  EXPECT_EQ(back.frmFields.fieldNamesList.items(), model.frmFields.fieldNamesList.items());
  EXPECT_EQ(back.frmFields.chosenCurrencyList.items(), std::vector<std::string>{"price"});
  EXPECT_TRUE(back.frmLoad.mySqlOption.value());
}

TEST_F(SchemaPages, TheAccessTestFileIsPickedAndItsTablesAreListedByName) {
  auto w = wizard(schema::realBackendOpener());
  toDatabasePage(*w, 1);
  DatabaseView& d = w->databaseView();
  const fs::path file = schema::test::testdataFile("nwind.mdb");
  // The folder list starts at the grandparent folder, so the test data folder shows up as a row.
  w->databaseLogic().changeFolder(file.parent_path().parent_path().string());
  // Into the folder by the folder list, then the file by a click.
  clickRow(d.folderList(), file.parent_path().filename().string());
  d.folderList().setFocus();
  // Return on the selected folder enters it, and the file list then shows the database file.
  QTest::keyClick(&d.folderList(), Qt::Key_Return);
  clickRow(d.fileList(), "nwind.mdb");
  // The database name is the file name without its extension.
  EXPECT_EQ(w->model().frmDatabase.dbName.text(), "nwind");
  // "Order Details" has a blank, and some fields are reserved words: OK to each.
  ModalScript okToNotices;
  // Six OK answers are queued for the notices that the Next below raises.
  for (int i = 0; i < 6; ++i) okToNotices.then(testing::click("OK"));
  press(d.rowButton(WizardPage::Row::Next));
  ASSERT_TRUE(w->tableView().isVisible());
  const auto tables = rows(w->tableView().tables());
  ASSERT_FALSE(tables.empty());
  // Table names come sorted without regard to case.
  EXPECT_TRUE(std::is_sorted(tables.begin(), tables.end(), [](const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) < 0;
  }));
  clickRow(w->tableView().tables(), "Customers");
  // The key the file reports for Customers is chosen and is the first field on the Fields page.
  EXPECT_EQ(w->tableView().uniqueKey().text(), "CustomerID");
  press(w->tableView().rowButton(WizardPage::Row::Next));
  ASSERT_TRUE(w->fieldsView().isVisible());
  EXPECT_EQ(rows(w->fieldsView().detailList()).front(), "CustomerID");
}

}  // namespace
}  // namespace kelo

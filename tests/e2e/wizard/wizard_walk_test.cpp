// The wizard end to end, as a user walks it, on the offscreen platform and on
// a desktop with a window manager (scripts/with-window-manager): the
// sample data imported from the welcome page into the test MariaDB server, a
// new MySQL project walked page by page, generated and saved; then the
// generated site served by PHP answers a search, shows a detail page with
// its look-up's text, and lets the administrator log in. Each bundled MySQL
// example and the project saved there, loaded again on a database with a
// table sorting first, walk to Save and back and are saved unchanged.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <thread>

#include "e2e_support.h"
#include "golden_text.h"
#include "model/project_model.h"
#include "model/projectfile/error_log.h"
#include "model/projectfile/project_reader.h"
#include "model/projectfile/project_writer.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "ui/balloon_box.h"
#include "ui/desktop_focus.h"
#include "ui/modal_script.h"
#include "ui/check_list_widget.h"
#include "ui/pages/database_view.h"
#include "ui/pages/design_view.h"
#include "ui/pages/dropdown_view.h"
#include "ui/pages/fields_view.h"
#include "ui/pages/generate_view.h"
#include "ui/pages/load_view.h"
#include "ui/pages/options_view.h"
#include "ui/pages/save_view.h"
#include "pages/wizard/page_windows.h"
#include "ui/pages/start_view.h"
#include "ui/pages/table_view.h"
#include "ui/thread_jobs.h"
#include "ui/wizard_app.h"

namespace kelo::e2e {
namespace {

namespace fs = std::filesystem;
using testing::ModalScript;

void press(PictureButton* button) {
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

// Notes the text of each box and closes it with its first button.
ModalScript::Action note(std::vector<std::string>& seen) {
  return [&seen](QWidget& box) {
    if (auto* balloon = dynamic_cast<BalloonBox*>(&box)) seen.push_back(balloon->messageLabel().text().toStdString());
    QTest::keyClick(&box, Qt::Key_Escape);
  };
}

// Types into a box as a user does: focus, select what is there, type.
void type(QLineEdit& box, const std::string& text) {
  box.setFocus();
  box.selectAll();
  QTest::keyClicks(&box, QString::fromStdString(text));
}

// A click on the row of a list with this text.
void clickRow(QListWidget& list, const std::string& text) {
  const auto found = list.findItems(QString::fromStdString(text), Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << list.objectName().toStdString() << " has no row " << text;
  ASSERT_TRUE(list.isVisible()) << list.objectName().toStdString() << " is not shown";
  list.scrollToItem(found[0]);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(found[0]).center());
}

std::vector<std::string> rows(const QListWidget& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.count(); ++i) out.push_back(list.item(i)->text().toStdString());
  return out;
}

// Ticks every row of a check list by clicking on the rows' marks.
void tickAll(CheckListWidget& list) {
  for (int i = 0; i < list.count(); ++i) {
    QListWidgetItem* row = list.item(i);
    if (row->checkState() == Qt::Checked) continue;
    list.scrollToItem(row);
    const QRect rect = list.visualItemRect(row);
    // The mark stands at the row's left, before its text.
    const QPoint mark(rect.left() + rect.height() / 2 + 2, rect.center().y());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, mark);
    EXPECT_EQ(list.item(i)->checkState(), Qt::Checked) << list.objectName().toStdString() << " row " << i;
  }
}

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

class WizardWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    KELO_REQUIRE_E2E();
    env_ = *schema::test::serviceEnv();
    database_ = "kelo_walk_" + std::to_string(getpid());
    schema::test::mysqlQuery(env_, "", "DROP DATABASE IF EXISTS `" + database_ + "`; CREATE DATABASE `" + database_ +
                                           "` CHARACTER SET utf8mb4");
    fs::create_directories(home.path() / "site");
  }
  void TearDown() override {
    if (served_) run(schema::test::shellQuoted(std::string(KELO_SCRIPTS_DIR) + "/php-stop") + " " +
                     schema::test::shellQuoted((state.path() / "php").string()));
    if (!database_.empty()) schema::test::mysqlQuery(env_, "", "DROP DATABASE IF EXISTS `" + database_ + "`");
  }

  WizardOptions options() {
    WizardOptions o;
    // Database work runs at once: each step's answer is in place when the
    // next step looks.
    static InlineJobs atOnce;
    o.jobs = &atOnce;
    o.settingsFile = config.path() / "kelo" / "asp_kelo.ini";
    o.helpFolder = std::string(KELO_SOURCE_MEDIA) + "/help";
    o.dataDir = KELO_SOURCE_MEDIA;
    o.errorLog = config.path() / "Error.log";
    o.cacheDir = config.path() / "cache";
    o.startFolder = home.path().string();
    o.desktop = ScreenArea{0, 0, 1280, 1024};
    o.pause = [](double) { QApplication::processEvents(); };
    o.quit = [this] { ++quits_; };
    schema::BackendOptions backend;
    backend.mysqlDriver = env_.at("KELO_TEST_MYSQL_ODBC_DRIVER");
    o.openDatabase = schema::realBackendOpener(backend);
    return o;
  }

  // Loads the project as a user does (a click on its file on the Load page),
  // presses Next through every page to Save, Back to the Load page, Next to
  // Save again and saves. The project file must come out byte for byte as
  // it was, the project unchanged, and no box may open on the way.
  void walkLoadedProject(const fs::path& project);
  // Runs the MariaDB client on a script file in the walk's database.
  void loadSql(const fs::path& script) {
    std::ifstream in(script, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(schema::test::mysqlQuery(env_, database_, text), "") << script;
  }
  // A table that sorts before every other, with a column named by a
  // reserved word: nothing may choose it unasked.
  void addAardvarks() {
    ASSERT_EQ(schema::test::mysqlQuery(env_, database_,
                                       "CREATE TABLE aardvarks (name VARCHAR(20)); INSERT INTO aardvarks VALUES ('Ada')"),
              "");
  }

  ServiceEnv env_;
  std::string database_;
  testing::TempDir home;
  testing::TempDir config;
  testing::TempDir state;
  int quits_ = 0;
  bool served_ = false;
};

std::string fileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WizardWalk::walkLoadedProject(const fs::path& project) {
  SCOPED_TRACE(project.string());
  const std::string original = fileBytes(project);
  ASSERT_FALSE(original.empty());
  WizardOptions o = options();
  o.startFolder = project.parent_path().string();
  Wizard w(std::move(o));
  std::vector<std::string> seen;
  ModalScript boxes;
  for (int i = 0; i < 30; ++i) boxes.then(note(seen));
  w.start();
  ProjectModel& m = w.model();
  PageWindows& windows = w.windows();
  QApplication::processEvents();
  if (windows.shownPage() == PageId::Start) press(w.startView().rowButton(WizardPage::Row::Next));
  ASSERT_EQ(windows.shownPage(), PageId::Load);

  LoadView& load = w.loadView();
  if (m.frmLoad.LoadDir.path() != project.parent_path().string()) m.frmLoad.LoadDir.setPath(project.parent_path().string());
  clickRow(load.fileList(), project.filename().string());
  QApplication::processEvents();
  ASSERT_EQ(m.frmTables.tableName.text().empty(), false) << "the project is loaded";
  const std::string table = m.frmTables.tableName.text();
  const std::string picture = m.frmOptions.pictureField.text();
  EXPECT_FALSE(m.shared.projectChanged) << "loading is no change";

  std::vector<std::string> forward, changedOn;
  auto shownName = [&] {
    const auto shown = windows.shownPage();
    return shown ? std::string(pageName(*shown)) : std::string("no page");
  };
  auto walkTo = [&](PageId last) {
    for (int guard = 0; windows.shownPage() && windows.shownPage() != last && guard < 20; ++guard) {
      forward.push_back(shownName());
      press(w.page(*windows.shownPage()).rowButton(WizardPage::Row::Next));
      QApplication::processEvents();
      if (m.shared.projectChanged && changedOn.empty()) changedOn.push_back(forward.back() + " -> " + shownName());
    }
    ASSERT_EQ(windows.shownPage(), last) << ::testing::PrintToString(forward);
  };
  walkTo(PageId::Save);
  EXPECT_EQ(m.frmTables.tableName.text(), table);
  for (int guard = 0; windows.shownPage() && windows.shownPage() != PageId::Load && guard < 20; ++guard) {
    press(w.page(*windows.shownPage()).rowButton(WizardPage::Row::Back));
    QApplication::processEvents();
  }
  ASSERT_EQ(windows.shownPage(), PageId::Load);
  press(load.rowButton(WizardPage::Row::Next));
  walkTo(PageId::Save);
  EXPECT_FALSE(m.shared.projectChanged) << "nothing asks to save changes nobody made: "
                                         << ::testing::PrintToString(changedOn);
  EXPECT_EQ(m.frmTables.tableName.text(), table);
  EXPECT_EQ(m.frmOptions.pictureField.text(), picture) << "no picture field taken on the way";

  SaveView& save = w.saveView();
  press(&save.saveButton());
  QApplication::processEvents();
  // The only boxes are the reminders the pages give on every such walk (and
  // the Options page's note on a login table made before): no warning, no
  // question.
  std::vector<std::string> unexpected;
  for (const std::string& text : seen) {
    bool reminder = false;
    for (const char* known : {"You did not generate any pages.", "Remember when building your pages",
                              "The login table already exists;"})
      reminder = reminder || text.rfind(known, 0) == 0;
    if (!reminder) unexpected.push_back(text);
  }
  EXPECT_EQ(unexpected, std::vector<std::string>{});
  // Byte for byte, but for the line that names the program that wrote the
  // file (a bundled example names an older one).
  const std::regex stamp("<!--[^\r\n]*project file of Kelo! version [^\r\n]*-->");
  EXPECT_EQ(std::regex_replace(fileBytes(project), stamp, "<!-- stamp -->"),
            std::regex_replace(original, stamp, "<!-- stamp -->"));
}

TEST_F(WizardWalk, TheBundledMySqlExamplesLoadedAndWalkedAreSavedAsTheyWere) {
  struct Example {
    const char* kind;
    const char* media;
    const char* sql;
  };
  const std::string passwordFile = (state.path() / "password").string();
  {
    std::ofstream(passwordFile) << env_.at("KELO_TEST_MYSQL_PASSWORD");
  }
  const fs::path media = fs::path(KELO_SOURCE_MEDIA) / "examples";
  loadSql(media / "dogs" / "dogs.sql");
  loadSql(media / "painters" / "painters.sql");
  addAardvarks();
  // Every example is written before any is walked: the painters' relation
  // frames the photos' pages, whose project must stand beside it.
  std::vector<fs::path> projects;
  for (const Example& e : {Example{"dogsMySQL", "dogs", "dogs.sql"}, Example{"painters_mysql", "painters", "painters.sql"},
                           Example{"photos_mysql", "painters", "painters.sql"}}) {
    SCOPED_TRACE(e.kind);
    const fs::path folder = home.path() / e.kind;
    fs::create_directories(folder);
    const std::string written =
        run(schema::test::shellQuoted(KELO_KELOGEN) + " --write-example " + e.kind + " " +
            schema::test::shellQuoted(folder.string()) + " --host " +
            schema::test::shellQuoted(env_.at("KELO_TEST_MYSQL_HOST")) + " --port " +
            schema::test::shellQuoted(env_.at("KELO_TEST_MYSQL_PORT")) + " --database " +
            schema::test::shellQuoted(database_) + " --user " + schema::test::shellQuoted(env_.at("KELO_TEST_MYSQL_USER")) +
            " --password-file " + schema::test::shellQuoted(passwordFile));
    fs::path project;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".sss") project = entry.path();
    ASSERT_FALSE(project.empty()) << written;
    projects.push_back(project);
  }
  for (const fs::path& project : projects) walkLoadedProject(project);
}

TEST_F(WizardWalk, ANewProjectWalkedThroughThePagesGeneratesASiteThatWorks) {
  auto wizard = std::make_unique<Wizard>(options());
  Wizard& w = *wizard;
  w.start();
  ProjectModel& m = w.model();
  std::vector<std::string> seen;

  // Welcome (first start): the painters sample data into the server.
  StartView& welcome = w.startView();
  ASSERT_TRUE(welcome.isVisible());
  QTest::keyClicks(&welcome.serverBox(),
                   QString::fromStdString(env_.at("KELO_TEST_MYSQL_HOST") + ":" + env_.at("KELO_TEST_MYSQL_PORT")));
  QTest::keyClicks(&welcome.databaseBox(), QString::fromStdString(database_));
  QTest::keyClicks(&welcome.userBox(), QString::fromStdString(env_.at("KELO_TEST_MYSQL_USER")));
  QTest::keyClicks(&welcome.passwordBox(), QString::fromStdString(env_.at("KELO_TEST_MYSQL_PASSWORD")));
  {
    ModalScript script;
    script.then(note(seen));
    QTest::mouseClick(&welcome.loadPaintersButton(), Qt::LeftButton);
  }
  ASSERT_EQ(seen, std::vector<std::string>{"Finished Importing Data"});
  EXPECT_EQ(schema::test::mysqlQuery(env_, database_, "SELECT COUNT(*) > 0 FROM photos"), "1\n");
  press(welcome.rowButton(WizardPage::Row::Next));

  // Load: a new MySQL project.
  LoadView& load = w.loadView();
  ASSERT_TRUE(load.isVisible());
  press(&load.newProjectButton());
  QTest::mouseClick(&load.option(3), Qt::LeftButton);
  press(load.rowButton(WizardPage::Row::Next));
  ASSERT_EQ(w.windows().shownPage(), PageId::Database);

  // Database: New Project emptied what the welcome page's boxes fed it; the
  // connection is typed again.
  DatabaseView& database = w.databaseView();
  ASSERT_TRUE(database.isVisible());
  EXPECT_EQ(database.databaseName().text(), "");
  type(database.server(), env_.at("KELO_TEST_MYSQL_HOST") + ":" + env_.at("KELO_TEST_MYSQL_PORT"));
  type(database.databaseName(), database_);
  type(database.userId(), env_.at("KELO_TEST_MYSQL_USER"));
  type(database.password(), env_.at("KELO_TEST_MYSQL_PASSWORD"));
  EXPECT_EQ(m.frmDatabase.dbName.text(), database_);
  EXPECT_TRUE(m.frmDatabase.MySQLCheck.ticked());
  press(database.rowButton(WizardPage::Row::Next));

  // Table, key and sort.
  ASSERT_EQ(w.windows().shownPage(), PageId::Tables);
  TableView& table = w.tableView();
  EXPECT_EQ(rows(table.tables()), (std::vector<std::string>{"painters", "photos"}));
  clickRow(table.tables(), "photos");
  EXPECT_EQ(table.tableName().text(), "photos");
  EXPECT_EQ(table.uniqueKey().text(), "id") << "the key the server reports";
  EXPECT_TRUE(table.autoNumber().isChecked());
  clickRow(table.sortList(), "title");
  EXPECT_EQ(table.sortField().text(), "title");
  EXPECT_EQ(m.frmTables.orderby.text(), "title");
  press(table.rowButton(WizardPage::Row::Next));

  // Fields: everything searched, listed and shown.
  ASSERT_EQ(w.windows().shownPage(), PageId::Fields);
  FieldsView& fields = w.fieldsView();
  EXPECT_EQ(rows(fields.detailList()), (std::vector<std::string>{"id", "painterid", "title", "photo"}));
  tickAll(fields.searchList());
  tickAll(fields.reportList());
  press(&fields.allButton());
  press(fields.rowButton(WizardPage::Row::Next));
  EXPECT_EQ(m.frmFields.searchColumnsList.items(), (std::vector<std::string>{"id", "painterid", "title", "photo"}));
  EXPECT_EQ(m.frmFields.reportColumnsList.items(), (std::vector<std::string>{"id", "painterid", "title", "photo"}));
  EXPECT_EQ(m.frmFields.fieldNamesList.items(), (std::vector<std::string>{"id", "painterid", "title", "photo"}));
  for (PageId page : {PageId::MySQL, PageId::Formatting, PageId::Advanced}) {
    ASSERT_EQ(w.windows().shownPage(), page);
    press(w.page(page).rowButton(WizardPage::Row::Next));
  }

  // Drop-down: the painter's name in place of the painter's number, built
  // step by step.
  ASSERT_EQ(w.windows().shownPage(), PageId::DropDown);
  DropDownView& dropDown = w.dropDownView();
  clickRow(dropDown.fieldList(), "painterid");
  clickRow(dropDown.tableList(), "painters");
  clickRow(dropDown.valueList(), "id");
  clickRow(dropDown.displayList(), "painter");
  press(&dropDown.addButton());
  EXPECT_EQ(rows(dropDown.entryList()), std::vector<std::string>{"painterid,painters,id,painter"});
  press(dropDown.rowButton(WizardPage::Row::Next));
  EXPECT_EQ(m.frmDropDown.selectedDropDownList.items(), std::vector<std::string>{"painterid,painters,id,painter"});
  EXPECT_EQ(m.frmDropDown.LinkedType.items(), std::vector<std::string>{"numeric"});
  ASSERT_EQ(w.windows().shownPage(), PageId::Relations);
  press(w.page(PageId::Relations).rowButton(WizardPage::Row::Next));

  // Design: a theme.
  ASSERT_EQ(w.windows().shownPage(), PageId::Design);
  DesignView& design = w.designView();
  ASSERT_GT(design.themeList().count(), 3);
  QTest::mouseClick(design.themeList().viewport(), Qt::LeftButton, Qt::NoModifier,
                    design.themeList().visualItemRect(design.themeList().item(3)).center());
  EXPECT_EQ(m.frmDesign.templates.listIndex(), 3);
  press(design.rowButton(WizardPage::Row::Next));

  // Options: login pages for every right, and an administrator.
  ASSERT_EQ(w.windows().shownPage(), PageId::Options);
  OptionsView& opts = w.optionsView();
  for (QCheckBox* box : {&opts.viewCheck(), &opts.modifyCheck(), &opts.addCheck(), &opts.deleteCheck()})
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, 8));
  QTest::keyClicks(&opts.adminUserName(), "curator");
  QTest::keyClicks(&opts.adminPassword(), "Gall3ry");
  seen.clear();
  {
    ModalScript script;
    script.then(note(seen));
    press(opts.rowButton(WizardPage::Row::Next));
  }
  ASSERT_EQ(w.windows().shownPage(), PageId::Generate) << ::testing::PrintToString(seen);

  // Generate: PHP pages into the "site" folder, where a new project's
  // Generate page stands already (beside the project file, never the
  // folder that holds it).
  GenerateView& gen = w.generateView();
  ASSERT_EQ(m.frmGenerate.generateDir.path(), (home.path() / "site").string());
  QTest::mouseClick(&gen.check("PHP"), Qt::LeftButton);
  ASSERT_TRUE(m.frmGenerate.PHP.ticked());
  EXPECT_TRUE(m.frmGenerate.generateAdminCheck.ticked());
  seen.clear();
  {
    ModalScript script;
    script.then(note(seen)).then(note(seen));
    press(&gen.generateButton());
  }
  EXPECT_TRUE(seen.empty()) << ::testing::PrintToString(seen);
  EXPECT_TRUE(gen.browser().isVisible());
  ASSERT_GT(gen.writtenList().count(), 10);
  EXPECT_FALSE(gen.writtenList().findItems("photos_detail.php", Qt::MatchExactly).isEmpty());
  EXPECT_GT(gen.fileList().count(), 10);
  // FILE OPTIONS opened after the run shows whole, over the run's display.
  press(&gen.optionsOnButton());
  EXPECT_TRUE(testing::shownWhole(gen.pageChoices()));
  press(&gen.optionsOffButton());
  press(gen.rowButton(WizardPage::Row::Next));
  ASSERT_EQ(w.windows().shownPage(), PageId::FTP);
  press(w.page(PageId::FTP).rowButton(WizardPage::Row::Next));

  // Save.
  ASSERT_EQ(w.windows().shownPage(), PageId::Save);
  SaveView& save = w.saveView();
  EXPECT_EQ(save.projectName().text(), "photos") << "the table's name is offered";
  save.projectName().setFocus();
  save.projectName().selectAll();
  QTest::keyClicks(&save.projectName(), "gallery");
  press(&save.saveButton());
  const fs::path saved = fs::path(m.frmSave.saveDir.path()) / "gallery.sss";
  ASSERT_TRUE(fs::exists(saved)) << saved << " " << m.frmSave.projectName.text();

  // The project of its own, loaded again on a database that now holds a
  // table sorting first, is walked and saved unchanged.
  wizard.reset();
  addAardvarks();
  walkLoadedProject(saved);

  // The site on PHP.
  const std::string started = run("KELO_PHP_STRICT=1 " + schema::test::shellQuoted(std::string(KELO_SCRIPTS_DIR) + "/php-start") +
                                  " " + schema::test::shellQuoted((home.path() / "site").string()) + " " +
                                  schema::test::shellQuoted((state.path() / "php").string()) + " 2>&1; echo rc=$?");
  ASSERT_NE(started.find("rc=0"), std::string::npos) << started;
  served_ = true;
  std::string base;
  {
    std::ifstream envFile(state.path() / "php" / "php.env");
    for (std::string line; std::getline(envFile, line);)
      if (line.rfind("KELO_PHP_URL=", 0) == 0) base = line.substr(13);
  }
  ASSERT_FALSE(base.empty());
  if (base.back() != '/') base += '/';

  // Every right needs a login: the administrator is a user too.
  HttpClient visitor;
  const auto guarded = visitor.get(base + "photos_search_results.php");
  EXPECT_EQ(guarded.status, 302);
  const auto login = logInWithForm(visitor, base + "login.php", "curator", "Gall3ry");
  EXPECT_NE(login.location, "login_invalid.php") << login.status << " " << login.body;
  const auto results =
      visitor.post(base + "photos_search_results.php", {{"title", "Milkmaid"}, {"begin_search", "1"}, {"submit", "SEARCH"}});
  ASSERT_EQ(results.status, 200) << results.body;
  EXPECT_NE(results.body.find("Milkmaid"), std::string::npos) << results.body;
  std::smatch link;
  ASSERT_TRUE(std::regex_search(results.body, link, std::regex(R"re(photos_detail\.php\?key=[^"']+)re")))
      << results.body;
  std::string href = link.str();
  href = std::regex_replace(href, std::regex("&amp;"), "&");
  const auto detail = visitor.get(base + href);
  ASSERT_EQ(detail.status, 200) << detail.body;
  EXPECT_NE(detail.body.find("The Milkmaid"), std::string::npos) << detail.body;
  // The look-up: the detail page names the painter, not the painter's number.
  const std::regex painterCell(R"re(class="data3">\s*Johannes Vermeer\s*<)re");
  EXPECT_TRUE(std::regex_search(detail.body, painterCell)) << detail.body;
  // A key made to break the query is no key: it names no record, and the
  // visitor is sent on without a query run on it.
  const auto hostile = visitor.get(base + "photos_detail.php?edit=1&key=" + HttpClient::encode({{"", "2 OR 1=1"}}).substr(1));
  EXPECT_EQ(hostile.status, 302) << hostile.body;
  EXPECT_EQ(hostile.body.find("The Milkmaid"), std::string::npos) << hostile.body;
  EXPECT_EQ(hostile.body.find("SQL syntax"), std::string::npos) << hostile.body;
  // The look-up: the search form offers the painters by name.
  const auto form = visitor.get(base + "photos_search_form.php");
  ASSERT_EQ(form.status, 200);
  EXPECT_TRUE(std::regex_search(form.body, std::regex("<option[^>]*>[^<]*Vermeer"))) << form.body;

  HttpClient curator;
  const auto in = logInWithForm(curator, base + "admin_login.php", "curator", "Gall3ry");
  EXPECT_EQ(in.location, "admin_menu.php") << in.status << " " << in.body;
  const auto wrong = HttpClient().post(base + "admin_login.php", {{"username", "curator"}, {"password", "nope"}, {"login", "Log In"}});
  EXPECT_EQ(wrong.location, "admin_login_invalid.php");
}

// The turns the window's thread has taken while a run was under way, told
// by a timer of the test's own.
struct WindowTurns {
  std::atomic<int> count{0};
  std::atomic<int> filesTold{0};  // the files the run reported, each waited for
};

// A job's line to the window that, after each file the run reports, holds
// the work until the window's thread has taken a turn since: the run can
// only end if the window kept running while its files were written,
// however busy the machine.
class TurnWaitingChannel : public JobChannel {
 public:
  TurnWaitingChannel(JobChannel& line, WindowTurns& turns) : line_(line), turns_(turns) {}
  void post(std::function<void()> onWindow) override {
    const int before = turns_.count.load();
    line_.post(std::move(onWindow));
    // The bound only keeps a failed test from hanging: the test waits as
    // long for the run's end.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (turns_.count.load() == before && !line_.stopped() && std::chrono::steady_clock::now() < giveUp)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ++turns_.filesTold;
  }
  MessageAnswer ask(std::function<MessageAnswer()> onWindow) override { return line_.ask(std::move(onWindow)); }
  bool stopped() const override { return line_.stopped(); }

 private:
  JobChannel& line_;
  WindowTurns& turns_;
};

// Jobs at once while a project is loaded and walked (each step's answer is
// in place when the next step looks), on a thread of their own once `to`
// says so; with `turns`, each file written waits for a turn of the window.
class SwitchedJobs : public BackgroundJobs {
 public:
  void run(std::function<void()> work, Done done) override { to->run(std::move(work), std::move(done)); }
  void runTalking(std::function<void(JobChannel&)> work, Done done) override {
    if (!turns) {
      to->runTalking(std::move(work), std::move(done));
      return;
    }
    to->runTalking(
        [work = std::move(work), turns = turns](JobChannel& line) {
          TurnWaitingChannel waiting(line, *turns);
          work(waiting);
        },
        std::move(done));
  }
  bool busy() const override { return to->busy(); }
  void abandon(std::function<void()> ended) override { to->abandon(std::move(ended)); }

  InlineJobs atOnce;
  BackgroundJobs* to = &atOnce;
  WindowTurns* turns = nullptr;
};

TEST_F(WizardWalk, ABundledExampleGeneratesOnAWorkerWhileTheWindowRunsAndWritesTheKeptBytes) {
  // Laid out as the golden copies were made: the example's files and its
  // project in project/, the pages in site/.
  const fs::path root = home.path() / "golden";
  fs::create_directories(root / "project");
  fs::create_directories(root / "site");
  const fs::path media = fs::path(KELO_SOURCE_MEDIA) / "examples" / "dogs";
  loadSql(media / "dogs.sql");
  for (const auto& entry : fs::directory_iterator(media))
    if (entry.is_regular_file() && entry.path().extension() != ".sql")
      fs::copy_file(entry.path(), root / "project" / entry.path().filename());
  const std::string passwordFile = (state.path() / "password").string();
  {
    std::ofstream(passwordFile) << env_.at("KELO_TEST_MYSQL_PASSWORD");
  }
  const std::string said =
      run(schema::test::shellQuoted(KELO_KELOGEN) + " --write-example mysql-dogs " +
          schema::test::shellQuoted((root / "project").string()) + " --host " +
          schema::test::shellQuoted(env_.at("KELO_TEST_MYSQL_HOST")) + " --port " +
          schema::test::shellQuoted(env_.at("KELO_TEST_MYSQL_PORT")) + " --database " +
          schema::test::shellQuoted(database_) + " --user " + schema::test::shellQuoted(env_.at("KELO_TEST_MYSQL_USER")) +
          " --password-file " + schema::test::shellQuoted(passwordFile));
  fs::path project;
  for (const auto& entry : fs::directory_iterator(root / "project"))
    if (entry.path().extension() == ".sss") project = entry.path();
  ASSERT_FALSE(project.empty()) << said;

  SwitchedJobs jobs;
  ThreadJobs worker;
  WizardOptions o = options();
  o.jobs = &jobs;
  o.startFolder = project.parent_path().string();
  Wizard w(std::move(o));
  std::vector<std::string> seen;
  ModalScript boxes;
  for (int i = 0; i < 30; ++i) boxes.then(note(seen));
  w.start();
  ProjectModel& m = w.model();
  PageWindows& windows = w.windows();
  QApplication::processEvents();
  if (windows.shownPage() == PageId::Start) press(w.startView().rowButton(WizardPage::Row::Next));
  ASSERT_EQ(windows.shownPage(), PageId::Load);
  LoadView& load = w.loadView();
  if (m.frmLoad.LoadDir.path() != project.parent_path().string()) m.frmLoad.LoadDir.setPath(project.parent_path().string());
  clickRow(load.fileList(), project.filename().string());
  QApplication::processEvents();
  ASSERT_EQ(m.frmTables.tableName.text(), "dogs");
  for (int guard = 0; windows.shownPage() && windows.shownPage() != PageId::Generate && guard < 20; ++guard) {
    press(w.page(*windows.shownPage()).rowButton(WizardPage::Row::Next));
    QApplication::processEvents();
  }
  ASSERT_EQ(windows.shownPage(), PageId::Generate) << ::testing::PrintToString(seen);
  GenerateView& gen = w.generateView();
  m.frmGenerate.generateDir.setPath((root / "site").string());
  if (!m.frmGenerate.PHP.ticked()) QTest::mouseClick(&gen.check("PHP"), Qt::LeftButton);
  ASSERT_TRUE(m.frmGenerate.PHP.ticked());

  // A timer of the test's own, every 5 ms, from each press to the run's
  // end: its ticks while the run is under way are the window's turns, which
  // the run waits for after each file (so the run ends only if the window
  // ran while the files were written). The longest gap between two ticks
  // is the window's pace: noted for the benchmark, not judged here.
  WindowTurns turns;
  jobs.to = &worker;
  jobs.turns = &turns;
  struct LetGo {
    SwitchedJobs& jobs;
    ~LetGo() { jobs.turns = nullptr; }
  } letGo{jobs};
  struct Watch {
    int ticks = 0;
    int whileWriting = 0;
    int filesTold = 0;
    qint64 longestGap = 0;
  };
  auto generateWatched = [&]() -> Watch {
    Watch watch;
    turns.filesTold = 0;
    QTimer ticker;
    QElapsedTimer clock;
    qint64 last = -1;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
      const qint64 now = clock.elapsed();
      if (last >= 0) watch.longestGap = std::max(watch.longestGap, now - last);
      last = now;
      ++watch.ticks;
      if (w.generating()) {
        ++watch.whileWriting;
        ++turns.count;
      }
    });
    clock.start();
    ticker.start(5);
    press(&gen.generateButton());
    // The press only settles the run: the files are written on a worker
    // while the page waits, busy and held, Close still there to press.
    EXPECT_TRUE(w.generating());
    EXPECT_EQ(gen.cursor().shape(), Qt::WaitCursor);
    EXPECT_FALSE(gen.generateButton().isEnabled());
    EXPECT_FALSE(gen.rowButton(WizardPage::Row::Next)->isEnabled());
    EXPECT_TRUE(gen.rowButton(WizardPage::Row::Close)->isEnabled());
    // The held captions stay readable on the page's grey.
    QCheckBox& php = gen.check("PHP");
    EXPECT_FALSE(php.isEnabled());
    EXPECT_LT(php.palette().color(QPalette::Disabled, QPalette::WindowText).lightness(), 128);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.generating(); }, 120000)) << "the run did not end";
    EXPECT_TRUE(QTest::qWaitFor([&] { return gen.generateButton().isEnabled() && gen.cursor().shape() != Qt::WaitCursor; }, 30000))
        << "the page was not let go";
    EXPECT_EQ(w.lastRun().outcome, RunOutcome::Completed) << w.lastRun().failure;
    // Each file reported waited for a turn of the window.
    EXPECT_GT(turns.filesTold.load(), 0);
    EXPECT_GE(watch.whileWriting, turns.filesTold.load());
    watch.filesTold = turns.filesTold.load();
    ::testing::Test::RecordProperty("longest_gap_ms", std::to_string(watch.longestGap));
    std::cout << "window pace: the longest gap between two ticks was " << watch.longestGap << " ms\n";
    EXPECT_NE(gen.cursor().shape(), Qt::WaitCursor);
    EXPECT_TRUE(gen.generateButton().isEnabled());
    EXPECT_TRUE(gen.browser().isVisible());
    EXPECT_FALSE(gen.status().isVisible());
    EXPECT_EQ(static_cast<std::size_t>(gen.writtenList().count()), w.lastRun().written.size());
    // Let go, the page's own palette again.
    EXPECT_TRUE(php.isEnabled());
    EXPECT_FALSE(php.parentWidget()->testAttribute(Qt::WA_SetPalette));
    return watch;
  };
  seen.clear();
  generateWatched();
  EXPECT_TRUE(seen.empty()) << ::testing::PrintToString(seen);
  EXPECT_FALSE(m.frmFTP.ftpUploadList.empty());

  // Byte for byte the kept copies of the same example.
  const fs::path golden = fs::path(KELO_GOLDEN_DIR) / "dogs_php";
  const testing::GoldenRun names{root.string(),
                                 env_.at("KELO_TEST_MYSQL_HOST") + ":" + env_.at("KELO_TEST_MYSQL_PORT"),
                                 database_,
                                 env_.at("KELO_TEST_MYSQL_PASSWORD"),
                                 env_.at("KELO_TEST_MYSQL_USER"),
                                 testing::goldenRunToken(root / "site", "dogs")};
  ASSERT_FALSE(names.runToken.empty());
  const auto generated = testing::goldenFilesUnder(root / "site");
  ASSERT_EQ(generated, testing::goldenFilesUnder(golden));
  for (const auto& name : generated) {
    const std::string got = testing::goldenNormalized(testing::goldenFileText(root / "site" / name), names);
    const std::string want = testing::goldenFileText(golden / name);
    EXPECT_EQ(testing::goldenFirstDifference(got, want), "") << name;
  }

  // Again with the rich-text editor on the memo field, into a folder that
  // holds an editor set already: the run rebuilds it after waiting a
  // second, on its worker; the window's timer keeps its pace meanwhile.
  fs::create_directories(root / "again" / "htmlarea");
  m.frmGenerate.generateDir.setPath((root / "again").string());
  m.frmFormatting.chosenHTMLareaList.setItems({"description"});
  const Watch again = generateWatched();
  EXPECT_GE(again.filesTold, 10);
  EXPECT_GE(again.whileWriting, again.filesTold) << "the timer stopped while the files were written";
  EXPECT_TRUE(fs::exists(root / "again" / "htmlarea" / "editor.js"));
  EXPECT_TRUE(fs::exists(root / "again" / "dogs_edit_detail.php"));
  EXPECT_TRUE(seen.empty()) << ::testing::PrintToString(seen);
}


// A run fact has one source: the project's saved choices, settled once per
// run. A project with a currency field, a picture size, a hyperlink field
// and the detail page's edit button, generated by `kelogen --generate` and
// by the wizard's Generate press after walking its pages, gives the same
// site byte for byte, the run token apart; the detail page shows the price
// in currency form either way.
TEST_F(WizardWalk, TheBatchRunAndTheGeneratePressWriteTheSameSite) {
  const fs::path root = home.path() / "same";
  fs::create_directories(root / "project");
  const fs::path media = fs::path(KELO_SOURCE_MEDIA) / "examples" / "dogs";
  loadSql(media / "dogs.sql");
  ASSERT_EQ(schema::test::mysqlQuery(env_, database_,
                                     "ALTER TABLE dogs ADD price DECIMAL(10,2); UPDATE dogs SET price = 11234.50"),
            "");
  const std::string passwordFile = (state.path() / "password").string();
  {
    std::ofstream(passwordFile) << env_.at("KELO_TEST_MYSQL_PASSWORD");
  }
  const std::string said =
      run(schema::test::shellQuoted(KELO_KELOGEN) + " --write-example mysql-dogs " +
          schema::test::shellQuoted((root / "project").string()) + " --host " +
          schema::test::shellQuoted(env_.at("KELO_TEST_MYSQL_HOST")) + " --port " +
          schema::test::shellQuoted(env_.at("KELO_TEST_MYSQL_PORT")) + " --database " +
          schema::test::shellQuoted(database_) + " --user " + schema::test::shellQuoted(env_.at("KELO_TEST_MYSQL_USER")) +
          " --password-file " + schema::test::shellQuoted(passwordFile));
  fs::path project;
  for (const auto& entry : fs::directory_iterator(root / "project"))
    if (entry.path().extension() == ".sss") project = entry.path();
  ASSERT_FALSE(project.empty()) << said;

  // The choices, saved in the project file as the Save page writes it.
  {
    ProjectModel saved;
    testing::ScriptedDialogs dialogs;
    loadProject(saved, project.string(), dialogs, ErrorLog(config.path() / "load.log"));
    ASSERT_EQ(saved.frmTables.tableName.text(), "dogs");
    saved.frmFields.fieldNamesList.addItem("price");
    saved.frmFields.reportColumnsList.addItem("price");
    saved.frmFields.chosenCurrencyList.setItems({"price"});
    saved.frmFormatting.formattingList.addItem("price,Price");
    saved.frmOptions.forcedWidth.setText("120");
    saved.frmOptions.forcedHeight.setText("90");
    saved.frmOptions.hyperlinkField.setText("breed");
    saved.frmOptions.hyperLinkBaseURL.setText("https://breeds.example.org");
    saved.frmOptions.hyperlinkPopupCheck.setValue(1);
    saved.frmGenerate.GenDetailCheck.setValue(1);
    saved.frmGenerate.GenDetailOnly.setValue(0);
    saved.frmGenerate.PHP.setValue(1);
    const EncodedProject encoded = encodeProject(saved);
    ASSERT_EQ(encoded.problem, "");
    std::ofstream(project, std::ios::binary | std::ios::trunc) << encoded.text;
  }

  // The batch run.
  const std::string generated = run(schema::test::shellQuoted(KELO_KELOGEN) + " --generate " +
                                    schema::test::shellQuoted(project.string()) + " --out " +
                                    schema::test::shellQuoted((root / "batch").string()) + " 2>&1");
  ASSERT_TRUE(fs::exists(root / "batch" / "dogs_detail.php")) << generated;

  // The wizard: the project loaded from the Load page, every page passed
  // with Next, Generate pressed.
  WizardOptions o = options();
  o.startFolder = project.parent_path().string();
  Wizard w(std::move(o));
  std::vector<std::string> seen;
  ModalScript boxes;
  for (int i = 0; i < 30; ++i) boxes.then(note(seen));
  w.start();
  ProjectModel& m = w.model();
  PageWindows& windows = w.windows();
  QApplication::processEvents();
  if (windows.shownPage() == PageId::Start) press(w.startView().rowButton(WizardPage::Row::Next));
  ASSERT_EQ(windows.shownPage(), PageId::Load);
  LoadView& load = w.loadView();
  if (m.frmLoad.LoadDir.path() != project.parent_path().string()) m.frmLoad.LoadDir.setPath(project.parent_path().string());
  clickRow(load.fileList(), project.filename().string());
  QApplication::processEvents();
  ASSERT_EQ(m.frmTables.tableName.text(), "dogs");
  for (int guard = 0; windows.shownPage() && windows.shownPage() != PageId::Generate && guard < 20; ++guard) {
    press(w.page(*windows.shownPage()).rowButton(WizardPage::Row::Next));
    QApplication::processEvents();
  }
  ASSERT_EQ(windows.shownPage(), PageId::Generate) << ::testing::PrintToString(seen);
  fs::create_directories(root / "wizard");
  m.frmGenerate.generateDir.setPath((root / "wizard").string());
  ASSERT_TRUE(m.frmGenerate.PHP.ticked());
  press(&w.generateView().generateButton());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !w.generating(); }, 120000)) << "the run did not end";
  ASSERT_EQ(w.lastRun().outcome, RunOutcome::Completed) << w.lastRun().failure;

  // The same files, the same bytes, once each run's token is made one.
  const auto batchFiles = testing::goldenFilesUnder(root / "batch");
  ASSERT_EQ(testing::goldenFilesUnder(root / "wizard"), batchFiles);
  const std::string batchToken = testing::goldenRunToken(root / "batch", "dogs");
  const std::string wizardToken = testing::goldenRunToken(root / "wizard", "dogs");
  ASSERT_FALSE(batchToken.empty());
  ASSERT_FALSE(wizardToken.empty());
  // The session cookie's name (without a login) is made from the token too.
  const std::regex sessionName("keloSessionName\\('kelo_[0-9a-f]{16}'\\)");
  for (const auto& name : batchFiles) {
    std::string wizardText = testing::goldenFileText(root / "wizard" / name);
    testing::goldenReplaceAll(wizardText, wizardToken, batchToken);
    wizardText = testing::goldenSiteKeyMasked(std::regex_replace(wizardText, sessionName, "keloSessionName('kelo_@SESSION@')"));
    const std::string batchText = testing::goldenSiteKeyMasked(
        std::regex_replace(testing::goldenFileText(root / "batch" / name), sessionName, "keloSessionName('kelo_@SESSION@')"));
    EXPECT_EQ(testing::goldenFirstDifference(wizardText, batchText), "") << name;
  }

  // The price in currency form on the detail page, the picture at its size
  // and the breed as a link, served.
  const std::string detail = testing::goldenFileText(root / "batch" / "dogs_detail.php");
  EXPECT_NE(detail.find("number_format"), std::string::npos);
  EXPECT_NE(detail.find(R"( width="120" height="90")"), std::string::npos);
  EXPECT_NE(detail.find("https://breeds.example.org/"), std::string::npos);
  EXPECT_NE(detail.find("dogs_edit_detail.php"), std::string::npos);
  const std::string started = run(schema::test::shellQuoted(std::string(KELO_SCRIPTS_DIR) + "/php-start") + " " +
                                  schema::test::shellQuoted((root / "batch").string()) + " " +
                                  schema::test::shellQuoted((state.path() / "php").string()) + " 2>&1; echo rc=$?");
  ASSERT_NE(started.find("rc=0"), std::string::npos) << started;
  served_ = true;
  std::string base;
  {
    std::ifstream envFile(state.path() / "php" / "php.env");
    for (std::string line; std::getline(envFile, line);)
      if (line.rfind("KELO_PHP_URL=", 0) == 0) base = line.substr(13);
  }
  ASSERT_FALSE(base.empty());
  if (base.back() != '/') base += '/';
  HttpClient visitor;
  const auto results = visitor.post(base + "dogs_search_results.php", {{"breed", "Beagle"}, {"begin_search", "1"}});
  ASSERT_EQ(results.status, 200) << results.body;
  std::smatch link;
  ASSERT_TRUE(std::regex_search(results.body, link, std::regex(R"re(dogs_detail\.php\?key=[^"']+)re"))) << results.body;
  const auto page = visitor.get(base + std::regex_replace(link.str(), std::regex("&amp;"), "&"));
  ASSERT_EQ(page.status, 200) << page.body;
  EXPECT_NE(page.body.find("11,234.50"), std::string::npos) << page.body;
  EXPECT_EQ(page.body.find("11234.50"), std::string::npos) << page.body;
}

}  // namespace
}  // namespace kelo::e2e

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

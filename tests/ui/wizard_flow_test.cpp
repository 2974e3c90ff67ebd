// The whole wizard on the offscreen platform: start-up, the Load page, the
// walk along the row, the Save page and Close.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <filesystem>

#include "fake_backend.h"
#include "modal_script.h"
#include "model/projectfile/project_writer.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "ui/pages/load_view.h"
#include "ui/pages/save_view.h"
#include "ui/wizard_app.h"
#include "ui/wizard_page.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;
using testing::ModalScript;
using testing::readFile;
using testing::TempDir;
using testing::writeFile;

// The click lands at (5, 5) inside the button, not at its centre. A failed ASSERT returns only
// from this helper, which is why it returns void.
void press(PictureButton* button) {
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

// Fixture whose pause and quit hooks record their calls instead of acting, so tests can count
// quits and list the pause lengths in seconds.
class WizardFlow : public ::testing::Test {
 protected:
  WizardOptions options() {
    WizardOptions o;
    // Database work runs at once: each step's answer is in place when the
    // next step looks.
    static InlineJobs atOnce;
    o.jobs = &atOnce;
    // The settings live under config/kelo, the same path storeSettings writes.
    o.settingsFile = config / "kelo" / "asp_kelo.ini";
    o.helpFolder = KELO_HELP_DIR;
    o.errorLog = config / "Error.log";
    o.startFolder = home.path().string();
    o.desktop = ScreenArea{0, 0, 1280, 1024};
    o.pause = [this](double s) { pauses.push_back(s); };
    o.quit = [this] { ++quits; };
    // A MySQL database with one table, for the walk through the schema pages.
    database.tables = {schema::test::FakeTable(
        "dogs", "TABLE",
        {schema::test::FakeColumn("id", schema::test::kAdoInteger, 0, true, true), schema::test::FakeColumn("dogname")})};
    // The opener comes from the fixture's database, which lives longer than any Wizard made in a
    // test body.
    o.openDatabase = database.opener();
    return o;
  }

  void storeSettings(const std::string& text) {
    // The kelo folder is made first so the file can be written where options() looks for it.
    fs::create_directories(config / "kelo");
    writeFile(config / "kelo" / "asp_kelo.ini", text);
  }

  // Writes a project file into `folder`.
  static void writeProject(const fs::path& folder, const std::string& name, const std::string& table) {
    ProjectModel p;
    // The project is a MySQL one with the given table, saved into `folder` under `name`.
    // ScriptedDialogs supplies the dialogs that saveProject asks for.
    p.frmLoad.mySqlOption.select();
    p.frmTables.tableName.setText(table);
    p.frmSave.saveDir.setPath(folder.string());
    p.frmSave.projectName.setText(name);
    testing::ScriptedDialogs quiet;
    ASSERT_TRUE(saveProject(p, quiet));
  }

  // The one page window that is visible; none, and a failure, when more are.
  std::optional<PageId> shownPage(Wizard& w) {
    // Every visible page is collected. Two or more record a failure and return nothing, and none
    // also returns nothing.
    std::vector<PageId> shown;
    for (PageId page : allPages())
      if (w.page(page).isVisible()) shown.push_back(page);
    if (shown.size() > 1) ADD_FAILURE() << shown.size() << " pages are visible at once";
    return shown.size() == 1 ? std::optional<PageId>(shown[0]) : std::nullopt;
  }

  // A wizard that starts on the Load page, at (300, 100).
  std::unique_ptr<Wizard> wizardOnLoadPage(WizardOptions o) {
    // left=4500 and top=1500 place the pages at x 300, y 100, one fifteenth of each. welcome=1
    // starts on Load.
    storeSettings("[position]\ntop=1500\nleft=4500\n[defaults]\nwelcome=1\n");
    auto w = std::make_unique<Wizard>(std::move(o));
    w->start();
    EXPECT_EQ(shownPage(*w), PageId::Load);
    return w;
  }

  // New MySQL project, then Next until the Save page.
  void walkToSavePage(Wizard& w) {
    press(&w.loadView().newProjectButton());
    // Option 3 is the MySQL choice, as the ASSERT after it confirms.
    QTest::mouseClick(&w.loadView().option(3), Qt::LeftButton);
    ASSERT_TRUE(w.model().frmLoad.mySqlOption.value());
    press(w.loadView().rowButton(WizardPage::Row::Next));
    ASSERT_EQ(shownPage(w), PageId::Database);
    // The database, its table and key, as the schema pages ask for them.
    w.model().frmDatabase.dbName.setText("kennel");
    press(w.page(PageId::Database).rowButton(WizardPage::Row::Next));
    ASSERT_EQ(shownPage(w), PageId::Tables);
    EXPECT_EQ(w.page(PageId::Tables).pos(), QPoint(300, 100));
    // Choosing the first table fills the unique key from the fake's "id" column.
    w.model().frmTables.tables.setListIndex(0);
    w.tableLogic().chooseTable();
    ASSERT_EQ(w.model().frmTables.uniqueKey.text(), "id");
    // The pages after Tables in Next order. Each must come up at the same place as the Load page.
    const std::vector<PageId> row{PageId::Fields,   PageId::MySQL,     PageId::Formatting,
                                       PageId::Advanced, PageId::DropDown, PageId::Relations, PageId::Design,
                                       PageId::Options,  PageId::Generate, PageId::FTP,       PageId::Save};
    PageId current = PageId::Tables;
    for (PageId next : row) {
      // Leaving the Generate page without a run reminds once.
      ModalScript reminder;
      // A fresh script per step; it has a step only when leaving Generate, whose reminder it
      // answers with OK.
      if (current == PageId::Generate) reminder.then(testing::click("OK"));
      // The Fields page's Next wants a search and a report field.
      if (current == PageId::Fields) {
        FieldsPage& f = w.model().frmFields;
        // The first item is ticked only when nothing is ticked yet and the list has rows.
        for (CheckList* list : {&f.SearchColumnsCheckList, &f.ReportColumnsCheckList})
          if (list->checkedItems().empty() && list->size() > 0) list->clickItem(0);
      }
      press(w.page(current).rowButton(WizardPage::Row::Next));
      if (current == PageId::Generate) {
        EXPECT_EQ(reminder.handled(), 1);
      }
      ASSERT_EQ(shownPage(w), next);
      EXPECT_EQ(w.page(next).pos(), QPoint(300, 100));
      current = next;
    }
  }

  schema::test::FakeDatabase database;
  TempDir home;
  TempDir configDir;
  // Members are built in declaration order, so configDir exists before `config` reads its path.
  fs::path config = configDir.path();
  std::vector<double> pauses;
  int quits = 0;
};

TEST_F(WizardFlow, AFirstStartShowsTheWelcomePageAndRemembersIt) {
  Wizard w(options());
  w.start();
  EXPECT_EQ(shownPage(w), PageId::Start);
  // With no settings file, the Start page opens at (0, 0).
  EXPECT_EQ(w.page(PageId::Start).pos(), QPoint(0, 0));
  EXPECT_EQ(w.page(PageId::Start).version().text(), "3.2.6");
  // The first start records welcome=0 in the settings.
  EXPECT_NE(readFile(config / "kelo" / "asp_kelo.ini").find("[defaults]\nwelcome=0\n"), std::string::npos);
  press(w.page(PageId::Start).rowButton(WizardPage::Row::Next));
  EXPECT_EQ(shownPage(w), PageId::Load);
  // The model's current page follows the shown window.
  EXPECT_EQ(w.model().shared.currentPage, PageId::Load);
}

TEST_F(WizardFlow, AStartWithSettingsRestoresTheFolderAndPlace) {
  TempDir projects;
  writeProject(projects.path(), "dogs", "dogs");
  // dir names the projects folder, so the Load page lists its one project file.
  storeSettings("[load]\ndrive=/\ndir=" + projects.path().string() +
                "\n[position]\ntop=1500\nleft=4500\n[defaults]\nwelcome=1\n");
  Wizard w(options());
  w.start();
  EXPECT_EQ(shownPage(w), PageId::Load);
  EXPECT_EQ(w.loadView().pos(), QPoint(300, 100));
  ASSERT_EQ(w.loadView().fileList().count(), 1);
  EXPECT_EQ(w.loadView().fileList().item(0)->text(), "dogs.sss");
  // Listing and opening at start-up does not count as a change.
  EXPECT_FALSE(w.model().shared.projectChanged);
}

TEST_F(WizardFlow, ACommandLineProjectIsOfferedAndAPickLoadsThePickedFile) {
  TempDir projects;
  writeProject(projects.path(), "shop", "products");
  writeProject(projects.path(), "zoo", "animals");
  storeSettings("[defaults]\nwelcome=1\n");
  WizardOptions o = options();
  // The path is wrapped in double quotes, the way a command line passes it, and the wizard opens
  // shop.sss from it.
  o.arguments = {"\"" + (projects / "shop.sss").string() + "\""};
  Wizard w(std::move(o));
  w.start();
  EXPECT_EQ(w.model().frmSave.projectName.text(), "shop");
  EXPECT_FALSE(w.model().shared.projectChanged);
  QListWidget& files = w.loadView().fileList();
  ASSERT_EQ(files.count(), 2);
  EXPECT_EQ(files.currentItem()->text(), "shop.sss");
  // The highlighted file is the project: it was opened, and Next goes on
  // with it (Back returns to the list as it was).
  EXPECT_EQ(w.model().frmTables.tableName.text(), "products");
  press(w.loadView().rowButton(WizardPage::Row::Next));
  EXPECT_EQ(shownPage(w), PageId::Database);
  press(w.page(PageId::Database).rowButton(WizardPage::Row::Back));
  ASSERT_EQ(shownPage(w), PageId::Load);
  EXPECT_EQ(files.currentItem()->text(), "shop.sss");

  // The user picks the other file: that one is loaded.
  const QRect zoo = files.visualItemRect(files.item(1));
  // The click goes to the viewport at the centre of zoo's row. The wait is bounded at 30 seconds,
  // and its result is ignored because the next check reports it.
  QTest::mouseClick(files.viewport(), Qt::LeftButton, Qt::NoModifier, zoo.center());
  (void)QTest::qWaitFor([&] { return w.model().frmTables.tableName.text() == "animals"; }, 30000);
  EXPECT_EQ(w.model().frmTables.tableName.text(), "animals");
  EXPECT_TRUE(w.model().frmLoad.mySqlOption.value());
  EXPECT_FALSE(w.model().shared.projectChanged);

  // Closing now writes nothing over either file.
  const std::string before = readFile(projects / "shop.sss");
  press(w.loadView().rowButton(WizardPage::Row::Close));
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(readFile(projects / "shop.sss"), before);
}

TEST_F(WizardFlow, LoadWalkSaveAndCloseWithoutChanges) {
  auto wizard = wizardOnLoadPage(options());
  Wizard& w = *wizard;
  walkToSavePage(w);

  SaveView& save = w.saveView();
  save.activateWindow();
  // Waiting until the window is active lets the focus changes and typed keys reach the Save page.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&save));
  save.projectName().setFocus();
  save.projectName().selectAll();  // the chosen table's name is offered
  QTest::keyClicks(&save.projectName(), "shop.sss");
  QTest::keyClicks(&save.baseAddress(), "example.org/shop");
  save.projectName().setFocus();
  press(&save.saveButton());  // leaving the name drops its ".sss"
  EXPECT_EQ(w.model().frmSave.projectName.text(), "shop");
  EXPECT_FALSE(save.savedMark().isHidden());
  const fs::path file = home / "shop.sss";
  ASSERT_TRUE(fs::exists(file));
  const std::string text = readFile(file);
  // Saved lines end in CR LF and read "value, label".
  EXPECT_NE(text.find("\r\nshop, Project Name\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nmysql, Database Type\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nexample.org/shop, Your Site URL (DropDown Lists Follow)\r\n"), std::string::npos);

  press(save.rowButton(WizardPage::Row::Close));
  EXPECT_EQ(quits, 1);
  // Close made exactly one pause, of two seconds.
  EXPECT_EQ(pauses, std::vector<double>{2.0});
  const std::string settings = readFile(config / "kelo" / "asp_kelo.ini");
  // Close writes the place, the folder saved into and welcome=1 back to the settings.
  EXPECT_NE(settings.find("top=1500\nleft=4500\n"), std::string::npos);
  EXPECT_NE(settings.find("dir=" + home.path().string() + "\n"), std::string::npos);
  EXPECT_NE(settings.find("welcome=1"), std::string::npos);
}

TEST_F(WizardFlow, CloseWithChangesAnsweredYesSavesThemFirst) {
  auto wizard = wizardOnLoadPage(options());
  Wizard& w = *wizard;
  walkToSavePage(w);
  w.saveView().projectName().selectAll();
  QTest::keyClicks(&w.saveView().projectName(), "shop");
  press(&w.saveView().saveButton());
  // The address is typed after the save, so the project is changed again when Close asks.
  QTest::keyClicks(&w.saveView().baseAddress(), "example.org");
  ASSERT_TRUE(w.model().shared.projectChanged);

  ModalScript script;
  script.then(testing::click("Yes"));
  press(w.saveView().rowButton(WizardPage::Row::Close));
  EXPECT_EQ(script.handled(), 1);
  EXPECT_EQ(quits, 1);
  // Answering Yes saved the new address before quitting.
  EXPECT_NE(readFile(home / "shop.sss").find("\r\nexample.org, Your Site URL"), std::string::npos);
}

TEST_F(WizardFlow, CloseWithChangesAnsweredNoLeavesTheDiskAlone) {
  auto wizard = wizardOnLoadPage(options());
  Wizard& w = *wizard;
  walkToSavePage(w);
  QTest::keyClicks(&w.saveView().projectName(), "shop");
  ModalScript script;
  script.then(testing::click("No"));
  press(w.saveView().rowButton(WizardPage::Row::Close));
  EXPECT_EQ(quits, 1);
  // With No, the project file is never written, but the settings file still is.
  EXPECT_FALSE(fs::exists(home / "shop.sss"));
  EXPECT_TRUE(fs::exists(config / "kelo" / "asp_kelo.ini"));
}

TEST_F(WizardFlow, CloseWithChangesButNoNameSendsTheUserOnAndKeepsThePage) {
  auto wizard = wizardOnLoadPage(options());
  Wizard& w = *wizard;
  press(&w.loadView().newProjectButton());
  // A new project counts as changed with no name yet.
  ASSERT_TRUE(w.model().shared.projectChanged);
  ModalScript script;
  script.then(testing::click("Yes"));
  // The second box, shown because there is no name to save under, is dismissed with Escape.
  script.then([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); });
  press(w.loadView().rowButton(WizardPage::Row::Close));
  EXPECT_EQ(script.handled(), 2);
  EXPECT_EQ(quits, 0);
  EXPECT_EQ(shownPage(w), PageId::Load);
  // quit is never called, the Load page stays and the cursor is an arrow again.
  EXPECT_EQ(w.loadView().cursor().shape(), Qt::ArrowCursor);
}

TEST_F(WizardFlow, NextWithoutATypeExplainsInABalloon) {
  auto wizard = wizardOnLoadPage(options());
  Wizard& w = *wizard;
  QString seen;
  ModalScript script;
  script.then([&seen](QWidget& box) {
    // The message is taken from the word-wrapped labels; if there are several, the last one wins.
    for (QLabel* l : box.findChildren<QLabel*>())
      if (l->wordWrap()) seen = l->text();
    QTest::keyClick(&box, Qt::Key_Escape);
  });
  press(w.loadView().rowButton(WizardPage::Row::Next));
  EXPECT_EQ(seen, "You must select a project file or click on 'New Project'.");
  EXPECT_EQ(shownPage(w), PageId::Load);
}

TEST_F(WizardFlow, HelpWithoutItsPageSaysSoInThePlainBox) {
  WizardOptions o = options();
  // The help folder does not exist, so the Load page's help file, 100.html, is missing.
  o.helpFolder = home / "no-help";
  auto wizard = wizardOnLoadPage(std::move(o));
  Wizard& w = *wizard;
  QString text;
  ModalScript script;
  script.then([&text](QWidget& box) {
    auto* plain = qobject_cast<QMessageBox*>(&box);
    ASSERT_NE(plain, nullptr);
    text = plain->text();
    // The plain box is accepted so the scripted step returns and the click can finish.
    plain->accept();
  });
  press(w.loadView().rowButton(WizardPage::Row::Help));
  EXPECT_TRUE(text.startsWith("The file " + QString::fromStdString((home / "no-help" / "100.html").string())));
  // The Help button sits at (290, 345) on the Load page.
  EXPECT_EQ(w.loadView().rowButton(WizardPage::Row::Help)->pos(), QPoint(290, 345));
}

}  // namespace
}  // namespace kelo

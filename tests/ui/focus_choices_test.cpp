// Focus is no choice: on every page, the keyboard focus passing through the
// widgets (as a window manager gives it on arrival and Tab moves it) leaves
// the project as it was and unchanged, while a click or a key on a list
// still chooses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <algorithm>
#include <sstream>

#include "desktop_focus.h"
#include "fake_backend.h"
#include "modal_script.h"
#include "model/project_model.h"
#include "model/projectfile/project_writer.h"
#include "support/temp_dir.h"
#include "ui/check_list_widget.h"
#include "ui/pages/database_view.h"
#include "ui/pages/fields_view.h"
#include "ui/pages/load_view.h"
#include "ui/pages/options_view.h"
#include "ui/pages/table_view.h"
#include "ui/wizard_app.h"

namespace kelo {
namespace {

using schema::test::FakeColumn;
using schema::test::FakeDatabase;
using schema::test::FakeTable;
using testing::ModalScript;
using testing::TempDir;

void press(PictureButton* button) {
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

void clickRow(QListWidget& list, const std::string& text) {
  const auto found = list.findItems(QString::fromStdString(text), Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << text;
  list.scrollToItem(found[0]);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(found[0]).center());
}

// Every box that opens is noted and closed.
ModalScript::Action note(std::vector<std::string>& seen) {
  return [&seen](QWidget& box) {
    seen.push_back(box.windowTitle().toStdString());
    QTest::keyClick(&box, Qt::Key_Escape);
  };
}

// The page's window made active the way a window manager does when it is
// shown, then the focus walked through every widget by Tab.
void focusAround(QWidget& page) {
  ASSERT_TRUE(testing::activate(page)) << page.objectName().toStdString();
  for (int i = 0; i < 60; ++i) {
    QWidget* at = QApplication::focusWidget();
    if (!at || at->window() != page.window()) break;
    QTest::keyClick(at, Qt::Key_Tab);
    QApplication::processEvents();
  }
}

class FocusChoices : public ::testing::Test {
 protected:
  FocusChoices() {
    // A table sorting before the one the user wants, with a reserved word.
    db.tables = {FakeTable("aardvarks", "TABLE", {FakeColumn("order")}),
                 FakeTable("dogs", "TABLE",
                           {FakeColumn("id", schema::test::kAdoInteger, 0, true, true), FakeColumn("dogname"),
                            FakeColumn("photo")})};
    testing::writeFile(config.path() / "asp_kelo.ini", "[defaults]\nwelcome=1\n");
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
    o.openDatabase = db.opener();
    wizard = std::make_unique<Wizard>(std::move(o));
    wizard->start();
    for (int i = 0; i < 20; ++i) boxes.then(note(seen));
  }

  // A new MySQL project, connected, on the Table page.
  void toTablePage() {
    press(&wizard->loadView().newProjectButton());
    QTest::mouseClick(&wizard->loadView().option(3), Qt::LeftButton);
    press(wizard->loadView().rowButton(WizardPage::Row::Next));
    DatabaseView& d = wizard->databaseView();
    for (auto [box, text] : {std::pair{&d.server(), "db.example.org"}, {&d.databaseName(), "kennel"},
                             {&d.userId(), "me"}, {&d.password(), "secret"}}) {
      box->setFocus();
      QTest::keyClicks(box, text);
    }
    press(d.rowButton(WizardPage::Row::Next));
    ASSERT_TRUE(wizard->tableView().isVisible());
  }

  std::string project() const { return encodeProject(wizard->model()).text; }
  // The lines of the project file that differ, as "before -> after".
  static std::vector<std::string> changed(const std::string& before, const std::string& after) {
    auto lines = [](const std::string& text) {
      std::vector<std::string> all;
      std::istringstream in(text);
      for (std::string line; std::getline(in, line);) all.push_back(line);
      return all;
    };
    const std::vector<std::string> a = lines(before), b = lines(after);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
      const std::string x = i < a.size() ? a[i] : "(none)", y = i < b.size() ? b[i] : "(none)";
      if (x != y) out.push_back(x + " -> " + y);
    }
    return out;
  }

  FakeDatabase db;
  TempDir home, config;
  std::unique_ptr<Wizard> wizard;
  std::vector<std::string> seen;
  ModalScript boxes;
};

TEST_F(FocusChoices, TheTablePageChoosesNothingOnArrivalOrFocusButTakesAClickAndAKey) {
  toTablePage();
  TableView& t = wizard->tableView();
  focusAround(t);
  const ProjectModel& m = wizard->model();
  EXPECT_EQ(m.frmTables.tableName.text(), "");
  EXPECT_EQ(t.tables().currentRow(), -1) << "no row looks chosen either";
  EXPECT_EQ(t.keyList().count(), 0) << "no table read";
  EXPECT_TRUE(seen.empty()) << ::testing::PrintToString(seen);

  clickRow(t.tables(), "dogs");
  EXPECT_EQ(m.frmTables.tableName.text(), "dogs");
  clickRow(t.keyList(), "id");
  clickRow(t.sortList(), "dogname");
  const std::string chosen = project();
  focusAround(t);
  EXPECT_EQ(changed(chosen, project()), std::vector<std::string>{}) << "focus keeps table, key and sort";

  // The arrow keys on a list are the user's choice.
  ASSERT_TRUE(testing::focusOn(t.sortList(), Qt::TabFocusReason));
  QTest::keyClick(&t.sortList(), Qt::Key_Down);
  EXPECT_EQ(m.frmTables.orderby.text(), "photo");
  QTest::keyClick(&t.tables(), Qt::Key_Up);
  EXPECT_EQ(m.frmTables.tableName.text(), "aardvarks");
  EXPECT_EQ(seen.size(), 1u) << "the reserved word is named once the user chooses its table";
}

TEST_F(FocusChoices, FocusOnEveryPageLeavesTheProjectAsItWas) {
  toTablePage();
  TableView& t = wizard->tableView();
  clickRow(t.tables(), "dogs");
  clickRow(t.keyList(), "id");
  press(t.rowButton(WizardPage::Row::Next));
  PageWindows& windows = wizard->windows();
  for (std::optional<PageId> shown = windows.shownPage(); shown && *shown != PageId::Save;) {
    const PageId page = *shown;
    SCOPED_TRACE(pageName(page));
    QWidget& view = wizard->page(page);
    ASSERT_TRUE(view.isVisible());
    QApplication::processEvents();
    const std::string before = project();
    wizard->model().shared.projectChanged = false;
    focusAround(view);
    EXPECT_EQ(changed(before, project()), std::vector<std::string>{});
    EXPECT_FALSE(wizard->model().shared.projectChanged) << "nothing to ask to save";
    EXPECT_TRUE(seen.empty()) << ::testing::PrintToString(seen);
    const std::optional<PageId> next = nextInRow(wizard->model(), page);
    if (next) windows.change(page, *next);
    shown = next;
  }
  // Reaching Additional options put no field into Pictures.
  EXPECT_EQ(wizard->model().frmOptions.pictureField.text(), "");
  EXPECT_EQ(wizard->model().frmOptions.hyperlinkField.text(), "");
}

}  // namespace
}  // namespace kelo

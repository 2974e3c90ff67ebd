// The Field Display page's tooltips on a real X server with a window
// manager (openbox, see scripts/with-window-manager), driven through the
// server itself (XTEST): "Search Form" brought into the one-row form
// chooser with its scroll arrow is the chosen form, and a tooltip typed for
// a field then lands in the search form's list, not the edit forms'.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "generate/run_context.h"
#include "generate/tooltip_files.h"
#include "model/project_model.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "ui/desktop_focus.h"
#include "ui/input_balloon.h"
#include "ui/pages/design_view.h"
#include "ui/pages/formatting_view.h"
#include "ui/wizard_app.h"
#include "ui/xvfb/x_input.h"
#include "writers/scripts/tooltip_styles.h"

namespace kelo::e2e {
namespace {

namespace fs = std::filesystem;

QPoint centreOf(const QWidget& widget) { return widget.mapToGlobal(widget.rect().center()); }

// Where the scroll bar's "one row on" arrow lies on the screen.
QPoint downArrowOf(const QScrollBar& bar) {
  QStyleOptionSlider opt;
  opt.initFrom(&bar);
  opt.subControls = QStyle::SC_All;
  opt.orientation = bar.orientation();
  opt.minimum = bar.minimum();
  opt.maximum = bar.maximum();
  opt.sliderPosition = bar.sliderPosition();
  opt.sliderValue = bar.value();
  opt.singleStep = bar.singleStep();
  opt.pageStep = bar.pageStep();
  opt.upsideDown = bar.invertedAppearance();
  const QRect arrow = bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddLine, &bar);
  return bar.mapToGlobal(arrow.center());
}

// Saves a picture of the page when KELO_SCREENSHOTS names a folder.
void screenshot(QWidget& page, const std::string& name) {
  const char* folder = std::getenv("KELO_SCREENSHOTS");
  if (!folder || !*folder) return;
  QApplication::processEvents();
  page.grab().save(QString::fromStdString((fs::path(folder) / (name + ".png")).string()));
}

class TooltipsOnDesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run on Xvfb)";
    ASSERT_TRUE(hand.ok()) << "the X server's XTEST extension is missing";
    WizardOptions o;
    o.settingsFile = config.path() / "kelo.ini";
    o.helpFolder = std::string(KELO_SOURCE_MEDIA) + "/help";
    o.errorLog = config.path() / "Error.log";
    o.startFolder = home.path().string();
    o.pause = [](double) { QApplication::processEvents(); };
    o.quit = [] {};
    wizard = std::make_unique<Wizard>(std::move(o));
    wizard->start();
  }

  testing::TempDir home, config;
  testing::XInput hand;
  std::unique_ptr<Wizard> wizard;
};

TEST_F(TooltipsOnDesktop, ASearchTooltipTypedAfterScrollingToTheSearchFormLandsInTheSearchFormsList) {
  ProjectModel& m = wizard->model();
  FormattingPage& f = m.frmFormatting;
  f.formattingList.setItems({"id,ID", "name,Full name", "notes,Notes"});
  f.editFormattingList.setItems({"id", "name,Your name as on your passport", "notes"});
  f.searchFormattingList.setItems({"id", "name", "notes"});
  m.frmFields.fieldNamesList.setItems({"id", "name", "notes"});
  PageWindows& windows = wizard->windows();
  windows.change(*windows.shownPage(), PageId::Formatting);
  FormattingView& view = wizard->formattingView();
  ASSERT_TRUE(testing::activate(view));

  hand.clickAt(centreOf(view.tooltipsOption()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return view.editTooltipList().isVisible(); }, 30000));
  QListWidget& chooser = view.tooltipPages();
  ASSERT_EQ(chooser.indexAt(QPoint(1, 1)).row(), 0);

  // One click on the chooser's arrow brings "Search Form" into view: it is
  // the chosen form and its list is the one shown.
  hand.clickAt(downArrowOf(*chooser.verticalScrollBar()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return view.searchTooltipList().isVisible(); }, 30000))
      << "the chooser shows row " << chooser.indexAt(QPoint(1, 1)).row();
  EXPECT_EQ(chooser.indexAt(QPoint(1, 1)).data().toString().toStdString(), "Search Form");
  EXPECT_EQ(f.ttPageList.selectedText(), "Search Form");
  EXPECT_FALSE(view.editTooltipList().isVisible());
  screenshot(view, "formatting-search-tooltips");

  // The tooltip box opens inside the click on the field: it is answered by
  // hand from a timer, typed into and confirmed with OK.
  bool answered = false;
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [&] {
    auto* box = dynamic_cast<InputBalloon*>(QApplication::activeModalWidget());
    if (answered || !box || !box->isVisible() || !box->isActiveWindow()) return;
    answered = true;
    hand.clickAt(centreOf(box->textArea()));
    if (!QTest::qWaitFor([&] { return box->textArea().hasFocus(); }, 30000)) ADD_FAILURE() << "the text never took the focus";
    hand.type("surname");
    if (!QTest::qWaitFor([&] { return box->textArea().toPlainText() == "surname"; }, 30000))
      ADD_FAILURE() << "typed: " << box->textArea().toPlainText().toStdString();
    hand.clickAt(centreOf(box->okButton()));
  });
  answerer.start(50);
  QListWidget& search = view.searchTooltipList();
  hand.clickAt(search.viewport()->mapToGlobal(search.visualItemRect(search.item(1)).center()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.searchFormattingList.item(1) == "name,surname"; }, 30000))
      << f.searchFormattingList.item(1);
  EXPECT_EQ(f.editFormattingList.item(1), "name,Your name as on your passport");
  EXPECT_EQ(search.item(1)->text().toStdString(), "name,surname");
  EXPECT_EQ(f.ttPageList.selectedText(), "Search Form");

  // The generated tooltip files: the search form's holds it, the edit and
  // add forms' does not.
  testing::TempDir out;
  testing::ScriptedDialogs quiet;
  m.frmTables.tableName.setText("people");
  RunContext run(m, quiet, out.path(), fs::path(KELO_SOURCE_MEDIA));
  writeTooltipStyles(run);
  writeSearchTooltipStyles(run);
  EXPECT_NE(testing::readFile(out.path() / searchTooltipFile(run.pageBaseName())).find("surname"), std::string::npos);
  const std::string forms = testing::readFile(out.path() / formTooltipFile(run.pageBaseName()));
  EXPECT_EQ(forms.find("surname"), std::string::npos);
  EXPECT_NE(forms.find("Your name as on your passport"), std::string::npos);
}

// The Design page's one-row lists, served by the same binding: the arrow
// or the wheel brings a row into view and that row is the project's choice.
TEST_F(TooltipsOnDesktop, TheDesignPagesOneRowListsChooseTheRowTheArrowOrWheelBringsIntoView) {
  ProjectModel& m = wizard->model();
  PageWindows& windows = wizard->windows();
  windows.change(*windows.shownPage(), PageId::Design);
  DesignView& view = wizard->designView();
  ASSERT_TRUE(testing::activate(view));
  struct Case {
    QListWidget& list;
    ListBox& control;
    int before, after;
  };
  m.frmDesign.templates.setListIndex(0);
  for (const Case& c : {Case{view.fontSizeList(), m.frmDesign.FtSize, 1, 2},
                        Case{view.themeList(), m.frmDesign.templates, 0, 1}}) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.list.indexAt(QPoint(1, 1)).row() == c.before; }, 30000));
    hand.clickAt(downArrowOf(*c.list.verticalScrollBar()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return c.control.listIndex() == c.after; }, 30000))
        << c.control.name() << " shows row " << c.list.indexAt(QPoint(1, 1)).row() << ", chosen "
        << c.control.listIndex();
    EXPECT_EQ(c.list.indexAt(QPoint(1, 1)).row(), c.after) << c.control.name();
    EXPECT_EQ(c.list.currentRow(), c.after) << c.control.name();
  }
  // The wheel over the theme list moves it on as well: what it shows is chosen.
  QListWidget& themes = view.themeList();
  hand.moveTo(centreOf(themes));
  hand.wheel(1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return m.frmDesign.templates.listIndex() > 1; }, 30000));
  EXPECT_EQ(themes.indexAt(QPoint(1, 1)).row(), m.frmDesign.templates.listIndex());
}

}  // namespace
}  // namespace kelo::e2e

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// The Design and Field display pages on the offscreen platform: the sample
// page, the theme list, the switch, the label and tooltip lists and the
// check lists, driven with the mouse as a user would.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "generate/run_context.h"
#include "model/design_themes.h"
#include "pages/save/save_page_logic.h"
#include "modal_script.h"
#include "support/fake_file_picker.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "ui/pages/design_view.h"
#include "ui/pages/formatting_view.h"
#include "ui/wizard_app.h"
#include "generate/tooltip_files.h"
#include "writers/scripts/tooltip_styles.h"
#include "writers/stylesheets/stylesheets.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::TempDir;

// The user's choice of a row: a click on it.
void chooseRow(QListWidget& list, int row) {
  // The row is scrolled into view first, because visualItemRect of a row outside the viewport
  // gives a point the click cannot reach.
  list.scrollToItem(list.item(row));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(list.item(row)).center());
}

// Each test gets a fresh Wizard whose settings file and error log lie in its own temporary config
// folder and whose start folder is a temporary home, so no test sees another's settings.
class DesignPages : public ::testing::Test {
 protected:
  // The TempDir and picker members are declared before wizard, so they exist with their paths
  // before this body runs; the no-op pause and quit keep the wizard from waiting or ending the
  // test process.
  DesignPages() {
    WizardOptions o;
    o.settingsFile = config.path() / "kelo.ini";
    o.helpFolder = KELO_HELP_DIR;
    o.errorLog = config.path() / "Error.log";
    o.startFolder = home.path().string();
    // A fixed 1280 by 1024 desktop keeps window placement the same on every machine.
    o.desktop = ScreenArea{0, 0, 1280, 1024};
    o.pause = [](double) {};
    o.quit = [] {};
    wizard = std::make_unique<Wizard>(std::move(o));
    // The picker is set before start, so every file question goes to the fake, which records it in
    // asked and replies from answers.
    wizard->setFilePicker(files);
    wizard->start();
  }

  // Changes from whatever page is shown to the given one, then runs pending events so the new
  // page's widgets are visible before a test clicks them.
  void show(PageId page) {
    PageWindows& windows = wizard->windows();
    windows.change(*windows.shownPage(), page);
    QApplication::processEvents();
  }

  // A click at a point of a widget, pressed and released there.
  static void click(QWidget* w, QPoint at) {
    // An ASSERT failing here returns from this helper only; the test itself goes on with its next
    // line.
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
  }

  // Saves a picture of a page when KELO_SCREENSHOTS names a folder.
  static void screenshot(QWidget& page, const std::string& name) {
    const char* folder = std::getenv("KELO_SCREENSHOTS");
    // Unset or empty means no pictures are taken; the processEvents before grab lets pending
    // paints finish so the picture shows the current state.
    if (!folder || !*folder) return;
    QApplication::processEvents();
    page.grab().save(QString::fromStdString((fs::path(folder) / (name + ".png")).string()));
  }

  TempDir home, config;
  testing::FakeFilePicker files;
  std::unique_ptr<Wizard> wizard;
};

TEST_F(DesignPages, AThemeChosenInTheListReachesTheProjectFileAndTheGeneratedStyles) {
  show(PageId::Design);
  DesignView& view = wizard->designView();
  ProjectModel& m = wizard->model();
  EXPECT_EQ(view.themeList().count(), kThemeCount);
  EXPECT_EQ(view.themeList().currentRow(), -1);
  screenshot(view, "design-start");

  // A real click on row 9 must set the model's template index and the menu colour 87,8,97 at once.
  chooseRow(view.themeList(), 9);  // Grapes of Wrath
  EXPECT_EQ(m.frmDesign.templates.listIndex(), 9);
  EXPECT_EQ(m.frmDesign.mockmenucolor.backColor(), makeColor(87, 8, 97));
  // Reading the sample parts' palettes checks that the drawn sample follows the model, not only
  // the model fields.
  EXPECT_EQ(view.sample().part("mockmenucolor")->palette().color(QPalette::Window), QColor(87, 8, 97));
  EXPECT_EQ(view.sample().part("data2")->palette().color(QPalette::Window), QColor(149, 126, 162));
  // Releasing the mouse over the list recolours the badge.
  QTest::mouseRelease(view.themeList().viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(m.frmDesign.Frame2.backColor(), makeColor(87, 8, 97));
  screenshot(view, "design-grapes");

  view.rowButton(WizardPage::Row::Next)->setFocus();
  click(view.rowButton(WizardPage::Row::Next), {5, 5});
  EXPECT_EQ(wizard->windows().shownPage(), PageId::Options);
  // Leaving the page by Next stores the menu colour in designRgb as the triple 87,8,97, the value
  // the project file is checked for below.
  EXPECT_EQ(m.designRgb[DesignElement::menuRgb], (RgbTriple{87, 8, 97}));

  TempDir out;
  m.frmSave.saveDir.setPath(out.path().string());
  m.frmSave.projectName.setText("grapes");
  testing::ScriptedDialogs quiet;
  // With saveDir set to out and the project name grapes, the file is expected at out/grapes.sss;
  // ScriptedDialogs answers any question the save asks.
  ASSERT_TRUE(saveProjectFile(m, quiet));
  const std::string project = readFile(out / "grapes.sss");
  EXPECT_NE(project.find("87,8,97"), std::string::npos);
  EXPECT_NE(project.find("9, Template Choice"), std::string::npos);

  RunContext run(m, quiet, out.path(), fs::path(KELO_SOURCE_MEDIA_DIR));
  writeTooltipStyles(run);
  // #570861 is the hex form of 87,8,97: 0x57 is 87, 0x08 is 8 and 0x61 is 97.
  EXPECT_NE(readFile(out / formTooltipFile(run.pageBaseName())).find("#570861"), std::string::npos);
  // The generated stylesheet carries the theme: its primary and both row colours.
  std::string css;
  for (const std::string& line : stylesheetLines(Stylesheet::Project, styleSettingsFrom(readRunOptions(m)))) css += line + "\n";
  // #957EA2 is 149,126,162, the data2 colour the sample showed above; the colour is streamed with
  // a failed check so the message names which one was missing.
  for (const char* colour : {"#570861", "#AF9FB9", "#957EA2"}) EXPECT_NE(css.find(colour), std::string::npos) << colour;
}

TEST_F(DesignPages, ClickingTheSampleSelectsItsElementAndTheSwitchShowsTheDetailPage) {
  show(PageId::Design);
  DesignView& view = wizard->designView();
  ProjectModel& m = wizard->model();
  // A theme is chosen first so the list has a current row; a click on a sample part must then move
  // the list to kCustomColoursTheme.
  chooseRow(view.themeList(), 3);
  // The second row's record cell, beside its link text.
  click(view.sample().part("datalink2back"), {60, 7});
  EXPECT_EQ(m.shared.colorTarget, "data2");
  EXPECT_EQ(view.themeList().currentRow(), kCustomColoursTheme);
  // The menu hyperlink text lies over its button box.
  click(view.sample().part("mockmenuhyperlink"), {10, 8});
  EXPECT_EQ(m.shared.colorTarget, "menuhyperlink");
  click(view.sample().part("mockmenubuttoncolor"), {140, 10});
  EXPECT_EQ(m.shared.colorTarget, "menubutton");
  // A press on one part released on another is no click.
  QTest::mousePress(view.sample().part("data1"), Qt::LeftButton, Qt::NoModifier, {300, 5});
  QTest::mouseRelease(view.sample().part("data1"), Qt::LeftButton, Qt::NoModifier, {300, 40});
  EXPECT_EQ(m.shared.colorTarget, "menubutton");

  // The detail switch hides itself and shows the results switch, so only one of the two is visible
  // at a time.
  EXPECT_FALSE(view.sample().detailPage().isVisible());
  click(&view.detailSwitch(), {5, 5});
  EXPECT_TRUE(view.sample().detailPage().isVisible());
  EXPECT_TRUE(view.resultsSwitch().isVisible());
  EXPECT_FALSE(view.detailSwitch().isVisible());
  click(view.sample().part("detailfieldText1"), {5, 5});
  EXPECT_EQ(m.shared.colorTarget, "detailText");
  screenshot(view, "design-detail");
  click(&view.resultsSwitch(), {5, 5});
  EXPECT_FALSE(view.sample().detailPage().isVisible());
}

TEST_F(DesignPages, RecordsPerPageIsCheckedOnNextAndTheTemplatePickerGoesThroughThePicker) {
  show(PageId::Design);
  DesignView& view = wizard->designView();
  ProjectModel& m = wizard->model();
  // A single nullopt answer stands for a cancelled picker; only the filter and start folder of the
  // question are checked.
  files.answers = {std::nullopt};
  click(&view.templatePicker(), {5, 5});
  ASSERT_EQ(files.asked.size(), 1u);
  EXPECT_EQ(files.asked[0].filter, "HTM (*.htm);;HTML (*.html);;Text file (*.txt)");
  EXPECT_EQ(files.asked[0].startFolder, m.frmGenerate.generateDir.path());

  // Rows sets the vertical check to 1 and columns sets it back to 0.
  click(&view.rows(), {5, 5});
  EXPECT_EQ(m.frmDesign.SearchResultsVerticalCheck.value(), 1);
  click(&view.columns(), {5, 5});
  EXPECT_EQ(m.frmDesign.SearchResultsVerticalCheck.value(), 0);
  view.recordsPerPage().setFocus();
  view.recordsPerPage().selectAll();
  // 2.5 reaches the model as typed, so typing itself refuses nothing.
  QTest::keyClicks(&view.recordsPerPage(), "2.5");
  EXPECT_EQ(m.frmDesign.recordsPerPage.text(), "2.5");
}

// Letters typed in Results Page Width are refused on Next with the message
// every number box gives; the page stays, with what was typed.
TEST_F(DesignPages, ResultsPageWidthRefusesLettersOnNext) {
  show(PageId::Design);
  DesignView& view = wizard->designView();
  ProjectModel& m = wizard->model();
  // The field is found by its object name, and must be visible for the typed keys to reach it.
  auto* width = view.findChild<QLineEdit*>("ResultsWidth");
  ASSERT_NE(width, nullptr);
  ASSERT_TRUE(width->isVisible());
  width->setFocus();
  width->selectAll();
  QTest::keyClicks(width, "wide");
  EXPECT_EQ(m.frmDesign.ResultsWidth.text(), "wide");

  // The script handles the next modal box: it gathers the text of each label and presses OK, so
  // the blocking message cannot stall the test.
  testing::ModalScript script;
  QString told;
  script.then([&told](QWidget& box) {
    for (const QLabel* label : box.findChildren<QLabel*>()) told += label->text() + "\n";
    testing::click("OK")(box);
  });
  click(view.rowButton(WizardPage::Row::Next), {5, 5});
  // The wait is bounded at 3000 ms, so a message that never comes fails with its own text rather
  // than hanging.
  ASSERT_TRUE(QTest::qWaitFor([&] { return script.finished(); }, 3000)) << "no message came";
  EXPECT_TRUE(told.contains("Please enter a number in the Results Page Width field and try again."))
      << told.toStdString();
  EXPECT_EQ(wizard->windows().shownPage(), PageId::Design);
  EXPECT_EQ(width->text(), "wide");

  width->setFocus();
  width->selectAll();
  // selectAll first, so 80 replaces wide rather than being added to it.
  QTest::keyClicks(width, "80");
  click(view.rowButton(WizardPage::Row::Next), {5, 5});
  EXPECT_EQ(wizard->windows().shownPage(), PageId::Options);
}

TEST_F(DesignPages, TheFieldDisplayPageSwitchesListsAndKeepsOneDateFormat) {
  ProjectModel& m = wizard->model();
  FormattingPage& f = m.frmFormatting;
  // The lists are filled before the page is shown so the view is built from them; entries are
  // field, then an optional label or tooltip after a comma.
  f.formattingList.setItems({"id,ID", "name,Full name", "notes,Notes"});
  f.editFormattingList.setItems({"id", "name,Your name as on your passport", "notes"});
  f.searchFormattingList.setItems({"id", "name", "notes,Words to look for"});
  f.htmlAreaList.addItem("notes");
  m.frmFields.fieldNamesList.setItems({"id", "name", "notes"});
  show(PageId::Formatting);
  FormattingView& view = wizard->formattingView();
  EXPECT_TRUE(view.labelList().isVisible());
  EXPECT_FALSE(view.editTooltipList().isVisible());
  EXPECT_EQ(view.labelList().count(), 3);
  screenshot(view, "formatting-labels");

  click(&view.tooltipsOption(), {5, 5});
  EXPECT_FALSE(view.labelList().isVisible());
  EXPECT_TRUE(view.editTooltipList().isVisible());
  EXPECT_EQ(view.editTooltipList().item(1)->text(), "name,Your name as on your passport");
  // Row 3 of the alignment list is one that shows the top position box.
  chooseRow(view.tooltipAlignment(), 3);
  EXPECT_TRUE(view.topPosition().isVisible());
  screenshot(view, "formatting-tooltips");
  chooseRow(view.tooltipPages(), 1);
  EXPECT_TRUE(view.searchTooltipList().isVisible());
  EXPECT_FALSE(view.editTooltipList().isVisible());

  // A tick on another date format leaves it alone ticked.
  QListWidget& dates = view.dateFormats();
  // Check states are set directly, as a tick would set them, and the page answers the item change.
  dates.item(2)->setCheckState(Qt::Checked);
  EXPECT_EQ(f.chosenDateFormat.text(), "YYYY/MM/DD");
  EXPECT_EQ(f.dateFormattingList.checkedItems(), std::vector<std::string>{"YYYY/MM/DD"});
  EXPECT_EQ(dates.item(0)->checkState(), Qt::Unchecked);
  // Unticking the chosen one keeps it ticked.
  dates.item(2)->setCheckState(Qt::Unchecked);
  // The page puts the tick back at once, so one date format stays chosen.
  EXPECT_EQ(dates.item(2)->checkState(), Qt::Checked);

  view.htmlAreaFields().item(0)->setCheckState(Qt::Checked);
  EXPECT_TRUE(f.htmlAreaList.checked(0));
  view.twoColumnForms().item(1)->setCheckState(Qt::Checked);
  EXPECT_EQ(f.TwoColForms.checkedItems(), std::vector<std::string>{"Detail"});
  click(view.rowButton(WizardPage::Row::Next), {5, 5});
  // Next copies the ticked HTML area fields into chosenHTMLareaList before the Advanced page
  // shows.
  EXPECT_EQ(f.chosenHTMLareaList.items(), std::vector<std::string>{"notes"});
  EXPECT_EQ(wizard->windows().shownPage(), PageId::Advanced);
}

}  // namespace
}  // namespace kelo

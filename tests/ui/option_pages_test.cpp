// The MySQL options, Advanced options, Drop-down and Relations pages on the
// offscreen platform, driven through their widgets as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "desktop_focus.h"
#include "check_list_points.h"
#include "modal_script.h"
#include "support/fake_file_picker.h"
#include "support/temp_dir.h"
#include "ui/pages/advanced_view.h"
#include "ui/pages/dropdown_view.h"
#include "ui/pages/mysql_view.h"
#include "ui/pages/relations_view.h"
#include "ui/wizard_app.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

class OptionPages : public ::testing::Test {
 protected:
  OptionPages() {
    WizardOptions o;
    // Database work runs at once: each step's answer is in place when the
    // next step looks.
    static InlineJobs atOnce;
    o.jobs = &atOnce;
    o.settingsFile = config.path() / "kelo.ini";
    o.helpFolder = KELO_HELP_DIR;
    o.errorLog = config.path() / "Error.log";
    o.startFolder = config.path().string();
    o.desktop = ScreenArea{0, 0, 1280, 1024};
    o.pause = [](double) {};
    o.quit = [] {};
    wizard = std::make_unique<Wizard>(std::move(o));
    wizard->setFilePicker(files);
    wizard->start();
    // A table as the field reader leaves it.
    ProjectModel& m = wizard->model();
    const Names fields{"id", "lname", "born", "notes", "active", "kind_id"};
    m.frmFields.chooseSearchColumns.setItems(fields);
    m.frmFields.chooseSearchColumnTypes.setItems({"numeric", "text", "date", "memo", "boolean", "numeric"});
    m.frmAdvanced.chooseWhereField.setItems(fields);
    m.frmDropDown.dropdownFieldsList.setItems(fields);
    m.frmDropDown.linkedTablesList.setItems({"kinds", "owners"});
    m.frmRelations.fieldsToRelate.setItems(fields);
    m.frmRelations.relatedTablesList.setItems({"kinds", "owners"});
  }

  void show(PageId page) {
    PageWindows& windows = wizard->windows();
    windows.change(*windows.shownPage(), page);
    QApplication::processEvents();
  }

  static void clickRow(QListWidget& list, int row) {
    ASSERT_TRUE(list.isVisible()) << list.objectName().toStdString();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(list.item(row)).center());
  }
  static void press(QWidget& button) { QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }

  // Saves a picture of a page when KELO_SCREENSHOTS names a folder.
  static void screenshot(QWidget& page, const std::string& name) {
    const char* folder = std::getenv("KELO_SCREENSHOTS");
    if (!folder || !*folder) return;
    QApplication::processEvents();
    page.grab().save(QString::fromStdString((fs::path(folder) / (name + ".png")).string()));
  }

  testing::TempDir config;
  testing::FakeFilePicker files;
  std::unique_ptr<Wizard> wizard;
};

TEST_F(OptionPages, TheMySQLPageTicksMemoFieldsAndHandsThemToTheFieldDisplayPage) {
  ProjectModel& m = wizard->model();
  for (const char* f : {"lname", "notes", "active"}) m.frmMySQL.MySQLmemoCheckList.addItem(f);
  for (const char* f : {"id", "notes", "active"}) m.frmMySQL.MySQLcheckboxCheckList.addItem(f);
  m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
  show(PageId::MySQL);
  MySQLView& view = wizard->mysqlView();
  ASSERT_EQ(view.memoList().count(), 3);
  EXPECT_EQ(view.memoList().objectName(), "MySQLmemoCheckList");
  view.memoList().item(1)->setCheckState(Qt::Checked);  // the user's tick on its mark
  view.memoList().item(0)->setCheckState(Qt::Checked);
  view.checkboxList().item(2)->setCheckState(Qt::Checked);
  EXPECT_EQ(m.frmMySQL.memoFieldsList.items(), (Names{"lname", "notes"}));
  EXPECT_EQ(m.frmMySQL.checkboxFieldsList.items(), (Names{"active"}));
  screenshot(view, "mysql-options");

  press(*view.rowButton(WizardPage::Row::Next));
  EXPECT_EQ(wizard->windows().shownPage(), PageId::Formatting);
  const auto& html = m.frmFormatting.htmlAreaList.items();
  ASSERT_EQ(html.size(), 2u);
  EXPECT_EQ(html[0].text, "lname");
  EXPECT_FALSE(html[0].checked);
  EXPECT_EQ(html[1].text, "notes");
  EXPECT_TRUE(html[1].checked);
}

TEST_F(OptionPages, TheMySQLListsPickANameOnAClickAndTickItOnADoubleClickOrItsMark) {
  ProjectModel& m = wizard->model();
  for (const char* f : {"lname", "notes", "active"}) {
    m.frmMySQL.MySQLmemoCheckList.addItem(f);
    m.frmMySQL.MySQLcheckboxCheckList.addItem(f);
  }
  show(PageId::MySQL);
  MySQLView& view = wizard->mysqlView();
  struct Case {
    CheckListWidget& widget;
    CheckList& list;
    ListBox& mirror;
  };
  for (const Case& c : {Case{view.memoList(), m.frmMySQL.MySQLmemoCheckList, m.frmMySQL.memoFieldsList},
                        Case{view.checkboxList(), m.frmMySQL.MySQLcheckboxCheckList, m.frmMySQL.checkboxFieldsList}}) {
    SCOPED_TRACE(c.list.name());
    QTest::mouseClick(c.widget.viewport(), Qt::LeftButton, Qt::NoModifier, testing::textOf(c.widget, 1));
    EXPECT_EQ(c.list.listIndex(), 1);
    EXPECT_FALSE(c.list.checked(1)) << "a click on the text only picks the name";
    EXPECT_EQ(c.widget.item(1)->checkState(), Qt::Unchecked);
    // A double click: its first click, then the second press.
    QTest::mouseClick(c.widget.viewport(), Qt::LeftButton, Qt::NoModifier, testing::textOf(c.widget, 2));
    QTest::mouseDClick(c.widget.viewport(), Qt::LeftButton, Qt::NoModifier, testing::textOf(c.widget, 2));
    EXPECT_TRUE(c.list.checked(2));
    EXPECT_EQ(c.widget.item(2)->checkState(), Qt::Checked);
    QTest::mouseClick(c.widget.viewport(), Qt::LeftButton, Qt::NoModifier, testing::markOf(c.widget, 0));
    EXPECT_TRUE(c.list.checked(0));
    QTest::mouseClick(c.widget.viewport(), Qt::LeftButton, Qt::NoModifier, testing::markOf(c.widget, 2));
    EXPECT_FALSE(c.list.checked(2));
    EXPECT_EQ(c.mirror.items(), (Names{"lname"}));
  }

  // Focus only passing through a list changes nothing; leaving a list the
  // user clicked in marks the project changed.
  ASSERT_TRUE(testing::focusOn(view.memoList()));
  ASSERT_TRUE(testing::focusOn(view.checkboxList()));
  m.shared.projectChanged = false;
  ASSERT_TRUE(testing::focusOn(view.memoList()));
  ASSERT_TRUE(testing::focusOn(view.checkboxList()));
  QApplication::processEvents();
  EXPECT_FALSE(m.shared.projectChanged);
  ASSERT_TRUE(testing::focusOn(view.memoList()));
  QTest::mouseClick(view.memoList().viewport(), Qt::LeftButton, Qt::NoModifier, testing::textOf(view.memoList(), 1));
  ASSERT_TRUE(testing::focusOn(view.checkboxList()));
  EXPECT_TRUE(testing::settles([&] { return m.shared.projectChanged; }));
}

TEST_F(OptionPages, TheAdvancedPageBuildsEscapedConditionsAndAsksBeforeRemoving) {
  ProjectModel& m = wizard->model();
  m.frmAdvanced.chosenSearchRangesList.setItems({"born"});
  for (const char* f : {"id", "born"}) m.frmAdvanced.SearchRangesList.addItem(f);
  m.frmAdvanced.ColumnTotals.addItem("id");
  show(PageId::Advanced);
  AdvancedView& view = wizard->advancedView();
  // Shown: the saved range is ticked again.
  EXPECT_EQ(view.searchRanges().item(1)->checkState(), Qt::Checked);
  EXPECT_EQ(view.operatorList().count(), 9);

  clickRow(view.fieldList(), 1);
  clickRow(view.operatorList(), 6);
  QTest::keyClicks(&view.valueBox(), "O'Brien");
  EXPECT_EQ(view.expressionBox().text(), "lname LIKE 'O''Brien'");
  EXPECT_TRUE(view.expressionBox().isReadOnly());
  press(view.addQueryButton());
  EXPECT_EQ(m.frmAdvanced.AdvancedQueryList.items(), (Names{"lname LIKE 'O''Brien'"}));
  EXPECT_EQ(view.valueBox().text(), "");
  EXPECT_EQ(view.queryList().count(), 1);

  clickRow(view.fieldList(), 2);
  clickRow(view.operatorList(), 0);
  QTest::keyClicks(&view.valueBox(), "1/1/2000");
  EXPECT_EQ(view.expressionBox().text(), "born = #1/1/2000#");
  screenshot(view, "advanced-options");

  testing::ModalScript script;
  script.then(testing::click("No"));
  clickRow(view.queryList(), 0);
  EXPECT_EQ(script.handled(), 1);
  EXPECT_EQ(view.queryList().count(), 1);
  script.then(testing::click("Yes"));
  clickRow(view.queryList(), 0);
  EXPECT_EQ(view.queryList().count(), 0);

  view.columnTotals().item(0)->setCheckState(Qt::Checked);
  press(*view.rowButton(WizardPage::Row::Next));
  EXPECT_EQ(wizard->windows().shownPage(), PageId::DropDown);
  EXPECT_EQ(m.frmAdvanced.chosenSearchRangesList.items(), (Names{"born"}));
  EXPECT_EQ(m.frmAdvanced.chosenColumnTotals.items(), (Names{"id"}));
}

TEST_F(OptionPages, TheDropDownStepsAppearOneAfterTheOther) {
  show(PageId::DropDown);
  DropDownView& view = wizard->dropDownView();
  EXPECT_TRUE(view.fieldList().isVisible());
  EXPECT_FALSE(view.tableList().isVisible());
  EXPECT_FALSE(view.valueList().isVisible());
  EXPECT_FALSE(view.entryList().isVisible());
  clickRow(view.fieldList(), 5);
  EXPECT_EQ(wizard->model().frmDropDown.dropdownField.text(), "kind_id");
  EXPECT_TRUE(view.tableList().isVisible());
  QLineEdit* field = view.findChild<QLineEdit*>("dropdownField");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text(), "kind_id");
  EXPECT_TRUE(field->isReadOnly());
  screenshot(view, "dropdown-step2");

  // Add without a table and value field: the message, nothing added.
  testing::ModalScript script;
  script.then(testing::click("OK"));
  press(view.addButton());
  EXPECT_EQ(script.handled(), 1);
  EXPECT_TRUE(view.entryList().isVisible());
  EXPECT_EQ(view.entryList().count(), 0);
}

TEST_F(OptionPages, TheRelationsPageSwitchesBetweenIframeAndLink) {
  ProjectModel& m = wizard->model();
  // A picture column, which Next puts among the detail fields.
  m.frmFields.chooseSearchColumns.addItem("photo");
  m.frmFields.chooseSearchColumnTypes.addItem("text");
  m.frmOptions.pictureField.setText("photo");
  show(PageId::Relations);
  RelationsView& view = wizard->relationsView();
  EXPECT_TRUE(view.fieldList().isVisible());
  EXPECT_FALSE(view.tableList().isVisible());
  clickRow(view.fieldList(), 0);
  EXPECT_TRUE(view.tableList().isVisible());
  EXPECT_TRUE(view.projectButton().isVisible());

  auto* iframeFrame = view.findChild<QWidget*>("IframeFrame");
  auto* linkFrame = view.findChild<QWidget*>("LinkFrame");
  ASSERT_TRUE(iframeFrame && linkFrame);
  QTest::mouseClick(&view.linkOption(), Qt::LeftButton);
  EXPECT_TRUE(m.frmRelations.Link.value());
  EXPECT_FALSE(iframeFrame->isVisible());
  EXPECT_TRUE(linkFrame->isVisible());
  EXPECT_EQ(linkFrame->geometry(), iframeFrame->geometry()) << "the Link options take the Iframe options' place";
  auto* target = view.findChild<QLineEdit*>("LinkTarget");
  ASSERT_NE(target, nullptr);
  QTest::keyClicks(target, "_blank");
  EXPECT_EQ(m.frmRelations.LinkTarget.text(), "_blank");
  screenshot(view, "relations-link");
  QTest::mouseClick(&view.iframeOption(), Qt::LeftButton);
  EXPECT_TRUE(iframeFrame->isVisible());
  EXPECT_EQ(view.findChild<QLineEdit*>("IframeWidth")->text(), "100%");
  EXPECT_EQ(m.frmRelations.LinkTarget.text(), "");

  // The "/" button: a cancelled dialog leaves the related table empty.
  press(view.projectButton());
  ASSERT_EQ(files.asked.size(), 1u);
  EXPECT_EQ(files.asked[0].filter, "SSS file (*.sss)");
  EXPECT_EQ(m.frmRelations.relatedTable.text(), "");
  screenshot(view, "relations-step2");

  press(*view.rowButton(WizardPage::Row::Next));
  EXPECT_EQ(wizard->windows().shownPage(), PageId::Design);
  EXPECT_EQ(m.frmFields.fieldNamesList.items(), (Names{"photo"}));
}

}  // namespace
}  // namespace kelo

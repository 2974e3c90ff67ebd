// A drop-down and a relation built on the Drop-down and Relations pages as a
// user builds them (offscreen, through the widgets), against the MariaDB test
// server and the Access test file: they reach the project file and the
// generated pages, and on PHP 8.2 the search form lists the linked values and
// the detail page shows the related records.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "../../ui/modal_script.h"
#include "e2e_support.h"
#include "model/project_model.h"
#include "pages/save/save_page_logic.h"
#include "schema/field_reader.h"
#include "schema/table_list.h"
#include "support/fake_file_picker.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "ui/pages/dropdown_view.h"
#include "ui/pages/relations_view.h"
#include "ui/wizard_app.h"
#include "support/required_part.h"

namespace kelo::e2e {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::TempDir;

// A wizard of its own, with its settings and files in throw-away folders.
struct QuietWizard {
  QuietWizard() {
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
    wizard = std::make_unique<Wizard>(std::move(o));
    wizard->setFilePicker(files);
    wizard->start();
  }
  void show(PageId page) {
    PageWindows& windows = wizard->windows();
    windows.change(*windows.shownPage(), page);
    QApplication::processEvents();
  }
  TempDir config;
  testing::FakeFilePicker files;
  std::unique_ptr<Wizard> wizard;
};

// A click on the item of a list with this text, as the mouse gives it.
void clickItem(QListWidget& list, const std::string& text) {
  const auto found = list.findItems(QString::fromStdString(text), Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << list.objectName().toStdString() << " has no item " << text;
  ASSERT_TRUE(list.isVisible()) << list.objectName().toStdString() << " is not shown";
  list.scrollToItem(found[0]);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(found[0]).center());
}

void press(QWidget& button) {
  ASSERT_TRUE(button.isVisible()) << button.objectName().toStdString() << " is not shown";
  QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

// Saves a picture of a page when KELO_SCREENSHOTS names a folder.
void screenshot(QWidget& page, const std::string& name) {
  const char* folder = std::getenv("KELO_SCREENSHOTS");
  if (!folder || !*folder) return;
  QApplication::processEvents();
  page.grab().save(QString::fromStdString((fs::path(folder) / (name + ".png")).string()));
}

// Builds one drop-down and one relation on the two pages and leaves for the
// Design page, answering the reminder.
void buildThroughThePages(QuietWizard& w, const std::string& field, const std::string& linkedTable,
                          const std::string& valueField, const std::string& displayField,
                          const std::string& relationalField, const std::string& relatedTable,
                          const std::string& foreignField, const std::string& shots) {
  w.show(PageId::DropDown);
  DropDownView& dd = w.wizard->dropDownView();
  clickItem(dd.fieldList(), field);
  clickItem(dd.tableList(), linkedTable);
  clickItem(dd.valueList(), valueField);
  clickItem(dd.displayList(), displayField);
  screenshot(dd, shots + "-dropdown-steps");
  press(dd.addButton());
  screenshot(dd, shots + "-dropdown-added");
  press(*dd.rowButton(WizardPage::Row::Next));
  ASSERT_EQ(w.wizard->windows().shownPage(), PageId::Relations);

  RelationsView& rel = w.wizard->relationsView();
  clickItem(rel.fieldList(), relationalField);
  clickItem(rel.tableList(), relatedTable);
  clickItem(rel.foreignList(), foreignField);
  press(rel.addButton());
  QTest::mouseClick(&rel.iframeOption(), Qt::LeftButton);
  screenshot(rel, shots + "-relations");
  testing::ModalScript script;
  script.then(testing::click("OK"));
  press(*rel.rowButton(WizardPage::Row::Next));
  EXPECT_EQ(script.handled(), 1) << "one reminder for the one relation";
  EXPECT_EQ(w.wizard->windows().shownPage(), PageId::Design);
}

TEST(OptionPagesE2e, ADropDownAndARelationBuiltOnThePagesRunOnPhp) {
  KELO_REQUIRE_E2E();
  QuietWizard w;
  ProjectModel& m = w.wizard->model();
  SiteOptions options;
  options.model = &m;
  options.adjust = [&w](ProjectModel& model) {
    // The relation is to this table itself, so its results page is served.
    buildThroughThePages(w, "kind_id", "kinds", "kind_id", "kind", "kind_id", "items", "kind_id", "mysql");
    EXPECT_EQ(model.frmDropDown.selectedDropDownList.items(), (std::vector<std::string>{"kind_id,kinds,kind_id,kind"}));
    EXPECT_EQ(model.frmDropDown.LinkedType.items(), (std::vector<std::string>{"numeric"}));
    EXPECT_EQ(model.frmRelations.relatedTablesFieldsList.items(),
              (std::vector<std::string>{"kind_id,items,kind_id"}));
  };
  auto site = generateSite(options);
  ASSERT_TRUE(site);
  const std::string project = readFile(site->dir().parent_path() / "e2e_items.sss");
  EXPECT_NE(project.find("\r\nkind_id,kinds,kind_id,kind\r\n"), std::string::npos);
  EXPECT_NE(project.find("\r\nkind_id,items,kind_id\r\n"), std::string::npos);
  EXPECT_NE(project.find("100%, Relations Preference (Iframe Width)"), std::string::npos);

  const std::string base = site->pageBaseName();
  HttpClient visitor;
  const auto form = visitor.get(site->url(base + "_search_form.php"));
  ASSERT_EQ(form.status, 200) << form.body;
  std::smatch select;
  ASSERT_TRUE(std::regex_search(form.body, select, std::regex("<select name=\"kind_id\">([\\s\\S]*?)</select>")))
      << form.body;
  const std::string choices = select[1].str();
  for (const char* kind : {">Tools</option>", ">Furniture</option>", ">Music</option>", ">Kitchen &amp; Home</option>"})
    EXPECT_NE(choices.find(kind), std::string::npos) << kind;

  // The detail page of a record of kind 2 frames the related results page,
  // which lists the records of that kind.
  const std::string id = site->query("SELECT id FROM items WHERE kind_id = 2 ORDER BY id LIMIT 1");
  ASSERT_FALSE(id.empty());
  const auto detail = visitor.get(site->url(base + "_detail.php?key=" + id.substr(0, id.find('\n')) + "&itemNumber=0"));
  ASSERT_EQ(detail.status, 200) << detail.body;
  std::smatch frame;
  ASSERT_TRUE(std::regex_search(detail.body, frame, std::regex("<iframe class='links' src='([^']*)' width=100% height=300")))
      << detail.body;
  EXPECT_EQ(frame[1].str().rfind("items_search_results.php?keloRelated=kind_id&keloValue=2&keloIfr=1", 0), 0u) << frame[1].str();
  const auto related = visitor.get(site->url(frame[1].str()));
  ASSERT_EQ(related.status, 200) << related.body;
  const std::string names = site->query("SELECT name FROM items WHERE kind_id = 2 ORDER BY id LIMIT 3");
  std::istringstream lines(names);
  int shown = 0;
  for (std::string name; std::getline(lines, name); ++shown)
    EXPECT_NE(related.body.find(name.substr(0, name.find('&'))), std::string::npos) << name;
  EXPECT_GT(shown, 0);
  for (const char* otherKind : {"Desk Lamp", "Tuba", "Plain Chair"})
    EXPECT_EQ(related.body.find(otherKind), std::string::npos) << "a record of another kind: " << otherKind;
  expectCleanServerLog(*site);
}

TEST(OptionPagesE2e, ADropDownAndARelationBuiltOnThePagesOfAnAccessProject) {
  const fs::path nwind = fs::path(KELO_TESTDATA_DIR) / "nwind.mdb";
  if (!fs::exists(nwind)) KELO_MISSING_PART("nwind.mdb is not in " << KELO_TESTDATA_DIR);
  QuietWizard w;
  ProjectModel& m = w.wizard->model();
  m.frmLoad.newProjectCheck.setValue(1);
  m.frmLoad.accessOption.select();
  m.frmDatabase.dirText.setText(KELO_TESTDATA_DIR);
  m.frmDatabase.fileText.setText("nwind.mdb");
  m.frmDatabase.dbName.setText("nwind");
  testing::ScriptedDialogs quiet;
  schema::SchemaReaderContext context{m, quiet, schema::realBackendOpener(), {}};
  ASSERT_TRUE(schema::loadTableList(context).listed);
  const auto& tables = m.frmTables.tables.items();
  m.frmTables.tables.setListIndex(static_cast<int>(std::find(tables.begin(), tables.end(), "Products") - tables.begin()));
  ASSERT_TRUE(schema::loadTableFields(context, true).ok);
  for (CheckList* list : {&m.frmFields.SearchColumnsCheckList, &m.frmFields.ReportColumnsCheckList,
                          &m.frmFields.DetailColumnsCheckList})
  {
    for (std::size_t i = 0; i < list->size(); ++i) list->setChecked(i, true);
    list->syncMirror();
  }

  // The suppliers' pages are in the output folder already, as another
  // project of the site wrote them: the relation's frame has its page.
  TempDir out;
  const fs::path site = out / "site";
  fs::create_directories(site);
  std::ofstream(site / "Suppliers_search_results.asp") << "<%@ LANGUAGE=VBScript %>\r\n";
  m.frmGenerate.generateDir.setPath(site.string());
  buildThroughThePages(w, "CategoryID", "Categories", "CategoryID", "CategoryName", "SupplierID", "Suppliers",
                       "SupplierID", "access");
  EXPECT_EQ(m.frmDropDown.LinkedType.items(), (std::vector<std::string>{"numeric"}));

  m.frmGenerate.generateDir.setPath(out.path().string());
  m.frmSave.saveDir.setPath(out.path().string());
  m.frmSave.projectName.setText("nwind_products");
  ASSERT_TRUE(saveProjectFile(m, quiet));
  const fs::path projectFile = out / "nwind_products.sss";
  const std::string project = readFile(projectFile);
  EXPECT_NE(project.find("\r\nCategoryID,Categories,CategoryID,CategoryName\r\n"), std::string::npos);
  EXPECT_NE(project.find("\r\nSupplierID,Suppliers,SupplierID\r\n"), std::string::npos);

  // The program generates the pages from the saved project, as a user runs it.
  const std::string command = std::string("XDG_DATA_HOME='") + (out / "data").string() + "' '" + KELO_KELOGEN +
                              "' --generate '" + projectFile.string() + "' --out '" + site.string() + "' >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string form = readFile(site / "Products_search_form.asp");
  EXPECT_NE(form.find("Select DISTINCT CategoryID, CategoryName from Categories ORDER BY CategoryName"),
            std::string::npos);
  const std::string detail = readFile(site / "Products_detail.asp");
  EXPECT_NE(detail.find("<iframe class='links' src='Suppliers_search_results.asp?keloRelated=SupplierID&keloValue="
                        "<%=Server.URLEncode(SupplierID & \"\")%>&keloIfr=1' width=100% height=300"),
            std::string::npos);
}

}  // namespace
}  // namespace kelo::e2e

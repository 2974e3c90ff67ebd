// A loaded project that names what its database no longer has: the wizard
// names every such name when it reads the project's table, counts the
// project as changed, and each page that holds one says so again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "model/projectfile/error_log.h"
#include "model/projectfile/project_writer.h"
#include "pages/dropdown/dropdown_page_logic.h"
#include "pages/load/load_page_logic.h"
#include "pages/options/options_page_logic.h"
#include "pages/relations/relations_page_logic.h"
#include "schema_pages_bench.h"
#include "support/temp_dir.h"

namespace kelo {
namespace {

using testing::SchemaPagesBench;
using testing::TempDir;

// The wizard's pages over the bench's database (the tables dogs and
// owners), and a folder to load project files from.
struct LoadedProject {
  SchemaPagesBench b;
  TempDir dir;
  LoadPageLogic load{b.m, b.fake.services, b.exit, ErrorLog(dir / "Error.log")};
  DropDownPageLogic dropDown{b.m, b.fake.services, b.exit, b.db.opener()};
  RelationsPageLogic relations{b.m, b.fake.services, b.exit, b.files, b.db.opener()};
  OptionsPageLogic options{b.m, b.fake.services, b.exit, b.db.opener()};

  // Saves a project of the dogs table made by `fill` and loads it as the
  // Load page's file list does.
  void loadProject(const std::function<void(ProjectModel&)>& fill) {
    ProjectModel saved;
    saved.frmLoad.mySqlOption.select();
    saved.frmDatabase.dbserverName.setText("localhost");
    saved.frmDatabase.dbName.setText("kennel");
    saved.frmTables.tableName.setText("dogs");
    saved.frmTables.uniqueKey.setText("id");
    saved.frmFields.fieldNamesList.setItems({"id", "name"});
    saved.frmFields.searchColumnsList.setItems({"name"});
    saved.frmFields.reportColumnsList.setItems({"name", "weight"});
    fill(saved);
    saved.frmSave.saveDir.setPath(dir.path().string());
    saved.frmSave.projectName.setText("dogs");
    testing::ScriptedDialogs quiet;
    ASSERT_TRUE(saveProject(saved, quiet));
    b.m.frmLoad.LoadDir.setPath(dir.path().string());
    b.fake.windows.show(PageId::Load);
    load.pressLoadProject();
    load.activate();
    b.m.frmLoad.loadFile.setFileName("dogs.sss");
    load.pickFile();
    ASSERT_TRUE(b.m.shared.loadOk);
  }
  // The Load page's Next and the Database page's Next, which reads the
  // project's table.
  void readTheTable() {
    ASSERT_TRUE(load.next());
    ASSERT_TRUE(b.database.next());
    ASSERT_EQ(b.fake.windows.shownPage(), PageId::Tables);
  }
  std::vector<MessageBoxRequest> boxesTitled(const std::string& title) const {
    std::vector<MessageBoxRequest> boxes;
    for (const MessageBoxRequest& box : b.fake.dialogs.shown)
      if (box.title == title) boxes.push_back(box);
    return boxes;
  }
};

bool says(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(ProjectNamesPages, ASoundProjectLoadsWithoutAWordAndUnchanged) {
  LoadedProject w;
  w.loadProject([](ProjectModel& m) { m.frmDropDown.selectedDropDownList.setItems({"name,owners,ownerid,name"}); });
  w.readTheTable();
  EXPECT_TRUE(w.boxesTitled("Project Names").empty());
  EXPECT_FALSE(w.b.m.shared.projectChanged);
}

// A key line the table contradicts is named when the table is read, with
// the line to write, as the run names it.
TEST(ProjectNamesPages, AKeyLineTheTableContradictsIsNamedOnLoad) {
  LoadedProject w;
  w.loadProject([](ProjectModel& m) {
    m.frmTables.uniqueKey.setText("name");
    m.frmTables.keyNumeric.setValue(1);
  });
  w.readTheTable();
  std::string said;
  for (const MessageBoxRequest& box : w.b.fake.dialogs.shown)
    if (says(box.prompt, "\"1, keyNumeric\"")) said = box.prompt;
  EXPECT_TRUE(says(said, "marks the key \"name\" as a number, which the table \"dogs\" holds as text")) << said;
  EXPECT_TRUE(says(said, "write \"0, keyNumeric\" in its place")) << said;
}

TEST(ProjectNamesPages, VanishedColumnsAreNamedOnLoadAndAgainOnTheirPages) {
  LoadedProject w;
  // Saved when the table had dogid, extension, price and photo, and owners
  // had fullname and dogid.
  w.loadProject([](ProjectModel& m) {
    m.frmTables.uniqueKey.setText("dogid");
    m.frmFields.fieldNamesList.setItems({"id", "name", "extension"});
    m.frmFields.chosenCurrencyList.setItems({"price"});
    m.frmMySQL.memoFieldsList.setItems({"notes"});
    m.frmDropDown.selectedDropDownList.setItems({"name,owners,ownerid,fullname"});
    m.frmRelations.relatedTablesFieldsList.setItems({"id,owners,dogid"});
    m.frmOptions.pictureField.setText("photo");
  });
  EXPECT_FALSE(w.b.m.shared.projectChanged);
  w.readTheTable();
  const auto named = w.boxesTitled("Project Names");
  ASSERT_EQ(named.size(), 1u);
  for (const char* part : {"project file line \"dogid, unique key\") names the column \"dogid\"",
                           "project file line \"extension, Detail Field 3\") names the column \"extension\", which "
                           "the table \"dogs\" does not have (its columns: id, name, weight, born, notes, loginID)",
                           "\"price, Currency Field 1\"", "its display column \"fullname\"",
                           "its foreign field \"dogid\", which the table \"owners\" does not have",
                           "\"photo, Picture Field\""})
    EXPECT_TRUE(says(named[0].prompt, part)) << part << "\n" << named[0].prompt;
  EXPECT_FALSE(says(named[0].prompt, "\"notes")) << named[0].prompt;
  // Close now asks to save: the lists no longer hold what the file does.
  EXPECT_TRUE(w.b.m.shared.projectChanged);
  EXPECT_EQ(w.b.m.frmFields.fieldNamesList.items(), (std::vector<std::string>{"id", "name"}));
  EXPECT_TRUE(w.b.m.frmFields.chosenCurrencyList.empty());
  EXPECT_EQ(w.b.m.frmMySQL.memoFieldsList.items(), (std::vector<std::string>{"notes"}));

  // The pages that keep them say so again, each of its own.
  struct Page {
    const char* title;
    std::function<void()> show;
    std::string part;
  };
  const Page pages[] = {
      {"Table", [&] { EXPECT_FALSE(w.b.table.next()); }, "\"dogid, unique key\""},
      {"DropDown", [&] { w.dropDown.activate(); }, "its display column \"fullname\""},
      {"Relations", [&] { w.relations.activate(); }, "its foreign field \"dogid\""},
      {"Additional Options", [&] { EXPECT_FALSE(w.options.next()); }, "\"photo, Picture Field\""},
  };
  for (const Page& page : pages) {
    SCOPED_TRACE(page.title);
    w.b.fake.dialogs.shown.clear();
    page.show();
    const auto boxes = w.boxesTitled(page.title);
    ASSERT_EQ(boxes.size(), 1u) << ::testing::PrintToString(w.b.fake.dialogs.shown.size());
    EXPECT_TRUE(says(boxes[0].prompt, page.part)) << boxes[0].prompt;
    EXPECT_FALSE(says(boxes[0].prompt, "extension")) << boxes[0].prompt;
  }
  // Chosen again, the key lets the Table page go on.
  w.b.fake.dialogs.shown.clear();
  w.b.table.chooseKey(0);
  EXPECT_TRUE(w.b.table.next());
  EXPECT_TRUE(w.boxesTitled("Table").empty());
}

TEST(ProjectNamesPages, LinesOutOfPlaceAreNamedOnLoadAndTheProjectCountsAsChanged) {
  LoadedProject w;
  w.loadProject([](ProjectModel& m) { m.frmAdvanced.AdvancedQueryList.setItems({"weight > 5"}); });
  // The relation typed among the fixed search conditions.
  const std::filesystem::path file = w.dir / "dogs.sss";
  std::string text = testing::readFile(file);
  const std::string condition = "weight > 5, Advanced Query List 1\r\n";
  text.replace(text.find(condition), condition.size(), condition + "id,owners,dogid\r\n");
  testing::writeFile(file, text);
  w.b.fake.dialogs.shown.clear();
  w.load.pickFile();
  const auto named = w.boxesTitled("Project File");
  ASSERT_EQ(named.size(), 1u);
  EXPECT_TRUE(says(named[0].prompt, "of the project file, \"id,owners,dogid\", stands in the Advanced Query List"))
      << named[0].prompt;
  EXPECT_EQ(w.b.m.frmAdvanced.AdvancedQueryList.items(), (std::vector<std::string>{"weight > 5"}));
  EXPECT_TRUE(w.b.m.shared.projectChanged);
}

}  // namespace
}  // namespace kelo

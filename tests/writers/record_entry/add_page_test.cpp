#include "writers/record_entry/add_page.h"

#include <gtest/gtest.h>

#include "asp_checks.h"
#include "dogs_project.h"
#include "services/dialogs.h"

namespace kelo {
namespace {

using testing::expectedPage;

struct AddPageTest : ::testing::Test, testing::DogsProject {
  AddPageTest() {
    addColumn("picture", "205", "Required");
    addColumn("shape", "128", "Nullable");
    setDetailFields({"id", "name", "born", "price", "breed_id", "vaccinated", "notes", "owner", "picture", "shape"});
  }
  std::string page() const { return output(run.options().php() ? "dogs_add.php" : "dogs_add.asp"); }
};

// A check box of the MySQL list, a yes/no field, a date in the chosen
// format, required and optional fields of unknown types, the Add guard and
// a menu page.
TEST_F(AddPageTest, PhpWithGuard) {
  usePhp(true);
  auto& m = model;
  m.frmDatabase.MySQLCheck.setValue(1);
  m.frmMySQL.checkboxFieldsList.setItems({"breed_id"});
  m.frmOptions.loginAdd.setValue(1);
  m.frmGenerate.GenMenuCheck.setValue(1);
  m.frmFormatting.chosenDateFormat.setText("DD/MM/YYYY");
  writeAddPage(run);
  EXPECT_EQ(page(), expectedPage("php_add.php"));
  expectPhpParses("dogs_add.php");
}

// ASP on MySQL: the key is not auto-numbered and is read; dates with a
// four-digit year; personal header; no menu page.
TEST_F(AddPageTest, AspOnMysql) {
  auto& m = model;
  m.frmDatabase.MySQLCheck.setValue(1);
  m.frmTables.autoNumberKey.setValue(0);
  m.frmOptions.loginAdd.setValue(1);
  m.frmDesign.personalheader.setText("/home/me/header.html");
  writeAddPage(run);
  EXPECT_EQ(page(), expectedPage("asp_add_mysql.asp"));
  testing::expectBalancedAndDeclaredOnce(page());
}

// Access: dates quoted like text, no guard, raw pages, a personal footer.
TEST_F(AddPageTest, AspOnAccess) {
  auto& m = model;
  m.frmGenerate.rawPagesCheck.setValue(1);
  m.frmGenerate.GenMenuCheck.setValue(1);
  m.frmDesign.personalfooter.setText("/home/me/footer.html");
  writeAddPage(run);
  EXPECT_EQ(page(), expectedPage("asp_add_access.asp"));
  testing::expectBalancedAndDeclaredOnce(page());
}

TEST_F(AddPageTest, AspNamesAreDeclaredOnceAndBlocksBalanced) {
  auto& m = model;
  addColumn("key", "text", "Nullable");
  addColumn("fieldname", "numeric", "Required");
  addColumn("first name", "date", "Nullable");
  addColumn("Dim", "boolean", "Required");
  setDetailFields({"id", "key", "fieldname", "first name", "Dim", "born"});
  for (int mysql : {0, 1}) {
    SCOPED_TRACE(mysql ? "MySQL" : "Access");
    m.frmDatabase.MySQLCheck.setValue(mysql);
    m.frmTables.autoNumberKey.setValue(mysql);
    writeAddPage(run);
    const auto declared = testing::expectBalancedAndDeclaredOnce(page());
    for (const char* name : {"kf_key", "kf_fieldname", "kf_first_20name", "kf_dim"}) EXPECT_TRUE(declared.count(name)) << name;
    const std::string column = mysql ? "`first name`" : "[first name]";
    EXPECT_NE(page().find("fieldname = fieldname + \"" + column + ",\""), std::string::npos);
  }
}

TEST_F(AddPageTest, DecliningTheOverwriteQuestionKeepsThePage) {
  model.frmGenerate.overwriteWarn.setValue(1);
  testing::writeFile(dir / "dogs_add.asp", "old page\n");
  dialogs.answer(MessageButton::No);
  writeAddPage(run);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt, "Add Page already exists.  Do you wish to overwrite it.\n\ndogs_add.asp");
  EXPECT_EQ(page(), "old page\n");
}

}  // namespace
}  // namespace kelo

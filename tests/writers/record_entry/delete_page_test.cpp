#include "writers/record_entry/delete_page.h"

#include <gtest/gtest.h>

#include "asp_checks.h"
#include "dogs_project.h"
#include "services/dialogs.h"

namespace kelo {
namespace {

using testing::expectedPage;

struct DeletePageTest : ::testing::Test, testing::DogsProject {
  DeletePageTest() { setDetailFields({"id", "name", "born", "price"}); }
  std::string page() const { return output(run.options().php() ? "dogs_delete.php" : "dogs_delete.asp"); }
};

// A numeric key, the Delete guard and ten records to a results page.
TEST_F(DeletePageTest, PhpNumericKeyWithGuard) {
  usePhp(true);
  model.frmDatabase.MySQLCheck.setValue(1);
  model.frmOptions.loginDelete.setValue(1);
  writeDeletePage(run);
  EXPECT_EQ(page(), expectedPage("php_delete_numeric_key.php"));
  expectPhpParses("dogs_delete.php");
}

// A text key whose table and column need quoting, no paging, a personal
// header and footer, no guard.
TEST_F(DeletePageTest, PhpTextKeyWithoutPaging) {
  usePhp(true);
  auto& m = model;
  m.frmDatabase.MySQLCheck.setValue(1);
  m.frmTables.tableName.setText("dog list");
  m.shared.pageBaseName = "dogs";
  m.frmTables.uniqueKey.setText("name");
  m.frmTables.keyNumeric.setValue(0);
  m.frmTables.autoNumberKey.setValue(0);
  m.frmDesign.recordsPerPage.setText("");
  m.frmDesign.personalheader.setText("/home/me/header.html");
  m.frmDesign.personalfooter.setText("/home/me/footer.html");
  writeDeletePage(run);
  EXPECT_EQ(page(), expectedPage("php_delete_text_key.php"));
  expectPhpParses("dogs_delete.php");
}

// MySQL: a text key escaped with "\" doubled too; the guard; raw pages.
TEST_F(DeletePageTest, AspTextKeyOnMysqlWithGuard) {
  auto& m = model;
  m.frmDatabase.MySQLCheck.setValue(1);
  m.frmTables.uniqueKey.setText("name");
  m.frmTables.keyNumeric.setValue(0);
  m.frmOptions.loginDelete.setValue(1);
  m.frmDesign.recordsPerPage.setText("25");
  m.frmGenerate.rawPagesCheck.setValue(1);
  writeDeletePage(run);
  EXPECT_EQ(page(), expectedPage("asp_delete_mysql.asp"));
  testing::expectBalancedAndDeclaredOnce(page());
}

// Access: a numeric key, records per page 0 (no paging), no default header,
// in a page template.
TEST_F(DeletePageTest, AspNumericKeyOnAccessInTemplate) {
  auto& m = model;
  m.frmDesign.recordsPerPage.setText("0");
  m.frmDesign.omitheadercheck.setValue(1);
  const auto templ = dir / "template.html";
  testing::writeFile(templ, "<html>\n<head><Title>Old</TITLE></head>\n<body>\n<td>{data}</td>\n</body></html>\n");
  m.frmDesign.PageTemplate.setText(templ.string());
  writeDeletePage(run);
  EXPECT_EQ(page(), expectedPage("asp_delete_access.asp"));
  testing::expectBalancedAndDeclaredOnce(page());
}

TEST_F(DeletePageTest, DecliningTheOverwriteQuestionKeepsThePage) {
  usePhp(true);
  model.frmGenerate.overwriteWarn.setValue(1);
  testing::writeFile(dir / "dogs_delete.php", "old page\n");
  dialogs.answer(MessageButton::No);
  writeDeletePage(run);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt, "Delete Page already exists.  Do you wish to overwrite it.\n\ndogs_delete.php");
  EXPECT_EQ(dialogs.shown[0].title, "File Exists");
  EXPECT_EQ(page(), "old page\n");
}

}  // namespace
}  // namespace kelo

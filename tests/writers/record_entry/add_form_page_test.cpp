#include "writers/record_entry/add_form_page.h"

#include <gtest/gtest.h>

#include "asp_checks.h"
#include "dogs_project.h"
#include "services/dialogs.h"

namespace kelo {
namespace {

using testing::expectedPage;

struct AddFormPageTest : ::testing::Test, testing::DogsProject {
  std::string page() const { return output(run.options().php() ? "dogs_add_form.php" : "dogs_add_form.asp"); }
};

// Access, one column: the auto-numbered key first (the form focuses the
// second field), a look-up, a yes/no box, a rich-text memo, the guard.
TEST_F(AddFormPageTest, AspOneColumnOnAccess) {
  setDetailFields({"id", "name", "born", "price", "breed_id", "vaccinated", "notes", "loginID"});
  auto& m = model;
  m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
  m.frmOptions.loginAdd.setValue(1);
  writeAddFormPage(run);
  EXPECT_EQ(page(), expectedPage("asp_add_form_one_column.asp"));
  testing::expectBalancedAndDeclaredOnce(page());
}

// MySQL, two columns: the "#" escaping, date hints, a check box of the
// MySQL list, a text look-up, a field of an unknown type, a page template.
TEST_F(AddFormPageTest, AspTwoColumnOnMysqlInTemplate) {
  addColumn("picture", "205", "Nullable");
  setDetailFields({"name", "born", "colour", "vaccinated", "picture", "owner", "price"});
  auto& m = model;
  m.frmDatabase.MySQLCheck.setValue(1);
  m.frmMySQL.checkboxFieldsList.setItems({"vaccinated"});
  m.frmFormatting.TwoColForms.setChecked(3, true);
  m.frmFormatting.chosenDateFormat.setText("DD/MM/YYYY");
  const auto templ = dir / "template.html";
  testing::writeFile(templ, "<html>\n<head><Title>Old</TITLE></head>\n<body>\n<td>{data}</td>\n</body></html>\n");
  m.frmDesign.PageTemplate.setText(templ.string());
  writeAddFormPage(run);
  EXPECT_EQ(page(), expectedPage("asp_add_form_two_column.asp"));
  testing::expectBalancedAndDeclaredOnce(page());
}

// PHP, one column: a look-up, a memo of the MySQL list, a numeric
// "loginID" (a text input on this form), personal header and footer, a
// width in pixels, the guard.
TEST_F(AddFormPageTest, PhpOneColumnWithPersonalFooter) {
  usePhp(true);
  setDetailFields({"id", "name", "born", "breed_id", "vaccinated", "notes", "owner", "loginID"});
  auto& m = model;
  m.frmDatabase.MySQLCheck.setValue(1);
  m.frmMySQL.memoFieldsList.setItems({"owner"});
  m.frmOptions.loginAdd.setValue(1);
  m.frmDesign.personalheader.setText("/home/me/header.html");
  m.frmDesign.personalfooter.setText("/home/me/footer.html");
  m.frmDesign.ReportWidth.setText("650");
  m.frmDesign.ReportList.setListIndex(1);
  writeAddFormPage(run);
  EXPECT_EQ(page(), expectedPage("php_add_form_one_column.php"));
  expectPhpParses("dogs_add_form.php");
}

// PHP, two columns: a rich-text memo at an odd position, an optional key
// that is not auto-numbered ("is the primary key"), a field with a blank
// in its name, raw pages, no default header.
TEST_F(AddFormPageTest, PhpTwoColumnWithRichTextAtAnOddPosition) {
  usePhp(true);
  addColumn("first name", "text", "Required");
  auto& m = model;
  auto nullability = m.frmFields.NullableList.items();
  nullability[0] = "Nullable";
  m.frmFields.NullableList.setItems(nullability);
  setDetailFields({"id", "notes", "name", "first name", "born"});
  m.frmTables.autoNumberKey.setValue(0);
  m.frmDatabase.MySQLCheck.setValue(1);
  m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
  m.frmFormatting.colSize.setText("70");
  m.frmFormatting.rowSize.setText("12");
  m.frmFormatting.TwoColForms.setChecked(3, true);
  m.frmFormatting.chosenDateFormat.setText("YYYY/MM/DD");
  m.frmDesign.omitheadercheck.setValue(1);
  m.frmGenerate.rawPagesCheck.setValue(1);
  writeAddFormPage(run);
  EXPECT_EQ(page(), expectedPage("php_add_form_two_column.php"));
  expectPhpParses("dogs_add_form.php");
}

// Fields named like the page's variables or with a blank: the ASP page stays
// sound and the form addresses them by their own names.
TEST_F(AddFormPageTest, AspAwkwardNamesKeepThePageSound) {
  addColumn("key", "text", "Required");
  addColumn("first name", "numeric", "Required");
  addColumn("recordset2", "text", "Nullable");
  auto& m = model;
  m.frmDropDown.selectedDropDownList.setItems({"key,keys,code,title", "recordset2,sets,id,name"});
  setDetailFields({"id", "key", "first name", "recordset2", "name"});
  for (int mysql : {0, 1}) {
    SCOPED_TRACE(mysql ? "MySQL" : "Access");
    m.frmDatabase.MySQLCheck.setValue(mysql);
    m.frmOptions.loginAdd.setValue(mysql);
    writeAddFormPage(run);
    testing::expectBalancedAndDeclaredOnce(page());
    // A name that is not plain is posted under a name of the form's own.
    EXPECT_NE(page().find("<input class=\"fields\" type=\"text\" name=\"kf_first_20name\" value=\"<%=keloTyped(\"kf_first_20name\")%>\" size=\"40\">"),
              std::string::npos);
    EXPECT_NE(page().find("isNaN(document.add.kf_first_20name.value)"), std::string::npos);
    EXPECT_NE(page().find("errors += 'Field first name is numeric."), std::string::npos);
    EXPECT_NE(page().find("<select name=\"kf_key\">"), std::string::npos);
  }
}

TEST_F(AddFormPageTest, DecliningTheOverwriteQuestionKeepsThePage) {
  setDetailFields({"id", "name"});
  model.frmGenerate.overwriteWarn.setValue(1);
  testing::writeFile(dir / "dogs_add_form.asp", "old page\n");
  dialogs.answer(MessageButton::No);
  writeAddFormPage(run);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt, "Add Form already exists.  Do you wish to overwrite it.\n\ndogs_add_form.asp");
  EXPECT_EQ(page(), "old page\n");
}

}  // namespace
}  // namespace kelo

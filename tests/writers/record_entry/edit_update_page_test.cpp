#include "writers/record_entry/edit_update_page.h"

#include <gtest/gtest.h>

#include "asp_checks.h"
#include "dogs_project.h"
#include "services/dialogs.h"

namespace kelo {
namespace {

using testing::expectedPage;

struct EditUpdatePageTest : ::testing::Test, testing::DogsProject {
  EditUpdatePageTest() {
    setDetailFields({"id", "name", "born", "price", "breed_id", "vaccinated", "notes", "owner", "loginID"});
    model.frmGenerate.GenDetailCheck.setValue(1);
  }
  std::string page() const { return output(run.options().php() ? "dogs_edit_update.php" : "dogs_edit_update.asp"); }
};

// MySQL: a check-box list field, a yes/no field, a date, the Modify guard.
TEST_F(EditUpdatePageTest, PhpWithGuard) {
  usePhp(true);
  auto& m = model;
  m.frmDatabase.MySQLCheck.setValue(1);
  m.frmMySQL.checkboxFieldsList.setItems({"breed_id"});
  m.frmMySQL.MySQLcheckboxCheckList.addItem("breed_id", true);
  m.frmOptions.loginSearchModify.setValue(1);
  writeEditUpdatePage(run);
  EXPECT_EQ(page(), expectedPage("php_edit_update.php"));
  expectPhpParses("dogs_edit_update.php");
}

// The key is a text the form may change; fields named like a page variable,
// with a blank, and of a type the forms do not know; no detail page; a date
// format the pages do not know.
TEST_F(EditUpdatePageTest, PhpEditableTextKeyAndAwkwardNames) {
  usePhp(true);
  auto& m = model;
  addColumn("key", "text", "Nullable");
  addColumn("first name", "memo", "Required");
  addColumn("picture", "205", "Nullable");
  setDetailFields({"name", "key", "first name", "picture", "born"});
  m.frmDatabase.MySQLCheck.setValue(1);
  m.frmTables.uniqueKey.setText("name");
  m.frmTables.keyNumeric.setValue(0);
  m.frmTables.autoNumberKey.setValue(0);
  m.frmGenerate.GenDetailCheck.setValue(0);
  m.frmFormatting.chosenDateFormat.setText("");
  m.frmDesign.omitheadercheck.setValue(1);
  writeEditUpdatePage(run);
  EXPECT_EQ(page(), expectedPage("php_edit_update_text_key.php"));
  expectPhpParses("dogs_edit_update.php");
}

// ASP on MySQL: dates with a four-digit year, the NULL rule and escaping
// for them too, "\" doubled, "#" restored; the guard; the key is a page
// field but auto-numbered, so the old key names the record.
TEST_F(EditUpdatePageTest, AspOnMysqlWithGuard) {
  auto& m = model;
  m.frmDatabase.MySQLCheck.setValue(1);
  m.frmMySQL.checkboxFieldsList.setItems({"breed_id"});
  m.frmOptions.loginSearchModify.setValue(1);
  m.frmDesign.personalheader.setText("/home/me/header.html");
  writeEditUpdatePage(run);
  EXPECT_EQ(page(), expectedPage("asp_edit_update_mysql.asp"));
  testing::expectBalancedAndDeclaredOnce(page());
}

// Access: dates quoted like text, only "'" doubled; an editable numeric
// key; raw pages in a template.
TEST_F(EditUpdatePageTest, AspOnAccessWithEditableKeyInTemplate) {
  auto& m = model;
  m.frmTables.autoNumberKey.setValue(0);
  m.frmGenerate.rawPagesCheck.setValue(1);
  const auto templ = dir / "template.html";
  testing::writeFile(templ, "<html>\n<head>  <title>Old</title>\n</head>\n<body>\n<td>{data}</td>\n</body></html>\n");
  m.frmDesign.PageTemplate.setText(templ.string());
  writeEditUpdatePage(run);
  EXPECT_EQ(page(), expectedPage("asp_edit_update_access.asp"));
  testing::expectBalancedAndDeclaredOnce(page());
}

// Fields named like the page's variables or VBScript keywords, or with
// blanks: each gets a variable of its own, declared once, in every form.
TEST_F(EditUpdatePageTest, AspNamesAreDeclaredOnceAndBlocksBalanced) {
  auto& m = model;
  addColumn("key", "text", "Nullable");
  addColumn("Query", "numeric", "Required");
  addColumn("first name", "date", "Nullable");
  addColumn("End", "boolean", "Required");
  addColumn("updErr", "text", "Nullable");
  setDetailFields({"id", "key", "Query", "first name", "End", "updErr", "born"});
  for (int mysql : {0, 1}) {
    SCOPED_TRACE(mysql ? "MySQL" : "Access");
    m.frmDatabase.MySQLCheck.setValue(mysql);
    m.frmOptions.loginSearchModify.setValue(mysql);
    writeEditUpdatePage(run);
    const auto declared = testing::expectBalancedAndDeclaredOnce(page());
    for (const char* name : {"kf_key", "kf_query", "kf_first_20name", "kf_end", "kf_upderr"})
      EXPECT_TRUE(declared.count(name)) << name;
    // MySQL: the date read from its parts in the project's order.
    EXPECT_NE(page().find("kf_first_20name = keloWhenDay") == std::string::npos, mysql == 1);
    EXPECT_NE(page().find("Request.Form(\"kf_first_20name\")"), std::string::npos);
    EXPECT_NE(page().find("Request.Form(\"kf_key\")"), std::string::npos);
  }
}

// ASP, checked as text: each column of the SET list is changed only when
// the form sent its field; a required field sent empty is refused by its
// label before any SQL; a refusal is explained from the driver's native
// error number (MySQL's own) and never shows the driver's text.
TEST_F(EditUpdatePageTest, AspChangesOnlySentFieldsAndRefusesByName) {
  auto& m = model;
  for (int mysql : {0, 1}) {
    SCOPED_TRACE(mysql ? "MySQL" : "Access");
    m.frmDatabase.MySQLCheck.setValue(mysql);
    writeEditUpdatePage(run);
    const std::string text = page();
    for (const char* field : {"name", "born", "price", "breed_id", "vaccinated", "notes", "owner"}) {
      const std::string sent = std::string("If Request.Form(\"") + field + "\").Count > 0 Then\r\n";
      const auto at = text.find(sent);
      ASSERT_NE(at, std::string::npos) << field;
      EXPECT_LT(at, text.find(std::string("updatefield = updatefield + \"") + field + "=")) << field;
    }
    EXPECT_NE(text.find("keloRefused = keloRefused & \"Name: required, it may not be left empty.\" & vbCrLf"),
              std::string::npos);
    EXPECT_EQ(text.find("Err.Description & \"\")%>"), std::string::npos) << "the driver's text is shown";
    EXPECT_EQ(text.find("updDesc & \"\")%>"), std::string::npos) << "the driver's text is shown";
    EXPECT_NE(text.find("<%=Replace(Server.HTMLEncode(keloRefused & \"\"), vbCrLf, \"<br>\")%>"), std::string::npos);
    EXPECT_EQ(text.find("keloNative = 1062") != std::string::npos, mysql == 1);
    testing::expectBalancedAndDeclaredOnce(text);
  }
}

// ASP, checked as text: a field is checked and written only when its posted
// value differs from the one the form showed (keloWas_, line breaks taken
// as one, MySQL's "\#" read back), so a required field is refused only
// when the visitor emptied it; a save that changes nothing runs no UPDATE
// and goes on to the record's page saying so; the stale-form test still
// compares every shown column, and shows a stored date and time as the
// form does.
TEST_F(EditUpdatePageTest, AspWritesOnlyWhatTheVisitorChanged) {
  auto& m = model;
  addColumn("seen", "date", "Nullable");
  // A date and time: the last column's SQL type.
  std::vector<std::string> sqlTypes(m.frmFields.chooseSearchColumns.items().size(), "");
  sqlTypes.back() = "datetime";
  m.frmFields.columnSqlTypes.setItems(sqlTypes);
  setDetailFields({"id", "name", "born", "price", "vaccinated", "notes", "seen"});
  for (int mysql : {0, 1}) {
    SCOPED_TRACE(mysql ? "MySQL" : "Access");
    m.frmDatabase.MySQLCheck.setValue(mysql);
    writeEditUpdatePage(run);
    const std::string text = page();
    for (const char* field : {"name", "born", "price", "vaccinated", "notes", "seen"}) {
      SCOPED_TRACE(field);
      const auto unchanged = text.find(std::string("If Not keloUnchanged(\"") + field + "\", \"");
      const auto sent = text.find(std::string("If Request.Form(\"") + field + "\").Count > 0 Then\r\n");
      const auto set = text.find(std::string("updatefield = updatefield + \"") + field + "=");
      ASSERT_NE(unchanged, std::string::npos);
      EXPECT_LT(unchanged, sent);
      EXPECT_LT(sent, set);
    }
    // The required check stands inside the test of a change.
    EXPECT_LT(text.find("If Not keloUnchanged(\"name\", \"\") Then"),
              text.find("keloRefused = keloRefused & \"Name: required, it may not be left empty.\" & vbCrLf"));
    const std::vector<std::string> lines = {
        "Function keloUnchanged(name, kind)",
        mysql ? R"(keloUnchanged = keloAlike(Replace(keloPosted(name), "\#", "#"), Request.Form("keloWas_" & name) & "", kind))"
              : R"(keloUnchanged = keloAlike(keloPosted(name), Request.Form("keloWas_" & name) & "", kind))",
        // A number or a date is compared without blanks around it, a
        // number in any spelling of it.
        R"(If Not keloUnchanged("price", "n") Then)",
        R"(If Not keloUnchanged("born", "d") Then)",
        R"(If Not keloUnchanged("notes", "") Then)",
        // A form without what it showed: the stored record as it shows it.
        R"(If Request.Form(keloWasName).Count > 0 And Request.Form("keloWas_" & keloWasName).Count = 0 Then keloMissing = True)",
        mysql ? R"(keloWasStored("seen") = Replace(Replace(keloShownDate("%M/%D/%Y %H:%t:%T", recordset("seen")) & "", vbCr, ""), vbLf, ""))"
              : R"(keloWasStored("seen") = Replace(Replace(recordset("seen") & "", vbCr, ""), vbLf, ""))",
        R"(keloLines = Replace(Replace(v, vbCrLf, vbLf), vbCr, vbLf))",
        R"(If Not keloValid Or keloKeySql = "" Then)",
        R"(ElseIf keloShownOf(recordset) <> Request.Form("keloShown") & "" Then)",
        R"(If updErr = 0 And keloErr = 0 And updatefield = "" Then)",
        "keloSame = True",
        R"(ElseIf updErr = 0 And keloErr = 0 Then)",
        R"(If updErr = 0 And keloSame Then)",
        R"(Response.Redirect ("dogs_detail.asp?edit=1&key=" + Server.URLEncode(keloNewKey) + "&itemNumber=" + CStr(itemNumber) + "&keloSame=1"))",
    };
    for (const auto& line : lines) EXPECT_NE(text.find(line + "\r\n"), std::string::npos) << line;
    // No UPDATE without a change: the statement runs in the branch after
    // the one of an empty SET list.
    EXPECT_LT(text.find("keloSame = True"), text.find("connect.execute query"));
    const std::string stored = mysql ? R"(Server.HTMLEncode(keloShownDate("%M/%D/%Y %H:%t:%T", recordset("seen"))))"
                                     : R"(Server.HTMLEncode(recordset("seen") & ""))";
    EXPECT_NE(text.find(stored), std::string::npos) << stored;
    testing::expectBalancedAndDeclaredOnce(text);
  }
}

// ASP on an Access file: the "changed by someone else" page shows a stored
// Date/Time in the project's format as the edit form does, and a form
// without what it showed is compared with it in that form too.
TEST_F(EditUpdatePageTest, AspOnAccessShowsAStoredDateTimeAsTheFormDoes) {
  auto& m = model;
  m.frmLoad.accessOption.select();
  m.frmDatabase.MySQLCheck.setValue(0);
  addColumn("seen", "date", "Nullable");
  std::vector<std::string> sqlTypes(m.frmFields.chooseSearchColumns.items().size(), "");
  sqlTypes.back() = "datetime";
  m.frmFields.columnSqlTypes.setItems(sqlTypes);
  setDetailFields({"id", "name", "seen"});
  writeEditUpdatePage(run);
  const std::string text = page();
  EXPECT_NE(text.find("<!--#include file=\"mysql_date.asp\" -->"), std::string::npos);
  EXPECT_NE(text.find(R"(Server.HTMLEncode(mysql_date("%M/%D/%Y %H:%t:%T", recordset("seen"))))"), std::string::npos)
      << text;
  EXPECT_NE(text.find(R"(keloWasStored("seen") = Replace(Replace(mysql_date("%M/%D/%Y %H:%t:%T", recordset("seen")) & "", vbCr, ""), vbLf, ""))"),
            std::string::npos)
      << text;
  testing::expectBalancedAndDeclaredOnce(text);
}

TEST_F(EditUpdatePageTest, DecliningTheOverwriteQuestionKeepsThePage) {
  usePhp(true);
  model.frmGenerate.overwriteWarn.setValue(1);
  testing::writeFile(dir / "dogs_edit_update.php", "old page\n");
  dialogs.answer(MessageButton::No);
  writeEditUpdatePage(run);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt, "Edit Update Page already exists.  Do you wish to overwrite it.\n\ndogs_edit_update.php");
  EXPECT_EQ(page(), "old page\n");
}

}  // namespace
}  // namespace kelo

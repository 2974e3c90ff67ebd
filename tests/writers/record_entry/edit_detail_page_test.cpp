#include "writers/record_entry/edit_detail_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>

#include "run/upload_list.h"
#include "services/dialogs.h"
#include "support/generation_fixture.h"
#include "writers/scripts/digest_script.h"
#include "writers/scripts/site_files.h"

namespace kelo {
namespace {

using testing::expectedText;

kelo::testing::ExpectedFile expected(const std::string& name) { return expectedText(std::filesystem::path(KELO_EXPECTED_DIR) / name); }

// The dogs table: an auto-numbered key, a required name, a date, a price, a
// look-up of the breed, a yes/no field, a rich-text memo and an owner.
struct EditDetailPageTest : ::testing::Test, testing::GenerationFixture {
  EditDetailPageTest() {
    auto& m = model;
    m.frmDesign.companyName.setText("Acme ");
    m.frmTables.tableName.setText("dogs");
    m.frmTables.uniqueKey.setText("id");
    m.frmTables.keyNumeric.setValue(1);
    m.frmTables.autoNumberKey.setValue(1);
    m.frmTables.orderby.setText("name");
    m.frmFields.chooseSearchColumns.setItems(
        {"id", "name", "born", "price", "breed_id", "vaccinated", "notes", "owner", "loginID", "colour"});
    m.frmFields.chooseSearchColumnTypes.setItems(
        {"numeric", "text", "date", "numeric", "numeric", "boolean", "memo", "text", "numeric", "text"});
    m.frmFields.NullableList.setItems(
        {"Required", "Required", "Required", "Nullable", "Required", "Required", "Required", "Nullable", "Required",
         "Required"});
    m.frmFormatting.formattingList.setItems({"id,Dog No", "name,Name", "born,Born", "price,Price",
                                             "breed_id,Breed", "vaccinated,Vaccinated", "notes,Notes",
                                             "owner,Owner", "colour,Colour"});
    m.frmFormatting.editFormattingList.setItems(
        {"name,The dog's call name", "price", "price,price", "born,Day of birth", "born,Birthday"});
    m.frmFormatting.tooltipAlignList.setItems({"Left Align", "Right Align", "Center Align", "Float Align"});
    m.frmFormatting.tooltipAlignList.setListIndex(1);
    m.frmDropDown.selectedDropDownList.setItems({"breed_id,breeds,id,breed", "breed_id,kinds,id,kind",
                                                 "loginID,login,id,user", "colour,colours,code,label"});
    m.frmOptions.loginSearchModify.setValue(1);
    m.frmAdvanced.AdvancedQueryList.setItems({"shown = 1"});
    m.frmFormatting.TwoColForms.addItem("Search Form", false);
    m.frmFormatting.TwoColForms.addItem("Detail", false);
    m.frmFormatting.TwoColForms.addItem("Edit Detail", false);
    m.frmFormatting.TwoColForms.addItem("Add Form", false);
  }

  std::string page() const { return output(run.options().php() ? "dogs_edit_detail.php" : "dogs_edit_detail.asp"); }

  void check(const std::string& name) { EXPECT_EQ(page(), expected(name)) << name; }
};

// Access: no "#" escaping; the key is numeric and auto-numbered, first in
// the list, so the form focuses the second field.
TEST_F(EditDetailPageTest, AspOneColumnOnAccess) {
  setDetailFields({"id", "name", "born", "price", "breed_id", "vaccinated", "notes"});
  model.frmFormatting.chosenHTMLareaList.setItems({"notes"});
  writeEditDetailPage(run);
  check("asp_one_column.asp");
  // An unticked box posts 0: the hidden field stands before the box (off
  // while the box shows a yes/no not set).
  const std::string text = page();
  const auto hidden = text.find("<input type=\"hidden\" name=\"vaccinated\" value=\"0\"");
  ASSERT_NE(hidden, std::string::npos);
  EXPECT_LT(hidden, text.find("<input type=\"checkbox\" name=\"vaccinated\""));
}

// MySQL: the "#" escaping, a text look-up, a check-box list field, the
// date hint, a page template and no guard.
TEST_F(EditDetailPageTest, AspTwoColumnOnMysqlInTemplate) {
  setDetailFields({"name", "born", "colour", "vaccinated", "owner", "price"});
  auto& m = model;
  m.frmDatabase.MySQLCheck.setValue(1);
  m.frmMySQL.checkboxFieldsList.setItems({"vaccinated"});
  m.frmFormatting.TwoColForms.setChecked(2, true);
  m.frmFormatting.chosenDateFormat.setText("DD/MM/YYYY");
  m.frmOptions.loginSearchModify.setValue(0);
  m.frmDesign.recordsPerPage.setText("25");
  const auto templ = dir / "template.html";
  testing::writeFile(templ, "<html>\n<head><Title>Old</TITLE></head>\n<body>\n<td>{data}</td>\n</body></html>\n");
  m.frmDesign.PageTemplate.setText(templ.string());
  writeEditDetailPage(run);
  check("asp_two_column.asp");
}

// A look-up, a date, a check box and a memo in the MySQL memo list, a
// personal header and footer, a page width in pixels.
TEST_F(EditDetailPageTest, PhpOneColumnWithPersonalFooter) {
  usePhp(true);
  setDetailFields({"id", "name", "born", "breed_id", "vaccinated", "notes", "owner"});
  auto& m = model;
  m.frmDatabase.MySQLCheck.setValue(1);
  m.frmMySQL.memoFieldsList.setItems({"owner"});
  m.frmDesign.personalheader.setText("/home/me/header.html");
  m.frmDesign.personalfooter.setText("/home/me/footer.html");
  m.frmDesign.ReportWidth.setText("650");
  m.frmDesign.ReportList.setListIndex(1);
  writeEditDetailPage(run);
  check("php_one_column.php");
}

// Two columns: a rich-text memo at an odd position, a "loginID" field, a
// field named like a page variable and one with a blank in its name; no
// paging and raw pages.
TEST_F(EditDetailPageTest, PhpTwoColumnWithRichTextAtAnOddPositionAndLoginId) {
  usePhp(true);
  auto& m = model;
  m.frmFields.chooseSearchColumns.addItem("key");
  m.frmFields.chooseSearchColumnTypes.addItem("text");
  m.frmFields.NullableList.addItem("Nullable");
  m.frmFields.chooseSearchColumns.addItem("first name");
  m.frmFields.chooseSearchColumnTypes.addItem("text");
  m.frmFields.NullableList.addItem("Required");
  setDetailFields({"id", "notes", "loginID", "name", "key", "first name", "born"});
  m.frmTables.autoNumberKey.setValue(0);
  m.frmDatabase.MySQLCheck.setValue(1);
  m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
  m.frmFormatting.colSize.setText("70");
  m.frmFormatting.rowSize.setText("12");
  m.frmFormatting.TwoColForms.setChecked(2, true);
  m.frmFormatting.chosenDateFormat.setText("YYYY/MM/DD");
  m.frmDesign.recordsPerPage.setText("");
  m.frmDesign.omitheadercheck.setValue(1);
  m.frmGenerate.rawPagesCheck.setValue(1);
  writeEditDetailPage(run);
  check("php_two_column.php");
}

// A PHP form that carries a value as a digest (a rich text, a text area)
// loads the site's digest script, written beside it as carried and listed
// for the upload; a form without one (ASP carries values, not digests)
// neither loads nor writes it.
TEST_F(EditDetailPageTest, AFormCarryingADigestLoadsTheSitesDigestScript) {
  const struct {
    const char* what;
    bool php;
    bool richText;
    bool digests;
  } cases[] = {
      // The run's record of what it wrote keeps growing: the form without
      // the script comes first.
      {"ASP, a rich text", false, true, false},
      {"PHP, a rich text", true, true, true},
      {"PHP, a memo in a text area", true, false, true},
  };
  const std::string tag = "<script language=\"JavaScript1.2\" src=\"kelo_digest.js\" type=\"text/javascript\"></script>";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove_all(entry.path());
    usePhp(c.php);
    model.frmDatabase.MySQLCheck.setValue(c.php ? 1 : 0);
    setDetailFields({"id", "name", "notes"});
    model.frmFormatting.chosenHTMLareaList.setItems(c.richText ? std::vector<std::string>{"notes"}
                                                               : std::vector<std::string>{});
    writeEditDetailPage(run);
    const std::string text = page();
    EXPECT_EQ(text.find("function keloMd5"), std::string::npos);
    EXPECT_EQ(text.find(tag) != std::string::npos, c.digests);
    EXPECT_EQ(text.find("keloDigest(") != std::string::npos, c.digests);
    ASSERT_EQ(std::filesystem::exists(dir / std::string(kDigestScript)), c.digests);
    const auto list = uploadListFor(run);
    EXPECT_EQ(std::find(list.begin(), list.end(), std::string(kDigestScript)) != list.end(), c.digests);
    if (c.digests) {
      EXPECT_EQ(output(std::string(kDigestScript)), siteFileAsWritten(kDigestScript));
      // Loaded before the form's own script calls it.
      EXPECT_LT(text.find(tag), text.find("keloDigest("));
    }
  }
}

}  // namespace
}  // namespace kelo

namespace kelo {
namespace {

TEST_F(EditDetailPageTest, DecliningTheOverwriteQuestionKeepsThePage) {
  usePhp(true);
  setDetailFields({"id", "name"});
  model.frmGenerate.overwriteWarn.setValue(1);
  testing::writeFile(dir / "dogs_edit_detail.php", "old page\n");
  dialogs.answer(MessageButton::No);
  writeEditDetailPage(run);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt, "Edit Detail Page already exists.  Do you wish to overwrite it.\n\ndogs_edit_detail.php");
  EXPECT_EQ(dialogs.shown[0].title, "File Exists");
  EXPECT_EQ(page(), "old page\n");
}

// The VBScript of a page, statement lines only: the text inside "<%" ... "%>".
std::vector<std::string> aspStatements(const std::string& page) {
  std::vector<std::string> statements;
  for (std::size_t open = page.find("<%"); open != std::string::npos; open = page.find("<%", open + 2)) {
    const std::size_t close = page.find("%>", open);
    std::string code = page.substr(open + 2, close - open - 2);
    if (!code.empty() && (code[0] == '=' || code[0] == '@')) continue;
    std::size_t start = 0;
    while (start <= code.size()) {
      std::size_t end = code.find('\n', start);
      if (end == std::string::npos) end = code.size();
      std::string line = code.substr(start, end - start);
      bool quoted = false;
      for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '\'' && !quoted) {
          line.erase(i);
          break;
        }
      }
      const auto first = line.find_first_not_of(" \r\t");
      const auto last = line.find_last_not_of(" \r\t");
      if (first != std::string::npos) statements.push_back(line.substr(first, last - first + 1));
      start = end + 1;
    }
  }
  return statements;
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Every block of the ASP page is closed and every name declared once, in
// every form of the page: VBScript refuses the whole page otherwise.
TEST_F(EditDetailPageTest, AspBlocksAreBalancedAndNamesDeclaredOnce) {
  auto& m = model;
  m.frmFields.chooseSearchColumns.setItems({"id", "Key", "query", "first name", "breed_id", "notes", "loginID", "End"});
  m.frmFields.chooseSearchColumnTypes.setItems({"numeric", "text", "text", "text", "numeric", "memo", "text", "text"});
  m.frmDropDown.selectedDropDownList.setItems({"breed_id,breeds,id,breed", "Key,breeds,id,breed"});
  setDetailFields({"id", "Key", "query", "first name", "breed_id", "notes", "loginID", "End"});
  using Adjust = std::function<void(ProjectModel&)>;
  const std::vector<std::pair<std::string, Adjust>> forms = {
      {"one column with guard", [](ProjectModel&) {}},
      {"two columns on MySQL, no paging", [](ProjectModel& p) {
         p.frmFormatting.TwoColForms.setChecked(2, true);
         p.frmDatabase.MySQLCheck.setValue(1);
         p.frmDesign.recordsPerPage.setText("");
         p.frmOptions.loginSearchModify.setValue(0);
       }},
  };
  for (const auto& [name, adjust] : forms) {
    SCOPED_TRACE(name);
    adjust(m);
    writeEditDetailPage(run);
    int depth = 0;
    std::set<std::string> declared;
    for (const std::string& s : aspStatements(page())) {
      const std::string l = lower(s);
      if (l.rfind("if ", 0) == 0 && l.size() > 5 && l.compare(l.size() - 5, 5, " then") == 0) ++depth;
      if (l == "end if") --depth;
      ASSERT_GE(depth, 0) << "End If without If: " << s;
      if (l.rfind("dim ", 0) == 0) {
        std::string names = l.substr(4) + ",";
        for (std::size_t comma; (comma = names.find(',')) != std::string::npos; names.erase(0, comma + 1)) {
          std::string n = names.substr(0, comma);
          n.erase(0, n.find_first_not_of(' '));
          EXPECT_TRUE(declared.insert(n).second) << "declared twice: " << n;
        }
      }
    }
    EXPECT_EQ(depth, 0);
    // The page reads its request values from the address, as PHP does (a
    // bare Request(...) would take a posted field or a cookie too), each
    // checked before use: the key reaches SQL only when it is a number.
    std::set<std::string> requests;
    const std::string text = page();
    for (auto at = text.find("Request(\""); at != std::string::npos; at = text.find("Request(\"", at + 1))
      requests.insert(text.substr(at, text.find(')', at) - at + 1));
    for (auto at = text.find("Request.QueryString(\""); at != std::string::npos; at = text.find("Request.QueryString(\"", at + 1))
      requests.insert(text.substr(at, text.find(')', at) - at + 1));
    EXPECT_EQ(requests, (std::set<std::string>{"Request.QueryString(\"itemNumber\")", "Request.QueryString(\"keloIfr\")",
                                               "Request.QueryString(\"keloSame\")", "Request.QueryString(\"key\")"}));
    EXPECT_NE(text.find("If keloDigits.Test(itemNumber) Then\r\n     itemNumber = CLng(itemNumber)"), std::string::npos);
    const auto keyQuery = text.find("\" & key\r\n");
    ASSERT_NE(keyQuery, std::string::npos);
    EXPECT_EQ(text.rfind("If keloDigits.Test(key) Then", keyQuery), text.rfind("If ", keyQuery));
    // The clashing fields got variables of their own; their inputs keep the
    // plain field names, a name that is not plain is posted under one of the
    // form's own.
    EXPECT_TRUE(declared.count("kf_key"));
    EXPECT_TRUE(declared.count("kf_query"));
    EXPECT_TRUE(declared.count("kf_first_20name"));
    EXPECT_TRUE(declared.count("kf_end"));
    EXPECT_NE(page().find("name=\"key\""), std::string::npos);
    EXPECT_NE(page().find("name=\"kf_first_20name\""), std::string::npos);
    EXPECT_NE(page().find("kf_first_20name = recordset(\"first name\")"), std::string::npos);
  }
}

}  // namespace
}  // namespace kelo

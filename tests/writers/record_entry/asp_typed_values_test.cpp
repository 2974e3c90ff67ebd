// The ASP record pages, read as text, follow the rules the PHP pages show
// end to end: a numeric key is an optional sign and digits on every page
// that takes one, a number has no blanks or exponent, a yes/no takes only
// its box's own values and keeps its unset state on an unchanged edit, a
// required field of blanks only is empty, a text with a control character
// is refused.
#include <gtest/gtest.h>

#include <string>

#include "asp_checks.h"
#include "dogs_project.h"
#include "writers/detail/detail_page.h"
#include "writers/record_entry/add_page.h"
#include "writers/record_entry/delete_page.h"
#include "writers/record_entry/edit_detail_page.h"
#include "writers/record_entry/edit_update_page.h"
#include "writers/search_results/search_results_page.h"

namespace kelo {
namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct AspTypedValuesTest : ::testing::Test, testing::DogsProject {
  AspTypedValuesTest() {
    setDetailFields({"id", "name", "born", "price", "vaccinated", "notes"});
    model.frmGenerate.GenDetailCheck.setValue(1);
    model.frmDatabase.MySQLCheck.setValue(1);
    model.frmFields.searchColumnsList.setItems({"name", "born"});
    writeDetailPage(run);
    writeEditDetailPage(run);
    writeEditUpdatePage(run);
    writeAddPage(run);
    writeDeletePage(run);
    writeSearchResultsPage(run);
  }
};

TEST_F(AspTypedValuesTest, KeysAreAnOptionalSignAndDigitsOnEveryPage) {
  for (const std::string page : {"dogs_detail.asp", "dogs_edit_detail.asp", "dogs_edit_update.asp", "dogs_delete.asp"}) {
    SCOPED_TRACE(page);
    const std::string text = output(page);
    EXPECT_TRUE(has(text, R"(keloDigits.Pattern = "^[-+]?[0-9]+$")")) << text;
    // IsNumeric and the number pattern take " 1e3", "1.0" and "&H10".
    EXPECT_FALSE(has(text, "IsNumeric(key)"));
    EXPECT_FALSE(has(text, "keloTypedNumber(key"));
  }
  for (const std::string page : {"dogs_edit_update.asp", "dogs_delete.asp"})
    EXPECT_TRUE(has(output(page), "keloDigits.Pattern = \"^[-+]?[0-9]+$\"\r\nIf keloDigits.Test(key) Then\r\n     keloKeySql = key"))
        << page;
  // A refused request gets the edit form's not-found view.
  EXPECT_TRUE(has(output("dogs_edit_detail.asp"), "If keloBadRequest Then keloFound = False"));
}

TEST_F(AspTypedValuesTest, ValuesAreTakenOnlyAsTheirFieldsHoldThem) {
  for (const std::string page : {"dogs_add.asp", "dogs_edit_update.asp"}) {
    SCOPED_TRACE(page);
    const std::string text = output(page);
    testing::expectBalancedAndDeclaredOnce(text);
    // The number's form is the site's rule (kelo_value_rules.asp), its
    // pattern from the program's table.
    EXPECT_TRUE(has(text, R"(ElseIf Not keloTypedNumber(price, "any") Then)")) << text;
    EXPECT_FALSE(has(text, "[eE]"));
    // A yes/no: the box's own values only, none posted unticked; ticked,
    // the hidden 0 and the box both come, and the box's, the last, counts.
    const auto unticked = text.find("If Request.Form(\"vaccinated\").Count = 0 Then\r\n");
    ASSERT_NE(unticked, std::string::npos) << text;
    EXPECT_LT(text.find(page == "dogs_add.asp" ? "insertfield + \"0,\"" : "updatefield + \"vaccinated=0,\"", unticked),
              text.find("ElseIf", unticked));
    EXPECT_TRUE(has(text, "ElseIf vaccinated = \"1\" Then")) << text;
    EXPECT_TRUE(has(text, "Vaccinated: not a yes/no value (tick the box, or leave it unticked).")) << text;
    // Blanks alone are no name; a control character is no text.
    EXPECT_TRUE(has(text, "If keloBlank(name) Then")) << text;
    EXPECT_TRUE(has(text, "keloControl.Pattern = \"[\\x00-\\x08\\x0B\\x0C\\x0E-\\x1F\\x7F]\"")) << text;
    EXPECT_TRUE(has(text, "If keloControl.Test(notes) Then")) << text;
    EXPECT_TRUE(has(text, "Notes: holds a control character (a NUL byte, say), which a text may not hold.")) << text;
  }
}

TEST_F(AspTypedValuesTest, AnUnsetYesNoStaysUnsetOnAnUnchangedEdit) {
  const std::string text = output("dogs_edit_detail.asp");
  testing::expectBalancedAndDeclaredOnce(text);
  const auto unset = text.find("If IsNull(vaccinated) Then%>");
  ASSERT_NE(unset, std::string::npos) << text;
  const auto hidden = text.find("<input type=\"hidden\" name=\"vaccinated\" value=\"0\" disabled>", unset);
  const auto box = text.find("<input type=\"checkbox\" name=\"vaccinated\" value=\"1\" "
                             "onclick=\"this.previousElementSibling.disabled = false\">",
                             unset);
  EXPECT_LT(hidden, box);
  EXPECT_LT(box, text.find("<%ElseIf", unset));
  // The update leaves a field the form did not send as it is.
  EXPECT_TRUE(has(output("dogs_edit_update.asp"), "If Request.Form(\"vaccinated\").Count > 0 Then"));
}

// The add and update pages read each column's facts from an empty recordset
// of the table, on the connection opened before any field is read, and
// refuse a number or a text that does not fit with the field named.
TEST_F(AspTypedValuesTest, ValuesAreCheckedAgainstTheirColumnsBeforeAnySql) {
  for (const std::string page : {"dogs_add.asp", "dogs_edit_update.asp"}) {
    SCOPED_TRACE(page);
    const std::string text = output(page);
    testing::expectBalancedAndDeclaredOnce(text);
    const auto connect = text.find("<!--#include file=\"dogs_connect.asp\" -->");
    const auto facts = text.find("keloColumns.Open \"SELECT * FROM dogs WHERE 1 = 0\", connect");
    ASSERT_NE(connect, std::string::npos);
    ASSERT_NE(facts, std::string::npos) << text;
    EXPECT_LT(connect, facts);
    EXPECT_LT(facts, text.find("price = Request(\"price\")"));
    EXPECT_EQ(text.find("<!--#include file=\"dogs_connect.asp\" -->", connect + 1), std::string::npos);
    for (const std::string part :
         {// keloUnfit, the site's, which the page includes.
          "<!--#include file=\"kelo_column_checks.asp\" -->",
          // A number is held to its column, which says why first.
          "If keloUnfit(\"price\", price, True) <> \"\" Then\r\n",
          "keloRefused = keloRefused & \"Price: \" & keloUnfit(\"price\", price, True) & vbCrLf",
          "ElseIf keloUnfit(\"name\", name, False) <> \"\" Then\r\n",
          "keloRefused = keloRefused & \"Name: \" & keloUnfit(\"name\", name, False) & vbCrLf"})
      EXPECT_TRUE(has(text, part)) << part;
  }
  const std::string checks = output("kelo_column_checks.asp");
  for (const std::string part :
       {"Case keloAdTinyInt, keloAdUnsignedTinyInt, keloAdSmallInt, keloAdUnsignedSmallInt, keloAdInteger, "
        "keloAdUnsignedInt, keloAdBigInt, keloAdUnsignedBigInt\r\n",
        "places = column.NumericScale",
        "keloUnfit = \"not a number (digits, with a point before any decimals: 12.50).\"\r\n",
        "If places = 0 Then keloUnfit = \"not a whole number (digits only, without a point: 12).\"\r\n",
        // A FLOAT or DOUBLE takes an exponent, as its pages show one.
        "If places = -2 Then keloUnfit = \"not a number (digits, with a point before any decimals, perhaps an exponent: "
        "12.50, 6.02e23).\"\r\n",
        "If places = -2 Then keloForm = \"float\"\r\n",
        // "decimal" for one, "decimals" for more.
        "If places = 1 Then keloUnfit = \"at most 1 decimal (\" & (Len(value) - point) & \" typed).\" Else "
        "keloUnfit = \"at most \" & places & \" decimals (\" & (Len(value) - point) & \" typed).\"",
        // A text's length, keloTextUnfit.
        "keloUnfit = keloTextUnfit(column, value)"})
    EXPECT_TRUE(has(checks, part)) << part;
}

// A number is held to its column's range before any SQL, a required field
// of white space only (a non-breaking space among it) is empty, rich text
// too long for its column is refused before it is cleaned, and a refusal of
// the database names the field its text names, by the page's own names.
TEST_F(AspTypedValuesTest, EveryRefusalNamesItsField) {
  for (const std::string page : {"dogs_add.asp", "dogs_edit_update.asp"}) {
    SCOPED_TRACE(page);
    const std::string text = output(page);
    testing::expectBalancedAndDeclaredOnce(text);
    for (const std::string part :
         {// The site's keloBlank (kelo_blank.asp, through the connection include).
          "If keloBlank(name) Then",
          "ElseIf keloNative = 1264 Then",
          "If InStr(keloError, \"'price' at row\") > 0 Or InStr(keloError, \"`price` at row\") > 0 Then keloRefused = \"Price: too large or too small for its field.\"",
          "Then keloRefused = \"Notes: holds characters its field cannot store.\"",
          "Then keloRefused = \"Name: too long for its field.\"",
          "Response.CodePage = 65001\r\n", "Response.CharSet = \"utf-8\"\r\n"})
      EXPECT_TRUE(has(text, part)) << part << text;
    EXPECT_TRUE(text.rfind("<%@ LANGUAGE=VBScript CODEPAGE=65001 %>", 0) == 0) << text.substr(0, 200);
    EXPECT_FALSE(has(text, "Trim(name) = \"\""));
  }
  // keloUnfit's ranges and their refusals (the site's kelo_column_checks.asp).
  const std::string checks = output("kelo_column_checks.asp");
  for (const std::string part :
       {"top = \"2147483647\"", "low = \"2147483648\"", "top = \"18446744073709551615\"",
        "If Len(digits) > column.Precision - places Then keloUnfit = \"too large for its field, at most \"",
        "range = \"too large or too small for its field, which takes \" & \"-\" & low & \" to \" & top & \".\"",
        "keloUnfit = \"too small for its field, which takes no number below 0.\""})
    EXPECT_TRUE(has(checks, part)) << part << checks;
}

// Rich text is cleaned only once it fits its column as posted.
TEST(AspRichTextLength, TooLongRichTextIsNeverCleaned) {
  testing::DogsProject project;
  project.setDetailFields({"id", "name", "notes"});
  project.model.frmGenerate.GenDetailCheck.setValue(1);
  project.model.frmDatabase.MySQLCheck.setValue(1);
  project.model.frmFormatting.chosenHTMLareaList.setItems({"notes"});
  writeAddPage(project.run);
  writeEditUpdatePage(project.run);
  for (const std::string page : {"dogs_add.asp", "dogs_edit_update.asp"}) {
    const std::string text = project.output(page);
    const std::string guard = "If keloUnfit(\"notes\", notes, False) = \"\" Then ";
    const auto guarded = text.find(guard + "notes = KeloCleanHtml(notes)");
    ASSERT_NE(guarded, std::string::npos) << page << text;
    // No other line cleans it.
    EXPECT_EQ(text.find("notes = KeloCleanHtml(notes)"), guarded + guard.size()) << page;
    EXPECT_EQ(text.find("notes = KeloCleanHtml(notes)", guarded + guard.size() + 1), std::string::npos) << page;
  }
}

// A number or yes/no search criterion that cannot be read is named and
// finds nothing, as a date not in the project's form is.
TEST(AspSearchValues, NumbersAndYesNoAreReadAsEntryValuesAre) {
  testing::DogsProject project;
  project.model.frmDatabase.MySQLCheck.setValue(1);
  project.model.frmMySQL.checkboxFieldsList.setItems({"vaccinated"});
  project.model.frmFields.searchColumnsList.setItems({"price", "vaccinated"});
  writeSearchResultsPage(project.run);
  const std::string text = project.output("dogs_search_results.asp");
  testing::expectBalancedAndDeclaredOnce(text);
  for (const std::string part :
       {"keloColumns.Open \"SELECT * FROM dogs WHERE 1 = 0\", connect",
        "If keloUnfit(\"price\", price, True) <> \"\" Then",
        "ElseIf Not keloTypedNumber(price, \"any\") Then\r\n",
        "keloRefused = keloRefused & \"Price: not a number (digits, with a point before any decimals: 12.50).\" & vbCrLf",
        "If vaccinated <> \"\" And vaccinated <> \"0\" And vaccinated <> \"1\" Then keloRefused = keloRefused & \"Vaccinated: not a yes/no value (Any, Yes or No).\" & vbCrLf",
        "If keloBadRequest Or keloRefused <> \"\" Then"})
    EXPECT_TRUE(has(text, part)) << part << text;
  // The columns' facts are read over the page's connection, before the criteria.
  EXPECT_LT(text.find("<!--#include file=\"dogs_connect.asp\" -->"), text.find("keloColumns.Open"));
  EXPECT_LT(text.find("keloColumns.Open"), text.find("price = Trim(Request(\"price\"))"));
}

// A search date not in the project's form is named and finds nothing; the
// date criteria stay equalities, where "%" and "_" are no wildcards.
TEST_F(AspTypedValuesTest, SearchDatesAreReadInTheProjectsForm) {
  const std::string text = output("dogs_search_results.asp");
  testing::expectBalancedAndDeclaredOnce(text);
  for (const std::string part :
       {"Function keloDateForm(value)", "keloDateForm = (keloDate(value, \"mdy\", 1) <> \"\")",
        "If Not keloDateForm(born) Then keloRefused = keloRefused & \"Born: not a date in the form MM/DD/YYYY.\" & vbCrLf",
        "If keloBadRequest Or keloRefused <> \"\" Then",
        "If keloRefused <> \"\" Then Response.Write \"<div class='pagetext' align='center'>\" & Replace(Server.HTMLEncode(keloRefused)"})
    EXPECT_TRUE(has(text, part)) << part << text;
  EXPECT_LT(text.find("If Not keloDateForm(born)"), text.find("born = mysql_date("));
  EXPECT_FALSE(has(text, "dogs.born LIKE"));
}

// Each known form has the site's keloDate read year, month and day in its
// own places.
TEST(AspSearchDateForms, EachFormReadsItsOwnOrder) {
  const struct {
    const char* format;
    const char* check;
  } cases[] = {
      {"MM/DD/YYYY", "keloDate(value, \"mdy\", 1)"},
      {"DD/MM/YYYY", "keloDate(value, \"dmy\", 1)"},
      {"YYYY/MM/DD", "keloDate(value, \"ymd\", 1)"},
  };
  for (const auto& c : cases) {
    testing::DogsProject project;
    project.model.frmDatabase.MySQLCheck.setValue(1);
    project.model.frmFormatting.chosenDateFormat.setText(c.format);
    project.model.frmFields.searchColumnsList.setItems({"born"});
    project.model.frmAdvanced.chosenSearchRangesList.setItems({"born"});
    writeSearchResultsPage(project.run);
    const std::string text = project.output("dogs_search_results.asp");
    testing::expectBalancedAndDeclaredOnce(text);
    EXPECT_TRUE(has(text, c.check)) << c.format;
    // Both ends of a range are read before either is turned into MySQL's form.
    EXPECT_LT(text.find("If Not keloDateForm(born_range2)"), text.find("born_range2 = mysql_date(")) << text;
    EXPECT_TRUE(has(text, std::string("not a date in the form ") + c.format + ".")) << c.format;
  }
}

}  // namespace
}  // namespace kelo

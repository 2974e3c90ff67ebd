#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/generation_fixture.h"
#include "writers/search_form/search_form_page.h"
#include "writers/search_form/search_form_parts.h"

namespace kelo {
namespace {

using testing::expectedText;
using testing::GenerationFixture;

// A table of dogs with a field of every kind the search form treats apart.
struct SearchFormFixture : GenerationFixture {
  SearchFormFixture() {
    auto& fields = model.frmFields;
    fields.chooseSearchColumns.setItems({"id", "name", "breed", "born", "kind", "weight", "active", "neutered"});
    fields.chooseSearchColumnTypes.setItems({"numeric", "text", "text", "date", "numeric", "numeric", "boolean",
                                             "numeric"});
    model.frmFormatting.formattingList.setItems(
        {"name,Name", "breed,Breed", "born,Born on", "kind,Kind", "weight,Weight", "active,Active"});
    // breed: the last entry with a text wins; "kind,Kind" differs in case,
    // so kind has a tooltip; name and weight have none.
    model.frmFormatting.searchFormattingList.setItems(
        {"name", "breed,Kind of dog", "born,Birthday", "kind,Kind", "weight", "breed,Breed of the dog"});
    model.frmDropDown.selectedDropDownList.setItems({"kind,kinds,kind_id,kind"});
    model.frmAdvanced.chosenSearchRangesList.setItems({"weight", "neutered"});
    model.frmMySQL.checkboxFieldsList.setItems({"neutered"});
    model.frmDesign.companyName.setText("Acme");
  }

  void search(const std::vector<std::string>& names) { model.frmFields.searchColumnsList.setItems(names); }

  void useTemplate() {
    const auto path = dir / "template.htm";
    testing::writeFile(path,
                       "<html>\n<head>\n<TITLE>Old title</TITLE>\n<meta name=\"x\">\n</head>\n"
                       "<body bgcolor=\"#FFFFFF\">\n<td>{data}</td>\n</body>\n</html>\n");
    model.frmDesign.PageTemplate.setText(path.string());
  }

  std::string page() const { return output(run.options().php() ? "dogs_search_form.php" : "dogs_search_form.asp"); }
};

struct PageCase {
  const char* name;
  const char* expected;
  std::function<void(SearchFormFixture&)> adjust;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class SearchFormPageTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(SearchFormPageTest, WritesThePageOfTheChoices) {
  SearchFormFixture f;
  GetParam().adjust(f);
  writeSearchFormPage(f.run);
  EXPECT_EQ(f.page(), expectedText(std::string(KELO_EXPECTED_DIR) + "/" + GetParam().expected));
}

const PageCase kPageCases[] = {
    {"AspAccessOneColumn", "asp_access_one_column.asp",
     [](SearchFormFixture& f) {
       f.model.frmLoad.accessOption.select();
       // Only MySQL projects take their check boxes from the MySQL page.
       f.model.frmMySQL.checkboxFieldsList.setItems({"breed"});
       f.search({"breed", "born", "kind", "active", "weight"});
     }},
    {"AspMysqlTwoColumnsTemplate", "asp_mysql_two_columns_template.asp",
     [](SearchFormFixture& f) {
       f.model.frmLoad.mySqlOption.select();
       f.search({"name", "born", "neutered", "weight"});
       f.model.frmAdvanced.chosenSearchRangesList.setItems({"weight"});
       f.model.frmFormatting.TwoColForms.setChecked(0, true);
       f.model.frmFormatting.searchFormattingList.clear();
       f.model.frmFormatting.chosenDateFormat.setText("DD/MM/YYYY");
       f.model.frmGenerate.rawPagesCheck.setValue(1);
       f.model.frmOptions.loginSearchView.setValue(1);
       f.useTemplate();
     }},
    {"PhpOneColumnTemplate", "php_one_column_template.php",
     [](SearchFormFixture& f) {
       f.model.frmLoad.mySqlOption.select();
       f.usePhp(true);
       f.search({"breed", "kind", "neutered", "born", "active"});
       f.model.frmFormatting.tooltipAlignList.setListIndex(2);
       f.model.frmFormatting.chosenDateFormat.setText("YYYY/MM/DD");
       f.model.frmOptions.loginSearchView.setValue(1);
       f.model.frmDesign.useGlobalStyleCheck.setValue(1);
       f.model.frmDesign.personalheader.setText("header.htm");
       f.model.frmDesign.omitheadercheck.setValue(1);
       f.model.frmDesign.ReportWidth.setText("100");
       f.model.frmDesign.ReportList.setListIndex(0);
       f.useTemplate();
     }},
    {"PhpTwoColumnsOddCount", "php_two_columns.php",
     [](SearchFormFixture& f) {
       f.model.frmLoad.mySqlOption.select();
       f.usePhp(true);
       f.search({"breed", "born", "kind"});
       f.model.frmFormatting.TwoColForms.setChecked(0, true);
       f.model.frmFormatting.tooltipAlignList.setListIndex(3);
       f.model.frmDesign.personalfooter.setText("footer.htm");
     }},
    {"AspNoSearchFields", "asp_no_fields.asp",
     [](SearchFormFixture& f) {
       f.model.frmLoad.mySqlOption.select();
       f.search({});
     }},
};

INSTANTIATE_TEST_SUITE_P(Layouts, SearchFormPageTest, ::testing::ValuesIn(kPageCases),
                         [](const auto& info) { return std::string(info.param.name); });

std::vector<std::string> linesStartingWith(const std::string& text, const std::string& start) {
  std::vector<std::string> found;
  std::size_t pos = 0;
  while (pos < text.size()) {
    auto end = text.find("\r\n", pos);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(pos, end - pos);
    if (line.rfind(start, 0) == 0) found.push_back(line);
    pos = end + 2;
  }
  return found;
}

// A field name VBScript cannot take as a variable must not stop the ASP
// page from compiling; the page does not use these values.
TEST(SearchFormAspNames, DeclaresEachUsableNameOnce) {
  SearchFormFixture f;
  f.search({"breed", "key", "Query", "first name", "2nd", "Breed", "Trim", "request", "End", "size_cm", "Größe",
            "KeloBadRequest", "keloparam"});
  writeSearchFormPage(f.run);
  const std::string page = f.page();
  EXPECT_EQ(linesStartingWith(page, "Dim "),
            (std::vector<std::string>{"Dim keloBadRequest, keloParam",
                                      "Dim connect, query, query2, recordset, recordset2, key, itemNumber, keloProbe, keloLongList",
                                      "Dim breed", "Dim size_cm", "Dim keloAgainRefused, keloAgainTyped"}));
  EXPECT_EQ(linesStartingWith(page, "breed = ").size(), 1u);
  EXPECT_EQ(linesStartingWith(page, "size_cm = "), (std::vector<std::string>{"size_cm = Trim(keloRequestValue(\"size_cm\"))"}));
  EXPECT_TRUE(linesStartingWith(page, "key = ").empty());
  // Every field is still on the form, under the name it is posted by.
  EXPECT_NE(page.find("name=\"kf_first_20name\" value=\"<%=Server.HTMLEncode(keloTyped(\"kf_first_20name\"))%>\">"),
            std::string::npos);
  EXPECT_NE(page.find("name=\"kf_KeloBadRequest\""), std::string::npos);
  EXPECT_NE(page.find("name=\"kf_key\" value=\"<%=Server.HTMLEncode(keloTyped(\"kf_key\"))%>\">"), std::string::npos);
  // The validation script reaches every input by the posted name.
  EXPECT_NE(page.find("      if (document.search.kf_first_20name.value.indexOf('\\'') != -1 || "
                      "document.search.kf_first_20name.value.indexOf('\\\"') != -1)"),
            std::string::npos);
}

// A column name may hold quotes and angle brackets: the input is posted
// under a name of plain letters, digits and "_", so neither the attribute
// nor the validation script holds the name, and no "</script>" ends the
// script block early.
TEST(SearchFormInputs, ANameWithQuotesOrBracketsStaysInItsAttributeAndString) {
  for (const bool php : {false, true}) {
    SearchFormFixture f;
    f.usePhp(php);
    f.search({"breed", "size \"cm\" </script>'s"});
    writeSearchFormPage(f.run);
    const std::string page = f.page();
    // The value a refused search came back with is looked up by the same
    // name.
    const std::string posted = "kf_size_20_22cm_22_20_3c_2fscript_3e_27s";
    const std::string typed = php ? "<?php echo htmlspecialchars(keloTyped('" + posted + "'), ENT_QUOTES); ?>"
                                  : "<%=Server.HTMLEncode(keloTyped(\"" + posted + "\"))%>";
    EXPECT_NE(page.find("<input class=\"fields\" type=\"text\" name=\"" + posted + "\" value=\"" + typed + "\">"),
              std::string::npos)
        << (php ? "PHP" : "ASP");
    // Outside the server's script the name is never written raw.
    std::string outside = page;
    for (auto at = outside.find(typed); at != std::string::npos; at = outside.find(typed)) outside.erase(at, typed.size());
    EXPECT_EQ(outside.find("</script>'s"), std::string::npos) << (php ? "PHP" : "ASP");
    if (!php) {
      EXPECT_NE(page.find("document.search." + posted + ".value.indexOf('\\'')"), std::string::npos);
    }
  }
}

TEST(SearchFormAspNames, PlainNamesOnly) {
  struct Case {
    const char* name;
    bool declarable;
  } cases[] = {{"breed", true},  {"Size_2", true},     {"itemNumber", false}, {"ITEMNUMBER", false},
               {"recordset2", false}, {"session", false}, {"_x", false},       {"a-b", false},
               {"", false},      {"dim", false},       {"Response", false},   {"x1", true}};
  for (const auto& c : cases) EXPECT_EQ(aspDeclarableName(c.name), c.declarable) << c.name;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Each posted name belongs to one control, so what the visitor chooses is
// what the results page reads: a field's first look-up list wins over its
// other lists and its range, a yes/no field's Any/Yes/No list over both, a
// range named twice gives one pair; the run names what it left out.
TEST(SearchFormInputs, OneControlUnderEachPostedName) {
  struct Case {
    const char* what;
    bool php;
    std::vector<std::string> lookups;
    std::vector<std::string> ranges;
    std::vector<std::string> fields;
    // Occurrences in the page.
    std::size_t lists;
    std::size_t lowerBoxes;
    std::size_t upperBoxes;
    std::vector<std::string> absent;
    std::size_t notices;
    // A look-up list's box for a list too long to send.
    std::size_t longBoxes;
  };
  const std::vector<Case> cases = {
      {"two lists and a range", true,
       {"weight,scales,scale_id,label", "kind,kinds,kind_id,kind", "weight,units,unit,unit_name"},
       {"weight"}, {"weight"}, 1, 0, 0, {"from units", "weight_range2"}, 2, 1},
      {"a list and a range, ASP", false, {"weight,scales,scale_id,label"}, {"weight"}, {"weight"}, 1, 0, 0,
       {"weight_range2"}, 1, 1},
      {"a yes/no field with a list and a range", true, {"neutered,yesno,v,label"}, {"neutered"}, {"neutered"}, 1, 0,
       0, {"from yesno", "neutered_range2"}, 1, 0},
      {"a range named twice", true, {}, {"weight", "weight"}, {"weight"}, 0, 1, 1, {}, 0, 0},
      {"a list alone", false, {"kind,kinds,kind_id,kind"}, {"weight"}, {"kind", "weight"}, 1, 1, 1, {}, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SearchFormFixture f;
    f.usePhp(c.php);
    f.model.frmLoad.mySqlOption.select();
    f.model.frmDropDown.selectedDropDownList.setItems(c.lookups);
    f.model.frmAdvanced.chosenSearchRangesList.setItems(c.ranges);
    f.search(c.fields);
    writeSearchFormPage(f.run);
    const std::string page = f.page();
    const std::string field = c.fields.front();
    EXPECT_EQ(occurrences(page, "<select name=\"" + field + "\">"), c.lists);
    // A list too long to send is its box instead, chosen as the page runs.
    EXPECT_EQ(occurrences(page, "name=\"" + field + "\" size=\"20\" value="), c.longBoxes);
    EXPECT_EQ(occurrences(page, "name=\"weight\" value="), c.lowerBoxes);
    EXPECT_EQ(occurrences(page, "name=\"weight_range2\""), c.upperBoxes);
    for (const auto& part : c.absent) EXPECT_EQ(page.find(part), std::string::npos) << part;
    std::size_t notices = 0;
    for (const auto& box : f.dialogs.shown) {
      if (box.title != "Search Form") continue;
      ++notices;
      EXPECT_NE(box.prompt.find("\"" + field + "\""), std::string::npos) << box.prompt;
    }
    EXPECT_EQ(notices, c.notices);
  }
}

TEST(SearchFormPage, AnsweringNoKeepsTheExistingPage) {
  SearchFormFixture f;
  f.search({"breed"});
  testing::writeFile(f.dir / "dogs_search_form.asp", "old page\r\n");
  f.dialogs.answer(MessageButton::No);
  writeSearchFormPage(f.run);
  ASSERT_EQ(f.dialogs.shown.size(), 1u);
  EXPECT_EQ(f.dialogs.shown[0].prompt, "The Search Form Page already exists.  Overwrite it.\n\ndogs_search_form.asp");
  EXPECT_EQ(f.dialogs.shown[0].style, MessageStyle::YesNoCancel | MessageStyle::Question);
  EXPECT_EQ(f.dialogs.shown[0].title, "File Exists");
  EXPECT_EQ(f.page(), "old page\r\n");
}

}  // namespace
}  // namespace kelo

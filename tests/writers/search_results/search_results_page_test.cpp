#include "writers/search_results/search_results_page.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "generate/page_frame.h"
#include "services/dialogs.h"
#include "support/generation_fixture.h"

namespace kelo {
namespace {

using testing::expectedText;
using testing::writeFile;

kelo::testing::ExpectedFile expected(const std::string& name) { return expectedText(std::filesystem::path(KELO_EXPECTED_DIR) / name); }

// The dogs table of a MySQL project: a text name, a numeric range, a date
// range, a plain date, a memo, a check box, a currency column, a rich-text
// memo, a picture and a thumbnail.
struct SearchResultsPageTest : ::testing::Test, testing::GenerationFixture {
  SearchResultsPageTest() {
    auto& m = model;
    m.frmLoad.mySqlOption.select();
    m.frmDesign.companyName.setText("Acme ");
    m.frmTables.tableName.setText("dogs");
    m.frmTables.uniqueKey.setText("dogID");
    m.frmTables.keyNumeric.setValue(1);
    m.frmTables.orderby.setText("name");
    m.frmTables.sortDescendingCheck.setValue(1);
    m.frmFields.chooseSearchColumns.setItems(
        {"dogID", "name", "weight", "born", "shown", "notes", "active", "price", "bio", "photo", "thumb"});
    m.frmFields.chooseSearchColumnTypes.setItems(
        {"numeric", "text", "numeric", "date", "date", "memo", "numeric", "numeric", "memo", "text", "text"});
    m.frmFormatting.formattingList.setItems(
        {"name,Dog Name", "price,Price", "born,Born", "active,Active", "bio,Biography", "weight,Weight"});
    m.frmFields.searchColumnsList.setItems({"name", "weight", "born", "shown", "notes", "active"});
    m.frmFields.reportColumnsList.setItems({"name", "price", "born", "active", "bio"});
    m.frmFields.chosenCurrencyList.setItems({"price"});
    m.frmAdvanced.chosenSearchRangesList.setItems({"weight", "born"});
    m.frmAdvanced.chosenColumnTotals.setItems({"price", "weight"});
    m.frmAdvanced.AdvancedQueryList.setItems({"weight > 2"});
    m.frmMySQL.checkboxFieldsList.setItems({"active"});
    m.frmFormatting.chosenHTMLareaList.setItems({"bio"});
    m.frmOptions.loginSearchView.setValue(1);
    m.frmOptions.pictureField.setText("photo");
    m.frmOptions.thumbnailField.setText("thumb");
    setDetailFields({"dogID", "name"});
  }

  std::string page() const { return output(run.options().php() ? "dogs_search_results.php" : "dogs_search_results.asp"); }

  // The Rows layout with a thumbnail beside each record, linked to the
  // picture.
  void useRowsWithThumbnails() {
    auto& o = model.frmOptions;
    model.frmDesign.SearchResultsVerticalCheck.setValue(1);
    o.includeThumbsOnResultsCheck.setValue(1);
    o.PopupCheck.setValue(1);
  }
};

// The page from the header row of its records table to the record count.
std::string recordsTable(const std::string& page) {
  const auto from = page.find("        <tr> \r\n          <td width=");
  const auto to = page.find("<br><br>\r\n");
  if (from == std::string::npos || to == std::string::npos) return page;
  return page.substr(from, to + 10 - from);
}

TEST_F(SearchResultsPageTest, PhpColumnsWithPagingSortLinksAndTotals) {
  usePhp(true);
  writeSearchResultsPage(run);
  EXPECT_EQ(page(), expected("php_columns_paged.txt"));
}

TEST_F(SearchResultsPageTest, AspColumnsWithPagingSortLinksAndTotals) {
  writeSearchResultsPage(run);
  EXPECT_EQ(page(), expected("asp_columns_paged.txt"));
}

// Report only, raw, without paging, guard, totals, advanced entries or
// sort field; the PHP 2.1 session form; merged into a template; the
// personal header only; a currency first column named twice in the
// currency list; day-first dates; a "boolean" search field, which the PHP
// page neither reads nor searches.
TEST_F(SearchResultsPageTest, PhpReportOnlyWithoutPagingInTemplate) {
  usePhp(true);
  auto& m = model;
  m.frmGenerate.GenReportCheck.setValue(1);
  m.frmGenerate.rawPagesCheck.setValue(1);
  m.frmGenerate.phpDirectSessionCheck.setValue(1);
  m.frmDesign.recordsPerPage.setText("");
  m.frmDesign.ResultsWidth.setText("650");
  m.frmDesign.ResultsList.setListIndex(1);
  m.frmDesign.PopupWidth.setText("640");
  m.frmDesign.PopupHeight.setText("480");
  m.frmDesign.personalheader.setText("/somewhere/header.htm");
  m.frmDesign.omitheadercheck.setValue(1);
  m.frmOptions.loginSearchView.setValue(0);
  m.frmTables.orderby.setText("");
  m.frmTables.sortDescendingCheck.setValue(0);
  m.frmFormatting.chosenDateFormat.setText("DD/MM/YYYY");
  m.frmFields.chooseSearchColumns.addItem("kind");
  m.frmFields.chooseSearchColumnTypes.addItem("boolean");
  m.frmFields.searchColumnsList.setItems({"name", "born", "kind", "active"});
  m.frmFields.reportColumnsList.setItems({"price", "name", "born", "active", "notes"});
  m.frmFields.chosenCurrencyList.setItems({"price", "price"});
  m.frmAdvanced.chosenSearchRangesList.clear();
  m.frmAdvanced.chosenColumnTotals.clear();
  m.frmAdvanced.AdvancedQueryList.clear();
  const auto templ = dir.path() / "template.htm";
  writeFile(templ, "<html>\r\n<HEAD><Title>Old</TITLE></HEAD>\r\n<body class=\"site\">\r\n"
                   "<table><tr><td>{DATA}</td></tr></table>\r\n</body>\r\n</html>\r\n");
  m.frmDesign.PageTemplate.setText(templ.string());
  writeSearchResultsPage(run);
  EXPECT_EQ(page(), expected("php_report_unpaged.txt"));
}

// An Access project: dates between "#", a Yes/No search box, criteria kept
// in renamed variables where the field's name is one VBScript or the page
// already uses or is no VBScript name at all; report only without paging;
// the global stylesheet and the personal footer of the built-in frame.
TEST_F(SearchResultsPageTest, AspAccessReportOnlyWithoutPaging) {
  auto& m = model;
  m.frmLoad.accessOption.select();
  m.frmGenerate.GenReportCheck.setValue(1);
  m.frmDesign.recordsPerPage.setText("");
  m.frmDesign.useGlobalStyleCheck.setValue(1);
  m.frmDesign.personalfooter.setText("/somewhere/footer.htm");
  m.frmOptions.loginSearchView.setValue(0);
  m.frmTables.orderby.setText("weight");
  m.frmTables.sortDescendingCheck.setValue(0);
  for (const auto& [name, type] : std::vector<std::pair<std::string, std::string>>{
           {"key", "text"}, {"Date", "date"}, {"dog name", "text"}, {"vaccinated", "boolean"}}) {
    m.frmFields.chooseSearchColumns.addItem(name);
    m.frmFields.chooseSearchColumnTypes.addItem(type);
  }
  m.frmFields.searchColumnsList.setItems({"key", "Date", "dog name", "weight", "shown", "vaccinated", "notes"});
  m.frmFields.reportColumnsList.setItems({"name", "price", "weight"});
  m.frmAdvanced.chosenSearchRangesList.setItems({"weight", "shown"});
  m.frmAdvanced.chosenColumnTotals.setItems({"weight"});
  m.frmAdvanced.AdvancedQueryList.setItems({"shown = #1/1/2000#"});
  writeSearchResultsPage(run);
  EXPECT_EQ(page(), expected("asp_access_report_unpaged.txt"));
}

TEST_F(SearchResultsPageTest, PhpRowsLayoutWithThumbnailsLinkedToPictures) {
  usePhp(true);
  useRowsWithThumbnails();
  model.frmOptions.thumbExtCheck.setValue(1);
  writeSearchResultsPage(run);
  EXPECT_EQ(recordsTable(page()), expected("php_rows_body.txt"));
}

// Without a thumbnails folder the value stands alone; an empty pictures
// folder still gives its "/".
TEST_F(SearchResultsPageTest, AspRowsLayoutWithThumbnailsLinkedToPictures) {
  useRowsWithThumbnails();
  model.frmOptions.thumbnailsFolder.setText("");
  model.frmOptions.picturesFolder.setText("");
  model.frmOptions.picExtCheck.setValue(1);
  writeSearchResultsPage(run);
  EXPECT_EQ(recordsTable(page()), expected("asp_rows_body.txt"));
}

// The results list shows the hyperlink field as its (encoded) text; the
// link itself belongs to the detail page.
TEST_F(SearchResultsPageTest, HyperlinkFieldIsAPlainValue) {
  usePhp(true);
  model.frmFields.chooseSearchColumns.addItem("website");
  model.frmFields.chooseSearchColumnTypes.addItem("text");
  model.frmFields.reportColumnsList.setItems({"name", "website"});
  model.frmOptions.hyperlinkField.setText("website");
  writeSearchResultsPage(run);
  const std::string p = page();
  EXPECT_NE(p.find("          <td class=\"data1\"><?php echo htmlspecialchars((string)$Row['website'], ENT_QUOTES); ?></td>\r\n"),
            std::string::npos);
  EXPECT_EQ(p.find("href=\"<?php echo $Row['website']"), std::string::npos);
}

// Without paging the position on the page is the position in the search;
// the page size ADO assumes takes no part.
TEST_F(SearchResultsPageTest, AspDetailLinksWithoutPagingCountFromTheFirstRecord) {
  model.frmDesign.recordsPerPage.setText("");
  writeSearchResultsPage(run);
  const std::string p = page();
  EXPECT_NE(p.find("href=\"<%=prefix%>dogs_detail.asp?key=<%=Server.URLEncode(recordset(\"dogID\") & \"\")%>"
                   "&itemNumber=<%=itemNumber%><%=suffix%>\">></a></td>"),
            std::string::npos);
  EXPECT_EQ(p.find("PageSize"), std::string::npos);
  EXPECT_NE(p.find("Do while Not recordset.EOF\r\n"), std::string::npos);
}

}  // namespace
}  // namespace kelo

// The twins on values the driver would hand an ASP page in a type VBScript
// spells its own way (tests/fixtures/stored_text/stamps.sql): a key part of
// fractional seconds that a link must carry whole to name its row, a
// drop-down whose label is a DATETIME(6), a BIGINT UNSIGNED of sixteen and
// twenty digits, and a ticked TINYINT(1) check box saved unchanged; on the
// United States' locale and on a German one.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"
#include "twins.h"

namespace kelo::e2e {
namespace {

using namespace twins;

std::string stampsSql() {
  std::ifstream in(std::string(KELO_TEST_FIXTURES) + "/stored_text/stamps.sql", std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

SiteOptions stampOptions(bool php, const std::string& locale, const std::string& keyField) {
  SiteOptions options;
  options.table = "stamps";
  options.php = php;
  options.extraSql = stampsSql();
  if (!php && !locale.empty()) options.serverEnv = {{"KELO_ASP_LOCALE", locale}};
  options.adjust = [keyField](ProjectModel& m) {
    m.frmTables.uniqueKey.setText(keyField);
    m.frmDesign.recordsPerPage.setText("10");
    m.frmDropDown.selectedDropDownList.setItems({"moment,moments,id,at6"});
    m.frmMySQL.checkboxFieldsList.setItems({"active"});
  };
  return options;
}

// The n-th record's detail (from 0) by the results' link (each row links
// to its detail twice).
Response detailOf(Side& s, std::size_t n) {
  s.last = get(s, "_search_results");
  return follow(s, "_detail.page", 2 * n);
}

// The n-th record's edit form, reached by its detail's EDIT.
Response editOf(Side& s, std::size_t n) {
  s.last = detailOf(s, n);
  return follow(s, "_edit_detail.page");
}

// keyField: the project's key field, "bin" (the DATETIME(6) then travels
// as the rest of the table's key) or "at6".
void runStampTwins(const std::string& locale, const std::string& keyField) {
  Side php{generateSite(stampOptions(true, locale, keyField))};
  Side asp{generateSite(stampOptions(false, locale, keyField))};
  ASSERT_TRUE(php.site && asp.site);
  std::vector<Step> steps = {
      {"the search form", [](Side& s) { return get(s, "_search_form"); }},
      {"every record", [](Side& s) { return postForm(s, "search", {}); }},
  };
  // Each record by its link: two differ only in their DATETIME(6)'s
  // fraction of a second, which a link must carry to name either.
  for (std::size_t n = 0; n < 3; ++n)
    steps.push_back({"a record's detail by its link", [n](Side& s) { return keep(s, "detail" + std::to_string(n), detailOf(s, n)); }});
  steps.push_back({"every record", [](Side& s) { return get(s, "_search_results"); }});
  steps.push_back({"the first one's detail", [](Side& s) { return follow(s, "_detail.page", 0); }});
  for (const char* move : {"NEXT", "NEXT", "PREVIOUS", "PREVIOUS"})
    steps.push_back({move, [move](Side& s) { return followText(s, move); }});
  // Saved unchanged: a ticked box, the drop-down and the big numbers as
  // shown, nothing written.
  for (std::size_t n = 0; n < 3; ++n) {
    steps.push_back({"a record's edit form", [n](Side& s) { return keep(s, "edit" + std::to_string(n), editOf(s, n)); }});
    steps.push_back({"saved unchanged", [n](Side& s) { return postForm(s, "edit", {}, "edit" + std::to_string(n)); }});
    steps.push_back({"where it leads: nothing was stored", [](Side& s) { return followRedirect(s); }});
  }
  // A change reaches the row its DATETIME(6) part names, and the page
  // after it shows that row.
  steps.push_back({"a record's edit form", [](Side& s) { return keep(s, "edit", editOf(s, 1)); }});
  steps.push_back({"its note changed", [](Side& s) { return postForm(s, "edit", {{"note", "changed"}}, "edit"); }});
  steps.push_back({"where it leads", [](Side& s) { return followRedirect(s); }});
  // And so does a delete.
  steps.push_back({"the edit form of a record to delete", [](Side& s) { return keep(s, "doomed", editOf(s, 0)); }});
  steps.push_back({"the delete", [](Side& s) { return postDelete(s, "doomed"); }});
  steps.push_back({"every record after", [](Side& s) { return get(s, "_search_results"); }});
  runTwins(php, asp, steps, {"stamps"});

  // What the twins' text alone would not show: the label and the numbers as
  // MySQL spells them, in the detail page and in the edit form's boxes.
  for (Side* side : {&php, &asp}) {
    SCOPED_TRACE(side->site->ext());
    std::string details;
    std::string edits;
    for (const char* n : {"0", "1", "2"}) {
      details += seen(side->kept[std::string("detail") + n].body);
      edits += side->kept[std::string("edit") + n].body;
    }
    EXPECT_TRUE(contains(details, "2024-03-05 13:45:07.123456")) << details;
    // The key part itself in the project's format, with its fraction.
    EXPECT_TRUE(contains(details, "03/05/2024 13:45:07.000001")) << details;
    EXPECT_TRUE(contains(edits, "value=\"1234567890123456\"")) << edits;
    EXPECT_TRUE(contains(edits, "value=\"18446744073709551615\"")) << edits;
  }
  // The change reached the one row its link named.
  EXPECT_EQ(asp.site->query("SELECT COUNT(*) FROM stamps WHERE note = 'changed'"), "1\n");
}

TEST(AspTwinsE2eTest, FractionalKeysLabelsBigNumbersAndTickedBoxesAnswerAsThePhpTwin) {
  KELO_REQUIRE_ASP_E2E();
  runStampTwins("", "bin");
}

// The DATETIME(6) as the project's key field, the INT the rest of the key.
TEST(AspTwinsE2eTest, FractionalKeyFieldAnswersAsThePhpTwin) {
  KELO_REQUIRE_ASP_E2E();
  runStampTwins("", "at6");
}

// A German Windows writes a date as 5.3.2024 13:45:07 and 1.5 as "1,5".
TEST(AspTwinsE2eTest, FractionalKeysLabelsBigNumbersAndTickedBoxesAnswerAsThePhpTwinUnderADecimalComma) {
  KELO_REQUIRE_ASP_E2E();
  runStampTwins("de_DE", "bin");
}

}  // namespace
}  // namespace kelo::e2e

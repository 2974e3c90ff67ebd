// Moments with a fraction of a second (DATETIME(6), TIMESTAMP(3)) and a
// TIME(3): the PHP pages show them and put them into the edit box with
// their fraction, an edit saved unchanged stores nothing, a changed
// fraction is stored exactly, and a search by a moment with its fraction
// finds its record. The ASP pages search and store them alike.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"
#include "twins.h"

namespace kelo::e2e {
namespace {

using namespace twins;

constexpr const char* kStamps = R"(
CREATE TABLE stamps (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, name VARCHAR(20) NOT NULL,
  at6 DATETIME(6) NULL, ts3 TIMESTAMP(3) NULL DEFAULT NULL, t3 TIME(3) NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO stamps (name, at6, ts3, t3) VALUES
  ('first', '2024-03-05 13:45:07.123456', '2024-03-05 13:45:07.120', '838:59:59.000'),
  ('second', '2024-03-05 13:45:07.000000', '2023-01-02 03:04:05.999', '-01:00:00.500');
)";

SiteOptions stampOptions(bool php, const std::string& locale = "") {
  SiteOptions options;
  options.table = "stamps";
  options.php = php;
  options.extraSql = kStamps;
  if (!php && !locale.empty()) options.serverEnv = {{"KELO_ASP_LOCALE", locale}};
  options.adjust = [](ProjectModel& m) {
    m.frmTables.uniqueKey.setText("id");
    m.frmDesign.recordsPerPage.setText("10");
    m.frmDropDown.selectedDropDownList.setItems({"ts3,stamps,ts3,ts3"});
  };
  return options;
}

std::string stored(const Site& site) { return site.query("SELECT name, CONCAT(at6), CONCAT(ts3), CONCAT(t3) FROM stamps ORDER BY id"); }

// A search by the columns' boxes: found when the results list the first
// record and not the second (or the reverse), never refused.
struct Search {
  const char* what;
  std::vector<std::pair<std::string, std::string>> columns;
  const char* finds;
  const char* misses;
};

const std::vector<Search>& searches() {
  static const std::vector<Search> all = {
      {"a DATETIME(6) with its fraction", {{"at6", "03/05/2024 13:45:07.123456"}}, "first", "second"},
      {"a DATETIME(6) with a fraction of no digits but zeros", {{"at6", "03/05/2024 13:45:07.000000"}}, "second", "first"},
      {"a TIMESTAMP(3) its list offers", {{"ts3", "01/02/2023 03:04:05.999"}}, "second", "first"},
      {"a TIME(3) as shown", {{"t3", "838:59:59.000"}}, "first", "second"},
      {"a TIME(3) below zero as shown", {{"t3", "-01:00:00.500"}}, "second", "first"},
  };
  return all;
}

void expectSearchesFind(Side& side) {
  // What the TIMESTAMP(3)'s list offers is in the project's format, with
  // its fraction, as the search reads it.
  const Response form = get(side, "_search_form");
  EXPECT_TRUE(contains(form.body, "<option value=\"01/02/2023 03:04:05.999\"")) << form.body;
  EXPECT_TRUE(contains(form.body, "<option value=\"03/05/2024 13:45:07.120\"")) << form.body;
  for (const Search& s : searches()) {
    SCOPED_TRACE(s.what);
    side.last = get(side, "_search_form");
    Response r = postForm(side, "search", s.columns);
    if (!r.location.empty()) {
      side.last = r;
      r = followRedirect(side);
    }
    expectNoFault(r);
    EXPECT_FALSE(contains(r.body, "not a date")) << r.body;
    EXPECT_FALSE(contains(r.body, "not a time")) << r.body;
    EXPECT_TRUE(contains(r.body, s.finds)) << r.body;
    EXPECT_FALSE(contains(r.body, s.misses)) << r.body;
  }
}

TEST(FractionalSecondsE2eTest, PhpPagesShowEditAndSearchMomentsWithTheirFraction) {
  KELO_REQUIRE_E2E();
  Side php{generateSite(stampOptions(true))};
  ASSERT_TRUE(php.site);
  const std::string before = stored(*php.site);
  for (const char* page : {"_search_results", "_detail"}) {
    SCOPED_TRACE(page);
    php.last = get(php, "_search_form");
    const Response r = std::string(page) == "_detail" ? get(php, page, "?itemNumber=0") : postForm(php, "search", {});
    expectNoFault(r);
    EXPECT_TRUE(contains(r.body, "03/05/2024 13:45:07.123456")) << r.body;
    EXPECT_TRUE(contains(r.body, "03/05/2024 13:45:07.120")) << r.body;
    EXPECT_TRUE(contains(r.body, "838:59:59.000")) << r.body;
  }
  expectSearchesFind(php);
  // The edit box holds the fraction; saved unchanged, nothing is stored.
  php.last = get(php, "_search_form");
  postForm(php, "search", {});
  const Response edit = keep(php, "edit", get(php, "_edit_detail", "?itemNumber=0"));
  EXPECT_TRUE(contains(edit.body, "value=\"03/05/2024 13:45:07.123456\"")) << edit.body;
  EXPECT_TRUE(contains(edit.body, "value=\"03/05/2024 13:45:07.120\"")) << edit.body;
  php.last = postForm(php, "edit", {}, "edit");
  const Response unchanged = php.last.location.empty() ? php.last : followRedirect(php);
  EXPECT_TRUE(contains(unchanged.body, "Nothing was stored: no field was changed.")) << unchanged.body;
  EXPECT_EQ(stored(*php.site), before);
  // A changed fraction is stored as typed.
  keep(php, "edit", get(php, "_edit_detail", "?itemNumber=0"));
  postForm(php, "edit", {{"at6", "03/05/2024 13:45:07.5"}, {"ts3", "03/05/2024 13:45:07.001"}}, "edit");
  EXPECT_EQ(stored(*php.site),
            "first\t2024-03-05 13:45:07.500000\t2024-03-05 13:45:07.001\t838:59:59.000\n"
            "second\t2024-03-05 13:45:07.000000\t2023-01-02 03:04:05.999\t-01:00:00.500\n");
  expectCleanServerLog(*php.site);
}

// The ASP search takes a moment with its fraction as the PHP search does,
// and the add page stores a typed fraction, under either host's locale.
void runAspFractions(const std::string& locale) {
  Side asp{generateSite(stampOptions(false, locale))};
  ASSERT_TRUE(asp.site);
  expectSearchesFind(asp);
  keep(asp, "add", get(asp, "_add_form"));
  const Response added =
      postForm(asp, "add", {{"name", "third"}, {"at6", "02/29/2024 23:59:59.999999"}, {"ts3", "01/02/2023 03:04:05.5"}, {"t3", "-838:59:59.999"}}, "add");
  expectNoFault(added);
  EXPECT_EQ(asp.site->query("SELECT CONCAT(at6), CONCAT(ts3), CONCAT(t3) FROM stamps WHERE name = 'third'"),
            "2024-02-29 23:59:59.999999\t2023-01-02 03:04:05.500\t-838:59:59.999\n");
  expectCleanServerLog(*asp.site);
}

TEST(FractionalSecondsE2eTest, AspPagesSearchAndStoreMomentsWithTheirFraction) {
  KELO_REQUIRE_ASP_E2E();
  runAspFractions("");
}

TEST(FractionalSecondsE2eTest, AspPagesSearchAndStoreMomentsWithTheirFractionOnAGermanHost) {
  KELO_REQUIRE_ASP_E2E();
  runAspFractions("de_DE");
}

}  // namespace
}  // namespace kelo::e2e

// Moments with a fraction of a second (DATETIME(6), TIMESTAMP(3)) and a
// TIME(3), and a DATE of the year 50: the PHP pages show them and put them
// into the edit box with their fraction (the year as 0050), an edit saved
// unchanged stores nothing, a changed fraction is stored exactly, and a
// search by a moment with its fraction, or by the year-50 date, finds its
// record. The ASP pages search, show, edit and store them alike, the same
// text as the PHP twin's on an English and a German host.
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
  at6 DATETIME(6) NULL, ts3 TIMESTAMP(3) NULL DEFAULT NULL, t3 TIME(3) NULL, d DATE NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO stamps (name, at6, ts3, t3, d) VALUES
  ('first', '2024-03-05 13:45:07.123456', '2024-03-05 13:45:07.120', '838:59:59.000', '0050-01-01'),
  ('second', '2024-03-05 13:45:07.000000', '2023-01-02 03:04:05.999', '-01:00:00.500', '2024-03-05');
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
      {"a DATE of the year 50", {{"d", "01/01/0050"}}, "first", "second"},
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
    EXPECT_TRUE(contains(r.body, "01/01/0050")) << r.body;
  }
  expectSearchesFind(php);
  // The edit box holds the fraction; saved unchanged, nothing is stored.
  php.last = get(php, "_search_form");
  postForm(php, "search", {});
  const Response edit = keep(php, "edit", get(php, "_edit_detail", "?itemNumber=0"));
  EXPECT_TRUE(contains(edit.body, "value=\"03/05/2024 13:45:07.123456\"")) << edit.body;
  EXPECT_TRUE(contains(edit.body, "value=\"03/05/2024 13:45:07.120\"")) << edit.body;
  EXPECT_TRUE(contains(edit.body, "value=\"01/01/0050\"")) << edit.body;
  php.last = postForm(php, "edit", {}, "edit");
  const Response unchanged = php.last.location.empty() ? php.last : followRedirect(php);
  EXPECT_TRUE(contains(unchanged.body, "Nothing was stored: no field was changed.")) << unchanged.body;
  EXPECT_EQ(stored(*php.site), before);
  // A changed fraction is stored as typed (the TIMESTAMP(3) a drop-down
  // of its own column: a value its list offers).
  keep(php, "edit", get(php, "_edit_detail", "?itemNumber=0"));
  postForm(php, "edit", {{"at6", "03/05/2024 13:45:07.5"}, {"ts3", "01/02/2023 03:04:05.999"}}, "edit");
  EXPECT_EQ(stored(*php.site),
            "first\t2024-03-05 13:45:07.500000\t2023-01-02 03:04:05.999\t838:59:59.000\n"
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
      postForm(asp, "add", {{"name", "third"}, {"at6", "02/29/2024 23:59:59.999999"}, {"ts3", "01/02/2023 03:04:05.999"}, {"t3", "-838:59:58.999"}}, "add");
  expectNoFault(added);
  EXPECT_EQ(asp.site->query("SELECT CONCAT(at6), CONCAT(ts3), CONCAT(t3) FROM stamps WHERE name = 'third'"),
            "2024-02-29 23:59:59.999999\t2023-01-02 03:04:05.999\t-838:59:58.999\n");
  expectCleanServerLog(*asp.site);
}

// The ASP pages show each moment with its fraction and the year-50 date as
// 0050 on the results, the details and in the edit boxes, the same text as
// the PHP twin's; saved unchanged, neither stores anything, and a changed
// fraction is stored alike (the tables' checksums); a fraction finer than
// its column keeps is refused alike, naming the decimals kept.
void runMomentTwins(const std::string& locale) {
  Side php{generateSite(stampOptions(true))};
  Side asp{generateSite(stampOptions(false, locale))};
  ASSERT_TRUE(php.site && asp.site);
  std::vector<Step> steps = {
      {"the search form", [](Side& s) { return get(s, "_search_form"); }},
      {"every record", [](Side& s) {
         Response r = postForm(s, "search", {});
         if (!r.location.empty()) {
           s.last = r;
           r = followRedirect(s);
         }
         return keep(s, "results", r);
       }},
  };
  // Each row links to its detail twice.
  for (std::size_t n = 0; n < 2; ++n) {
    steps.push_back({"a record's detail", [n](Side& s) {
                       s.last = s.kept["results"];
                       return keep(s, "detail" + std::to_string(n), follow(s, "_detail.page", 2 * n));
                     }});
    steps.push_back({"its edit form", [n](Side& s) { return keep(s, "edit" + std::to_string(n), follow(s, "_edit_detail.page")); }});
    steps.push_back({"saved unchanged", [n](Side& s) { return postForm(s, "edit", {}, "edit" + std::to_string(n)); }});
    steps.push_back({"where it leads: nothing was stored", [](Side& s) { return followRedirect(s); }});
  }
  steps.push_back({"the first record's edit form", [](Side& s) {
                     s.last = s.kept["detail0"];
                     return keep(s, "edit", follow(s, "_edit_detail.page"));
                   }});
  steps.push_back({"its fractions changed", [](Side& s) {
                     return postForm(s, "edit", {{"at6", "03/05/2024 13:45:07.5"}, {"ts3", "01/02/2023 03:04:05.999"}}, "edit");
                   }});
  steps.push_back({"where it leads", [](Side& s) { return followRedirect(s); }});
  // A fraction finer than its column keeps is refused by name, never cut
  // or rounded: nothing is stored.
  steps.push_back({"the edit form again", [](Side& s) {
                     s.last = s.kept["detail0"];
                     return keep(s, "editAgain", follow(s, "_edit_detail.page"));
                   }});
  steps.push_back({"a fraction finer than its column typed", [](Side& s) {
                     return keep(s, "finer",
                                 postForm(s, "edit", {{"ts3", "03/05/2024 13:45:07.1234"}, {"t3", "838:59:59.9994"}}, "editAgain"));
                   }});
  const std::string before = stored(*asp.site);
  runTwins(php, asp, steps, {"stamps"});
  for (Side* side : {&php, &asp}) {
    SCOPED_TRACE(side->site->ext());
    for (const char* page : {"results", "detail0", "edit0"}) {
      SCOPED_TRACE(page);
      const std::string& body = side->kept[page].body;
      EXPECT_TRUE(contains(body, "03/05/2024 13:45:07.123456")) << body;
      EXPECT_TRUE(contains(body, "03/05/2024 13:45:07.120")) << body;
      EXPECT_TRUE(contains(body, "01/01/0050")) << body;
    }
    EXPECT_TRUE(contains(side->kept["edit0"].body, "value=\"03/05/2024 13:45:07.123456\"")) << side->kept["edit0"].body;
    EXPECT_TRUE(contains(side->kept["edit0"].body, "value=\"01/01/0050\"")) << side->kept["edit0"].body;
    EXPECT_TRUE(contains(side->kept["finer"].body, "at most 3 decimals of a second (4 typed).")) << side->kept["finer"].body;
  }
  EXPECT_NE(stored(*asp.site), before);
  EXPECT_EQ(asp.site->query("SELECT CONCAT(at6), CONCAT(ts3), CONCAT(d) FROM stamps WHERE name = 'first'"),
            "2024-03-05 13:45:07.500000\t2023-01-02 03:04:05.999\t0050-01-01\n");
}

TEST(FractionalSecondsE2eTest, AspPagesShowEditAndSaveMomentsAsThePhpTwin) {
  KELO_REQUIRE_ASP_E2E();
  runMomentTwins("");
}

TEST(FractionalSecondsE2eTest, AspPagesShowEditAndSaveMomentsAsThePhpTwinOnAGermanHost) {
  KELO_REQUIRE_ASP_E2E();
  runMomentTwins("de_DE");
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

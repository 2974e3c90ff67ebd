// What the ASP pages cost, served by the ASP server (Wine's VBScript as IIS
// runs it), on a database of Sakila's shape (tests/fixtures/asp_cost): a
// page is held against a plain page of the same site, the two taking turns
// in one run, and the ratio of their medians is what is asserted, never a
// time. docs/benchmarks.md keeps the ratios of a run.
// - A form whose drop-down lists 16,044 rows (the search form, the add form
//   and the edit form): at most 4 times a plain detail page.
// - The detail page, the results page and the edit form of a record holding
//   a 36,365-byte picture: at most 4 times the detail page of a record
//   without one.
// - Two rich texts of 16,000 characters alike where the cache samples them,
//   viewed in turn after their first views: at most 2 times a plain detail
//   page; a rich text of 64,000 characters saves.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"

namespace kelo::e2e {
namespace {

constexpr int kTurns = 3;

std::string fixtureSql() {
  std::ifstream in(std::string(KELO_TEST_FIXTURES) + "/asp_cost/sakila_shape.sql");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

double millisecondsOf(const std::function<void()>& request) {
  const auto start = std::chrono::steady_clock::now();
  request();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The medians of a page and a plain one taking turns, each asked once
// before; printed with their ratio, which is given back.
double ratioOf(const std::string& what, const std::function<void()>& page, const std::function<void()>& plain) {
  page();
  plain();
  std::vector<double> mine;
  std::vector<double> theirs;
  for (int i = 0; i < kTurns; ++i) {
    mine.push_back(millisecondsOf(page));
    theirs.push_back(millisecondsOf(plain));
  }
  const double ratio = median(mine) / median(theirs);
  std::printf("cost: %s: %.0f ms, a plain page %.0f ms: %.2fx\n", what.c_str(), median(mine), median(theirs), ratio);
  return ratio;
}

std::size_t countOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// A page asked and held to an answer without a page error.
std::function<void()> asking(HttpClient& visitor, const Site& site, const std::string& page,
                             const std::function<void(const Response&)>& check = {}) {
  return [&visitor, &site, page, check] {
    const auto r = visitor.get(site.url(page));
    EXPECT_EQ(r.status, 200) << page << ": " << r.body.substr(0, 2000);
    if (check) check(r);
  };
}

std::unique_ptr<Site> sakilaSite(const std::string& table, const std::function<void(ProjectModel&)>& adjust = {}) {
  SiteOptions options;
  options.table = table;
  options.php = false;
  options.extraSql = fixtureSql();
  options.adjust = adjust;
  return generateSite(options);
}

TEST(AspCostE2eTest, AFormWithADropDownOf16044RowsCostsAFewPlainPages) {
  KELO_REQUIRE_ASP_E2E();
  const auto site = sakilaSite("payment", [](ProjectModel& m) {
    m.frmDropDown.selectedDropDownList.setItems({"rental_id,rental,rental_id,rental_id"});
  });
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  HttpClient visitor;
  const auto plain = asking(visitor, *site, base + "_detail.asp?key=1&itemNumber=0");
  const auto everyRental = [](const Response& r) {
    EXPECT_GE(countOf(r.body, "<option value=\""), 16044u);
    EXPECT_TRUE(contains(r.body, ">16044</option>"));
  };
  for (const std::string& page : std::vector<std::string>{"_search_form.asp", "_add_form.asp", "_edit_detail.asp?key=4&itemNumber=3"}) {
    SCOPED_TRACE(page);
    EXPECT_LE(ratioOf("the drop-down of 16,044 rows on " + base + page, asking(visitor, *site, base + page, everyRental),
                      plain),
              4.0);
  }
  expectCleanServerLog(*site);
}

TEST(AspCostE2eTest, ARecordWithA36KilobytePictureCostsAFewPlainPages) {
  KELO_REQUIRE_ASP_E2E();
  const auto site = sakilaSite("staff");
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  HttpClient visitor;
  const auto plain = asking(visitor, *site, base + "_detail.asp?key=2&itemNumber=1");
  const auto itsSize = [](const Response& r) { EXPECT_TRUE(contains(r.body, "36365 bytes")) << r.body; };
  EXPECT_LE(ratioOf("the detail page of a 36 KB picture", asking(visitor, *site, base + "_detail.asp?key=1&itemNumber=0", itsSize),
                    plain),
            4.0);
  const auto itsName = [](const Response& r) { EXPECT_TRUE(contains(r.body, "Hillyer")) << r.body; };
  EXPECT_LE(ratioOf("the edit form of a 36 KB picture",
                    asking(visitor, *site, base + "_edit_detail.asp?key=1&itemNumber=0", itsName), plain),
            4.0);
  const auto results = [&] {
    const auto r = visitor.post(site->url(base + "_search_results.asp?pageNumber=0"), {{"begin_search", "1"}});
    EXPECT_EQ(r.status, 200) << r.body.substr(0, 2000);
    itsSize(r);
  };
  EXPECT_LE(ratioOf("the results page of a 36 KB picture", results, plain), 4.0);
  expectCleanServerLog(*site);
}

TEST(AspCostE2eTest, LongRichTextIsShownFromItsKeptMarkupAndSaves) {
  KELO_REQUIRE_ASP_E2E();
  const auto site = sakilaSite("pieces", [](ProjectModel& m) {
    m.frmMySQL.memoFieldsList.setItems({"notes"});
    m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
  });
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  HttpClient visitor;
  const auto detail = [&](const std::string& key) { return asking(visitor, *site, base + "_detail.asp?key=" + key); };
  // The first view of each cleans it (docs/benchmarks.md states its cost):
  // asked by curl, which waits as long as the server's own limit.
  for (const char* key : {"2", "3"}) {
    const std::string command = "curl -s -o /dev/null -w '%{http_code}' --max-time 600 '" +
                                site->url(base + "_detail.asp?key=" + key) + "'";
    std::string status;
    const double ms = millisecondsOf([&] {
      if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[16] = {};
        status = std::fgets(buffer, sizeof buffer, pipe) ? buffer : "";
        pclose(pipe);
      }
    });
    std::printf("cost: the first view of 16,000 characters of rich text (record %s): %.0f ms\n", key, ms);
    EXPECT_EQ(status, "200") << key;
  }
  const auto inTurn = [&] {
    detail("2")();
    detail("3")();
  };
  const auto twoPlain = [&] {
    detail("1")();
    detail("1")();
  };
  EXPECT_LE(ratioOf("two rich texts of 16,000 characters alike where sampled, viewed in turn", inTurn, twoPlain), 2.0);

  // A rich text of 64,000 characters saves, through the edit form (the
  // save cleans it: waited for as long as the server's own limit).
  visitor.waitAtMost(600);
  const auto form = visitor.get(site->url(base + "_edit_detail.asp?key=1&itemNumber=0"));
  ASSERT_EQ(form.status, 200) << form.body.substr(0, 2000);
  std::string action;
  Form fields = postedFields(form.body, "keloToken", action);
  ASSERT_FALSE(action.empty());
  std::string longer;
  for (int i = 0; i < 8000; ++i) longer += "<u>b</u>";
  setColumn(fields, "notes", longer);
  const auto saved = visitor.post(site->url(htmlDecoded(action)), fields);
  EXPECT_LT(saved.status, 500) << saved.body.substr(0, 2000);
  EXPECT_EQ(site->query("SELECT LENGTH(notes), LEFT(notes, 8) FROM pieces WHERE id = 1"), "64000\t<u>b</u>\n");
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e

// Benchmark, not a test (scripts/bench runs it; ctest does not): the pages
// at the sizes users' tables reach, on a generated PHP site and its ASP
// twin (Wine's VBScript), each against a plain page of the same site:
// - the search, add and edit forms of a table with a drop-down of 300,000
//   rows (offered as a box: the page reads one option past the site's most)
//   against the record's detail page;
// - a record's page on a 1,000,000-row table opened from a link in a fresh
//   session (no search first) against the same page after a search.
// - the add form with a drop-down of 120,000 rows on a site whose other
//   table holds 1,000,000, against the detail page.
// The requests take turns; the medians and their ratio are printed, and
// each site's server log is read for a page error afterwards.
// Goals: the forms at most twice a plain page (the 120,000-row add form
// three times), the record's page from a link at most twice the page after
// a search.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"

namespace kelo::e2e {
namespace {

constexpr double kGoal = 2.0;

// The drop-down's table of listRows rows (300,000; 120,000 for the hold-out
// check) and a table of 1,000,000.
std::string tables(int listRows) {
  return "CREATE TABLE staff (emp_no INT NOT NULL PRIMARY KEY, name VARCHAR(30) NOT NULL) DEFAULT CHARSET=utf8mb4;\n"
         "INSERT INTO staff SELECT seq, CONCAT('Employee ', seq) FROM seq_1_to_" + std::to_string(listRows) + ";\n"
         "CREATE TABLE duties (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, title VARCHAR(30) NOT NULL, emp_no INT NULL)\n"
         "  DEFAULT CHARSET=utf8mb4;\n"
         "INSERT INTO duties (title, emp_no) SELECT CONCAT('Duty ', seq), seq * 7 FROM seq_1_to_100;\n"
         "CREATE TABLE readings (id INT NOT NULL PRIMARY KEY, taken DATE NOT NULL, amount INT NOT NULL, KEY (taken))\n"
         "  DEFAULT CHARSET=utf8mb4;\n"
         "INSERT INTO readings SELECT seq, DATE('2000-01-01') + INTERVAL (seq % 9000) DAY, seq % 977 FROM seq_1_to_1000000;\n";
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

// The medians of two requests taken in turns, printed with their ratio.
double compare(const std::string& what, const std::function<void()>& one, const std::function<void()>& other, int runs,
               double goal = kGoal) {
  std::vector<double> oneTimes;
  std::vector<double> otherTimes;
  for (int i = 0; i < runs; ++i) {
    oneTimes.push_back(millisecondsOf(one));
    otherTimes.push_back(millisecondsOf(other));
  }
  const double ratio = median(oneTimes) / median(otherTimes);
  std::printf("bench: %s %.1f ms against %.1f ms: %.2fx (goal <= %.1fx)\n", what.c_str(), median(oneTimes),
              median(otherTimes), ratio, goal);
  std::fflush(stdout);
  return ratio;
}

SiteOptions dutyOptions(bool php, const std::string& table, int listRows = 300000) {
  SiteOptions options;
  options.table = table;
  options.php = php;
  options.extraSql = tables(listRows);
  options.adjust = [table](ProjectModel& m) {
    m.frmTables.uniqueKey.setText("id");
    m.frmTables.orderby.setText(table == "readings" ? "taken" : "id");
    if (table == "duties") m.frmDropDown.selectedDropDownList.setItems({"emp_no,staff,emp_no,name"});
  };
  return options;
}

void benchForms(bool php) {
  const char* language = php ? "PHP" : "ASP";
  const auto site = generateSite(dutyOptions(php, "duties"));
  ASSERT_TRUE(site);
  HttpClient visitor;
  const auto page = [&](const std::string& name, const std::string& query) {
    const Response answer = visitor.get(site->pageUrl(name, query));
    EXPECT_EQ(answer.status, 200) << name;
    return answer;
  };
  const Response add = page("_add_form", "");
  EXPECT_EQ(add.body.find("<select name=\"emp_no\">"), std::string::npos) << "the list is written whole";
  const int runs = php ? 7 : 3;
  const auto plain = [&] { page("_detail", "?key=50"); };
  for (const auto& [form, query] : std::vector<std::pair<std::string, std::string>>{
           {"_search_form", ""}, {"_add_form", ""}, {"_edit_detail", "?key=50"}}) {
    EXPECT_LE(compare(std::string(language) + " " + form.substr(1) + " with a drop-down of 300,000 rows against a plain detail page",
                      [&, form = form, query = query] { page(form, query); }, plain, runs),
              kGoal);
  }
  expectCleanServerLog(*site);
}

void benchRecordFromALink(bool php) {
  const char* language = php ? "PHP" : "ASP";
  const auto site = generateSite(dutyOptions(php, "readings"));
  ASSERT_TRUE(site);
  const std::string link = site->pageUrl("_detail", "?key=654321");
  HttpClient searched;
  ASSERT_EQ(searched.get(site->pageUrl("_search_results")).status, 200);
  const int runs = php ? 7 : 3;
  EXPECT_LE(compare(std::string(language) + " a record's page of 1,000,000 rows from a link (a fresh session) against the same after a search",
                    [&] {
                      HttpClient fresh;
                      EXPECT_EQ(fresh.get(link).status, 200);
                    },
                    [&] { EXPECT_EQ(searched.get(link).status, 200); }, runs),
            kGoal);
  expectCleanServerLog(*site);
}

// The hold-out check's sizes: the add form with a drop-down of 120,000 rows
// on a site whose other table holds 1,000,000, within three plain pages.
void benchHoldOutAddForm(bool php) {
  const char* language = php ? "PHP" : "ASP";
  const auto site = generateSite(dutyOptions(php, "duties", 120000));
  ASSERT_TRUE(site);
  HttpClient visitor;
  const auto page = [&](const std::string& name, const std::string& query) {
    EXPECT_EQ(visitor.get(site->pageUrl(name, query)).status, 200) << name;
  };
  EXPECT_LE(compare(std::string(language) + " add_form with a drop-down of 120,000 rows against a plain detail page",
                    [&] { page("_add_form", ""); }, [&] { page("_detail", "?key=50"); }, php ? 7 : 3, 3.0),
            3.0);
  expectCleanServerLog(*site);
}

TEST(ListSizesBench, PhpFormsOfALongDropDownAndARecordFromALinkCostAPlainPage) {
  KELO_REQUIRE_E2E();
  benchForms(true);
  benchRecordFromALink(true);
  benchHoldOutAddForm(true);
}

TEST(ListSizesBench, AspFormsOfALongDropDownAndARecordFromALinkCostAPlainPage) {
  KELO_REQUIRE_ASP_E2E();
  benchForms(false);
  benchRecordFromALink(false);
  benchHoldOutAddForm(false);
}

}  // namespace
}  // namespace kelo::e2e

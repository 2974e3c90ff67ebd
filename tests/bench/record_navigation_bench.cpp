// Benchmark, not a test (scripts/bench runs it; ctest does not): the detail
// page of a record deep in a 1,000,000-row search against one near its
// start, on a generated PHP site, sorted by an indexed number and by an
// indexed ENUM; and the results page at the middle and at the last page
// against page 2. The detail page finds the records before and after from
// the record's own sort values, and every results page reads key-first, so
// each pair costs about the same. The requests take turns, seven of each;
// the medians and their ratio are printed. Goals: the deep detail page at
// most twice the near one, the middle and last results pages at most 1.5
// times page 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"

namespace kelo::e2e {
namespace {

constexpr int kRuns = 7;
constexpr double kGoal = 2.0;
constexpr double kResultsGoal = 1.5;

// The orders (price or grade, then the key) are served by their indexes.
constexpr const char* kTables = R"~(
CREATE TABLE parcels (id INT NOT NULL PRIMARY KEY, title VARCHAR(40) NOT NULL, price INT NULL,
  grade ENUM('top', 'high', 'mid', 'low') NOT NULL, KEY (price), KEY (grade)) DEFAULT CHARSET=utf8mb4;
INSERT INTO parcels (id, title, price, grade)
  SELECT seq, CONCAT('Parcel ', seq), seq % 1000, ELT(1 + seq % 4, 'low', 'mid', 'high', 'top') FROM seq_1_to_1000000;
)~";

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
double compare(HttpClient& visitor, const std::string& what, const std::string& one, const std::string& other,
               double goal) {
  std::vector<double> oneTimes;
  std::vector<double> otherTimes;
  for (int i = 0; i < kRuns; ++i) {
    oneTimes.push_back(millisecondsOf([&] { visitor.get(one); }));
    otherTimes.push_back(millisecondsOf([&] { visitor.get(other); }));
  }
  const double ratio = median(oneTimes) / median(otherTimes);
  std::printf("bench: %s %.1f ms against %.1f ms: %.2fx (goal <= %.1fx)\n", what.c_str(), median(oneTimes),
              median(otherTimes), ratio, goal);
  return ratio;
}

TEST(RecordNavigationBench, ADetailPageDeepInAMillionRowsCostsWhatOneNearTheStartCosts) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.table = "parcels";
  options.extraSql = kTables;
  options.adjust = [](ProjectModel& m) { m.frmTables.orderby.setText("price"); };
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  const std::string detail = site->pageBaseName() + "_detail.php";
  HttpClient visitor;
  ASSERT_EQ(visitor.get(site->url(site->pageBaseName() + "_search_results.php")).status, 200);

  // A detail link as the results page writes it: the key and the place.
  const auto linkAt = [&](const std::string& order, int place) {
    std::string key = site->query("SELECT id FROM parcels ORDER BY " + order + " LIMIT " + std::to_string(place) + ", 1");
    key.pop_back();
    return site->url(detail + "?key=" + key + "&itemNumber=" + std::to_string(place));
  };
  const auto checked = [&](const std::vector<std::string>& links) {
    for (const std::string& link : links) {
      const auto page = visitor.get(link);
      ASSERT_EQ(page.status, 200) << link;
      ASSERT_NE(page.body.find("NEXT"), std::string::npos) << link;
    }
  };
  const std::string near = linkAt("price, id", 10);
  const std::string deep = linkAt("price, id", 999990);
  checked({near, deep});
  EXPECT_LE(compare(visitor, "detail page at itemNumber=999990 against 10, by price", deep, near, kGoal), kGoal);

  // The results pages of the same order: the middle and the last against
  // page 2.
  const std::string results = site->url(site->pageBaseName() + "_search_results.php?screen=");
  for (const char* screen : {"2", "50000", "100000"}) ASSERT_EQ(visitor.get(results + screen).status, 200);
  EXPECT_LE(compare(visitor, "results page 50000 (the middle) against page 2", results + "50000", results + "2",
                    kResultsGoal),
            kResultsGoal);
  EXPECT_LE(compare(visitor, "results page 100000 (the last) against page 2", results + "100000", results + "2",
                    kResultsGoal),
            kResultsGoal);

  // Sorted by the ENUM, which compares by member number.
  ASSERT_EQ(visitor.get(site->url(site->pageBaseName() + "_search_results.php?keloOrder=grade")).status, 200);
  const std::string nearByGrade = linkAt("grade, id", 10);
  const std::string deepByGrade = linkAt("grade, id", 999990);
  checked({nearByGrade, deepByGrade});
  EXPECT_LE(compare(visitor, "detail page at itemNumber=999990 against 10, by an ENUM", deepByGrade, nearByGrade,
                    kGoal),
            kGoal);
}

}  // namespace
}  // namespace kelo::e2e

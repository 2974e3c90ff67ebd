// Benchmark, not a test (scripts/bench runs it; ctest does not): the detail
// page of a record deep in a 1,000,000-row search against one near its
// start, on a generated PHP site. The page finds the records before and
// after from the record's own sort values, so both cost about the same.
// The requests take turns, seven of each; the medians and their ratio are
// printed. Goal: the deep one at most twice the near one.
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

// The order (price, then the key) is served by the price index.
constexpr const char* kTables = R"~(
CREATE TABLE parcels (id INT NOT NULL PRIMARY KEY, title VARCHAR(40) NOT NULL, price INT NULL, KEY (price))
  DEFAULT CHARSET=utf8mb4;
INSERT INTO parcels (id, title, price) SELECT seq, CONCAT('Parcel ', seq), seq % 1000 FROM seq_1_to_1000000;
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
  const auto linkAt = [&](int place) {
    std::string key = site->query("SELECT id FROM parcels ORDER BY price, id LIMIT " + std::to_string(place) + ", 1");
    key.pop_back();
    return site->url(detail + "?key=" + key + "&itemNumber=" + std::to_string(place));
  };
  const std::string near = linkAt(10);
  const std::string deep = linkAt(999990);
  for (const std::string& link : {near, deep}) {
    const auto page = visitor.get(link);
    ASSERT_EQ(page.status, 200) << link;
    ASSERT_NE(page.body.find("NEXT"), std::string::npos) << link;
  }

  std::vector<double> nearTimes;
  std::vector<double> deepTimes;
  for (int i = 0; i < kRuns; ++i) {
    nearTimes.push_back(millisecondsOf([&] { visitor.get(near); }));
    deepTimes.push_back(millisecondsOf([&] { visitor.get(deep); }));
  }
  const double ratio = median(deepTimes) / median(nearTimes);
  std::printf("bench: detail page at itemNumber=999990 %.1f ms, at itemNumber=10 %.1f ms: %.2fx (goal <= %.1fx)\n",
              median(deepTimes), median(nearTimes), ratio, kGoal);
  EXPECT_LE(ratio, kGoal);
}

}  // namespace
}  // namespace kelo::e2e

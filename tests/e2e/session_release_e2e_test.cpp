// One visitor's pages side by side on PHP 8.2 and MariaDB, with PHP's web
// server answering two requests at once: a page gives its session back as
// soon as it has stored its values, so the visitor's other tab does not
// wait for a slow results page, and what the slow page stored is kept.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>
#include <utility>

#include "e2e_support.h"
#include "model/project_model.h"

namespace kelo::e2e {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// From here on every name a page reads costs 0.3 s: the table becomes a
// view whose name column sleeps once for each row it gives. A count reads
// no name and stays quick.
constexpr const char* kSlowNames =
    "RENAME TABLE items TO items_stored;"
    "CREATE VIEW items AS SELECT id, IF(SLEEP(0.3) = 0, name, name) AS name, kind_id, price, quantity, weight,"
    " born, updated, notes, active FROM items_stored";

// The search of kind 1: 6 records (ids 5, 10, ... 30), whose names take
// 1.8 s to read.
const Form kKindOne = {{"name", ""}, {"kind_id", "1"}, {"begin_search", "1"}};
constexpr const char* kKindOneCount = "Records =&nbsp;6<";

class SessionReleaseE2eTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KELO_REQUIRE_E2E();
    SiteOptions options;
    options.phpWorkers = 2;
    options.adjust = [](ProjectModel& m) {
      m.frmFields.searchColumnsList.setItems({"name", "kind_id"});
      m.frmFields.reportColumnsList.setItems({"name", "price"});
      m.frmTables.orderby.setText("id");
      m.frmTables.sortDescendingCheck.setValue(0);
    };
    site = generateSite(options);
    ASSERT_TRUE(site);
    ASSERT_EQ(site->query(kSlowNames), "");
  }

  std::string page(const std::string& name) const { return site->url(site->pageBaseName() + name); }

  std::unique_ptr<Site> site;
};

TEST_F(SessionReleaseE2eTest, ASlowResultsPageHoldsUpNoOtherTabAndKeepsWhatItStored) {
  HttpClient tab1;
  ASSERT_EQ(tab1.get(page("_search_form.php")).status, 200);  // the session starts
  HttpClient tab2;
  tab2.shareCookiesOf(tab1);

  // Tab 1 searches; while its results page reads the names, tab 2 opens
  // the search form, the detail page and the menu of the same session.
  const auto start = Clock::now();
  auto slow = std::async(std::launch::async, [&] {
    Response response = tab1.post(page("_search_results.php"), kKindOne);
    return std::make_pair(response, Clock::now());
  });
  std::this_thread::sleep_for(400ms);
  struct Quick {
    const char* page;
    long status;
    Clock::time_point end;
  };
  std::vector<Quick> quick;
  for (const char* name : {"_search_form.php", "_menu.php"}) {
    if (!std::filesystem::exists(site->dir() / (site->pageBaseName() + name))) continue;
    const Response response = tab2.get(page(name));
    quick.push_back({name, response.status, Clock::now()});
  }
  const auto [slowResponse, slowEnd] = slow.get();

  ASSERT_EQ(slowResponse.status, 200);
  EXPECT_NE(slowResponse.body.find(kKindOneCount), std::string::npos) << slowResponse.body;
  // The results page was slow indeed (six names at 0.3 s)...
  EXPECT_GE(slowEnd - start, 1500ms);
  // ... and the other tab's pages did not wait for it.
  for (const auto& q : quick) {
    EXPECT_EQ(q.status, 200) << q.page;
    EXPECT_LT(q.end, slowEnd) << q.page << " waited for the results page";
  }

  // What the results page stored is kept: the search, shown again without
  // one, in either tab, and its count, which the detail page's last place
  // comes from (a place past the end shows the search's last record, 30).
  for (HttpClient* tab : {&tab1, &tab2}) {
    const Response again = tab->get(page("_search_results.php"));
    EXPECT_NE(again.body.find(kKindOneCount), std::string::npos) << again.body;
  }
  const Response last = tab2.get(page("_detail.php?itemNumber=99"));
  ASSERT_EQ(last.status, 200);
  EXPECT_NE(last.body.find("Zither"), std::string::npos) << last.body;
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e

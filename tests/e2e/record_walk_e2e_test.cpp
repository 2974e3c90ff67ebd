// PREVIOUS and NEXT on the detail page and the edit form of a generated PHP
// application walk every order a visitor can ask for whole: from the first
// record with NEXT and from the last with PREVIOUS, each record once, in
// the order SQL's ORDER BY gives, each at its own place in the search. The
// orders that compare unlike their text (ENUM and SET by member number,
// long values on the prefix ORDER BY sorts on) beside the ones that hold
// by value (ties, NULLs, collation-equal strings, dates, decimals, a
// two-column key).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"

namespace kelo::e2e {
namespace {

// A table of 24 rows whose columns sort in every way below: each row's
// label (w01…) names it on the pages.
std::string walksSql() {
  const std::string shared(1100, 'y');
  std::string sql =
      "CREATE TABLE walks (id INT PRIMARY KEY, label VARCHAR(8) NOT NULL,"
      " rating ENUM('R','NC-17','G','PG') NOT NULL, gender ENUM('M','F') NULL,"
      " features SET('Trailers','Commentaries','Deleted Scenes','Behind the Scenes') NOT NULL,"
      " body TEXT, title VARCHAR(2000), qty INT NULL, name VARCHAR(20), day DATE, price DECIMAL(8,2))"
      " CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci;\n"
      "CREATE TABLE pairs (a INT NOT NULL, b VARCHAR(5) NOT NULL, label VARCHAR(8) NOT NULL, qty INT NULL,"
      " PRIMARY KEY (a, b));\n";
  const char* ratings[] = {"R", "NC-17", "G", "PG"};
  const char* features[] = {"", "Commentaries", "Trailers", "Trailers,Deleted Scenes", "Behind the Scenes",
                            "Commentaries,Behind the Scenes"};
  const char* names[] = {"a", "A", "á", "a ", "ß", "ss", "b", "B"};
  for (int i = 1; i <= 24; ++i) {
    char label[8];
    std::snprintf(label, sizeof label, "w%02d", i);
    // Long values that share their first 1,100 bytes, parted after them.
    const std::string tail(1, static_cast<char>('a' + (i * 7) % 26));
    sql += "INSERT INTO walks VALUES (" + std::to_string(i) + ", '" + label + "', '" + ratings[(i * 5) % 4] + "', " +
           (i % 5 == 0 ? std::string("NULL") : std::string("'") + (i % 3 ? "M" : "F") + "'") + ", '" +
           features[(i * 7) % 6] + "', '" + shared + tail + "', '" + (i % 4 ? shared + tail : "short") + "', " +
           (i % 7 == 0 ? std::string("NULL") : std::to_string(i % 3)) + ", '" + names[i % 8] + "', '2024-0" +
           std::to_string(1 + i % 3) + "-15', " + std::to_string(10 + i % 4) + ".50);\n";
    sql += "INSERT INTO pairs VALUES (" + std::to_string(i % 3) + ", 'k" + std::to_string(i) + "', '" + label + "', " +
           (i % 6 == 0 ? std::string("NULL") : std::to_string(i % 4)) + ");\n";
  }
  return sql;
}

std::string valueAfter(const std::string& text, const std::string& start, char end) {
  const auto at = text.find(start);
  if (at == std::string::npos) return {};
  return text.substr(at + start.size(), text.find(end, at + start.size()) - at - start.size());
}

// The detail addresses of a results page, in page order.
std::vector<std::string> detailLinks(const std::string& html, const std::string& base) {
  std::vector<std::string> links;
  const std::regex link("href=\"(" + base + "_detail\\.php\\?key=[^\"]*)\"");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), link); it != std::sregex_iterator(); ++it) {
    std::string href = (*it)[1].str();
    for (std::size_t at; (at = href.find("&amp;")) != std::string::npos;) href.replace(at, 5, "&");
    if (links.empty() || links.back() != href) links.push_back(href);
  }
  return links;
}

// The address of a navigation button, or empty when the page shows none.
std::string buttonHref(const std::string& html, const std::string& caption) {
  const std::regex button("<a class=\"button\" href=\"([^\"]*)\">" + caption + "</a>");
  std::smatch m;
  return std::regex_search(html, m, button) ? m[1].str() : std::string();
}

// The place a page says its record has: the detail page's edit link and
// the edit form's action carry it.
std::string placeOf(const std::string& html, bool editForm) {
  static const std::regex update("_edit_update\\.php\\?[^\"]*itemNumber=([0-9]+)");
  static const std::regex place("itemNumber=([0-9]+)");
  const std::string edit = buttonHref(html, "Edit This Record");
  std::smatch m;
  if (editForm ? std::regex_search(html, m, update) : std::regex_search(edit, m, place)) return m[1].str();
  return "none";
}

// The label of the record a page shows.
std::string labelOf(const std::string& html, bool editForm) {
  if (editForm) return valueAfter(html, "name=\"label\" value=\"", '"');
  static const std::regex cell(">(w[0-9][0-9])</td>");
  std::smatch m;
  return std::regex_search(html, m, cell) ? m[1].str() : std::string();
}

struct Order {
  std::string table;
  std::string column;
  bool descending;
  // The same order in SQL, the key after the column in its direction.
  std::string sql;
};

struct RecordWalkE2eTest : ::testing::Test {
  void SetUp() override { KELO_REQUIRE_E2E(); }
};

// Walks one order both ways on one page kind, from the results page's
// first and last records.
void walk(const Site& site, HttpClient& visitor, const Order& order, bool editForm) {
  const std::string base = site.pageBaseName();
  std::vector<std::string> expected;
  std::istringstream lines(site.query("SELECT label FROM " + order.table + " ORDER BY " + order.sql));
  for (std::string line; std::getline(lines, line);) expected.push_back(line);
  ASSERT_EQ(expected.size(), 24u);

  const auto results = visitor.get(site.url(base + "_search_results.php?keloOrder=" + order.column +
                                            (order.descending ? "&keloDesc=1" : "") + "&screen=1"));
  ASSERT_EQ(results.status, 200);
  const auto last = visitor.get(site.url(base + "_search_results.php?screen=3"));
  const auto firstLinks = detailLinks(results.body, base);
  const auto lastLinks = detailLinks(last.body, base);
  ASSERT_FALSE(firstLinks.empty()) << results.body;
  ASSERT_FALSE(lastLinks.empty()) << last.body;

  const auto open = [&](const std::string& link) {
    auto page = visitor.get(site.url(link));
    if (editForm) page = visitor.get(site.url(buttonHref(page.body, "Edit This Record")));
    return page;
  };
  for (const bool back : {false, true}) {
    SCOPED_TRACE(back ? "PREVIOUS from the last" : "NEXT from the first");
    auto page = open(back ? lastLinks.back() : firstLinks.front());
    std::vector<std::string> seen;
    for (std::size_t step = 0; step < expected.size(); ++step) {
      ASSERT_EQ(page.status, 200) << page.body;
      const std::size_t place = back ? expected.size() - 1 - step : step;
      seen.push_back(labelOf(page.body, editForm));
      EXPECT_EQ(placeOf(page.body, editForm), std::to_string(place)) << "record " << seen.back();
      const std::string on = buttonHref(page.body, back ? "PREVIOUS" : "NEXT");
      if (on.empty()) break;
      page = visitor.get(site.url(on));
    }
    if (back) std::reverse(seen.begin(), seen.end());
    EXPECT_EQ(seen, expected);
  }
}

TEST_F(RecordWalkE2eTest, NextAndPreviousWalkEveryOrderWhole) {
  SiteOptions options;
  options.table = "walks";
  options.extraSql = walksSql();
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  const std::vector<Order> orders = {
      {"walks", "rating", false, "rating, id"},
      {"walks", "rating", true, "rating DESC, id DESC"},
      {"walks", "features", false, "features, id"},
      {"walks", "gender", false, "gender, id"},
      {"walks", "body", false, "body, id"},
      {"walks", "title", true, "title DESC, id DESC"},
      // Controls: orders that compare by value.
      {"walks", "qty", true, "qty DESC, id DESC"},
      {"walks", "name", false, "name, id"},
      {"walks", "day", true, "day DESC, id DESC"},
      {"walks", "price", false, "price, id"},
  };
  for (const Order& order : orders) {
    for (const bool editForm : {false, true}) {
      SCOPED_TRACE(order.sql + (editForm ? " on the edit form" : " on the detail page"));
      HttpClient visitor;
      walk(*site, visitor, order, editForm);
    }
  }
  expectCleanServerLog(*site);
}

TEST_F(RecordWalkE2eTest, NextAndPreviousWalkATwoColumnKeyWhole) {
  SiteOptions options;
  options.table = "pairs";
  options.extraSql = walksSql();
  options.adjust = [](ProjectModel& m) { m.frmTables.uniqueKey.setText("a"); };
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  for (const bool editForm : {false, true}) {
    for (const bool descending : {false, true}) {
      const std::string direction = descending ? " DESC" : "";
      const Order order{"pairs", "qty", descending, "qty" + direction + ", a" + direction + ", b" + direction};
      SCOPED_TRACE(order.sql + (editForm ? " on the edit form" : " on the detail page"));
      HttpClient visitor;
      walk(*site, visitor, order, editForm);
    }
  }
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e

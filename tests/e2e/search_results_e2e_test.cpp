// The search results page on PHP 8.2 and MariaDB: searches posted as the
// search form posts them return exactly the rows of the equivalent SQL
// query, paging and chapter links, sorting, totals, and hostile requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <sstream>

#include "e2e_support.h"
#include "model/project_model.h"

namespace kelo::e2e {
namespace {

// What a visitor sees of one results page.
struct ResultsPage {
  long status = 0;
  std::string body;
  // The record keys of the detail links and their positions in the search.
  std::vector<std::string> keys;
  std::vector<int> positions;
  int records = -1;
  int boxedPage = -1;
  std::vector<int> pageLinks;
  std::string previous10;
  std::string next10;
  bool previousButton = false;
  bool nextButton = false;
  std::string totalsRow;
};

std::vector<std::smatch> allMatches(const std::string& text, const std::regex& pattern) {
  std::vector<std::smatch> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
    found.push_back(*it);
  return found;
}

ResultsPage parse(const Response& response) {
  ResultsPage page;
  page.status = response.status;
  page.body = response.body;
  const std::string& b = page.body;
  static const std::regex detail(R"re(_detail\.php\?key=([^&"]*)&itemNumber=(\d+))re");
  for (const auto& m : allMatches(b, detail)) {
    // Each record has two links to the same address.
    if (!page.keys.empty() && page.keys.back() == m[1].str() && page.positions.back() == std::stoi(m[2].str())) continue;
    page.keys.push_back(m[1].str());
    page.positions.push_back(std::stoi(m[2].str()));
  }
  std::smatch m;
  if (std::regex_search(b, m, std::regex(R"(Records =&nbsp;(\d+))"))) page.records = std::stoi(m[1].str());
  if (std::regex_search(b, m, std::regex(R"re(class="selected"[^>]*>(\d+)<)re"))) page.boxedPage = std::stoi(m[1].str());
  for (const auto& link : allMatches(b, std::regex(R"(<a class='links' href='[^']*\?screen=(\d+)'>(\d+)</a>)")))
    page.pageLinks.push_back(std::stoi(link[2].str()));
  if (std::regex_search(b, m, std::regex(R"(href='([^']*)'>10 PREVIOUS)"))) page.previous10 = m[1].str();
  if (std::regex_search(b, m, std::regex(R"(href='([^']*)'>NEXT 10)"))) page.next10 = m[1].str();
  page.previousButton = b.find(">PREVIOUS</a></p>") != std::string::npos;
  page.nextButton = b.find(">NEXT</a></p>") != std::string::npos;
  const auto totals = b.find("<tr class=\"strip\">");
  if (totals != std::string::npos) page.totalsRow = b.substr(totals, b.find("</tr>", totals) - totals);
  return page;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The items table's columns: every field ticked for the detail page, and
// chosen search and result fields.
void chooseFields(ProjectModel& m, const std::vector<std::string>& search) {
  m.frmFields.searchColumnsList.setItems(search);
  m.frmFields.reportColumnsList.setItems({"name", "price", "quantity", "born", "active"});
  m.frmFields.chosenCurrencyList.setItems({"price"});
  m.frmAdvanced.chosenSearchRangesList.setItems({"price", "born"});
  m.frmAdvanced.chosenColumnTotals.setItems({"price", "quantity"});
  m.frmMySQL.checkboxFieldsList.setItems({"active"});
  m.frmTables.orderby.setText("id");
  m.frmTables.sortDescendingCheck.setValue(0);
}

class SearchResultsE2eTest : public ::testing::Test {
 protected:
  std::string results(const std::string& query = "") const {
    return site->url(site->pageBaseName() + "_search_results.php" + query);
  }

  // Every key of the search last run by the client, page after page.
  std::vector<std::string> allKeys(HttpClient& client, const ResultsPage& first) {
    std::vector<std::string> keys = first.keys;
    for (int screen = 2; static_cast<int>(keys.size()) < first.records && screen < 100; ++screen) {
      const auto next = parse(client.get(results("?screen=" + std::to_string(screen))));
      if (next.keys.empty()) break;
      keys.insert(keys.end(), next.keys.begin(), next.keys.end());
    }
    return keys;
  }

  std::vector<std::string> ids(const std::string& whereAndOrder) const {
    return lines(site->query("SELECT id FROM items " + whereAndOrder));
  }

  // The search form's post: every search field, the upper bounds of the
  // ranges, begin_search and the button.
  Form formPost(std::map<std::string, std::string> values) const {
    Form form;
    for (const auto& field : searchFields) {
      const bool ranged = field == "price" || field == "born";
      if (field == "active") {
        if (values.count("active")) form.emplace_back("active", values["active"]);
        continue;
      }
      form.emplace_back(field, values[field]);
      if (ranged) form.emplace_back(field + "_range2", values[field + "_range2"]);
    }
    form.emplace_back("begin_search", "1");
    form.emplace_back("submit", "SEARCH");
    return form;
  }

  std::vector<std::string> searchFields;
  std::unique_ptr<Site> site;
};

// Thirty items with a check-box field among the search fields.
class SearchResultsCriteriaE2eTest : public SearchResultsE2eTest {
 protected:
  void SetUp() override {
    KELO_REQUIRE_E2E();
    searchFields = {"name", "price", "born", "updated", "notes", "active"};
    SiteOptions options;
    options.adjust = [this](ProjectModel& m) {
      chooseFields(m, searchFields);
      m.frmDesign.recordsPerPage.setText("100");
    };
    site = generateSite(options);
    ASSERT_TRUE(site);
  }
};

TEST_F(SearchResultsCriteriaE2eTest, EachKindOfCriterionFindsTheRowsOfTheEquivalentQuery) {
  struct Case {
    std::string what;
    std::map<std::string, std::string> form;
    std::string where;
  };
  // The yes/no list left at Any searches every row, Yes the rows not 0, No
  // the rows that are 0; a number with one value matches it exactly.
  const std::vector<Case> cases = {
      {"text", {{"name", "an"}}, "WHERE name LIKE '%an%'"},
      {"text with a quote", {{"name", "O'Brien"}}, "WHERE name LIKE '%O''Brien%'"},
      {"numeric range", {{"price", "10"}, {"price_range2", "30"}}, "WHERE price between '10' AND '30'"},
      {"numeric lower bound only", {{"price", "15"}}, "WHERE price >= 15"},
      {"date range", {{"born", "01/01/2012"}, {"born_range2", "12/31/2016"}, {"active", "1"}},
       "WHERE born between '2012-01-01' AND '2016-12-31' AND active <> 0"},
      {"date without leading zeros", {{"born", "6/16/2015"}, {"active", "1"}},
       "WHERE born >= '2015-06-16' AND active <> 0"},
      {"date and time column", {{"updated", "3/12/2024"}}, "WHERE updated LIKE '%2024-03-12%'"},
      {"memo", {{"notes", "line one"}, {"active", "1"}}, "WHERE notes LIKE '%line one%' AND active <> 0"},
      {"yes", {{"active", "1"}}, "WHERE active <> 0"},
      {"no", {{"active", "0"}}, "WHERE active = 0"},
      {"any", {{"active", ""}}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HttpClient browser;
    const auto page = parse(browser.post(results(), formPost(c.form)));
    ASSERT_EQ(page.status, 200);
    const auto want = ids(c.where + " ORDER BY id");
    ASSERT_FALSE(want.empty()) << "the case should find rows";
    EXPECT_EQ(page.records, static_cast<int>(want.size()));
    EXPECT_EQ(page.keys, want);
  }
  expectCleanServerLog(*site);
}

// A range's bound given alone is that bound, on a number and a date column:
// what the page finds is what SQL's >=, <= and BETWEEN find; a bound that
// equals a stored value keeps its row.
TEST_F(SearchResultsCriteriaE2eTest, ARangeBoundGivenAloneIsThatBound) {
  struct Case {
    std::string field;
    std::string lower;
    std::string upper;
    std::string where;
  };
  const std::vector<Case> cases = {
      {"price", "20", "", "WHERE price >= 20"},
      {"price", "", "20", "WHERE price <= 20"},
      {"price", "20", "60", "WHERE price BETWEEN 20 AND 60"},
      {"price", "22.25", "", "WHERE price >= 22.25"},
      {"price", "", "22.25", "WHERE price <= 22.25"},
      {"born", "01/01/2016", "", "WHERE born >= '2016-01-01'"},
      {"born", "", "01/01/2016", "WHERE born <= '2016-01-01'"},
      {"born", "", "7/19/2016", "WHERE born <= '2016-07-19'"},
      {"born", "03/07/2012", "07/19/2016", "WHERE born BETWEEN '2012-03-07' AND '2016-07-19'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field + " " + c.lower + ".." + c.upper);
    HttpClient browser;
    const auto page = parse(browser.post(results(), formPost({{c.field, c.lower}, {c.field + "_range2", c.upper}})));
    ASSERT_EQ(page.status, 200);
    const auto want = ids(c.where + " ORDER BY id");
    ASSERT_FALSE(want.empty());
    ASSERT_LT(want.size(), 30u) << "the case should leave rows out";
    EXPECT_EQ(page.records, static_cast<int>(want.size()));
    EXPECT_EQ(page.keys, want);
  }
  expectCleanServerLog(*site);
}

TEST_F(SearchResultsCriteriaE2eTest, ValuesAreShownEncodedAndTheCheckBoxAsYesOrNo) {
  HttpClient browser;
  const auto page = parse(browser.post(results(), formPost({{"name", "<than>"}})));
  ASSERT_EQ(page.keys, std::vector<std::string>{"4"});
  EXPECT_NE(page.body.find(">Less &lt;than&gt; More</a>"), std::string::npos);
  EXPECT_EQ(page.body.find("<than>"), std::string::npos);
  EXPECT_NE(page.body.find("$29.50"), std::string::npos);
  std::smatch yesNo;
  ASSERT_TRUE(std::regex_search(page.body, yesNo, std::regex(R"(<td class="data1">\s*(yes|no)\s*</td>)")));
  EXPECT_EQ(yesNo[1].str(), "no");
  EXPECT_NE(page.body.find("05/13/2014"), std::string::npos);
}

TEST_F(SearchResultsCriteriaE2eTest, HostileCriteriaFindNothingAndChangeNothing) {
  const std::string before = site->query("CHECKSUM TABLE items; SHOW TABLES");
  struct Attack {
    std::string what;
    std::map<std::string, std::string> form;
    // Text criteria match no name; a number or date that is not one is
    // compared as MySQL converts it, which may find rows but cannot widen
    // the search beyond the column.
    bool findsNothing;
    // A number, yes/no value or date the page cannot read sends the
    // visitor back to the search form, which names it.
    std::string refused = "";
  };
  const std::vector<Attack> attacks = {
      {"union", {{"name", "' UNION SELECT id, name, 1, 1, 1, 1, 1, 1, 1, 1 FROM items -- "}}, true},
      {"always true", {{"name", "x' OR '1'='1"}, {"active", "1"}}, true},
      {"backslash quote", {{"name", "\\' OR 1=1 -- "}, {"active", "1"}}, true},
      {"stacked drop", {{"name", "a'; DROP TABLE items; -- "}, {"active", "1"}}, true},
      {"script", {{"name", "<script>alert(1)</script>"}, {"active", "1"}}, true},
      {"check box that is not", {{"active", "1' OR '1'='1"}}, true, "not a yes/no value"},
      {"numbers that are not", {{"price", "1' OR '1'='1"}, {"price_range2", "9) UNION SELECT 1 -- "}}, false, "not a number"},
      {"dates that are not", {{"born", "1/2/2003' OR '1'='1"}, {"born_range2", "<b>"}}, false, "not a date"},
  };
  for (const auto& attack : attacks) {
    SCOPED_TRACE(attack.what);
    HttpClient browser;
    const auto sent = browser.post(results(), formPost(attack.form));
    if (!attack.refused.empty()) {
      ASSERT_EQ(sent.status, 302);
      EXPECT_EQ(sent.location, site->pageBaseName() + "_search_form.php");
      const auto form = browser.get(site->url(site->pageBaseName() + "_search_form.php"));
      EXPECT_NE(form.body.find(attack.refused), std::string::npos) << form.body.substr(0, 4000);
      EXPECT_EQ(form.body.find("<b>\""), std::string::npos);
      EXPECT_EQ(form.body.find("SQL syntax"), std::string::npos);
      continue;
    }
    const auto page = parse(sent);
    EXPECT_EQ(page.status, 200);
    EXPECT_GE(page.records, 0);
    EXPECT_EQ(page.records, static_cast<int>(page.keys.size()));
    EXPECT_LT(page.records, 30);
    if (attack.findsNothing) {
      EXPECT_EQ(page.records, 0);
      EXPECT_NE(page.body.find("Sorry, no records in the database matched your search parameters."), std::string::npos);
    }
    EXPECT_EQ(page.body.find("<script>alert"), std::string::npos);
    EXPECT_EQ(page.body.find("SQL syntax"), std::string::npos);
  }
  // The same through the address.
  HttpClient browser;
  const auto page = parse(browser.get(results("?begin_search=1&name=%27%20UNION%20SELECT%201%20--%20&active=1")));
  EXPECT_EQ(page.status, 200);
  EXPECT_EQ(page.records, 0);
  EXPECT_EQ(site->query("CHECKSUM TABLE items; SHOW TABLES"), before);
  expectCleanServerLog(*site);
}

// 150 items, 25 of them crates, ten to a page; only the name is searched.
class SearchResultsPagingE2eTest : public SearchResultsE2eTest {
 protected:
  void SetUp() override {
    KELO_REQUIRE_E2E();
    searchFields = {"name"};
    SiteOptions options;
    std::ostringstream rows;
    rows << "INSERT INTO items (id, name, kind_id, price, quantity, weight, born, updated, notes, active) VALUES ";
    for (int id = 31; id <= 150; ++id) {
      rows << (id > 31 ? ", " : "") << "(" << id << ", '" << (id <= 55 ? "Crate " : "Bulk ") << id << "', 1, "
           << (id * 7 % 100) << "." << (id % 4) * 25 << ", " << (id * 13 % 50) << ", " << id << ".5, "
           << "DATE_ADD('2000-01-01', INTERVAL " << (id * 37 % 3000) << " DAY), NULL, 'bulk', " << id % 2 << ")";
    }
    options.extraSql = ";\n" + rows.str() + ";\n";
    options.adjust = [this](ProjectModel& m) { chooseFields(m, searchFields); };
    site = generateSite(options);
    ASSERT_TRUE(site);
  }
};

TEST_F(SearchResultsPagingE2eTest, OneHundredFiftyRowsInFifteenPagesWithChaptersOfTen) {
  HttpClient browser;
  const auto all = ids("ORDER BY id");
  ASSERT_EQ(all.size(), 150u);
  for (int screen = 1; screen <= 15; ++screen) {
    SCOPED_TRACE("page " + std::to_string(screen));
    const auto page = parse(browser.get(results("?screen=" + std::to_string(screen))));
    ASSERT_EQ(page.status, 200);
    EXPECT_EQ(page.records, 150);
    const std::vector<std::string> want(all.begin() + (screen - 1) * 10, all.begin() + screen * 10);
    EXPECT_EQ(page.keys, want);
    for (std::size_t i = 0; i < page.positions.size(); ++i) EXPECT_EQ(page.positions[i], (screen - 1) * 10 + static_cast<int>(i));
    EXPECT_EQ(page.boxedPage, screen);
    std::vector<int> links;
    const int first = screen <= 10 ? 1 : 11;
    const int last = screen <= 10 ? 10 : 15;
    for (int n = first; n <= last; ++n)
      if (n != screen) links.push_back(n);
    EXPECT_EQ(page.pageLinks, links);
    EXPECT_EQ(page.previous10.empty(), screen <= 10);
    EXPECT_EQ(page.next10.empty(), screen > 10);
    if (screen > 10) {
      EXPECT_NE(page.previous10.find("screen=10"), std::string::npos);
    } else {
      EXPECT_NE(page.next10.find("screen=11"), std::string::npos);
    }
    EXPECT_EQ(page.previousButton, screen > 1);
    EXPECT_EQ(page.nextButton, screen < 15);
  }
  expectCleanServerLog(*site);
}

TEST_F(SearchResultsPagingE2eTest, TwentyFiveRowsInThreePages) {
  HttpClient browser;
  const auto first = parse(browser.post(results(), formPost({{"name", "Crate"}})));
  const auto want = ids("WHERE name LIKE '%Crate%' ORDER BY id");
  ASSERT_EQ(want.size(), 25u);
  EXPECT_EQ(first.records, 25);
  EXPECT_EQ(first.pageLinks, (std::vector<int>{2, 3}));
  EXPECT_TRUE(first.previous10.empty());
  EXPECT_TRUE(first.next10.empty());
  const auto second = parse(browser.get(results("?screen=2")));
  EXPECT_EQ(second.keys, std::vector<std::string>(want.begin() + 10, want.begin() + 20));
  EXPECT_EQ(second.positions.front(), 10);
  EXPECT_EQ(second.boxedPage, 2);
  EXPECT_EQ(second.pageLinks, (std::vector<int>{1, 3}));
  EXPECT_TRUE(second.previousButton && second.nextButton);
  const auto third = parse(browser.get(results("?screen=3")));
  EXPECT_EQ(third.keys, std::vector<std::string>(want.begin() + 20, want.end()));
  EXPECT_TRUE(third.previousButton);
  EXPECT_FALSE(third.nextButton);
  EXPECT_EQ(allKeys(browser, first), want);
  expectCleanServerLog(*site);
}

// The sort keeps the search: every column, both ways, over all pages.
TEST_F(SearchResultsPagingE2eTest, SortingByEachColumnInBothDirections) {
  HttpClient browser;
  const auto search = parse(browser.post(results(), formPost({{"name", "Crate"}})));
  ASSERT_EQ(search.records, 25);
  for (const std::string column : {"name", "price", "quantity", "born", "active"}) {
    std::map<std::string, std::string> valueOf;
    for (const auto& row : lines(site->query("SELECT id, " + column + " FROM items WHERE name LIKE '%Crate%'")))
      valueOf[row.substr(0, row.find('\t'))] = row.substr(row.find('\t') + 1);
    for (bool descending : {false, true}) {
      SCOPED_TRACE(column + (descending ? " descending" : " ascending"));
      const auto first = parse(browser.get(results("?keloOrder=" + column + (descending ? "&keloDesc=1" : "") + "&screen=1")));
      EXPECT_EQ(first.records, 25);
      std::vector<std::string> shown;
      for (const auto& key : allKeys(browser, first)) shown.push_back(valueOf[key]);
      const auto want = lines(site->query("SELECT " + column + " FROM items WHERE name LIKE '%Crate%' ORDER BY " +
                                          column + (descending ? " DESC" : " ASC")));
      EXPECT_EQ(shown, want);
    }
  }
  expectCleanServerLog(*site);
}

TEST_F(SearchResultsPagingE2eTest, TotalsSumTheWholeSearch) {
  HttpClient browser;
  for (const std::string name : {"Crate", "Bulk", ""}) {
    SCOPED_TRACE("name " + name);
    const auto page = parse(browser.post(results(), formPost({{"name", name}})));
    const auto sums = lines(site->query("SELECT FORMAT(SUM(price), 2), SUM(quantity) FROM items WHERE name LIKE '%" +
                                        name + "%'"));
    ASSERT_EQ(sums.size(), 1u);
    const std::string price = sums[0].substr(0, sums[0].find('\t'));
    const std::string quantity = sums[0].substr(sums[0].find('\t') + 1);
    EXPECT_NE(page.totalsRow.find("<td><div align='right'>$" + price + "</div></td>"), std::string::npos) << page.totalsRow;
    EXPECT_NE(page.totalsRow.find("<td>" + quantity + "</td>"), std::string::npos) << page.totalsRow;
  }
}

TEST_F(SearchResultsPagingE2eTest, HostileAddressesGiveANormalPageAndChangeNothing) {
  const std::string before = site->query("CHECKSUM TABLE items; SHOW TABLES");
  const auto all = ids("ORDER BY id");
  const std::vector<std::string> firstPage(all.begin(), all.begin() + 10);
  const std::vector<std::string> lastPage(all.begin() + 140, all.end());
  const std::vector<std::pair<std::string, std::vector<std::string>>> requests = {
      {"?keloOrder=1;drop", firstPage},
      {"?keloOrder=id;DROP%20TABLE%20items", firstPage},
      {"?keloOrder=name%20DESC,(SELECT%20SLEEP(1))", firstPage},
      {"?keloDesc=1;drop&keloOrder=quantity", {}},
      {"?screen=-1", firstPage},
      {"?screen=0", firstPage},
      {"?screen=abc", firstPage},
      {"?screen=2.5", std::vector<std::string>(all.begin() + 10, all.begin() + 20)},
      {"?screen=99999999999999999999", lastPage},
      {"?screen=2%22%3E%3Cscript%3Ealert(1)%3C/script%3E", std::vector<std::string>(all.begin() + 10, all.begin() + 20)},
      {"?itemNumber=abc", firstPage},
      {"?keloIfr=%3Cscript%3E", firstPage},
  };
  for (const auto& [query, want] : requests) {
    SCOPED_TRACE(query);
    HttpClient browser;
    const auto page = parse(browser.get(results(query)));
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.records, 150);
    if (!want.empty()) {
      EXPECT_EQ(page.keys, want);
    }
    EXPECT_EQ(page.keys.size(), 10u);
    EXPECT_EQ(page.body.find("<script>alert"), std::string::npos);
    EXPECT_EQ(page.body.find("SQL syntax"), std::string::npos);
    static const std::regex sortLink(R"(keloOrder=\w+&(keloDesc=1&)?screen=(\d+)')");
    for (const auto& m : allMatches(page.body, sortLink)) EXPECT_EQ(std::stoi(m[2].str()), page.boxedPage);
  }
  // A value that is not a single string is refused: nothing is searched,
  // the status says the request was bad, and the page says it was refused
  // (no count, no note of a search that found nothing).
  {
    HttpClient browser;
    const auto page = parse(browser.get(results("?keloOrder[]=name")));
    EXPECT_EQ(page.status, 400);
    EXPECT_EQ(page.records, -1);
    EXPECT_TRUE(page.keys.empty());
    EXPECT_NE(page.body.find("Sorry, this request was refused"), std::string::npos);
    EXPECT_EQ(page.body.find("Sorry, no records in the database matched your search parameters."), std::string::npos);
  }
  // A refused sort leaves the order the visitor had.
  HttpClient browser;
  browser.get(results("?keloOrder=quantity&keloDesc=1"));
  const auto page = parse(browser.get(results("?keloOrder=id%20DESC;--")));
  ASSERT_FALSE(page.keys.empty());
  EXPECT_EQ(site->query("SELECT quantity FROM items WHERE id = " + page.keys.front()),
            site->query("SELECT MAX(quantity) FROM items"));
  EXPECT_EQ(site->query("CHECKSUM TABLE items; SHOW TABLES"), before);
  expectCleanServerLog(*site);
}

// With "View" protection a visitor who has not logged in is sent to the
// login form and gets nothing of the page.
TEST(SearchResultsGuardE2eTest, AVisitorWithoutLoginGetsOnlyTheRedirect) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.adjust = [](ProjectModel& m) {
    chooseFields(m, {"name"});
    m.frmOptions.loginSearchView.setValue(1);
  };
  auto site = generateSite(options);
  ASSERT_TRUE(site);
  HttpClient stranger;
  const auto response = stranger.get(site->url(site->pageBaseName() + "_search_results.php"));
  EXPECT_EQ(response.status, 302);
  EXPECT_EQ(response.location, "login_form.php");
  EXPECT_EQ(response.body.find("Records ="), std::string::npos);
  EXPECT_EQ(response.body.find("_detail.php?key="), std::string::npos);
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e

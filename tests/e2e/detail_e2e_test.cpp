// The detail page of a generated PHP application on a real stack: served by
// PHP 8.2 from a run on the fixture database, it shows the record asked for
// with its look-ups' texts, walks the visitor's stored search with PREVIOUS
// and NEXT, and gives hostile requests a normal page or the way back to the
// results, never an SQL error or an echoed script, leaving the database as
// it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "e2e_support.h"
#include "model/project_model.h"
#include "support/required_part.h"
#include "support/temp_dir.h"

namespace kelo::e2e {
namespace {

struct Record {
  std::string id;
  std::string name;
};

// A value of the command-line client's tab-separated output, which writes
// "\", tab and line end as escapes.
std::string unescaped(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char c = text[++i];
    out += c == 't' ? '\t' : c == 'n' ? '\n' : c == '0' ? '\0' : c;
  }
  return out;
}

std::vector<Record> records(const Site& site, const std::string& sql) {
  std::vector<Record> rows;
  std::istringstream lines(site.query(sql));
  for (std::string line; std::getline(lines, line);) {
    const auto tab = line.find('\t');
    if (tab != std::string::npos) rows.push_back({line.substr(0, tab), unescaped(line.substr(tab + 1))});
  }
  return rows;
}

// The text as htmlspecialchars(..., ENT_QUOTES) writes it.
std::string htmlEncoded(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#039;"; break;
      default: out += c;
    }
  }
  return out;
}

// The value cell of a one-column detail row.
std::string shownCell(const std::string& value) {
  return "<td width=\"78%\" valign=\"top\" class=\"data3\">" + htmlEncoded(value) + "</td>";
}

// The address of a navigation button, or empty when the page shows none.
std::string buttonHref(const std::string& html, const std::string& caption) {
  const std::regex button("<a class=\"button\" href=\"([^\"]*)\">" + caption + "</a>");
  std::smatch m;
  return std::regex_search(html, m, button) ? m[1].str() : std::string();
}

// The run token the pages put after their session names.
std::string runToken(const Site& site) {
  const std::string page = testing::readFile(site.dir() / (site.pageBaseName() + "_detail.php"));
  const std::regex name("fullOrderBy_([A-Za-z0-9_]+)'");
  std::smatch m;
  return std::regex_search(page, m, name) ? m[1].str() : std::string();
}

void expectNoLeak(const Response& r) {
  EXPECT_EQ(r.body.find("<?"), std::string::npos) << "PHP source reached the browser";
  EXPECT_EQ(r.body.find("SQL syntax"), std::string::npos) << r.body;
  EXPECT_EQ(r.body.find("<script"), std::string::npos) << "a script was echoed";
}

struct DetailE2eTest : ::testing::Test {
  void SetUp() override { KELO_REQUIRE_E2E(); }

  void serve(const SiteOptions& options) {
    site = generateSite(options);
    ASSERT_TRUE(site);
    base = site->pageBaseName();
    ASSERT_FALSE(base.empty());
    token = runToken(*site);
    ASSERT_FALSE(token.empty());
  }

  // Leaves the visitor's session holding a search, as the results page does.
  void storeSearch(const std::string& where, const std::string& order, std::size_t found) {
    ASSERT_TRUE(setSessionValues(*site, visitor,
                                 {{"whereclause_" + token, where},
                                  {"fullOrderBy_" + token, order},
                                  {"keloOrder_" + token, storedOrderTerms(order)},
                                  {"total_results_" + token, std::to_string(found - 1)}}));
  }

  std::string detail(const std::string& query) const { return site->url(base + "_detail.php?" + query); }

  std::unique_ptr<Site> site;
  std::string base;
  std::string token;
  HttpClient visitor;
};

TEST_F(DetailE2eTest, ShowsTheRecordAskedForAndWalksTheStoredSearch) {
  SiteOptions options;
  // The related table is the database's, as every relation's is.
  options.extraSql = "CREATE TABLE gifts (item_name VARCHAR(50) NOT NULL);\n";
  options.adjust = [](ProjectModel& m) {
    m.frmMySQL.checkboxFieldsList.setItems({"active"});
    m.frmRelations.relatedTablesFieldsList.setItems({"name,gifts,item_name"});
    m.frmRelations.Link.select();
    // The gifts project's results page, which the link names, is in the
    // folder (a run refuses a link to a page no project makes); only the
    // link to it is looked at.
    const std::filesystem::path folder = m.frmGenerate.generateDir.path();
    std::filesystem::create_directories(folder);
    testing::writeFile(folder / "gifts_search_results.php", "<?php http_response_code(204);\n");
  };
  serve(options);
  const auto found = records(*site, "SELECT id, name FROM items WHERE price > 50 ORDER BY price");
  ASSERT_EQ(found.size(), 14u);
  storeSearch("WHERE items.price > 50", " ORDER BY items.price", found.size());

  // The results page links every record with its key and position.
  auto page = visitor.get(detail("key=" + found[0].id + "&itemNumber=0"));
  ASSERT_EQ(page.status, 200) << page.body;
  expectNoLeak(page);
  EXPECT_NE(page.body.find(shownCell(found[0].name)), std::string::npos) << page.body;
  EXPECT_EQ(buttonHref(page.body, "PREVIOUS"), "");
  EXPECT_NE(page.body.find("href='" + base + "_search_results.php?screen=1'"), std::string::npos);

  // NEXT walks the search to its last record, which offers no NEXT.
  for (std::size_t i = 1; i < found.size(); ++i) {
    const std::string next = buttonHref(page.body, "NEXT");
    ASSERT_FALSE(next.empty()) << "no NEXT at position " << i - 1;
    page = visitor.get(site->url(next));
    ASSERT_EQ(page.status, 200);
    EXPECT_NE(page.body.find(shownCell(found[i].name)), std::string::npos) << "position " << i;
  }
  EXPECT_EQ(buttonHref(page.body, "NEXT"), "");
  EXPECT_NE(page.body.find("href='" + base + "_search_results.php?screen=2'"), std::string::npos);
  // The edit link carries the shown record's key.
  EXPECT_EQ(buttonHref(page.body, "Edit This Record"),
            base + "_edit_detail.php?key=" + found.back().id + "&itemNumber=13");

  // PREVIOUS walks back.
  page = visitor.get(site->url(buttonHref(page.body, "PREVIOUS")));
  ASSERT_EQ(page.status, 200);
  EXPECT_NE(page.body.find(shownCell(found[12].name)), std::string::npos);

  // After an edit the record is read by its key, and the related page gets
  // the shown value URL-encoded.
  page = visitor.get(detail("edit=1&key=5&itemNumber=3"));
  ASSERT_EQ(page.status, 200);
  EXPECT_NE(page.body.find(shownCell("Salt & Pepper")), std::string::npos);
  EXPECT_NE(page.body.find("href='gifts_search_results.php?keloRelated=item_name&keloValue=Salt+%26+Pepper'"), std::string::npos);
  expectCleanServerLog(*site);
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

// The search as a visitor runs it: the results page stores it, a record is
// clicked, and NEXT walks on across the results pages.
TEST_F(DetailE2eTest, TheRecordClickedOnTheResultsPageAndTheSearchAfterIt) {
  SiteOptions options;
  options.adjust = [](ProjectModel& m) { m.frmTables.orderby.setText("price"); };
  serve(options);
  const auto byPrice = records(*site, "SELECT id, name FROM items ORDER BY price");
  ASSERT_EQ(byPrice.size(), 30u);

  const auto results = visitor.get(site->url(base + "_search_results.php"));
  ASSERT_EQ(results.status, 200) << results.body;
  const auto links = detailLinks(results.body, base);
  ASSERT_EQ(links.size(), 10u) << results.body;
  EXPECT_EQ(links[2], base + "_detail.php?key=" + byPrice[2].id + "&itemNumber=2");

  auto page = visitor.get(site->url(links[2]));
  ASSERT_EQ(page.status, 200);
  EXPECT_NE(page.body.find(shownCell(byPrice[2].name)), std::string::npos);
  for (std::size_t i = 3; i < byPrice.size(); ++i) {
    const std::string next = buttonHref(page.body, "NEXT");
    ASSERT_FALSE(next.empty()) << "no NEXT at position " << i - 1;
    page = visitor.get(site->url(next));
    ASSERT_EQ(page.status, 200);
    EXPECT_NE(page.body.find(shownCell(byPrice[i].name)), std::string::npos) << "position " << i;
  }
  EXPECT_EQ(buttonHref(page.body, "NEXT"), "");
  EXPECT_NE(page.body.find("href='" + base + "_search_results.php?screen=3'"), std::string::npos);
  expectCleanServerLog(*site);
}

// PREVIOUS and NEXT find the records beside the shown one from its sort
// values: sorted by a column that holds NULLs and ties, either way, NEXT
// walks the whole search in its order and PREVIOUS walks it back.
TEST_F(DetailE2eTest, NextAndPreviousWalkASortWithNullsAndTiesBothWays) {
  serve({});
  site->query("UPDATE items SET quantity = NULL WHERE id % 7 = 0; UPDATE items SET quantity = 5 WHERE id % 5 = 0");
  for (const bool descending : {false, true}) {
    SCOPED_TRACE(descending ? "descending" : "ascending");
    const std::string direction = descending ? " DESC" : "";
    const auto order = records(*site, "SELECT id, name FROM items ORDER BY quantity" + direction + ", id" + direction);
    ASSERT_EQ(order.size(), 30u);
    const auto results =
        visitor.get(site->url(base + "_search_results.php?keloOrder=quantity" + (descending ? "&keloDesc=1" : "") + "&screen=1"));
    const auto links = detailLinks(results.body, base);
    ASSERT_FALSE(links.empty()) << results.body;
    auto page = visitor.get(site->url(links[0]));
    for (std::size_t i = 0; i < order.size(); ++i) {
      ASSERT_NE(page.body.find(shownCell(order[i].name)), std::string::npos) << "NEXT, position " << i;
      if (i + 1 < order.size()) page = visitor.get(site->url(buttonHref(page.body, "NEXT")));
    }
    EXPECT_EQ(buttonHref(page.body, "NEXT"), "");
    for (std::size_t i = order.size() - 1; i > 0; --i) {
      page = visitor.get(site->url(buttonHref(page.body, "PREVIOUS")));
      ASSERT_NE(page.body.find(shownCell(order[i - 1].name)), std::string::npos) << "PREVIOUS, position " << i - 1;
    }
    EXPECT_EQ(buttonHref(page.body, "PREVIOUS"), "");
  }
  expectCleanServerLog(*site);
}

// A detail link names its record by key and place. When the same visitor
// re-sorts the search (in another tab) before following it, the page shows
// the record named, and PREVIOUS and NEXT go on from it in the new order
// (found from its sort values, not counted: its number stays the link's).
TEST_F(DetailE2eTest, ALinkFollowedAfterAReSortShowsTheRecordItNames) {
  SiteOptions options;
  options.adjust = [](ProjectModel& m) { m.frmTables.orderby.setText("price"); };
  serve(options);
  const auto byPrice = records(*site, "SELECT id, name FROM items ORDER BY price");
  const auto byName = records(*site, "SELECT id, name FROM items ORDER BY name");
  ASSERT_EQ(byName.size(), 30u);

  const auto results = visitor.get(site->url(base + "_search_results.php"));
  const auto links = detailLinks(results.body, base);
  ASSERT_EQ(links.size(), 10u) << results.body;
  const auto resorted = visitor.get(site->url(base + "_search_results.php?keloOrder=name&screen=1"));
  ASSERT_EQ(resorted.status, 200);

  for (std::size_t clicked : {2u, 7u}) {
    SCOPED_TRACE(clicked);
    const Record& named = byPrice[clicked];
    std::size_t place = 0;
    while (byName[place].id != named.id) ++place;
    ASSERT_NE(byName[clicked].id, named.id) << "the fixture sorts both ways alike";

    auto page = visitor.get(site->url(links[clicked]));
    ASSERT_EQ(page.status, 200) << page.body;
    EXPECT_NE(page.body.find(shownCell(named.name)), std::string::npos) << page.body;
    EXPECT_EQ(buttonHref(page.body, "Edit This Record"),
              base + "_edit_detail.php?key=" + named.id + "&itemNumber=" + std::to_string(clicked));
    EXPECT_NE(page.body.find("href='" + base + "_search_results.php?screen=" + std::to_string(clicked / 10 + 1) + "'"),
              std::string::npos);
    if (place + 1 < byName.size()) {
      const auto next = visitor.get(site->url(buttonHref(page.body, "NEXT")));
      EXPECT_NE(next.body.find(shownCell(byName[place + 1].name)), std::string::npos);
    }
    if (place > 0) {
      const auto previous = visitor.get(site->url(buttonHref(page.body, "PREVIOUS")));
      EXPECT_NE(previous.body.find(shownCell(byName[place - 1].name)), std::string::npos);
    }
  }
  expectCleanServerLog(*site);
}

// A bookmarked detail link opened in a fresh session (no stored search)
// shows the record it names, walking the search the results page starts
// with: its fixed conditions and default order.
// A memo keeps its line breaks on the detail page, its text encoded first;
// a word far longer than the window wraps inside its cell instead of
// widening the page (in Chromium, 1000 px wide).
TEST_F(DetailE2eTest, AMemoKeepsItsLineBreaksAndALongWordWraps) {
  SiteOptions options;
  options.adjust = [](ProjectModel& m) { m.frmMySQL.memoFieldsList.setItems({"notes"}); };
  serve(options);
  const std::string word(300, 'w');
  site->query("UPDATE items SET notes = 'line one\\n<b>line</b> two\\r\\n" + word + "' WHERE id = 1");
  const auto page = visitor.get(detail("key=1&itemNumber=0"));
  ASSERT_EQ(page.status, 200) << page.body;
  expectNoLeak(page);
  EXPECT_NE(page.body.find(">line one<br />\n&lt;b&gt;line&lt;/b&gt; two<br />\r\n" + word + "</td>"), std::string::npos)
      << page.body;

  if (std::string(KELO_NODE).empty()) KELO_MISSING_PART("no node (scripts/install-deps installs nodejs)");
  const std::string expr =
      "(function () { var cell = Array.prototype.find.call(document.querySelectorAll('td.data3'),"
      " function (t) { return t.textContent.indexOf('line one') == 0; });"
      " return [document.documentElement.scrollWidth <= window.innerWidth,"
      " cell ? cell.getElementsByTagName('br').length : -1,"
      " cell ? cell.getBoundingClientRect().right <= window.innerWidth : false]; })()";
  std::string command = std::string(KELO_NODE) + " " + std::string(KELO_E2E_DIR) + "/page_in_chromium.js --url '" +
                        detail("key=1&itemNumber=0") + "' --expr \"" + expr + "\"";
  if (const char* shot = std::getenv("KELO_E2E_SCREENSHOT")) command += std::string(" --screenshot '") + shot + "'";
  std::string output;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = pclose(pipe);
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (code == 77) GTEST_SKIP() << output;
  EXPECT_EQ(code, 0) << output;
  // Nothing wider than the window, both breaks shown, the cell inside it.
  EXPECT_NE(output.find("RESULT [true,2,true]"), std::string::npos) << output;
  expectCleanServerLog(*site);
}

TEST_F(DetailE2eTest, ABookmarkInAFreshSessionShowsItsRecordWithNext) {
  SiteOptions options;
  options.adjust = [](ProjectModel& m) {
    m.frmTables.orderby.setText("price");
    m.frmAdvanced.AdvancedQueryList.setItems({"price > 20"});
  };
  serve(options);
  const auto found = records(*site, "SELECT id, name FROM items WHERE price > 20 ORDER BY price");
  ASSERT_GT(found.size(), 3u);

  HttpClient fresh;
  auto page = fresh.get(detail("key=" + found[0].id + "&itemNumber=0"));
  ASSERT_EQ(page.status, 200) << page.body;
  EXPECT_NE(page.body.find(shownCell(found[0].name)), std::string::npos);
  EXPECT_EQ(buttonHref(page.body, "PREVIOUS"), "");
  const std::string next = buttonHref(page.body, "NEXT");
  ASSERT_FALSE(next.empty()) << page.body;
  EXPECT_NE(fresh.get(site->url(next)).body.find(shownCell(found[1].name)), std::string::npos);

  // A bookmark whose place moved: the record by its key, and PREVIOUS the
  // one before it in the search.
  HttpClient other;
  page = other.get(detail("key=" + found[2].id + "&itemNumber=0"));
  ASSERT_EQ(page.status, 200);
  EXPECT_NE(page.body.find(shownCell(found[2].name)), std::string::npos);
  EXPECT_EQ(buttonHref(page.body, "PREVIOUS"), base + "_detail.php?&key=" + found[1].id + "&itemNumber=0");
  EXPECT_NE(other.get(site->url(buttonHref(page.body, "PREVIOUS"))).body.find(shownCell(found[1].name)), std::string::npos);
  // The last record offers no NEXT.
  page = other.get(detail("key=" + found.back().id + "&itemNumber=0"));
  EXPECT_NE(page.body.find(shownCell(found.back().name)), std::string::npos);
  EXPECT_EQ(buttonHref(page.body, "NEXT"), "");
  // A key that names no record (a bookmark to a record deleted since) is
  // said so, with the way back to the results; the whole list is not shown.
  page = other.get(detail("key=999999&itemNumber=0"));
  EXPECT_EQ(page.status, 404);
  EXPECT_NE(page.body.find("Record not found: it may have been deleted."), std::string::npos) << page.body;
  EXPECT_NE(page.body.find("Back to search results"), std::string::npos) << page.body;
  EXPECT_EQ(page.body.find(shownCell(found[0].name)), std::string::npos) << page.body;
  page = other.get(detail("edit=1&key=999999&itemNumber=0"));
  EXPECT_EQ(page.status, 404);
  expectCleanServerLog(*site);
}

// The frame flag holds for the request that carries it: the related results
// page inside the detail page's frame has no header (and its own paging and
// sort links keep it so), while the related pages the visitor opens later,
// and the detail page, keep their header and back link.
TEST_F(DetailE2eTest, RelatedPagesKeepTheirHeaderAfterTheFrameLoaded) {
  SiteOptions options;
  options.adjust = [](ProjectModel& m) {
    m.frmTables.orderby.setText("id");
    m.frmDesign.recordsPerPage.setText("2");
    m.frmRelations.relatedTablesFieldsList.setItems({"kind_id,{base},kind_id"});
    m.frmRelations.Iframe.select();
  };
  // The related table is this table itself, so its results page is served.
  options.adjust = [adjust = options.adjust](ProjectModel& m) {
    adjust(m);
    auto items = m.frmRelations.relatedTablesFieldsList.items();
    for (auto& item : items) item.replace(item.find("{base}"), 6, m.frmTables.tableName.text());
    m.frmRelations.relatedTablesFieldsList.setItems(items);
  };
  serve(options);
  const std::string results = base + "_search_results.php";
  auto page = visitor.get(detail("itemNumber=0"));
  ASSERT_EQ(page.status, 200) << page.body;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(page.body, m, std::regex("<iframe class='links' src='([^']*)'"))) << page.body;
  const std::string frameAddress = m[1].str();
  ASSERT_NE(frameAddress.find("&keloIfr=1"), std::string::npos);

  const auto frame = visitor.get(site->url(frameAddress));
  ASSERT_EQ(frame.status, 200) << frame.body;
  EXPECT_EQ(frame.body.find("headerlink"), std::string::npos) << "the frame shows the header";
  // The frame's own links carry its criterion after the flag.
  EXPECT_TRUE(std::regex_search(frame.body, std::regex(R"(&keloIfr=1&keloRelated=kind_id&keloValue=\d+'>/\\</a>)"))) << "the sort links leave the frame";
  EXPECT_NE(frame.body.find("&screen=2&keloIfr=1"), std::string::npos) << "NEXT leaves the frame";

  const auto later = visitor.get(site->url(results));
  ASSERT_EQ(later.status, 200);
  EXPECT_NE(later.body.find("headerlink"), std::string::npos) << "the results page lost its header";
  EXPECT_EQ(later.body.find("keloIfr"), std::string::npos);
  page = visitor.get(detail("itemNumber=1"));
  EXPECT_NE(page.body.find("headerlink"), std::string::npos) << "the detail page lost its header";
  EXPECT_NE(page.body.find("Back to search results"), std::string::npos);
  expectCleanServerLog(*site);
}

// An update that changed the record count leaves NEXT on the same position
// once, then NEXT moves on again.
TEST_F(DetailE2eTest, NextAfterAnEditStaysOnceThenMovesOn) {
  serve({});
  storeSearch("", " ORDER BY items.id", 30);
  ASSERT_TRUE(setSessionValues(*site, visitor, {{"total_changed_" + token, "1"}}));
  auto page = visitor.get(detail("itemNumber=4"));
  ASSERT_EQ(page.status, 200);
  EXPECT_EQ(buttonHref(page.body, "NEXT"), base + "_detail.php?&key=6&itemNumber=4");
  page = visitor.get(detail("itemNumber=4"));
  EXPECT_EQ(buttonHref(page.body, "NEXT"), base + "_detail.php?&key=6&itemNumber=5");
  expectCleanServerLog(*site);
}

TEST_F(DetailE2eTest, HostileRequestsGetANormalPageOrTheResultsAndChangeNothing) {
  serve({});
  const auto found = records(*site, "SELECT id, name FROM items WHERE quantity < 20 ORDER BY quantity DESC");
  ASSERT_EQ(found.size(), 13u);
  storeSearch("WHERE items.quantity < 20", " ORDER BY items.quantity DESC", found.size());
  const std::string before = site->query("CHECKSUM TABLE items; SHOW TABLES");

  struct Case {
    std::string query;
    // The record the page shows, or none for the way back to the results.
    std::string shows;
  };
  const std::vector<Case> cases = {
      {"itemNumber=abc", found[0].name},
      {"itemNumber=-3", found[0].name},
      {"itemNumber=" + HttpClient::encode({{"", "<script>alert(1)</script>"}}).substr(1), found[0].name},
      // A place is 1 to 9 digits and nothing else: digits followed by more
      // are no place at all, as on the ASP pages.
      {"itemNumber=2%20UNION%20SELECT%201", found[0].name},
      {"itemNumber=99999", found.back().name},
      {"edit=1&key=" + HttpClient::encode({{"", "0 UNION SELECT * FROM items WHERE id=7"}}).substr(1), ""},
      // A key is an optional sign and digits: anything more names no record.
      {"edit=1&key=7%20OR%201=1", ""},
      {"edit=1&key=" + HttpClient::encode({{"", "<script>alert(1)</script>"}}).substr(1), ""},
      {"edit=1&key=1;DROP%20TABLE%20items", ""},
      {"edit=1&key=%201e3", ""},
      {"edit=1&key=7.0", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    const auto r = visitor.get(detail(c.query));
    expectNoLeak(r);
    if (c.shows.empty()) {
      EXPECT_EQ(r.status, 302);
      EXPECT_EQ(r.location.rfind(base + "_search_results.php?screen=", 0), 0u) << r.location;
    } else {
      ASSERT_EQ(r.status, 200);
      EXPECT_NE(r.body.find(shownCell(c.shows)), std::string::npos);
    }
  }
  EXPECT_EQ(site->query("CHECKSUM TABLE items; SHOW TABLES"), before);
  expectCleanServerLog(*site);
}

// A text key is escaped: quotes are searched for, not run.
TEST_F(DetailE2eTest, TextKeysAreEscapedForTheServer) {
  SiteOptions options;
  options.table = "tags";
  options.extraSql = R"(
CREATE TABLE tags (code VARCHAR(20) NOT NULL PRIMARY KEY, label VARCHAR(40) NOT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO tags VALUES ('plain', 'Plain tag'), ('O''Neil', 'Irish tag'), ('back\\slash', 'Slashed tag');
)";
  serve(options);
  const std::string before = site->query("CHECKSUM TABLE tags");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"O'Neil", "Irish tag"},
      {"back\\slash", "Slashed tag"},
      {"x' OR '1'='1", ""},
      {"\\' OR 1=1 -- ", ""},
      {"plain' UNION SELECT code, label FROM tags WHERE '1'='1", ""},
  };
  for (const auto& [key, label] : cases) {
    SCOPED_TRACE(key);
    const auto r = visitor.get(detail("edit=1&" + HttpClient::encode({{"key", key}})));
    expectNoLeak(r);
    if (label.empty()) {
      // A text that names no record is said so.
      EXPECT_EQ(r.status, 404);
      EXPECT_NE(r.body.find("Record not found"), std::string::npos) << r.body;
    } else {
      ASSERT_EQ(r.status, 200);
      EXPECT_NE(r.body.find(shownCell(label)), std::string::npos);
      // The edit link carries the key URL-encoded.
      EXPECT_NE(r.body.find(HttpClient::encode({{"key", key}})), std::string::npos);
    }
  }
  EXPECT_EQ(site->query("CHECKSUM TABLE tags"), before);
  expectCleanServerLog(*site);
}

// A look-up field shows the display text of its linked row, encoded; the
// stored value is the key of that row, escaped or cast, so a value or a
// request key made to break the query finds no row (or only its own) and
// the page shows the stored value.
TEST_F(DetailE2eTest, ALookUpFieldShowsTheLinkedRowsTextOrElseItsOwnValue) {
  SiteOptions options;
  options.adjust = [](ProjectModel& m) {
    m.frmDropDown.selectedDropDownList.setItems({"kind_id,kinds,kind_id,kind", "name,aliases,alias,meaning"});
  };
  options.extraSql = R"(
CREATE TABLE aliases (alias VARCHAR(80) NOT NULL PRIMARY KEY, meaning VARCHAR(80) NOT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO aliases VALUES ('O''Brien''s Boat', 'The <i>boat</i> of O''Brien'), ('Back\\slash Tool', 'A slashed tool'),
  ('Anchor', 'Ship''s anchor');
INSERT INTO items (id, name, kind_id) VALUES (31, 'x'' OR ''1''=''1', 99), (32, 'Back\\'' OR 1=1 -- ', NULL);
)";
  serve(options);
  const std::string before = site->query("CHECKSUM TABLE items, kinds, aliases");

  struct Case {
    std::string key;
    // The name and the kind the page shows; no name: the way back to the
    // results.
    std::string name;
    std::string kind;
  };
  const std::vector<Case> cases = {
      {"2", "The <i>boat</i> of O'Brien", "Music"},
      {"3", "A slashed tool", "Kitchen & Home"},
      {"4", "Less <than> More", "<b>Bold</b> 'n \"quoted\""},
      {"31", "x' OR '1'='1", "99"},
      {"32", "Back\\' OR 1=1 -- ", ""},
      {"1 OR 1=1", "", ""},
      {"<script>alert(1)</script>", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const auto r = visitor.get(detail("edit=1&" + HttpClient::encode({{"key", c.key}})));
    expectNoLeak(r);
    if (c.name.empty()) {
      EXPECT_EQ(r.status, 302);
      continue;
    }
    ASSERT_EQ(r.status, 200) << r.body;
    EXPECT_NE(r.body.find(shownCell(c.name)), std::string::npos) << r.body;
    EXPECT_NE(r.body.find(shownCell(c.kind)), std::string::npos) << r.body;
  }
  EXPECT_EQ(site->query("CHECKSUM TABLE items, kinds, aliases"), before);
  expectCleanServerLog(*site);
}

TEST_F(DetailE2eTest, ViewGuardSendsAnonymousVisitorsAwayWithNothingOfTheRecord) {
  SiteOptions options;
  options.adjust = [](ProjectModel& m) { m.frmOptions.loginSearchView.setValue(1); };
  serve(options);
  const auto refused = visitor.get(detail("itemNumber=0"));
  EXPECT_EQ(refused.status, 302);
  EXPECT_EQ(refused.location, "login_form.php");
  EXPECT_EQ(refused.body.find("DETAIL PAGE"), std::string::npos) << refused.body;

  ASSERT_TRUE(setSessionValues(*site, visitor, {{"SSS_privilege", "1"}}));
  const auto shown = visitor.get(detail("itemNumber=0"));
  EXPECT_EQ(shown.status, 200);
  EXPECT_NE(shown.body.find("DETAIL PAGE"), std::string::npos);
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e

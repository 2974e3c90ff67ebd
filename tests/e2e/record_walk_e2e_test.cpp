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
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "support/required_part.h"
#include "support/vbscript_runner.h"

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

// A SET of 64 members, its last ("s00") the number's top bit, which a
// signed comparison takes for the smallest and ORDER BY (unsigned) sorts
// last; beside it ENUMs of 64 members (compared through lists of member
// numbers) and of 70 (by number). 40 rows, each label (w01…) naming it.
std::string wideMembersSql() {
  std::string setMembers, enumMembers;
  for (int bit = 0; bit < 64; ++bit) {
    char member[8];
    std::snprintf(member, sizeof member, "'s%02d'", 63 - bit);
    setMembers += (bit ? "," : "") + std::string(member);
  }
  for (int m = 1; m <= 70; ++m) enumMembers += (m > 1 ? ",'" : "'") + std::string("e") + std::to_string(m) + "'";
  std::string sql = "CREATE TABLE wide (id INT PRIMARY KEY, label VARCHAR(8) NOT NULL, s64 SET(" + setMembers +
                    ") NULL, e64 ENUM(" + enumMembers.substr(0, enumMembers.find(",'e65'")) + ") NULL, e70 ENUM(" +
                    enumMembers + ") NOT NULL, KEY (s64), KEY (e64), KEY (e70));\n";
  const auto memberOf = [](int bit) {
    const int number = 63 - bit;
    return std::string(number < 10 ? "s0" : "s") + std::to_string(number);
  };
  for (int i = 1; i <= 40; ++i) {
    char label[8];
    std::snprintf(label, sizeof label, "w%02d", i);
    std::string set = memberOf((i * 13) % 62);
    if (i % 3 == 0) set += "," + memberOf((i * 7) % 63);
    if (i % 4 == 0) set += ",s00";  // the top bit
    if (i % 9 == 0) set = "s01,s00";
    const std::string setValue = i % 7 == 0 ? "NULL" : i % 11 == 0 ? "''" : "'" + set + "'";
    sql += "INSERT INTO wide VALUES (" + std::to_string(i) + ", '" + label + "', " + setValue + ", " +
           (i % 8 == 0 ? std::string("NULL") : "'e" + std::to_string(1 + (i * 17) % 64) + "'") + ", 'e" +
           std::to_string(1 + (i * 23) % 70) + "');\n";
  }
  return sql;
}

std::string valueAfter(const std::string& text, const std::string& start, char end) {
  const auto at = text.find(start);
  if (at == std::string::npos) return {};
  return text.substr(at + start.size(), text.find(end, at + start.size()) - at - start.size());
}

// The detail addresses of a results page, in page order.
std::vector<std::string> detailLinks(const std::string& html, const std::string& base, const std::string& ext) {
  std::vector<std::string> links;
  const std::regex link("href=\"(" + base + "_detail\\" + ext + "\\?key=[^\"]*)\"");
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
  static const std::regex update("_edit_update\\.(?:php|asp)\\?[^\"]*itemNumber=([0-9]+)");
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
  ASSERT_GE(expected.size(), 24u);

  // The results page's own name of its page number.
  const std::string screen = site.ext() == ".asp" ? "pageNumber" : "screen";
  const auto results = visitor.get(site.pageUrl("_search_results", "?keloOrder=" + order.column +
                                                                  (order.descending ? "&keloDesc=1" : "") + "&" + screen + "=1"));
  ASSERT_EQ(results.status, 200);
  // Ten records a results page.
  const auto last = visitor.get(site.pageUrl("_search_results", "?" + screen + "=" + std::to_string((expected.size() + 9) / 10)));
  const auto firstLinks = detailLinks(results.body, base, site.ext());
  const auto lastLinks = detailLinks(last.body, base, site.ext());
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

// On PHP and on ASP (the same walk of the ASP pages under the ASP server).
struct RecordWalkOnBothE2eTest : ::testing::TestWithParam<bool> {
  void SetUp() override {
    if (GetParam()) {
      KELO_REQUIRE_E2E();
    } else {
      KELO_REQUIRE_ASP_E2E();
    }
  }
};

TEST_P(RecordWalkOnBothE2eTest, NextAndPreviousWalkATwoColumnKeyWhole) {
  SiteOptions options;
  options.php = GetParam();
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

INSTANTIATE_TEST_SUITE_P(Languages, RecordWalkOnBothE2eTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "php" : "asp"; });

// The member orders at their widest: a SET of 64 members, whose top
// member's number is past the largest signed one, walked whole in both
// directions on both pages, beside ENUMs of 64 and 70 members.
TEST_F(RecordWalkE2eTest, NextAndPreviousWalkTheWidestMemberOrdersWhole) {
  SiteOptions options;
  options.table = "wide";
  options.extraSql = wideMembersSql();
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  ASSERT_EQ(site->query("SELECT COUNT(*) FROM wide WHERE FIND_IN_SET('s00', s64)"), "12\n");
  const std::vector<Order> orders = {
      {"wide", "s64", false, "s64, id"},
      {"wide", "s64", true, "s64 DESC, id DESC"},
      {"wide", "e64", false, "e64, id"},
      {"wide", "e70", true, "e70 DESC, id DESC"},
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

// One VBScript function of an ASP page's text, as the page writes it.
std::string aspFunction(const std::string& page, const std::string& name) {
  const auto start = page.find("Function " + name + "(");
  if (start == std::string::npos) return {};
  const auto end = page.find("End Function", start);
  return page.substr(start, end + 12 - start) + "\n";
}

// Stand-ins for what the ASP functions ask of ADO: the connection's
// Execute answers with the catalogue's rows the test read from MariaDB.
constexpr const char* kAspCatalogueStandIn = R"(
Class KeloRows
     Public Rows
     Public At
     Public Property Get EOF
          EOF = At > UBound(Rows)
     End Property
     Public Default Function Item(i)
          Item = Rows(At)(i)
     End Function
     Public Sub MoveNext
          At = At + 1
     End Sub
     Public Sub Close
     End Sub
End Class
Class KeloCatalogue
     Public Rows
     Public Function Execute(sql)
          Set Execute = New KeloRows
          Execute.Rows = Rows
          Execute.At = 0
     End Function
End Class
Class KeloServer
     Public Function CreateObject(progId)
          Set CreateObject = New KeloRows
     End Function
End Class
Dim connect, Server
Set connect = New KeloCatalogue
Set Server = New KeloServer
' The site's read (kelo_read.asp), over the catalogue's rows.
Sub keloRead(recordset, query)
     recordset.Rows = connect.Rows
     recordset.At = 0
End Sub
)";

// A VBScript string literal.
std::string vbString(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// The line of a page that starts (after its indent) with start, or "".
std::string pageLine(const std::string& page, const std::string& start) {
  for (std::size_t from = 0; from < page.size();) {
    const auto end = page.find('\n', from);
    std::string line = page.substr(from, end == std::string::npos ? std::string::npos : end - from);
    from = end == std::string::npos ? page.size() : end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto text = line.find_first_not_of(' ');
    if (text != std::string::npos && line.compare(text, start.size(), start) == 0) return line.substr(text);
  }
  return "";
}

// The ASP detail page's neighbour query, made by the site's functions
// (kelo_order.asp) for the page's own calls under Wine for each order and
// direction, then walked on MariaDB from the
// first record with NEXT and from the last with PREVIOUS: each record
// once, in the order ORDER BY gives.
TEST_F(RecordWalkE2eTest, TheAspNeighbourQueryWalksTheWidestMemberOrdersWhole) {
  if (!kelo::testing::wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the ASP neighbour query is not run");
  SiteOptions options;
  options.php = false;
  options.table = "wide";
  options.extraSql = wideMembersSql();
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  std::ifstream in(site->dir() / (site->pageBaseName() + "_detail.asp"), std::ios::binary);
  const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The functions of the site's kelo_order.asp the page includes, and
  // the page's calls of them.
  std::ifstream orderIn(site->dir() / "kelo_order.asp", std::ios::binary);
  const std::string order((std::istreambuf_iterator<char>(orderIn)), std::istreambuf_iterator<char>());
  ASSERT_NE(page.find("<!--#include file=\"kelo_order.asp\" -->"), std::string::npos);
  std::string script = kAspCatalogueStandIn;
  for (const char* name : {"keloOrderCompared", "keloNeighbourQuery", "keloMemberLists"}) script += aspFunction(order, name);
  ASSERT_NE(script.find("Function keloNeighbourQuery("), std::string::npos) << order;
  const std::string compared = pageLine(page, "keloOrderTerms = keloOrderCompared(");
  const std::string walked = pageLine(page, "keloQuery = keloNeighbourQuery(");
  ASSERT_NE(compared, "") << page.substr(0, 3000);
  ASSERT_NE(walked, "") << page.substr(0, 3000);
  script += "Dim keloSearch, keloOrderTerms, keloBefore, keloQuery\nkeloSearch = \"SELECT * FROM `wide`\"\n";
  // The catalogue's rows, as the page's query reads them.
  std::string rows;
  std::istringstream catalogue(site->query(
      "SELECT COLUMN_NAME, DATA_TYPE, COLUMN_TYPE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE()"
      " AND TABLE_NAME = 'wide'"));
  for (std::string line; std::getline(catalogue, line);) {
    std::vector<std::string> cells;
    std::istringstream parts(line);
    for (std::string cell; std::getline(parts, cell, '\t');) cells.push_back(vbString(cell));
    ASSERT_EQ(cells.size(), 3u) << line;
    rows += std::string(rows.empty() ? "" : ", ") + "Array(" + cells[0] + ", " + cells[1] + ", " + cells[2] + ")";
  }
  script += "connect.Rows = Array(" + rows + ")\n";
  const std::vector<Order> orders = {
      {"wide", "s64", false, "s64, id"},
      {"wide", "s64", true, "s64 DESC, id DESC"},
      {"wide", "e64", false, "e64, id"},
      {"wide", "e70", true, "e70 DESC, id DESC"},
  };
  for (std::size_t i = 0; i < orders.size(); ++i) {
    // The terms the results page keeps: the sort column as a text the
    // drivers named, then the key, in the sort's direction.
    const std::string desc = orders[i].descending ? "True" : "False";
    const std::string terms = "Array(Array(\"`wide`.`" + orders[i].column + "`\", " + desc + ", \"t\", \"" +
                              orders[i].column + "\"), Array(\"`wide`.`id`\", " + desc + ", \"\", \"id\"))";
    for (const char* before : {"True", "False"})
      script += "keloOrderTerms = " + terms + "\n" + compared + "\nkeloBefore = " + before + "\n" + walked +
                "\nWScript.Echo \"" + std::to_string(i) + before + "|\" & keloQuery\n";
  }
  const auto output = kelo::testing::runVbscript(script + "WScript.Echo \"done\"\n");
  ASSERT_TRUE(output.has_value());
  ASSERT_NE(output->find("done\n"), std::string::npos) << *output << "\n" << script;
  const auto queryOf = [&](std::size_t order, bool before) {
    const std::string mark = std::to_string(order) + (before ? "True|" : "False|");
    const auto at = output->find(mark);
    return at == std::string::npos ? std::string() : output->substr(at + mark.size(), output->find('\n', at) - at - mark.size());
  };
  for (std::size_t i = 0; i < orders.size(); ++i) {
    SCOPED_TRACE(orders[i].sql);
    std::vector<std::string> expected;
    std::istringstream ids(site->query("SELECT id FROM wide ORDER BY " + orders[i].sql));
    for (std::string id; std::getline(ids, id);) expected.push_back(id);
    ASSERT_EQ(expected.size(), 40u);
    for (const bool back : {false, true}) {
      SCOPED_TRACE(back ? "PREVIOUS from the last" : "NEXT from the first");
      const std::string query = queryOf(i, back);
      ASSERT_NE(query.find(" = ?"), std::string::npos) << query;
      // An ENUM of up to 64 members goes through lists of member numbers,
      // as on PHP; a wider one and a SET by their numbers.
      EXPECT_EQ(query.find("`wide`.`e64` IN (") != std::string::npos, orders[i].column == "e64") << query;
      std::vector<std::string> seen = {back ? expected.back() : expected.front()};
      while (seen.size() <= expected.size()) {
        std::string sql = query;
        sql.replace(sql.find(" = ?"), 4, " = " + seen.back());
        const std::string row = site->query(sql);
        if (row.empty()) break;
        ASSERT_EQ(row.substr(row.rfind('\t')), "\t0\n") << "counted, not walked: " << sql;
        seen.push_back(row.substr(0, row.find('\t')));
      }
      if (back) std::reverse(seen.begin(), seen.end());
      EXPECT_EQ(seen, expected);
    }
  }
}

}  // namespace
}  // namespace kelo::e2e

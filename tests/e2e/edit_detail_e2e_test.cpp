// The record edit form of a generated PHP application on a real stack:
// served by PHP 8.2 from a run on the fixture database, it holds the values
// of the record at the asked position of the visitor's stored search,
// HTML-encoded so each comes back unchanged, walks the search with PREVIOUS
// and NEXT, says "Record not found" for a stale position, keeps visitors
// without the Modify privilege out, and gives hostile requests a normal page,
// never an SQL error or an echoed script.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "support/temp_dir.h"
#include "support/required_part.h"

namespace kelo::e2e {
namespace {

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

// Rows of a query, each a list of column values.
std::vector<std::vector<std::string>> rows(const Site& site, const std::string& sql) {
  std::vector<std::vector<std::string>> out;
  std::istringstream lines(site.query(sql));
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> row;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
      row.push_back(unescaped(line.substr(start, tab - start)));
    row.push_back(unescaped(line.substr(start)));
    out.push_back(row);
  }
  return out;
}

// What a browser makes of an attribute value or a text area's text.
std::string htmlDecoded(const std::string& text) {
  static const std::vector<std::pair<std::string, std::string>> entities = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#039;", "'"}, {"&#39;", "'"}, {"&amp;", "&"}};
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    if (text[i] == '&') {
      for (const auto& [entity, c] : entities) {
        if (text.compare(i, entity.size(), entity) == 0) {
          out += c;
          i += entity.size();
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out += text[i++];
  }
  return out;
}

// The value of the text input named field, as the browser reads it; none
// when the page has no such input.
std::optional<std::string> inputValue(const std::string& html, const std::string& field) {
  const std::string start = "<input class=\"fields\" type=\"text\" name=\"" + field + "\" value=\"";
  const auto at = html.find(start);
  if (at == std::string::npos) return std::nullopt;
  const auto end = html.find('"', at + start.size());
  return htmlDecoded(html.substr(at + start.size(), end - at - start.size()));
}

std::optional<std::string> textareaText(const std::string& html, const std::string& field) {
  const std::string start = "<textarea class=\"fields\" name=\"" + field + "\"";
  auto at = html.find(start);
  if (at == std::string::npos) return std::nullopt;
  at = html.find('>', at) + 1;
  const auto end = html.find("</textarea>", at);
  // The browser drops the line break right after the tag.
  std::string text = html.substr(at, end - at);
  if (text.rfind("\r\n", 0) == 0) {
    text.erase(0, 2);
  } else if (text.rfind("\n", 0) == 0) {
    text.erase(0, 1);
  }
  return htmlDecoded(text);
}

// The selected first option of a look-up list: value and text.
std::optional<std::pair<std::string, std::string>> selectedOption(const std::string& html, const std::string& field) {
  const auto select = html.find("<select name=\"" + field + "\">");
  if (select == std::string::npos) return std::nullopt;
  const std::regex option("<option value=\"([^\"]*)\" selected>([^<]*)</option>");
  std::smatch m;
  const std::string rest = html.substr(select, html.find("</select>", select) - select);
  if (!std::regex_search(rest, m, option)) return std::nullopt;
  return std::make_pair(htmlDecoded(m[1].str()), htmlDecoded(m[2].str()));
}

// The address of a navigation button, or empty when the page shows none.
std::string buttonHref(const std::string& html, const std::string& caption) {
  const std::regex button("<a class=\"button\" href=\"([^\"]*)\">" + caption + "</a>");
  std::smatch m;
  return std::regex_search(html, m, button) ? m[1].str() : std::string();
}

// The run token the pages put after their session names.
std::string runToken(const Site& site) {
  const std::string page = testing::readFile(site.dir() / (site.pageBaseName() + "_edit_detail.php"));
  const std::regex name("fullOrderBy_([A-Za-z0-9_]+)'");
  std::smatch m;
  return std::regex_search(page, m, name) ? m[1].str() : std::string();
}

void expectNoLeak(const Response& r) {
  EXPECT_EQ(r.body.find("<?"), std::string::npos) << "PHP source reached the browser";
  EXPECT_EQ(r.body.find("SQL syntax"), std::string::npos) << r.body;
  EXPECT_EQ(r.body.find("Warning"), std::string::npos) << r.body;
  EXPECT_EQ(r.body.find("<script>alert"), std::string::npos) << "a script was echoed";
  EXPECT_EQ(r.body.find("UNION"), std::string::npos) << "the request was echoed";
}

bool hasForm(const std::string& html) { return html.find("name=\"edit\">") != std::string::npos; }
bool saysNotFound(const std::string& html) { return html.find(">Record not found<") != std::string::npos; }

struct EditDetailE2eTest : ::testing::Test {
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

  std::string edit(const std::string& query) const { return site->url(base + "_edit_detail.php?" + query); }

  std::unique_ptr<Site> site;
  std::string base;
  std::string token;
  HttpClient visitor;
};

// Every awkward value comes back in its input exactly as stored.
TEST_F(EditDetailE2eTest, TheFormHoldsEveryValueUnchanged) {
  SiteOptions options;
  options.table = "odd";
  options.extraSql = R"(
CREATE TABLE odd (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, label VARCHAR(80) NULL, notes TEXT NULL,
  done TINYINT(1) NOT NULL DEFAULT 0) DEFAULT CHARSET=utf8mb4;
INSERT INTO odd (label, notes, done) VALUES
  ('O''Brien', 'It''s O''Brien''s', 1),
  ('5" pipe', 'a "quoted" 5" pipe', 0),
  ('<b>x</b>', '</textarea><script>alert(1)</script>', 1),
  ('&lt;', '&lt;p&gt; stays &amp;lt;', 0),
  ('&nbsp;', 'a&nbsp;b', 1),
  ('C:\\new', 'C:\\new\\table', 0),
  ('Zürich Łódź Ångström Crème brûlée', 'Smørrebrød ÆØÅ', 1),
  ('one line', '\nstarts on a new line\r\nand ends with one\n', 0),
  (NULL, NULL, 0);
)";
  options.adjust = [](ProjectModel& m) {
    m.frmMySQL.checkboxFieldsList.setItems({"done"});
    m.frmMySQL.memoFieldsList.setItems({"notes"});
  };
  serve(options);
  const auto stored = rows(*site, "SELECT label, notes, done FROM odd ORDER BY id");
  ASSERT_EQ(stored.size(), 9u);
  storeSearch("", " ORDER BY odd.id", stored.size());

  for (std::size_t i = 0; i < stored.size(); ++i) {
    SCOPED_TRACE("position " + std::to_string(i));
    const auto page = visitor.get(edit("itemNumber=" + std::to_string(i)));
    ASSERT_EQ(page.status, 200) << page.body;
    EXPECT_EQ(page.body.find("<?"), std::string::npos);
    EXPECT_EQ(page.body.find("<script>alert"), std::string::npos);
    const std::string label = stored[i][0] == "NULL" ? "" : stored[i][0];
    const std::string notes = stored[i][1] == "NULL" ? "" : stored[i][1];
    EXPECT_EQ(inputValue(page.body, "label"), label);
    EXPECT_EQ(textareaText(page.body, "notes"), notes);
    const bool ticked = page.body.find("<input type=\"checkbox\" name=\"done\" value=\"1\" checked>") != std::string::npos;
    EXPECT_EQ(ticked, stored[i][2] == "1");
    EXPECT_EQ(page.body.find("name=\"id\""), std::string::npos) << "the auto-numbered key has no input";
  }
  expectCleanServerLog(*site);
}

// PREVIOUS and NEXT walk a 25-record search shown 10 to a results page; the
// way back names the results page holding the record.
TEST_F(EditDetailE2eTest, NavigationWalksTheStoredSearch) {
  serve({});
  const auto found = rows(*site, "SELECT id, name FROM items WHERE id <= 25 ORDER BY name");
  ASSERT_EQ(found.size(), 25u);
  storeSearch("WHERE items.id <= 25", " ORDER BY items.name", found.size());

  // Inside a related-records frame the page leaves out the header and the
  // way back.
  auto page = visitor.get(edit("itemNumber=0&keloIfr=1"));
  ASSERT_EQ(page.status, 200) << page.body;
  EXPECT_EQ(page.body.find("Back to search results"), std::string::npos);
  EXPECT_EQ(page.body.find("SEARCH/EDIT"), std::string::npos);
  EXPECT_EQ(inputValue(page.body, "name"), found[0][1]);

  page = visitor.get(edit("itemNumber=0"));
  ASSERT_EQ(page.status, 200) << page.body;
  EXPECT_NE(page.body.find("SEARCH/EDIT"), std::string::npos);
  EXPECT_EQ(buttonHref(page.body, "PREVIOUS"), "");
  for (std::size_t i = 1; i < found.size(); ++i) {
    const std::string next = buttonHref(page.body, "NEXT");
    ASSERT_FALSE(next.empty()) << "no NEXT at position " << i - 1;
    page = visitor.get(site->url(next));
    ASSERT_EQ(page.status, 200);
    EXPECT_EQ(inputValue(page.body, "name"), found[i][1]) << "position " << i;
    // The form posts the shown record's key and position.
    EXPECT_NE(page.body.find("action=\"" + base + "_edit_update.php?key=" + found[i][0] +
                             "&amp;itemNumber=" + std::to_string(i) + "\""),
              std::string::npos);
    if (i == 9) {
      EXPECT_NE(page.body.find("href='" + base + "_search_results.php?screen=1'"), std::string::npos);
    }
    if (i == 10) {
      EXPECT_NE(page.body.find("href='" + base + "_search_results.php?screen=2'"), std::string::npos);
    }
  }
  EXPECT_EQ(buttonHref(page.body, "NEXT"), "");
  EXPECT_NE(page.body.find("href='" + base + "_search_results.php?screen=3'"), std::string::npos);
  for (std::size_t i = found.size() - 1; i-- > 20;) {
    page = visitor.get(site->url(buttonHref(page.body, "PREVIOUS")));
    ASSERT_EQ(page.status, 200);
    EXPECT_EQ(inputValue(page.body, "name"), found[i][1]) << "position " << i;
  }
  // The delete button's form names the record by position and key, carries
  // what the form showed of it and the session's change token; no link
  // carries it.
  const auto removal = deleteFormOf(page.body);
  ASSERT_TRUE(removal) << page.body;
  EXPECT_EQ(removal->action, base + "_delete.php");
  ASSERT_EQ(removal->fields.size(), 4u);
  EXPECT_EQ(removal->fields[0], (std::pair<std::string, std::string>{"itemNumber", "20"}));
  EXPECT_EQ(removal->fields[1], (std::pair<std::string, std::string>{"key", found[20][0]}));
  EXPECT_EQ(removal->fields[2].first, "keloShown");
  EXPECT_EQ(removal->fields[2].second.size(), 32u);
  EXPECT_EQ(removal->fields[3].first, "keloToken");
  EXPECT_EQ(removal->fields[3].second.size(), 32u);
  EXPECT_NE(page.body.find("<input type=\"hidden\" name=\"keloToken\" value=\"" + removal->fields[3].second + "\">"),
            std::string::npos);
  EXPECT_EQ(page.body.find("keloToken="), std::string::npos);
  expectCleanServerLog(*site);
}

// A record that is no longer at its position gives a line saying so, the
// way back and no form.
TEST_F(EditDetailE2eTest, AStalePositionSaysRecordNotFound) {
  serve({});
  storeSearch("WHERE items.quantity < 20", " ORDER BY items.id", 13);
  const auto last = rows(*site, "SELECT id FROM items WHERE quantity < 20 ORDER BY id DESC LIMIT 1");
  ASSERT_EQ(last.size(), 1u);
  auto page = visitor.get(edit("itemNumber=12"));
  ASSERT_EQ(page.status, 200);
  EXPECT_TRUE(hasForm(page.body));
  // Someone else deletes the last record of the search meanwhile.
  site->query("DELETE FROM items WHERE id = " + last[0][0]);
  page = visitor.get(edit("itemNumber=12"));
  ASSERT_EQ(page.status, 200);
  EXPECT_TRUE(saysNotFound(page.body)) << page.body;
  EXPECT_FALSE(hasForm(page.body));
  EXPECT_EQ(page.body.find("Delete This Record"), std::string::npos);
  EXPECT_NE(page.body.find("href='" + base + "_search_results.php?screen=2'"), std::string::npos);
  expectCleanServerLog(*site);
}

// A link that names its record by key carries a place made under the
// order it was made in; the place never counts on past the search's end,
// however often the search is sorted again between two presses.
TEST_F(EditDetailE2eTest, APlaceCarriedByKeyStaysInsideTheSearch) {
  serve({});
  const auto found = rows(*site, "SELECT id, name FROM items WHERE id <= 25 ORDER BY name");
  ASSERT_EQ(found.size(), 25u);
  storeSearch("WHERE items.id <= 25", " ORDER BY items.name", found.size());
  const std::string last = std::to_string(found.size() - 1);
  for (const std::string place : {"24", "25", "400"}) {
    SCOPED_TRACE(place);
    const auto page = visitor.get(edit("key=" + found[3][0] + "&itemNumber=" + place));
    ASSERT_EQ(page.status, 200) << page.body;
    EXPECT_EQ(inputValue(page.body, "name"), found[3][1]);
    EXPECT_NE(page.body.find("&amp;itemNumber=" + last + "\""), std::string::npos) << "the form posts a place past the end";
    const std::string next = buttonHref(page.body, "NEXT");
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(next.substr(next.rfind('=') + 1), std::to_string(found.size())) << next;
    // The record after it shows the search's last place again, not one more.
    const auto after = visitor.get(site->url(next));
    EXPECT_EQ(inputValue(after.body, "name"), found[4][1]);
    EXPECT_NE(after.body.find("&amp;itemNumber=" + last + "\""), std::string::npos);
  }
}

TEST_F(EditDetailE2eTest, HostilePositionsGetARecordOrNotFoundAndChangeNothing) {
  serve({});
  const auto found = rows(*site, "SELECT id, name FROM items ORDER BY id");
  storeSearch("", " ORDER BY items.id", found.size());
  const std::string before = site->query("CHECKSUM TABLE items; SHOW TABLES");
  struct Case {
    std::string query;
    // The name the form shows, or empty for "Record not found".
    std::string shows;
  };
  const std::vector<Case> cases = {
      {"itemNumber=abc", found[0][1]},
      {"itemNumber=-3", found[0][1]},
      {"", found[0][1]},
      // A place is 1 to 9 digits and nothing else, as on the ASP pages: more
      // (digits followed by SQL, or too many digits) is no place at all.
      {"itemNumber=1%20UNION%20SELECT%201", found[0][1]},
      {"itemNumber=" + HttpClient::encode({{"", "<script>alert(1)</script>"}}).substr(1), found[0][1]},
      {"itemNumber=99999999999999999999999", found[0][1]},
      {"itemNumber=30", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    const auto r = visitor.get(edit(c.query));
    ASSERT_EQ(r.status, 200);
    expectNoLeak(r);
    if (c.shows.empty()) {
      EXPECT_TRUE(saysNotFound(r.body));
      EXPECT_FALSE(hasForm(r.body));
    } else {
      EXPECT_EQ(inputValue(r.body, "name"), c.shows);
    }
  }
  // A value that is not a single string is refused: the status says so and
  // the page runs without it (no key: nothing it posts can change a record,
  // its token is dropped with it).
  const auto refused = visitor.get(edit("itemNumber[]=1"));
  EXPECT_EQ(refused.status, 400);
  expectNoLeak(refused);
  EXPECT_EQ(site->query("CHECKSUM TABLE items; SHOW TABLES"), before);
  expectCleanServerLog(*site);
}

// Without the Modify privilege the visitor is sent to the login form and
// gets nothing of the record; the login page is told where to come back.
TEST_F(EditDetailE2eTest, ModifyGuardAdmitsPrivilegeTwoAndAbove) {
  SiteOptions options;
  options.adjust = [](ProjectModel& m) { m.frmOptions.loginSearchModify.setValue(1); };
  serve(options);
  storeSearch("", " ORDER BY items.id", 30);
  const auto first = rows(*site, "SELECT name FROM items ORDER BY id LIMIT 1");
  for (const std::string privilege : {"", "1", "abc"}) {
    SCOPED_TRACE("privilege \"" + privilege + "\"");
    if (!privilege.empty()) {
      ASSERT_TRUE(setSessionValues(*site, visitor, {{"SSS_privilege", privilege}}));
    }
    const auto refused = visitor.get(edit("itemNumber=0"));
    EXPECT_EQ(refused.status, 302);
    EXPECT_EQ(refused.location, "login_form.php");
    EXPECT_EQ(refused.body.find("EDIT RECORD"), std::string::npos) << refused.body;
    EXPECT_EQ(refused.body.find(first[0][0]), std::string::npos) << refused.body;
  }
  for (const std::string privilege : {"2", "5"}) {
    SCOPED_TRACE("privilege " + privilege);
    ASSERT_TRUE(setSessionValues(*site, visitor, {{"SSS_privilege", privilege}}));
    const auto shown = visitor.get(edit("itemNumber=0"));
    EXPECT_EQ(shown.status, 200);
    EXPECT_EQ(inputValue(shown.body, "name"), first[0][0]);
  }
  expectCleanServerLog(*site);
}

// A look-up list opens on the record's value with its display text, also
// when the value holds a quote or the wildcards of LIKE; every option is
// encoded.
TEST_F(EditDetailE2eTest, LookupsShowTheCurrentValuesDisplayText) {
  SiteOptions options;
  options.table = "parts";
  options.extraSql = R"(
CREATE TABLE makers (code VARCHAR(20) NOT NULL PRIMARY KEY, title VARCHAR(60) NOT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO makers VALUES ('O''Neil', 'Irish <Makers>'), ('abc', 'Wrong one'), ('a_c', 'Right one'),
  ('plain', 'Plain "Co"');
CREATE TABLE parts (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, name VARCHAR(40) NOT NULL, maker VARCHAR(20) NULL,
  kind_id INT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO parts (name, maker, kind_id) VALUES ('Bolt', 'O''Neil', 5), ('Nut', 'a_c', 4), ('Pin', NULL, NULL),
  ('Gear', 'plain', 1);
)";
  options.adjust = [](ProjectModel& m) {
    m.frmDropDown.selectedDropDownList.setItems({"maker,makers,code,title", "kind_id,kinds,kind_id,kind",
                                                 "kind_id,makers,code,code"});
  };
  serve(options);
  storeSearch("", " ORDER BY parts.id", 4);
  struct Case {
    std::string maker;
    std::string makerText;
    std::string kind;
    std::string kindText;
  };
  const std::vector<Case> cases = {
      {"O'Neil", "Irish <Makers>", "5", "<b>Bold</b> 'n \"quoted\""},
      {"a_c", "Right one", "4", "Kitchen & Home"},
      {"", "unknown", "", "unknown"},
      {"plain", "Plain \"Co\"", "1", "Tools"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("position " + std::to_string(i));
    const auto page = visitor.get(edit("itemNumber=" + std::to_string(i)));
    ASSERT_EQ(page.status, 200) << page.body;
    expectNoLeak(page);
    EXPECT_EQ(selectedOption(page.body, "maker"), std::make_pair(cases[i].maker, cases[i].makerText));
    EXPECT_EQ(selectedOption(page.body, "kind_id"), std::make_pair(cases[i].kind, cases[i].kindText));
    // One list per field: the second entry for kind_id gives none.
    const auto first = page.body.find("<select name=\"kind_id\">");
    EXPECT_EQ(page.body.find("<select name=\"kind_id\">", first + 1), std::string::npos);
    EXPECT_NE(page.body.find("<option value=\"O&#039;Neil\">Irish &lt;Makers&gt;</option>"), std::string::npos);
  }
  expectCleanServerLog(*site);
}

// The detail page's Edit button opens the form on the same record, and the
// run lists the page it wrote.
TEST_F(EditDetailE2eTest, TheDetailPagesEditButtonOpensTheForm) {
  serve({});
  bool listed = false;
  for (const auto& file : site->filesWritten())
    if (file.size() >= 16 && file.compare(file.size() - 16, 16, "_edit_detail.php") == 0) listed = true;
  EXPECT_TRUE(listed);
  storeSearch("WHERE items.price > 50", " ORDER BY items.price", 14);
  const auto found = rows(*site, "SELECT id, name FROM items WHERE price > 50 ORDER BY price");
  const auto detail = visitor.get(site->url(base + "_detail.php?itemNumber=3"));
  ASSERT_EQ(detail.status, 200);
  const std::string href = buttonHref(detail.body, "Edit This Record");
  ASSERT_FALSE(href.empty()) << detail.body;
  const auto page = visitor.get(site->url(href));
  ASSERT_EQ(page.status, 200);
  EXPECT_EQ(inputValue(page.body, "name"), found[3][1]);
  expectCleanServerLog(*site);
}

// The form in a real browser: its inputs inside the form, its check, its
// post, and the rich-text editor in place of the memo.
TEST_F(EditDetailE2eTest, TheServedFormInChromium) {
  if (std::string(KELO_NODE).empty()) KELO_MISSING_PART("no node (scripts/install-deps installs nodejs)");
  SiteOptions options;
  options.table = "pieces";
  options.extraSql = R"(
CREATE TABLE pieces (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, title VARCHAR(40) NOT NULL, count INT NOT NULL,
  notes TEXT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO pieces (title, count, notes) VALUES ('Sprocket', 3, '<p>A <b>bold</b> note &amp; more</p>');
)";
  options.adjust = [](ProjectModel& m) {
    m.frmMySQL.memoFieldsList.setItems({"notes"});
    m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
  };
  serve(options);
  std::string command = std::string(KELO_NODE) + " " + std::string(KELO_E2E_DIR) + "/edit_form_in_chromium.js --url '" +
                        edit("itemNumber=0") + "'";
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
  EXPECT_NE(output.find(" passed, 0 failed"), std::string::npos) << output;
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e

// Exact where exactness is meant, on PHP 8.2 and MariaDB: a number searched
// with one value finds equal values only, the detail page's related-table
// frame lists only the records whose linked field equals the value, text
// is found anywhere with the visitor's % and _ taken literally, a
// drop-down's choice is found exactly, and a yes/no field (TINYINT(1) and BIT(1)) is searched as Any, Yes or No.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "e2e_support.h"
#include "model/project_model.h"

namespace kelo::e2e {
namespace {

// Rows whose numbers, names and flags tell exact matches from partial ones;
// "stocked" is a BIT(1) column, "active" a TINYINT(1) one.
constexpr const char* kExtraRows = R"(;
ALTER TABLE items ADD COLUMN stocked BIT(1) NULL;
INSERT INTO kinds (kind_id, kind) VALUES (11, 'Eleven'), (21, 'Twenty-one');
INSERT INTO items (id, name, kind_id, price, quantity, active) VALUES
  (41, 'Drum', 11, 1.00, 1, 0),
  (42, 'Drums', 11, 1.00, 10, 0),
  (43, '50% off', 21, 1.00, 21, 1),
  (44, '50 percent', 21, 1.00, 100, 1),
  (45, 'a_b', 1, 1.00, 1, 1),
  (46, 'axb', 1, 1.00, 2, 1),
  (47, 'back\\slash', 1, 1.00, 3, 0);
UPDATE items SET stocked = b'1' WHERE id % 3 = 0 OR id = 43;
UPDATE items SET stocked = b'0' WHERE id % 3 = 1 AND id <> 43;
)";

std::vector<std::string> detailKeys(const std::string& body) {
  std::vector<std::string> keys;
  static const std::regex link(R"re(_detail\.php\?key=([^&"']*)&itemNumber=\d+)re");
  for (auto it = std::sregex_iterator(body.begin(), body.end(), link); it != std::sregex_iterator(); ++it) {
    if (keys.empty() || keys.back() != (*it)[1].str()) keys.push_back((*it)[1].str());
  }
  return keys;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

class SearchExactE2eTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KELO_REQUIRE_E2E();
    SiteOptions options;
    options.extraSql = kExtraRows;
    options.adjust = [](ProjectModel& m) {
      m.frmFields.searchColumnsList.setItems({"name", "kind_id", "quantity", "notes", "active", "stocked"});
      m.frmFields.reportColumnsList.setItems({"name", "quantity", "active", "stocked"});
      m.frmMySQL.checkboxFieldsList.setItems({"active", "stocked"});
      m.frmTables.orderby.setText("id");
      m.frmTables.sortDescendingCheck.setValue(0);
      m.frmDesign.recordsPerPage.setText("100");
    };
    site = generateSite(options);
    ASSERT_TRUE(site);
  }

  // The search is refused: the search form again, the reason on it and
  // the value as typed in its box or list.
  void expectRefused(HttpClient& browser, const Form& form, const std::string& reason) const {
    const auto sent = browser.post(results(), post(form));
    ASSERT_EQ(sent.status, 302) << sent.body.substr(0, 3000);
    EXPECT_EQ(sent.location, site->pageBaseName() + "_search_form.php");
    const auto page = browser.get(site->url(site->pageBaseName() + "_search_form.php"));
    EXPECT_NE(page.body.find(form.front().first + ": " + reason), std::string::npos) << page.body.substr(0, 4000);
    EXPECT_TRUE(detailKeys(page.body).empty());
  }

  std::string results(const std::string& query = "") const {
    return site->url(site->pageBaseName() + "_search_results.php" + query);
  }

  // The search form's post: the given fields, the others as a browser
  // sends them untouched (empty texts, the yes/no lists at Any).
  Form post(const Form& given) const {
    Form form = {{"name", ""}, {"kind_id", ""}, {"quantity", ""}, {"notes", ""}, {"active", ""}, {"stocked", ""}};
    for (const auto& [name, value] : given) {
      for (auto& field : form)
        if (field.first == name) field.second = value;
    }
    form.emplace_back("begin_search", "1");
    form.emplace_back("submit", "SEARCH");
    return form;
  }

  std::vector<std::string> ids(const std::string& where) const {
    return lines(site->query("SELECT id FROM items " + where + " ORDER BY id"));
  }

  std::unique_ptr<Site> site;
};

TEST_F(SearchExactE2eTest, ANumberWithOneValueFindsEqualValuesOnly) {
  struct Case {
    Form form;
    std::vector<std::string> want;
  };
  const std::vector<Case> cases = {
      {{{"quantity", "1"}}, {"41", "45"}},
      {{{"quantity", "10"}}, {"10", "42"}},
      {{{"kind_id", "1"}}, ids("WHERE kind_id = 1")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form.front().first + "=" + c.form.front().second);
    HttpClient browser;
    const auto page = browser.post(results(), post(c.form));
    ASSERT_EQ(page.status, 200);
    EXPECT_EQ(detailKeys(page.body), c.want);
  }
  // A value that is not a number goes back to the search form, named.
  HttpClient browser;
  expectRefused(browser, {{"quantity", "1' OR '1'='1"}}, "not a whole number");
  expectCleanServerLog(*site);
}

// What the detail page's related-table frame asks for: the records whose
// field equals the value, whatever the field's type.
TEST_F(SearchExactE2eTest, TheRelatedFrameListsOnlyExactMatches) {
  struct Case {
    std::string query;
    std::vector<std::string> want;
  };
  const std::vector<Case> cases = {
      {"?kind_id=1&keloIfr=1", ids("WHERE kind_id = 1")},
      {"?kind_id=11&keloIfr=1", {"41", "42"}},
      {"?name=Drum&keloIfr=1", {"21", "41"}},
      {"?name=50%25%20off&keloIfr=1", {"43"}},
      {"?name=x%27%20OR%20%271%27=%271&keloIfr=1", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    HttpClient browser;
    const auto page = browser.get(results(c.query));
    ASSERT_EQ(page.status, 200);
    EXPECT_EQ(detailKeys(page.body), c.want);
  }
  expectCleanServerLog(*site);
}

TEST_F(SearchExactE2eTest, TextIsFoundAnywhereWithTheVisitorsWildcardsTakenLiterally) {
  struct Case {
    std::string name;
    std::vector<std::string> want;
  };
  const std::vector<Case> cases = {
      {"Drum", {"21", "41", "42"}},
      {"50%", {"43"}},
      {"a_b", {"45"}},
      {"%", {"43"}},
      {"_", {"45"}},
      {"|", {}},
      {"k\\s", {"3", "47"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HttpClient browser;
    const auto page = browser.post(results(), post({{"name", c.name}}));
    ASSERT_EQ(page.status, 200);
    EXPECT_EQ(detailKeys(page.body), c.want);
  }
  expectCleanServerLog(*site);
}

// Any (the list untouched or left at its first entry) finds every row; Yes
// the rows that are not 0, No those that are 0, for a TINYINT(1) check box
// and a BIT(1) column alike. The form offers the three.
TEST_F(SearchExactE2eTest, AYesNoFieldIsSearchedAsAnyYesOrNo) {
  HttpClient browser;
  const auto form = browser.get(site->url(site->pageBaseName() + "_search_form.php"));
  ASSERT_EQ(form.status, 200);
  for (const std::string field : {"active", "stocked"}) {
    EXPECT_TRUE(std::regex_search(form.body, std::regex("<select name=\"" + field +
                                                        "\">\\s*<option value=\"\" selected>Any</option>\\s*"
                                                        "<option value=\"1\">Yes</option>\\s*"
                                                        "<option value=\"0\">No</option>\\s*</select>")))
        << field;
  }
  struct Case {
    std::string what;
    Form form;
    std::string where;
  };
  const std::vector<Case> cases = {
      {"untouched", {}, ""},
      {"active any", {{"active", ""}}, ""},
      {"active yes", {{"active", "1"}}, "WHERE active <> 0"},
      {"active no", {{"active", "0"}}, "WHERE active = 0"},
      {"BIT yes", {{"stocked", "1"}}, "WHERE stocked = b'1'"},
      {"BIT no", {{"stocked", "0"}}, "WHERE stocked = b'0'"},
      {"both", {{"stocked", "1"}, {"active", "1"}}, "WHERE stocked = b'1' AND active = 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HttpClient visitor;
    const auto page = visitor.post(results(), post(c.form));
    ASSERT_EQ(page.status, 200);
    const auto want = ids(c.where);
    EXPECT_EQ(detailKeys(page.body), want);
  }
  HttpClient visitor;
  expectRefused(visitor, {{"active", "1' OR '1'='1"}}, "not a yes/no value (Any, Yes or No).");
  // A BIT(1) value shows as yes or no like a TINYINT(1) one.
  const auto page = visitor.post(results(), post({{"quantity", "21"}}));
  EXPECT_TRUE(std::regex_search(page.body, std::regex(R"(<td class="data\d">\s*yes\s*</td>\s*<td class="data\d">\s*yes\s*</td>)")))
      << page.body;
  expectCleanServerLog(*site);
}

// A drop-down's choice is the value itself: a name that stands inside
// others' ("California" in "Baja California") finds only its own rows, on a
// text column as on a number one; a typed box still finds text anywhere.
constexpr const char* kDistrictRows = R"(;
CREATE TABLE districts (district VARCHAR(40) NOT NULL PRIMARY KEY);
INSERT INTO districts VALUES ('California'), ('Baja California'), ('Baja California Sur'), ('50%');
INSERT INTO items (id, name, kind_id, notes) VALUES
  (51, 'California', 1, 'California'), (52, 'Baja California', 1, 'Baja California'),
  (53, 'Baja California Sur', 2, 'Baja California Sur'), (54, 'California', 11, 'California'),
  (55, '50%', 1, '50% off');
INSERT INTO kinds (kind_id, kind) VALUES (11, 'Eleven');
)";

TEST(SearchDropDownE2eTest, ADropDownFindsItsValueExactly) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.extraSql = kDistrictRows;
  options.adjust = [](ProjectModel& m) {
    m.frmFields.searchColumnsList.setItems({"name", "kind_id", "notes"});
    m.frmDropDown.selectedDropDownList.setItems({"name,districts,district,district", "kind_id,kinds,kind_id,kind"});
    m.frmTables.orderby.setText("id");
    m.frmTables.sortDescendingCheck.setValue(0);
    m.frmDesign.recordsPerPage.setText("100");
  };
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  const auto ids = [&](const std::string& where) {
    return lines(site->query("SELECT id FROM items WHERE " + where + " ORDER BY id"));
  };
  struct Case {
    Form form;
    std::vector<std::string> want;
  };
  const std::vector<Case> cases = {
      {{{"name", "California"}}, ids("name = 'California'")},
      {{{"name", "Baja California"}}, ids("name = 'Baja California'")},
      {{{"name", "50%"}}, ids("name = '50%'")},
      {{{"name", "x' OR '1'='1"}}, {}},
      {{{"kind_id", "1"}}, ids("kind_id = 1")},
      {{{"name", "California"}, {"kind_id", "11"}}, {"54"}},
      // The free-text box keeps finding its words anywhere.
      {{{"notes", "California"}}, ids("notes LIKE '%California%'")},
  };
  ASSERT_EQ(cases.front().want, (std::vector<std::string>{"51", "54"}));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form.front().first + "=" + c.form.front().second);
    Form form = {{"name", ""}, {"kind_id", ""}, {"notes", ""}};
    for (const auto& [name, value] : c.form) {
      for (auto& field : form)
        if (field.first == name) field.second = value;
    }
    form.emplace_back("begin_search", "1");
    form.emplace_back("submit", "SEARCH");
    HttpClient browser;
    const auto page = browser.post(site->url(site->pageBaseName() + "_search_results.php"), form);
    ASSERT_EQ(page.status, 200);
    EXPECT_EQ(detailKeys(page.body), c.want);
  }
  expectCleanServerLog(*site);
}

// ASP pages cannot run here: their results page is read. The drop-downs'
// choices are compared with "=", the free-text box with LIKE.
TEST(SearchDropDownE2eTest, AnAspDropDownFindsItsValueExactly) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.php = false;
  options.extraSql = kDistrictRows;
  options.adjust = [](ProjectModel& m) {
    m.frmFields.searchColumnsList.setItems({"name", "kind_id", "notes"});
    m.frmDropDown.selectedDropDownList.setItems({"name,districts,district,district", "kind_id,kinds,kind_id,kind"});
  };
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  std::ifstream in(site->dir() / (site->pageBaseName() + "_search_results.asp"), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(text.empty());
  const auto holds = [&](const std::string& part) { return text.find(part) != std::string::npos; };
  EXPECT_TRUE(holds(R"(whereclause = whereclause & "items.name = '" & sqlText(name) & "' AND ")")) << text;
  EXPECT_TRUE(holds(R"(whereclause = whereclause & "items.kind_id = " & keloSqlNumber(kind_id) & " AND ")")) << text;
  EXPECT_TRUE(holds(R"(whereclause = whereclause & "items.notes LIKE '%" & sqlLike(notes) & "%' ESCAPE '|' AND ")"))
      << text;
  EXPECT_FALSE(holds("items.name LIKE")) << text;
}

}  // namespace
}  // namespace kelo::e2e

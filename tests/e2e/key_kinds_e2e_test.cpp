// Every kind of key reaches its record, on PHP 8.2 and MariaDB: a table
// keyed by a whole number, a decimal, a date, a date-time (in each of the
// project's date formats), bytes, a UUID text, an awkward text or three
// columns has every row opened from the results page, its edit form saved
// unchanged without a write and changed in one field of that row only,
// walked with NEXT and PREVIOUS and deleted alone; a child table's
// drop-down selects the parent its row names. The edit form asks for the
// log-in, which returns to the same row.
#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"

namespace kelo::e2e {
namespace {

constexpr const char* kDeleted = "Record successfully deleted!";

std::string firstMatch(const std::string& text, const std::regex& pattern) {
  std::smatch m;
  return std::regex_search(text, m, pattern) ? m[1].str() : std::string();
}

// The detail links of a results page, in order, each once.
std::vector<std::string> detailLinks(const std::string& body, const std::string& base) {
  std::vector<std::string> links;
  const std::regex link("(" + base + "_detail\\.php\\?key=[^\"']*)");
  for (auto it = std::sregex_iterator(body.begin(), body.end(), link); it != std::sregex_iterator(); ++it) {
    const std::string found = htmlDecoded((*it)[1].str());
    if (links.empty() || links.back() != found) links.push_back(found);
  }
  return links;
}

// The address of a button (PREVIOUS, NEXT, Edit This Record).
std::string hrefOf(const std::string& body, const std::string& text) {
  return htmlDecoded(firstMatch(body, std::regex("href=['\"]([^'\"]*)['\"]>" + text + "</a>")));
}

// The row a page shows, by the name each row holds ("row 1" ...), or "".
std::string rowShown(const std::string& body) { return firstMatch(body, std::regex("(row [0-9])")); }

// One key kind: the parent's key columns (the first is the project's key),
// three rows of key values as SQL, and the child's column that names its
// parent's first key column.
struct KeyKind {
  const char* what;
  std::vector<std::string> keyColumns;  // "k1 INT" ...
  std::vector<std::string> keys;        // "(1)", ... one tuple of SQL literals per row
  std::string childType;
  std::string dateFormat = "MM/DD/YYYY";
  // The child's look-up cannot show bytes: its form leaves the column out.
  bool childHasDropDown = true;
};

// The edit pages ask for a log-in.
constexpr const char* kLoginSql = R"(
CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL,
  password VARCHAR(15) NOT NULL, privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL,
  indcap INT NULL);
INSERT INTO login (username, password, privilege) VALUES ('keeper', 'pw4', 4);
)";

// The value of a parameter in an address, as sent.
std::string parameterOf(const std::string& address, const std::string& name) {
  return firstMatch(address, std::regex("[?&]" + name + "=([^&]*)"));
}

std::string parentSql(const KeyKind& kind) {
  std::string columns;
  std::string names;
  for (const auto& c : kind.keyColumns) {
    columns += c + " NOT NULL, ";
    names += (names.empty() ? "" : ", ") + c.substr(0, c.find(' '));
  }
  std::string sql = std::string(kLoginSql) + "CREATE TABLE kp (" + columns + "name VARCHAR(20) NOT NULL, note VARCHAR(20) NULL, PRIMARY KEY (" +
                    names + ")) DEFAULT CHARSET=utf8mb4;\nINSERT INTO kp VALUES ";
  for (std::size_t i = 0; i < kind.keys.size(); ++i) {
    const std::string tuple = kind.keys[i].substr(1, kind.keys[i].size() - 2);
    sql += (i ? ", " : "") + std::string("(") + tuple + ", 'row " + std::to_string(i + 1) + "', 'same')";
  }
  sql += ";\nCREATE TABLE kc (id INT NOT NULL PRIMARY KEY, parent " + kind.childType +
         " NULL, label VARCHAR(20) NOT NULL) DEFAULT CHARSET=utf8mb4;\nINSERT INTO kc VALUES ";
  for (std::size_t i = 0; i < kind.keys.size(); ++i) {
    const std::string first = kind.keys[i].substr(1, kind.keys[i].find_first_of(",)") - 1);
    sql += (i ? ", " : "") + std::string("(") + std::to_string(i + 1) + ", " + first + ", 'child " +
           std::to_string(i + 1) + "')";
  }
  return sql + ";\n";
}

void PrintTo(const KeyKind& kind, std::ostream* os) { *os << kind.what; }

const std::vector<KeyKind>& keyKinds() {
  static const std::vector<KeyKind> kinds = {
      {"INT", {"k INT"}, {"(1)", "(2)", "(30)"}, "INT"},
      {"BIGINT UNSIGNED at its top",
       {"k BIGINT UNSIGNED"},
       {"(0)", "(18446744073709551614)", "(18446744073709551615)"},
       "BIGINT UNSIGNED"},
      {"DECIMAL(10,2)", {"k DECIMAL(10,2)"}, {"(-1.50)", "(1.10)", "(12345678.99)"}, "DECIMAL(10,2)"},
      {"DATE, MM/DD/YYYY", {"k DATE"}, {"('1999-12-31')", "('2000-01-01')", "('2000-02-29')"}, "DATE"},
      {"DATE, DD/MM/YYYY", {"k DATE"}, {"('1999-12-31')", "('2000-01-01')", "('2000-02-29')"}, "DATE", "DD/MM/YYYY"},
      {"DATE, YYYY/MM/DD", {"k DATE"}, {"('1999-12-31')", "('2000-01-01')", "('2000-02-29')"}, "DATE", "YYYY/MM/DD"},
      {"DATETIME, MM/DD/YYYY",
       {"k DATETIME"},
       {"('2000-01-01 00:00:00')", "('2000-01-01 13:45:07')", "('2024-02-29 23:59:59')"},
       "DATETIME"},
      {"DATETIME, DD/MM/YYYY",
       {"k DATETIME"},
       {"('2000-01-01 00:00:00')", "('2000-01-01 13:45:07')", "('2024-02-29 23:59:59')"},
       "DATETIME",
       "DD/MM/YYYY"},
      {"DATETIME, YYYY/MM/DD",
       {"k DATETIME"},
       {"('2000-01-01 00:00:00')", "('2000-01-01 13:45:07')", "('2024-02-29 23:59:59')"},
       "DATETIME",
       "YYYY/MM/DD"},
      {"BINARY(16)",
       {"k BINARY(16)"},
       {"(X'00000000000000000000000000000000')", "(X'0A0D2526273F2F5C00FF7E23262B2000')",
        "(X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF')"},
       "BINARY(16)",
       "MM/DD/YYYY",
       false},
      {"CHAR(36)",
       {"k CHAR(36)"},
       {"('123e4567-e89b-12d3-a456-426614174000')", "('00000000-0000-0000-0000-000000000000')",
        "('ffffffff-ffff-ffff-ffff-ffffffffffff')"},
       "CHAR(36)"},
      {"VARCHAR with / ? # & + % and an emoji",
       {"k VARCHAR(40)"},
       {"('a/b?c#d')", "('e&f+g%20h')", "('\xF0\x9F\x90\x88 100%')"},
       "VARCHAR(40)"},
      {"three columns",
       {"k1 INT", "k2 DATE", "k3 VARCHAR(10)"},
       {"(7, '2000-01-01', 'a')", "(7, '2000-01-01', 'b')", "(8, '2001-01-01', 'a')"},
       "INT"},
  };
  return kinds;
}

class KeyKindsE2eTest : public testing::TestWithParam<KeyKind> {
 protected:
  // Every stored byte of the parent table, in key order.
  std::string parentRows() const { return site->query("SELECT HEX(name), HEX(note) FROM kp ORDER BY name"); }
  std::string page(const std::string& path) const { return site->url(path); }

  std::unique_ptr<Site> site;
  std::string base;
};

TEST_P(KeyKindsE2eTest, EveryRowIsReachedSavedWalkedAndDeleted) {
  KELO_REQUIRE_E2E();
  const KeyKind& kind = GetParam();
  SiteOptions options;
  options.table = "kp";
  options.extraSql = parentSql(kind);
  options.adjust = [&](ProjectModel& m) {
    m.frmFormatting.chosenDateFormat.setText(kind.dateFormat);
    m.frmTables.orderby.setText("name");
    m.frmOptions.loginGenerateLoginPages.setValue(1);
    m.frmOptions.loginSearchModify.setValue(1);
    // A key of several columns: the first is the project's key field.
    if (kind.keyColumns.size() > 1) {
      m.frmTables.uniqueKey.setText(kind.keyColumns.front().substr(0, kind.keyColumns.front().find(' ')));
      m.frmTables.keyNumeric.setValue(1);
    }
  };
  site = generateSite(options);
  ASSERT_TRUE(site);
  base = site->pageBaseName();
  HttpClient visitor;

  const auto results = visitor.get(page(base + "_search_results.php"));
  ASSERT_EQ(results.status, 200) << results.body;
  const auto links = detailLinks(results.body, base);
  ASSERT_EQ(links.size(), 3u) << results.body;
  const std::string before = parentRows();

  // The second row's edit form, opened anonymous, asks for the log-in,
  // which returns to it by its key as the database knows it.
  {
    const std::string edit = hrefOf(visitor.get(page(links[1])).body, "Edit This Record");
    ASSERT_FALSE(edit.empty());
    const auto asked = visitor.get(page(edit));
    EXPECT_EQ(asked.status, 302) << asked.body;
    const auto in = logInWithForm(visitor, page("login.php"), "keeper", "pw4");
    ASSERT_EQ(in.status, 302) << in.body;
    EXPECT_EQ(parameterOf(in.location, "key"), parameterOf(edit, "key")) << in.location;
    const auto returned = visitor.get(page(in.location));
    ASSERT_EQ(returned.status, 200) << in.location;
    // The rest of a key of several columns travels with the whole request.
    if (parameterOf(in.location, "keloKey1") == parameterOf(edit, "keloKey1")) {
      EXPECT_EQ(rowShown(returned.body), "row 2") << returned.body;
    }
  }
  std::set<std::string> seen;
  for (std::size_t i = 0; i < links.size(); ++i) {
    SCOPED_TRACE(links[i]);
    const auto detail = visitor.get(page(links[i]));
    ASSERT_EQ(detail.status, 200) << detail.body;
    const std::string row = rowShown(detail.body);
    EXPECT_EQ(row, "row " + std::to_string(i + 1)) << detail.body;
    seen.insert(row);

    // Its edit form, sent as shown: nothing written.
    const std::string edit = hrefOf(detail.body, "Edit This Record");
    ASSERT_FALSE(edit.empty()) << detail.body;
    auto form = visitor.get(page(edit));
    ASSERT_EQ(form.status, 200) << form.body;
    EXPECT_EQ(rowShown(form.body), row) << form.body;
    std::string action;
    Form sent = postedFields(form.body, "edit", action);
    const auto unchanged = visitor.post(page(action), sent);
    EXPECT_EQ(unchanged.status, 302) << unchanged.body;
    EXPECT_EQ(parentRows(), before);
    const auto after = visitor.get(page(unchanged.location));
    EXPECT_EQ(after.status, 200) << unchanged.location;
    EXPECT_EQ(rowShown(after.body), row) << after.body;
  }
  EXPECT_EQ(seen.size(), 3u);

  // A key of another form, or one that would end its SQL, names no record.
  for (const std::string hostile : {"1%27%20OR%20%271%27%3D%271", "1.10%20OR%201%3D1", "2000-01-01%27--%20",
                                    "zz", "0x01", "01%2F01%2F2000"}) {
    const auto r = visitor.get(page(base + "_detail.php?key=" + hostile + "&itemNumber=0"));
    EXPECT_TRUE(rowShown(r.body).empty()) << hostile << " " << r.status << " " << r.location;
  }

  // One field of the second row changed: that row alone.
  const auto second = visitor.get(page(links[1]));
  auto form = visitor.get(page(hrefOf(second.body, "Edit This Record")));
  std::string action;
  Form sent = postedFields(form.body, "edit", action);
  setColumn(sent, "note", "changed");
  const auto saved = visitor.post(page(action), sent);
  EXPECT_EQ(saved.status, 302) << saved.body;
  EXPECT_EQ(site->query("SELECT name FROM kp WHERE note = 'changed'"), "row 2\n");
  EXPECT_EQ(site->query("SELECT COUNT(*) FROM kp WHERE note = 'same'"), "2\n");

  // NEXT from the first row walks to the last, PREVIOUS back to the first.
  auto walked = visitor.get(page(links[0]));
  for (const char* row : {"row 2", "row 3"}) {
    const std::string next = hrefOf(walked.body, "NEXT");
    ASSERT_FALSE(next.empty()) << walked.body;
    walked = visitor.get(page(next));
    ASSERT_EQ(walked.status, 200);
    EXPECT_EQ(rowShown(walked.body), row) << next;
  }
  for (const char* row : {"row 2", "row 1"}) {
    const std::string previous = hrefOf(walked.body, "PREVIOUS");
    ASSERT_FALSE(previous.empty()) << walked.body;
    walked = visitor.get(page(previous));
    ASSERT_EQ(walked.status, 200);
    EXPECT_EQ(rowShown(walked.body), row) << previous;
  }

  // The second row deleted from its edit form: it alone goes.
  form = visitor.get(page(hrefOf(second.body, "Edit This Record")));
  const auto removal = deleteFormOf(form.body);
  ASSERT_TRUE(removal) << form.body;
  const auto deleted = visitor.post(page(removal->action), removal->fields);
  EXPECT_TRUE(contains(deleted.body, kDeleted)) << deleted.body;
  EXPECT_EQ(site->query("SELECT name FROM kp ORDER BY name"), "row 1\nrow 3\n");
  expectCleanServerLog(*site);

  // The child table on the same database: its drop-down names the parent
  // of each row, or the run says why the column is left off its form.
  SiteOptions child;
  child.table = "kc";
  child.database = site->database();
  child.adjust = [&](ProjectModel& m) {
    m.frmFormatting.chosenDateFormat.setText(kind.dateFormat);
    m.frmTables.orderby.setText("id");
    m.frmDropDown.selectedDropDownList.setItems({"parent,kp," + kind.keyColumns.front().substr(0, kind.keyColumns.front().find(' ')) + ",name"});
  };
  const auto children = generateSite(child);
  ASSERT_TRUE(children);
  if (!kind.childHasDropDown) {
    EXPECT_TRUE(contains(children->runMessages(), "parent")) << children->runMessages();
    return;
  }
  HttpClient other;
  for (const auto& [item, parent] : std::vector<std::pair<int, std::string>>{{0, "row 1"}, {2, "row 3"}}) {
    SCOPED_TRACE(item);
    const auto childForm = other.get(children->url(children->pageBaseName() + "_edit_detail.php?itemNumber=" + std::to_string(item)));
    ASSERT_EQ(childForm.status, 200) << childForm.body;
    const std::string selected = firstMatch(childForm.body, std::regex("<option [^>]*selected[^>]*>([^<]*)<"));
    EXPECT_EQ(selected, parent) << childForm.body;
  }
  // A child added with the third row chosen in the add form's list names
  // it, in whatever form the project shows a date.
  const auto addForm = other.get(children->url(children->pageBaseName() + "_add_form.php"));
  ASSERT_EQ(addForm.status, 200) << addForm.body;
  const std::string chosen =
      htmlDecoded(firstMatch(addForm.body, std::regex("<option value=\"([^\"]*)\"[^>]*>row 3</option>")));
  std::string addAction;
  Form add = postedFields(addForm.body, "add", addAction);
  setColumn(add, "id", "10");
  setColumn(add, "label", "added");
  setColumn(add, "parent", chosen);
  const auto added = other.post(children->url(addAction), add);
  EXPECT_TRUE(contains(added.body, "Record successfully added!")) << chosen << "\n" << added.body;
  const std::string first = kind.keyColumns.front().substr(0, kind.keyColumns.front().find(' '));
  EXPECT_EQ(site->query("SELECT HEX(parent) FROM kc WHERE id = 10"),
            site->query("SELECT HEX(" + first + ") FROM kp WHERE name = 'row 3'"));
  expectCleanServerLog(*children);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KeyKindsE2eTest, testing::ValuesIn(keyKinds()),
                         [](const testing::TestParamInfo<KeyKind>& info) { return "kind" + std::to_string(info.index); });

}  // namespace
}  // namespace kelo::e2e

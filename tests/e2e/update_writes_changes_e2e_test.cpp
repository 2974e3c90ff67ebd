// What a save of the edit form writes, on a real stack (MariaDB, PHP 8.2's
// server): only the columns the visitor changed. A value left as the form
// showed it is never written back, so an empty text stays empty, a NULL
// stays NULL, a NOT NULL text holding '' does not stop the save, and the
// database's own ON UPDATE time stamp moves with the visitor's change; a
// save that changes nothing writes nothing and says so.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"

namespace kelo::e2e {
namespace {

// address2 holds '' (nullable), note NULL, phone '' (NOT NULL) in row 1 and
// text in row 2; last_update is kept by the database; fee has a default.
constexpr const char* kAddresses = R"(
CREATE TABLE addresses (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, district VARCHAR(20) NOT NULL,
  address2 VARCHAR(50) NULL, note VARCHAR(50) NULL, phone VARCHAR(20) NOT NULL,
  fee DECIMAL(19,4) NULL DEFAULT '0.0000', born DATE NULL, remarks TEXT NULL, street VARCHAR(50) NULL,
  last_update TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP) DEFAULT CHARSET=utf8mb4;
INSERT INTO addresses (id, district, address2, note, phone, fee, born, last_update) VALUES
  (1, 'Alberta', '', NULL, '', 0.0000, '2004-12-18', '2006-02-15 05:03:42'),
  (2, 'QLD', '', NULL, '6172235589', 12.5000, NULL, '2006-02-15 05:03:42'),
  (3, 'Nagasaki', '', NULL, '', 0.0000, NULL, '2006-02-15 05:03:42');
-- The browser's rows: texts of two lines (LF) in a text area and in a text
-- box (which drops line breaks), a NOT NULL '', a phone.
INSERT INTO addresses (id, district, address2, note, phone, fee, born, remarks, street, last_update) VALUES
  (4, 'Hokkaido', '', NULL, '', 0.0000, NULL, 'line one\nline two', 'first\nsecond', '2006-02-15 05:03:42'),
  (5, 'Texas', '', NULL, '', 3.5000, NULL, NULL, NULL, '2006-02-15 05:03:42'),
  (6, 'Osaka', '', NULL, '0661234567', 0.0000, NULL, NULL, NULL, '2006-02-15 05:03:42');
)";

// Every byte of the row, NULL told from ''.
std::string rowOf(const Site& site, int id) {
  return site.query("SELECT district, HEX(address2), address2 IS NULL, note IS NULL, HEX(phone), phone IS NULL, fee, born, "
                    "HEX(remarks), HEX(street), last_update FROM addresses WHERE id = " + std::to_string(id));
}

class UpdateWritesChangesE2eTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (missingService()) return;
    SiteOptions options;
    options.table = "addresses";
    options.extraSql = kAddresses;
    options.adjust = [](ProjectModel& m) { m.frmMySQL.memoFieldsList.setItems({"remarks"}); };
    site_ = generateSite(options).release();
  }
  static void TearDownTestSuite() {
    delete site_;
    site_ = nullptr;
  }
  void SetUp() override {
    KELO_REQUIRE_E2E();
    ASSERT_NE(site_, nullptr);
  }
  std::string editUrl(int id) const {
    return site_->url(site_->pageBaseName() + "_edit_detail.php?key=" + std::to_string(id) + "&itemNumber=0");
  }
  static Site* site_;
};

Site* UpdateWritesChangesE2eTest::site_ = nullptr;

TEST_F(UpdateWritesChangesE2eTest, ASaveWritesOnlyWhatTheVisitorChanged) {
  const struct {
    const char* what;
    int id;
    std::vector<std::pair<std::string, std::string>> changes;
    // 302: sent on to the record's page; 200: the page says why not.
    long status;
    // What the page shown says: the update's, or the one it sends to.
    const char* says;
    // The row afterwards; empty: byte for byte as before.
    std::string row;
    bool stampMoves;
  } cases[] = {
      {"unchanged", 1, {}, 302, "Nothing was stored: no field was changed.", "", false},
      {"unchanged, a row with text", 2, {}, 302, "Nothing was stored: no field was changed.", "", false},
      // The '' and the NULL stay, the NOT NULL '' passes, the time stamp moves.
      {"district changed", 1, {{"district", "Calgary"}}, 302, "",
       "Calgary\t\t0\t1\t\t0\t0.0000\t2004-12-18\tNULL\tNULL\t", true},
      {"fee changed", 3, {{"fee", "7.25"}}, 302, "", "Nagasaki\t\t0\t1\t\t0\t7.2500\tNULL\tNULL\tNULL\t", true},
      {"note given", 3, {{"note", "side door"}}, 302, "", "", true},
      // Emptying a NOT NULL text that held text is refused, naming it.
      {"phone emptied", 2, {{"phone", ""}}, 200, "phone: required, it may not be left empty.", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = rowOf(*site_, c.id);
    HttpClient visitor;
    std::string action;
    Form form = postedFields(visitor.get(editUrl(c.id)).body, "edit", action);
    for (const auto& [column, value] : c.changes) setColumn(form, column, value);
    const Response saved = visitor.post(site_->url(action), form);
    EXPECT_EQ(saved.status, c.status) << saved.body;
    const std::string shown = saved.status == 302 ? visitor.get(site_->url(saved.location)).body : saved.body;
    if (*c.says) {
      EXPECT_TRUE(contains(shown, c.says)) << shown;
    }
    // Only a save that changed nothing says so.
    if (!*c.says || c.status == 200) {
      EXPECT_FALSE(contains(shown, "Nothing was stored")) << shown;
    }
    EXPECT_FALSE(contains(shown, "This record was changed by someone else")) << shown;
    const std::string after = rowOf(*site_, c.id);
    const std::string stamp = "2006-02-15 05:03:42\n";
    if (!c.stampMoves) {
      EXPECT_EQ(after, before);
      continue;
    }
    EXPECT_NE(after.substr(after.size() - stamp.size()), stamp) << after;
    if (!c.row.empty()) {
      EXPECT_EQ(after.substr(0, c.row.size()), c.row);
    }
  }
  EXPECT_EQ(site_->query("SELECT note FROM addresses WHERE id = 3"), "side door\n");
  expectCleanServerLog(*site_);
}

// The page of a save from a form opened before another visitor's: the
// stored values in the project's formats, as the form shows them.
TEST_F(UpdateWritesChangesE2eTest, TheChangedBySomeoneElsePageShowsStoredValuesInTheProjectsFormats) {
  HttpClient a;
  HttpClient b;
  std::string actionA;
  std::string actionB;
  Form formA = postedFields(a.get(editUrl(1)).body, "edit", actionA);
  Form formB = postedFields(b.get(editUrl(1)).body, "edit", actionB);
  ASSERT_EQ(posted(formB, "born"), "12/18/2004");
  setColumn(formA, "born", "12/19/2004");
  ASSERT_EQ(a.post(site_->url(actionA), formA).status, 302);
  setColumn(formB, "address2", "rear");
  const Response stale = b.post(site_->url(actionB), formB);
  EXPECT_TRUE(contains(stale.body, "This record was changed by someone else after you opened it.")) << stale.body;
  EXPECT_TRUE(contains(stale.body, "<td class=\"data3\">12/18/2004</td><td class=\"data3\">12/19/2004</td>")) << stale.body;
  EXPECT_FALSE(contains(stale.body, "2004-12-19")) << stale.body;
  EXPECT_EQ(site_->query("SELECT HEX(address2), born FROM addresses WHERE id = 1"), "\t2004-12-19\n");
  expectCleanServerLog(*site_);
}

// The same rules in a browser, whose form check runs first and which sends
// a text area's line breaks as CR LF: a form sent as shown changes no byte
// (the two-line text keeps its LF); a NOT NULL '' left alone passes the
// check; emptying a phone that held text is stopped by the check, naming it.
TEST_F(UpdateWritesChangesE2eTest, ASaveInChromium) {
  if (std::string(KELO_NODE).empty()) GTEST_SKIP() << "no node";
  // The two lines stand in a text area, which the browser sends as CR LF.
  HttpClient visitor;
  ASSERT_TRUE(contains(visitor.get(editUrl(4)).body, "<textarea class=\"fields\" name=\"remarks\""));
  const struct {
    const char* what;
    int id;
    std::vector<std::string> sets;
    const char* alert;
    bool sent;
    bool nothing;
  } cases[] = {
      {"sent as shown", 4, {}, "", true, true},
      {"district changed beside a NOT NULL ''", 5, {"district=Austin"}, "", true, false},
      {"phone emptied", 6, {"phone="}, "Field phone is required.", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = rowOf(*site_, c.id);
    std::string command = std::string(KELO_NODE) + " " + KELO_E2E_DIR + "/save_in_chromium.js --url '" + editUrl(c.id) + "'";
    for (const auto& set : c.sets) command += " --set '" + set + "'";
    if (const char* shot = std::getenv("KELO_E2E_SCREENSHOT"); shot && c.nothing)
      command += std::string(" --screenshot '") + shot + "'";
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int status = pclose(pipe);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << output;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    if (*c.alert) {
      EXPECT_TRUE(contains(output, c.alert)) << output;
    } else {
      EXPECT_TRUE(contains(output, "\"dialogs\":[]")) << output;
    }
    EXPECT_EQ(contains(output, "_detail.php?edit=1&key=" + std::to_string(c.id)), c.sent) << output;
    EXPECT_EQ(contains(output, "Nothing was stored: no field was changed."), c.nothing) << output;
    const std::string after = rowOf(*site_, c.id);
    if (!c.sent || c.nothing) {
      EXPECT_EQ(after, before);
    } else {
      EXPECT_EQ(after.substr(0, after.find('\t')), "Austin");
      EXPECT_EQ(site_->query("SELECT HEX(address2), HEX(phone), note IS NULL FROM addresses WHERE id = 5"), "\t\t1\n");
    }
  }
  expectCleanServerLog(*site_);
}

// A table keyed by two columns, the project's key the first alone: a save
// that changes the second goes on to the row as saved, not to the results.
TEST(UpdateWritesChangesRowKeyE2eTest, ASaveThatChangesPartOfTheKeyShowsTheSavedRow) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.table = "salaries";
  options.extraSql = R"(
CREATE TABLE salaries (emp_no INT NOT NULL, from_date DATE NOT NULL, salary INT NOT NULL, PRIMARY KEY (emp_no, from_date));
INSERT INTO salaries VALUES (10001, '1986-06-26', 60117), (10001, '1987-06-26', 62102), (10002, '1996-08-03', 65828);
)";
  options.adjust = [](ProjectModel& m) {
    m.frmTables.uniqueKey.setText("emp_no");
    m.frmTables.keyNumeric.setValue(1);
  };
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  HttpClient visitor;
  const std::string edit = site->pageBaseName() + "_edit_detail.php?key=10001&keloKey1=1987-06-26&itemNumber=1";
  std::string action;
  Form form = postedFields(visitor.get(site->url(edit)).body, "edit", action);
  ASSERT_EQ(posted(form, "salary"), "62102");
  setColumn(form, "from_date", "01/02/1999");
  const Response saved = visitor.post(site->url(action), form);
  ASSERT_EQ(saved.status, 302) << saved.body;
  EXPECT_TRUE(contains(saved.location, "keloKey1=1999-01-02")) << saved.location;
  EXPECT_EQ(site->query("SELECT salary FROM salaries WHERE emp_no = 10001 AND from_date = '1999-01-02'"), "62102\n");
  const Response after = visitor.get(site->url(saved.location));
  ASSERT_EQ(after.status, 200);
  EXPECT_TRUE(contains(after.body, "62102")) << after.body;
  EXPECT_TRUE(contains(after.body, "01/02/1999")) << after.body;
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e

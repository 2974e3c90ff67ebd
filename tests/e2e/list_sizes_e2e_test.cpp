// The pages at the sizes users' tables reach, on both languages: a
// drop-down takes only a value its list offers (a hand-made post of any
// other is refused by the field's name, nothing stored), asked of the
// list's table for that one value; and a record's page opened from a link,
// with no search first, places the record by the records beside it: no
// statement counts the table (MariaDB's general log says what ran), NEXT
// and PREVIOUS still lead on, and a key no row has is not found.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "schema/test_services.h"
#include "support/file_lock.h"
#include "twins.h"

namespace kelo::e2e {
namespace {

using namespace twins;
namespace fs = std::filesystem;

// Colours by number, shades by their own text (one spelled otherwise only
// by its case).
constexpr const char* kPaints = R"(
CREATE TABLE colours (code INT NOT NULL PRIMARY KEY, label VARCHAR(20) NOT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO colours VALUES (1, 'Red'), (2, 'Green');
CREATE TABLE shades (name VARCHAR(10) NOT NULL PRIMARY KEY) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
INSERT INTO shades VALUES ('Pale'), ('Deep');
CREATE TABLE paints (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, name VARCHAR(20) NOT NULL,
  colour INT NULL, shade VARCHAR(10) NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO paints (name, colour, shade) VALUES ('first', 1, 'Pale');
)";

SiteOptions paintOptions(bool php) {
  SiteOptions options;
  options.table = "paints";
  options.php = php;
  options.extraSql = kPaints;
  options.adjust = [](ProjectModel& m) {
    m.frmTables.uniqueKey.setText("id");
    m.frmTables.orderby.setText("id");
    m.frmDropDown.selectedDropDownList.setItems({"colour,colours,code,label", "shade,shades,name,name"});
  };
  return options;
}

constexpr const char* kNotOffered = "not one of the values its list offers.";

TEST(ListSizesE2eTest, ADropDownTakesOnlyAValueItsListOffersOnBothLanguages) {
  KELO_REQUIRE_ASP_E2E();
  Side php{generateSite(paintOptions(true))};
  Side asp{generateSite(paintOptions(false))};
  ASSERT_TRUE(php.site && asp.site);
  const std::vector<Step> steps = {
      {"the add form", [](Side& s) { return keep(s, "add", get(s, "_add_form")); }},
      {"a colour the list does not offer",
       [](Side& s) { return keep(s, "addColour", postForm(s, "add", {{"name", "odd"}, {"colour", "99"}, {"shade", "Pale"}}, "add")); }},
      {"a shade spelled otherwise than the list's",
       [](Side& s) { return keep(s, "addShade", postForm(s, "add", {{"name", "odd"}, {"colour", "1"}, {"shade", "pale"}}, "add")); }},
      {"the add form again", [](Side& s) { return keep(s, "add", get(s, "_add_form")); }},
      {"values the lists offer", [](Side& s) { return postForm(s, "add", {{"name", "second"}, {"colour", "2"}, {"shade", "Deep"}}, "add"); }},
      {"the add form again", [](Side& s) { return keep(s, "add", get(s, "_add_form")); }},
      {"no colour at all (the column takes NULL)",
       [](Side& s) { return postForm(s, "add", {{"name", "third"}, {"colour", ""}, {"shade", ""}}, "add"); }},
      {"the search form", [](Side& s) { return get(s, "_search_form"); }},
      {"every record", [](Side& s) { return postForm(s, "search", {}); }},
      {"the first record's edit form", [](Side& s) { return keep(s, "edit", get(s, "_edit_detail", "?itemNumber=0")); }},
      {"a colour the list does not offer", [](Side& s) { return keep(s, "editColour", postForm(s, "edit", {{"colour", "-1"}}, "edit")); }},
      {"its edit form again", [](Side& s) { return keep(s, "edit", get(s, "_edit_detail", "?itemNumber=0")); }},
      {"a colour the list offers", [](Side& s) { return postForm(s, "edit", {{"colour", "2"}}, "edit"); }},
  };
  runTwins(php, asp, steps, {"paints"});
  for (Side* side : {&php, &asp}) {
    SCOPED_TRACE(side == &php ? "PHP" : "ASP");
    for (const char* refused : {"addColour", "addShade", "editColour"}) {
      const std::string text = seen(side->kept[refused].body);
      EXPECT_NE(text.find(kNotOffered), std::string::npos) << refused << ": " << text;
    }
    EXPECT_NE(seen(side->kept["addColour"].body).find("colour: "), std::string::npos);
    EXPECT_NE(seen(side->kept["addShade"].body).find("shade: "), std::string::npos);
    EXPECT_EQ(side->site->query("SELECT name, IFNULL(colour, 'NULL'), IFNULL(shade, 'NULL') FROM paints ORDER BY id"),
              "first\t2\tPale\nsecond\t2\tDeep\nthird\tNULL\tNULL\n");
  }
}

// Turns MariaDB's general log on into its table for the test's life, and
// reads the statements it holds. The log is the server's own, shared by the
// tests that run beside this one: a test holds it alone (a lock beside the
// server's settings) from before it turns it on until it has turned it off,
// so that no other test empties or stops it meanwhile.
class GeneralLog {
 public:
  explicit GeneralLog(const Site& site) : lock_(generalLogLock()), site_(site) {
    site_.query("SET GLOBAL log_output = 'TABLE'");
    site_.query("SET GLOBAL general_log = 'ON'");
  }
  ~GeneralLog() { site_.query("SET GLOBAL general_log = 'OFF'"); }
  GeneralLog(const GeneralLog&) = delete;
  GeneralLog& operator=(const GeneralLog&) = delete;
  void clear() const { site_.query("TRUNCATE TABLE mysql.general_log"); }
  // The statements naming the text, one a line.
  std::string statements(const std::string& naming) const {
    return site_.query("SELECT REPLACE(CONVERT(argument USING utf8mb4), '\\n', ' ') FROM mysql.general_log WHERE command_type IN ('Query', 'Execute') AND argument LIKE '%" +
                       naming + "%'");
  }

 private:
  // Blocks until no other test holds the log; released with the object.
  static testing::FileLock generalLogLock() {
    return testing::FileLock(fs::path(schema::test::serviceEnvPath()).parent_path() / "general_log.lock");
  }

  testing::FileLock lock_;
  const Site& site_;
};

// Five thousand rows, numbered by MariaDB's sequence table.
constexpr const char* kFarRows = R"(
CREATE TABLE far_rows (id INT NOT NULL PRIMARY KEY, name VARCHAR(20) NOT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO far_rows SELECT seq, CONCAT('row ', seq) FROM seq_1_to_5000;
)";

SiteOptions farOptions(bool php) {
  SiteOptions options;
  options.table = "far_rows";
  options.php = php;
  options.extraSql = kFarRows;
  options.adjust = [](ProjectModel& m) {
    m.frmTables.uniqueKey.setText("id");
    m.frmTables.orderby.setText("id");
    m.frmDesign.recordsPerPage.setText("10");
  };
  return options;
}

TEST(ListSizesE2eTest, ARecordsPageFromALinkCountsNoTableAndStillLeadsOnOnBothLanguages) {
  KELO_REQUIRE_ASP_E2E();
  Side php{generateSite(farOptions(true))};
  Side asp{generateSite(farOptions(false))};
  ASSERT_TRUE(php.site && asp.site);
  GeneralLog log(*php.site);
  log.clear();
  const std::vector<Step> steps = {
      {"a record's page from a link, no search first", [](Side& s) { return keep(s, "deep", get(s, "_detail", "?key=2500")); }},
      {"NEXT", [](Side& s) { return keep(s, "next", followText(s, "NEXT")); }},
      {"PREVIOUS", [](Side& s) { return keep(s, "back", followText(s, "PREVIOUS")); }},
      {"the first record's page from a link", [](Side& s) { return keep(s, "first", get(s, "_detail", "?key=1")); }},
      {"a key no row has", [](Side& s) { return keep(s, "none", get(s, "_detail", "?key=9999999")); }},
      {"its edit form from a link", [](Side& s) { return keep(s, "edit", get(s, "_edit_detail", "?key=2500")); }},
  };
  runTwins(php, asp, steps, {"far_rows"});
  const std::string ran = log.statements("far_rows");
  EXPECT_FALSE(ran.empty()) << "the general log holds no statement of the pages";
  EXPECT_EQ(ran.find("COUNT("), std::string::npos) << ran;
  for (Side* side : {&php, &asp}) {
    SCOPED_TRACE(side == &php ? "PHP" : "ASP");
    EXPECT_EQ(side->kept["deep"].status, 200);
    EXPECT_NE(seen(side->kept["deep"].body).find("row 2500"), std::string::npos);
    EXPECT_NE(seen(side->kept["next"].body).find("row 2501"), std::string::npos);
    EXPECT_NE(seen(side->kept["back"].body).find("row 2500"), std::string::npos);
    // The first record has no record before it.
    EXPECT_EQ(seen(side->kept["first"].body).find("PREVIOUS"), std::string::npos);
    EXPECT_NE(seen(side->kept["first"].body).find("NEXT"), std::string::npos);
    EXPECT_EQ(side->kept["none"].status, 404);
    EXPECT_NE(side->kept["edit"].body.find("row 2500"), std::string::npos);
  }
}

// Pay rows keyed by employee and start date: twenty employees, a hundred
// dates each, every date shared by all twenty; the salary names the row.
constexpr const char* kPayRows = R"(
CREATE TABLE pay (emp_no INT NOT NULL, from_date DATE NOT NULL, salary INT NOT NULL,
  PRIMARY KEY (emp_no, from_date), KEY (from_date)) DEFAULT CHARSET=utf8mb4;
INSERT INTO pay SELECT 10001 + seq DIV 100, DATE('1990-01-01') + INTERVAL (seq % 100) * 7 DAY, 100000 + seq
  FROM seq_0_to_1999;
)";

SiteOptions payOptions(bool php, const std::string& orderBy) {
  SiteOptions options;
  options.table = "pay";
  options.php = php;
  options.extraSql = kPayRows;
  options.adjust = [orderBy](ProjectModel& m) {
    m.frmTables.uniqueKey.setText("emp_no");
    m.frmTables.keyNumeric.setValue(1);
    m.frmTables.orderby.setText(orderBy);
  };
  return options;
}

// The salary a page shows ("" when none or more than one of the table's).
std::string salaryShown(const std::string& body) {
  const std::string text = seen(body);
  std::string found;
  for (std::size_t at = text.find("10"); at != std::string::npos; at = text.find("10", at + 1)) {
    if (at + 6 > text.size() || (at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1])))) continue;
    const std::string word = text.substr(at, 6);
    if (word.find_first_not_of("0123456789") != std::string::npos) continue;
    if (at + 6 < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 6]))) continue;
    if (word < "100000" || word > "101999") continue;
    if (!found.empty() && found != word) return "";
    found = word;
  }
  return found;
}

// A record's page opened from a link, no search first, on a key of two
// columns ordered by its first and by a date many rows share: NEXT ten
// times and PREVIOUS ten times back show SQL's order of the search's
// order, then the rest of the table's key; nothing counts the table.
TEST(ListSizesE2eTest, NextAndPreviousFromALinkFollowSqlsOrderOnTwoColumnAndDateKeysOnBothLanguages) {
  KELO_REQUIRE_ASP_E2E();
  struct Case {
    const char* order;
    const char* sqlOrder;
  };
  for (const Case& c : {Case{"emp_no", "emp_no, from_date"}, Case{"from_date", "from_date, emp_no"}}) {
    for (const bool php : {true, false}) {
      SCOPED_TRACE(std::string(php ? "PHP" : "ASP") + ", ordered by " + c.order);
      Side side{generateSite(payOptions(php, c.order))};
      ASSERT_TRUE(side.site);
      const std::string order = side.site->query(std::string("SELECT salary FROM pay ORDER BY ") + c.sqlOrder);
      std::vector<std::string> salaries;
      for (std::size_t at = 0; at < order.size();) {
        const std::size_t end = order.find('\n', at);
        salaries.push_back(order.substr(at, end - at));
        at = end + 1;
      }
      // Employee 10011's fourth date (1990-01-22), amid its ties either way.
      const auto start = std::find(salaries.begin(), salaries.end(), "101003");
      ASSERT_NE(start, salaries.end());
      const auto place = static_cast<std::size_t>(start - salaries.begin());
      GeneralLog log(*side.site);
      log.clear();
      // Each answer is the page the next link is read from.
      side.last = get(side, "_detail", "?key=10011&keloKey1=1990-01-22");
      ASSERT_EQ(side.last.status, 200);
      EXPECT_EQ(salaryShown(side.last.body), salaries[place]);
      for (std::size_t step = 1; step <= 10; ++step) {
        side.last = followText(side, "NEXT");
        ASSERT_EQ(salaryShown(side.last.body), salaries[place + step]) << "NEXT " << step;
      }
      for (std::size_t step = 1; step <= 10; ++step) {
        side.last = followText(side, "PREVIOUS");
        ASSERT_EQ(salaryShown(side.last.body), salaries[place + 10 - step]) << "PREVIOUS " << step;
      }
      const std::string ran = log.statements("pay");
      EXPECT_FALSE(ran.empty()) << "the general log holds no statement of the pages";
      EXPECT_EQ(ran.find("COUNT("), std::string::npos) << ran;
    }
  }
}

// People one past the most a list offers; teams just at it.
constexpr const char* kLongLists = R"(
CREATE TABLE people (id INT NOT NULL PRIMARY KEY, name VARCHAR(20) NOT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO people SELECT seq, CONCAT('person ', seq) FROM seq_1_to_20001;
CREATE TABLE teams (id INT NOT NULL PRIMARY KEY, name VARCHAR(20) NOT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO teams SELECT seq, CONCAT('team ', seq) FROM seq_1_to_20000;
CREATE TABLE tasks (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, title VARCHAR(20) NOT NULL,
  person INT NULL, team INT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO tasks (title, person, team) VALUES ('first', 12345, 7);
)";

SiteOptions taskOptions(bool php) {
  SiteOptions options;
  options.table = "tasks";
  options.php = php;
  options.extraSql = kLongLists;
  options.adjust = [](ProjectModel& m) {
    m.frmTables.uniqueKey.setText("id");
    m.frmTables.orderby.setText("id");
    m.frmDropDown.selectedDropDownList.setItems({"person,people,id,name", "team,teams,id,name"});
  };
  return options;
}

bool hasBox(const std::string& body, const std::string& name) {
  return body.find("<input class=\"fields\" type=\"text\" name=\"" + name + "\"") != std::string::npos;
}
bool hasList(const std::string& body, const std::string& name) {
  return body.find("<select name=\"" + name + "\">") != std::string::npos;
}

TEST(ListSizesE2eTest, AListLongerThanAPageSendsIsABoxWithItsLabelOnBothLanguages) {
  KELO_REQUIRE_ASP_E2E();
  Side php{generateSite(taskOptions(true))};
  Side asp{generateSite(taskOptions(false))};
  ASSERT_TRUE(php.site && asp.site);
  const std::vector<Step> steps = {
      {"the search form", [](Side& s) { return keep(s, "search", get(s, "_search_form")); }},
      {"a search by a typed person", [](Side& s) { return keep(s, "found", postForm(s, "search", {{"person", "12345"}})); }},
      {"the add form", [](Side& s) { return keep(s, "add", get(s, "_add_form")); }},
      {"a person the list does not hold",
       [](Side& s) { return keep(s, "refused", postForm(s, "add", {{"title", "odd"}, {"person", "20002"}, {"team", "1"}}, "add")); }},
      {"the add form again", [](Side& s) { return keep(s, "add", get(s, "_add_form")); }},
      {"the list's last person typed", [](Side& s) { return postForm(s, "add", {{"title", "second"}, {"person", "20001"}, {"team", "20000"}}, "add"); }},
      {"the first record's page from a link", [](Side& s) { return keep(s, "detail", get(s, "_detail", "?key=1")); }},
      {"its edit form", [](Side& s) { return keep(s, "edit", get(s, "_edit_detail", "?key=1")); }},
  };
  runTwins(php, asp, steps, {"tasks"});
  for (Side* side : {&php, &asp}) {
    SCOPED_TRACE(side == &php ? "PHP" : "ASP");
    for (const char* form : {"search", "add", "edit"}) {
      SCOPED_TRACE(form);
      EXPECT_TRUE(hasBox(side->kept[form].body, "person"));
      EXPECT_FALSE(hasList(side->kept[form].body, "person"));
      EXPECT_TRUE(hasList(side->kept[form].body, "team"));
    }
    EXPECT_NE(seen(side->kept["found"].body).find("first"), std::string::npos);
    EXPECT_NE(side->kept["edit"].body.find("value=\"12345\""), std::string::npos);
    EXPECT_NE(seen(side->kept["edit"].body).find("person 12345"), std::string::npos);
    EXPECT_NE(seen(side->kept["detail"].body).find("person 12345"), std::string::npos);
    EXPECT_NE(seen(side->kept["refused"].body).find(kNotOffered), std::string::npos);
    EXPECT_EQ(side->site->query("SELECT title, person, team FROM tasks ORDER BY id"), "first\t12345\t7\nsecond\t20001\t20000\n");
  }
}

}  // namespace
}  // namespace kelo::e2e

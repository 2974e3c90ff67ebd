// Which row a page reaches, on PHP 8.2 and MariaDB: a project key shared by
// several rows (the table's key is two columns) still names the row the
// visitor was shown, on the detail page, the edit form, the update and the
// page after it, whatever another search of the session did meanwhile; a
// sort on a column of repeated values shows every row on exactly one page;
// and a related frame of a table that points to itself leaves the visitor's
// own search, its NEXT and its way back as they were.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"

namespace kelo::e2e {
namespace {

std::vector<std::string> matchesOf(const std::string& text, const std::regex& pattern, int group = 1) {
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
    found.push_back((*it)[group].str());
  return found;
}

std::string firstMatch(const std::string& text, const std::regex& pattern) {
  std::smatch m;
  return std::regex_search(text, m, pattern) ? m[1].str() : std::string();
}

// The detail links of a results page, in order, each once.
std::vector<std::string> detailLinks(const std::string& body, const std::string& base) {
  std::vector<std::string> links;
  for (const auto& link : matchesOf(body, std::regex("(" + base + "_detail\\.php\\?key=[^\"']*)")))
    if (links.empty() || links.back() != link) links.push_back(htmlDecoded(link));
  return links;
}

// The address of a button (PREVIOUS, NEXT, Edit This Record) or a text link.
std::string hrefOf(const std::string& body, const std::string& text) {
  return htmlDecoded(firstMatch(body, std::regex("href=['\"]([^'\"]*)['\"]>" + text + "</a>")));
}

int recordsOf(const std::string& body) {
  const std::string n = firstMatch(body, std::regex(R"(Records =&nbsp;(\d+))"));
  return n.empty() ? -1 : std::stoi(n);
}

// The related table is this table itself: its results page is the one the
// frame shows.
void relateToItself(ProjectModel& m, const std::string& local, const std::string& foreign) {
  m.frmRelations.relatedTablesFieldsList.setItems({local + "," + m.frmTables.tableName.text() + "," + foreign});
  m.frmRelations.Iframe.select();
}

class RowKeyE2eTest : public testing::Test {
 protected:
  void serve(SiteOptions options) {
    site = generateSite(options);
    ASSERT_TRUE(site);
    base = site->pageBaseName();
  }
  std::string page(const std::string& path) const { return site->url(path); }

  std::unique_ptr<Site> site;
  std::string base;
  HttpClient visitor;
};

// Salaries keyed by employee and start date; the project's key is the
// employee alone, so four rows share key 10001.
constexpr const char* kSalaries = R"(
CREATE TABLE salaries (emp_no INT NOT NULL, from_date DATE NOT NULL, salary INT NOT NULL, to_date DATE NOT NULL,
  PRIMARY KEY (emp_no, from_date));
INSERT INTO salaries VALUES (10001, '1986-06-26', 60117, '1987-06-26'), (10001, '1987-06-26', 62102, '1988-06-25'),
  (10001, '1988-06-25', 66074, '1989-06-25'), (10001, '1989-06-25', 66596, '1990-06-25'),
  (10002, '1996-08-03', 65828, '1997-08-03'), (10003, '1995-12-03', 40006, '1996-12-02');
)";

TEST_F(RowKeyE2eTest, ASharedKeyFieldStillNamesTheRowShown) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.table = "salaries";
  options.extraSql = kSalaries;
  options.adjust = [](ProjectModel& m) {
    m.frmTables.uniqueKey.setText("emp_no");
    m.frmTables.keyNumeric.setValue(1);
    m.frmTables.orderby.setText("emp_no");
    relateToItself(m, "emp_no", "emp_no");
  };
  ASSERT_NO_FATAL_FAILURE(serve(options));
  const std::string allRows = "SELECT emp_no, from_date, salary, to_date FROM salaries ORDER BY emp_no, from_date";
  const std::string before = site->query(allRows);

  // The whole table, in the key's order: the third row is 10001's third.
  const auto results = visitor.get(page(base + "_search_results.php"));
  ASSERT_EQ(results.status, 200) << results.body;
  const auto links = detailLinks(results.body, base);
  ASSERT_EQ(links.size(), 6u) << results.body;
  const std::string third = links[2];
  EXPECT_NE(third.find("key=10001"), std::string::npos) << third;

  auto detail = visitor.get(page(third));
  ASSERT_EQ(detail.status, 200) << detail.body;
  EXPECT_TRUE(contains(detail.body, "66074")) << detail.body;
  // Its frame searches the same table for the rows of the same employee.
  const std::string frame = htmlDecoded(firstMatch(detail.body, std::regex("<iframe class='links' src='([^']*)'")));
  ASSERT_FALSE(frame.empty()) << detail.body;
  const auto framed = visitor.get(page(frame));
  ASSERT_EQ(framed.status, 200) << framed.body;
  EXPECT_EQ(recordsOf(framed.body), 4);
  // And the visitor sorts the search another way: the third place now
  // holds another row of 10001.
  ASSERT_EQ(visitor.get(page(base + "_search_results.php?keloOrder=salary&screen=1")).status, 200);

  struct Case {
    const char* what;
    std::string address;
  };
  const std::vector<Case> opened = {{"the link of the results", third}, {"the frame's own link", detailLinks(framed.body, base).at(2)}};
  for (const auto& c : opened) {
    SCOPED_TRACE(c.what);
    detail = visitor.get(page(c.address));
    ASSERT_EQ(detail.status, 200) << detail.body;
    EXPECT_TRUE(contains(detail.body, "66074")) << detail.body;
    EXPECT_FALSE(contains(detail.body, "62102")) << detail.body;
  }

  // The edit form of that row, sent unchanged: nothing to change, nothing
  // stored, no one else's change reported, and the page after it shows it.
  const std::string edit = hrefOf(detail.body, "Edit This Record");
  ASSERT_FALSE(edit.empty()) << detail.body;
  auto form = visitor.get(page(edit));
  ASSERT_EQ(form.status, 200) << form.body;
  std::string action;
  Form sent = postedFields(form.body, "edit", action);
  EXPECT_EQ(posted(sent, "salary"), "66074");
  auto saved = visitor.post(page(action), sent);
  EXPECT_EQ(saved.status, 302) << saved.body;
  EXPECT_FALSE(contains(saved.body, "changed by someone else")) << saved.body;
  EXPECT_EQ(site->query(allRows), before);
  auto after = visitor.get(page(saved.location));
  ASSERT_EQ(after.status, 200) << saved.location;
  EXPECT_TRUE(contains(after.body, "66074")) << after.body;

  // A real save changes that row only, and the page after it shows it.
  form = visitor.get(page(edit));
  sent = postedFields(form.body, "edit", action);
  set(sent, "salary", "70000");
  saved = visitor.post(page(action), sent);
  ASSERT_EQ(saved.status, 302) << saved.body;
  std::string want = before;
  want.replace(want.find("66074"), 5, "70000");
  EXPECT_EQ(site->query(allRows), want);
  after = visitor.get(page(saved.location));
  ASSERT_EQ(after.status, 200) << saved.location;
  EXPECT_TRUE(contains(after.body, "70000")) << after.body;
  EXPECT_TRUE(contains(after.body, "06/25/1988")) << after.body;

  // A link that leaves out the rest of the key is no address of an update.
  std::string bare = action;
  bare = std::regex_replace(bare, std::regex("&keloKey1=[^&]*"), "");
  ASSERT_NE(bare, action);
  set(sent, "salary", "1");
  EXPECT_EQ(visitor.post(page(bare), sent).status, 200);
  EXPECT_EQ(site->query(allRows), want);
  expectCleanServerLog(*site);
}

// About 1,300 tracks over three media types: sorted by the type, each way,
// and walked page by page forward and back, every track shows exactly once.
// Readings keyed by site, level and flags: a FLOAT holds no decimal it
// shows (0.1 is 0.100000001490116 stored) and a BIT equals no UNHEX, so
// each part must be named as MySQL spells it. Every row opens by its own
// link on both languages, and NEXT walks them all.
constexpr const char* kReadings = R"(
CREATE TABLE readings (site INT NOT NULL, level FLOAT NOT NULL, flags BIT(8) NOT NULL, note VARCHAR(20) NOT NULL,
  PRIMARY KEY (site, level, flags));
INSERT INTO readings VALUES (1, 0.1, 255, 'tenth all'), (1, 0.1, 0, 'tenth none'), (1, 0.1, 5, 'tenth five'),
  (1, 1.5, 255, 'half all'), (2, 123456789, 1, 'big one');
)";

TEST_F(RowKeyE2eTest, FloatAndBitKeyPartsNameTheirRowsOnBothLanguages) {
  KELO_REQUIRE_ASP_E2E();
  for (const bool php : {true, false}) {
    SCOPED_TRACE(php ? "PHP" : "ASP");
    SiteOptions options;
    options.table = "readings";
    options.php = php;
    options.extraSql = kReadings;
    options.adjust = [](ProjectModel& m) { m.frmTables.uniqueKey.setText("site"); };
    ASSERT_NO_FATAL_FAILURE(serve(options));
    const std::string ext = php ? ".php" : ".asp";
    const auto results = visitor.get(page(base + "_search_results" + ext + "?begin_search=1"));
    ASSERT_EQ(results.status, 200) << results.body;
    std::vector<std::string> links;
    for (const auto& link : matchesOf(results.body, std::regex("(" + base + "_detail\\" + ext + "\\?[^\"']*key=[^\"']*)")))
      if (links.empty() || links.back() != htmlDecoded(link)) links.push_back(htmlDecoded(link));
    ASSERT_EQ(links.size(), 5u) << results.body;
    std::set<std::string> notes;
    for (const auto& link : links) {
      const auto detail = visitor.get(page(link));
      ASSERT_EQ(detail.status, 200) << link << "\n" << detail.body;
      for (const char* note : {"tenth all", "tenth none", "tenth five", "half all", "big one"})
        if (contains(detail.body, note)) notes.insert(note);
    }
    EXPECT_EQ(notes.size(), 5u) << "each link opened its own row";
    // NEXT from the first record reaches every other.
    auto detail = visitor.get(page(links.front()));
    for (int step = 1; step < 5; ++step) {
      const std::string next = hrefOf(detail.body, "NEXT");
      ASSERT_FALSE(next.empty()) << "step " << step << "\n" << detail.body;
      detail = visitor.get(page(next));
      ASSERT_EQ(detail.status, 200) << next << "\n" << detail.body;
    }
    EXPECT_TRUE(hrefOf(detail.body, "NEXT").empty()) << detail.body;
    site.reset();
  }
}

// Shifts keyed by a TIME past a day or below zero, a FLOAT and a YEAR: the
// driver hands no such TIME as a time (so ADO's own Delete cannot read the
// row back), and MariaDB reads a YEAR carried from the current row's
// derived table as a two-digit year (so NEXT and PREVIOUS skipped rows).
// On both languages every record is walked with NEXT and back with
// PREVIOUS in the key's order, then each is deleted from its edit form.
// A BIT(1) part besides: the ASP driver hands it as a Boolean, which
// VBScript writes "True", a text that names no row.
constexpr const char* kShifts = R"(
CREATE TABLE shifts (crew INT NOT NULL, span TIME NOT NULL, rate FLOAT NOT NULL, yr YEAR NOT NULL, on_call BIT(1) NOT NULL,
  note VARCHAR(20) NOT NULL, PRIMARY KEY (crew, span, rate, yr, on_call));
INSERT INTO shifts VALUES (1, '838:59:59', 0.1, 2024, 1, 'longest'), (1, '-01:00:00', 0.1, 2024, 1, 'below zero'),
  (1, '838:59:59', 0.1, 1999, 1, 'earlier year'), (1, '838:59:59', 1.5, 2024, 1, 'half rate'), (1, '12:00:00', 0.1, 2024, 1, 'noon'),
  (1, '838:59:59', 0.1, 2024, 0, 'off call');
)";

TEST_F(RowKeyE2eTest, RecordsKeyedByATimePastADayAYearAndABitWalkAndDeleteOnBothLanguages) {
  KELO_REQUIRE_ASP_E2E();
  const std::vector<std::string> order = {"below zero", "noon", "earlier year", "off call", "longest", "half rate"};
  const auto noteOf = [&](const std::string& body) {
    for (const auto& note : order)
      if (contains(body, note)) return note;
    return std::string();
  };
  for (const bool php : {true, false}) {
    SCOPED_TRACE(php ? "PHP" : "ASP");
    SiteOptions options;
    options.table = "shifts";
    options.php = php;
    options.extraSql = kShifts;
    options.adjust = [](ProjectModel& m) { m.frmTables.uniqueKey.setText("crew"); };
    ASSERT_NO_FATAL_FAILURE(serve(options));
    const std::string ext = php ? ".php" : ".asp";
    const auto results = visitor.get(page(base + "_search_results" + ext + "?begin_search=1"));
    ASSERT_EQ(results.status, 200) << results.body;
    std::vector<std::string> links;
    for (const auto& link : matchesOf(results.body, std::regex("(" + base + "_detail\\" + ext + "\\?[^\"']*key=[^\"']*)")))
      if (links.empty() || links.back() != htmlDecoded(link)) links.push_back(htmlDecoded(link));
    ASSERT_EQ(links.size(), order.size()) << results.body;

    // NEXT to the last record and PREVIOUS back, one record a step.
    auto detail = visitor.get(page(links.front()));
    std::vector<std::string> walked = {noteOf(detail.body)};
    for (const char* button : {"NEXT", "PREVIOUS"}) {
      for (std::size_t step = 1; step < order.size(); ++step) {
        const std::string to = hrefOf(detail.body, button);
        ASSERT_FALSE(to.empty()) << button << " " << step << "\n" << detail.body;
        detail = visitor.get(page(to));
        ASSERT_EQ(detail.status, 200) << to << "\n" << detail.body;
        walked.push_back(noteOf(detail.body));
      }
      EXPECT_TRUE(hrefOf(detail.body, button).empty()) << button << " past the end\n" << detail.body;
    }
    std::vector<std::string> there_and_back = order;
    there_and_back.insert(there_and_back.end(), order.rbegin() + 1, order.rend());
    EXPECT_EQ(walked, there_and_back);

    // Each record deleted from its own edit form, and only it.
    for (std::size_t n = 0; n < links.size(); ++n) {
      SCOPED_TRACE(order[n]);
      detail = visitor.get(page(links[n]));
      ASSERT_EQ(noteOf(detail.body), order[n]) << detail.body;
      const auto form = visitor.get(page(hrefOf(detail.body, "Edit This Record")));
      ASSERT_EQ(form.status, 200) << form.body;
      std::string action;
      const Form sent = postedFields(form.body, "keloDelete", action);
      const auto deleted = visitor.post(page(action), sent);
      EXPECT_TRUE(contains(deleted.body, "Record successfully deleted!")) << deleted.body;
      EXPECT_EQ(site->query("SELECT COUNT(*) FROM shifts WHERE note = '" + order[n] + "'"), "0\n");
      EXPECT_EQ(site->query("SELECT COUNT(*) FROM shifts"), std::to_string(order.size() - n - 1) + "\n");
    }
    expectCleanServerLog(*site);
    site.reset();
  }
}

TEST_F(RowKeyE2eTest, PagesSortedOnRepeatedValuesShowEveryRowOnce) {
  KELO_REQUIRE_E2E();
  constexpr int kTracks = 1297;
  std::ostringstream sql;
  sql << "CREATE TABLE tracks (id INT NOT NULL PRIMARY KEY, media INT NOT NULL, name VARCHAR(40) NOT NULL);\n"
      << "INSERT INTO tracks VALUES ";
  for (int id = 1; id <= kTracks; ++id)
    sql << (id > 1 ? ", " : "") << "(" << id << ", " << (id * 7 % 3 + 1) << ", 'Track " << id << "')";
  sql << ";\n";
  SiteOptions options;
  options.table = "tracks";
  options.extraSql = sql.str();
  options.adjust = [](ProjectModel& m) { m.frmDesign.recordsPerPage.setText("10"); };
  ASSERT_NO_FATAL_FAILURE(serve(options));
  const int pages = (kTracks + 9) / 10;
  static const std::regex key("_detail\\.php\\?key=(\\d+)&");

  struct Walk {
    const char* what;
    bool descending;
    bool backwards;
  };
  for (const Walk& walk : {Walk{"ascending, forward", false, false}, Walk{"ascending, back", false, true},
                           Walk{"descending, forward", true, false}, Walk{"descending, back", true, true}}) {
    SCOPED_TRACE(walk.what);
    const std::string sort = std::string("keloOrder=media") + (walk.descending ? "&keloDesc=1" : "");
    ASSERT_EQ(visitor.get(page(base + "_search_results.php?" + sort + "&screen=1")).status, 200);
    std::map<std::string, int> seen;
    std::vector<int> mediaOrder;
    for (int n = 0; n < pages; ++n) {
      const int screen = walk.backwards ? pages - n : n + 1;
      const auto r = visitor.get(page(base + "_search_results.php?screen=" + std::to_string(screen)));
      ASSERT_EQ(r.status, 200);
      std::set<std::string> onPage;
      for (const auto& id : matchesOf(r.body, key)) onPage.insert(id);
      EXPECT_EQ(onPage.size(), screen < pages ? 10u : static_cast<std::size_t>(kTracks - (pages - 1) * 10)) << screen;
      for (const auto& id : onPage) ++seen[id];
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kTracks));
    int twice = 0;
    for (const auto& [id, count] : seen) twice += count > 1;
    EXPECT_EQ(twice, 0);
  }
  expectCleanServerLog(*site);
}

// Eight employees, some reporting to Adams: the visitor lists them all,
// opens Adams, whose frame lists his two reports; NEXT and the way back
// stay in the visitor's list of eight.
TEST_F(RowKeyE2eTest, ARelatedFrameOfTheSameTableLeavesTheVisitorsSearch) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.table = "staff";
  options.extraSql = R"(
CREATE TABLE staff (id INT NOT NULL PRIMARY KEY, name VARCHAR(40) NOT NULL, reports_to INT NULL);
INSERT INTO staff VALUES (1, 'Adams', NULL), (2, 'Edwards', 1), (3, 'Peacock', 2), (4, 'Park', 2),
  (5, 'Johnson', 2), (6, 'Mitchell', 1), (7, 'King', 6), (8, 'Callahan', 6);
)";
  options.adjust = [](ProjectModel& m) {
    m.frmTables.orderby.setText("id");
    m.frmDesign.recordsPerPage.setText("3");
    relateToItself(m, "id", "reports_to");
  };
  ASSERT_NO_FATAL_FAILURE(serve(options));

  const auto all = visitor.get(page(base + "_search_results.php"));
  ASSERT_EQ(all.status, 200);
  ASSERT_EQ(recordsOf(all.body), 8);
  auto adams = visitor.get(page(detailLinks(all.body, base).at(0)));
  ASSERT_EQ(adams.status, 200);
  ASSERT_TRUE(contains(adams.body, "Adams"));
  const std::string frame = htmlDecoded(firstMatch(adams.body, std::regex("<iframe class='links' src='([^']*)'")));
  ASSERT_FALSE(frame.empty()) << adams.body;
  const auto framed = visitor.get(page(frame));
  ASSERT_EQ(framed.status, 200);
  EXPECT_EQ(recordsOf(framed.body), 2);
  EXPECT_TRUE(contains(framed.body, "Edwards") && contains(framed.body, "Mitchell")) << framed.body;

  // The frame's own paging keeps its search (one page of two: no NEXT).
  EXPECT_EQ(hrefOf(framed.body, "NEXT"), "");

  const std::string next = hrefOf(adams.body, "NEXT");
  ASSERT_FALSE(next.empty()) << adams.body;
  const auto edwards = visitor.get(page(next));
  ASSERT_EQ(edwards.status, 200);
  EXPECT_TRUE(contains(edwards.body, "Edwards")) << edwards.body;
  const auto second = visitor.get(page(hrefOf(edwards.body, "NEXT")));
  EXPECT_TRUE(contains(second.body, "Peacock")) << second.body;
  const auto back = visitor.get(page(hrefOf(second.body, "Back to search results")));
  ASSERT_EQ(back.status, 200);
  EXPECT_EQ(recordsOf(back.body), 8);
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e

// A read the database refuses (a searched column dropped under a running
// site, a table renamed) answers as a failure on every page that reads, in
// both languages: status 500 and the one sentence, the driver's own message
// in the web server's log (PHP's error log; IIS's through
// Response.AppendToLog, the ASP server's asp.log), neither the message nor
// the query on the page. A read that finds nothing (an empty search, a
// record deleted meanwhile) keeps its answer. A refused write is logged
// too.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"
#include "twins.h"
#include "writers/common/read_refusal.h"

namespace kelo::e2e {
namespace {

using namespace twins;

std::string exampleData() {
  std::ifstream in(std::filesystem::path(KELO_SOURCE_MEDIA) / "examples" / "dogs" / "dogs.sql", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str() + R"(
CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL,
  password VARCHAR(15) NOT NULL, privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL,
  indcap INT NULL);
INSERT INTO login (username, password, privilege) VALUES ('boss', 'Secret5', 5);
)";
}

// The dogs example with every page, log-in and administration, and a frame
// of the shown dog's kennel group; its search form, add form and edit form
// offer the kennel groups of their own table in a drop-down.
SiteOptions dogsOptions(bool php) {
  SiteOptions options;
  options.table = "dogs";
  options.php = php;
  options.example = "mysql-dogs";
  options.extraSql = exampleData();
  options.adjust = [](ProjectModel& m) {
    m.frmOptions.loginGenerateLoginPages.setValue(1);
    m.frmOptions.loginSearchModify.setValue(1);
    m.frmOptions.loginAdd.setValue(1);
    m.frmOptions.loginDelete.setValue(1);
    m.frmGenerate.generateAdminCheck.setValue(1);
    m.frmRelations.relatedTablesFieldsList.setItems({"kcgroup,dogs,kcgroup"});
    m.frmRelations.Iframe.select();
  };
  return options;
}

struct ReadCase {
  const char* what;
  // Run on the site's database before the request ("": nothing).
  const char* change;
  std::function<Response(Side&)> request;
  // The driver's words the log must hold; "": a read that may find
  // nothing, whose answer is its own.
  const char* driverSays;
  // For such a read: its status (0: any but 500) and words on the page.
  long status = 0;
  const char* shows = "";
};

const std::vector<ReadCase>& readCases() {
  static const std::vector<ReadCase> cases = {
      {"a search that finds nothing", "",
       [](Side& s) {
         s.last = get(s, "_search_form");
         return postForm(s, "search", {{"breed", "no such breed"}});
       },
       "", 200, "Sorry, no records in the database matched your search parameters"},
      {"the detail page of a record deleted meanwhile", "DELETE FROM dogs WHERE ID = 2",
       [](Side& s) { return get(s, "_detail", "?key=2"); }, "", 404, "not found"},
      // (PHP's edit form says so with 404, ASP's with 200, as they did.)
      {"the edit form of that record", "", [](Side& s) { return get(s, "_edit_detail", "?key=2"); }, "", 0,
       "not found"},
      {"a record's detail page, its frame kept for later", "",
       [](Side& s) { return keep(s, "detail", get(s, "_detail", "?key=1")); }, "", 200, "Hound"},
      // The kennel groups' table renamed: each drop-down of them.
      {"the search form's drop-down", "RENAME TABLE kcgroup TO kcgroup_gone",
       [](Side& s) { return get(s, "_search_form"); }, "doesn't exist"},
      {"the add form's drop-down", "", [](Side& s) { return get(s, "_add_form"); }, "doesn't exist"},
      {"the edit form's drop-down", "", [](Side& s) { return get(s, "_edit_detail", "?key=1"); }, "doesn't exist"},
      // A searched column dropped: every page that reads the table.
      {"a search by the dropped column", "RENAME TABLE kcgroup_gone TO kcgroup; ALTER TABLE dogs DROP COLUMN breed",
       [](Side& s) {
         s.last = get(s, "_search_results", "?breed=terrier");
         return s.last;
       },
       "Unknown column"},
      {"every record, counted", "", [](Side& s) { return get(s, "_search_results", "?begin_search=1"); },
       "Unknown column"},
      {"a record's detail page", "", [](Side& s) { return get(s, "_detail", "?key=1"); }, "Unknown column"},
      {"a record's edit form", "", [](Side& s) { return get(s, "_edit_detail", "?key=1"); }, "Unknown column"},
      {"the kennel group's frame", "",
       [](Side& s) {
         s.last = s.kept["detail"];
         return follow(s, "keloRelated=");
       },
       "Unknown column"},
      // The table renamed.
      {"a record's detail page, its table renamed", "RENAME TABLE dogs TO dogs_gone",
       [](Side& s) { return get(s, "_detail", "?key=1"); }, "doesn't exist"},
      // The login table renamed: the administration and the log-in.
      {"the administration's users", "RENAME TABLE login TO login_gone",
       [](Side& s) { return getFile(s, "admin_edit_search_results.page"); }, "doesn't exist"},
      {"a log-in", "",
       [](Side& s) {
         HttpClient stranger;
         return logInWithForm(stranger, s.site->url(neutral(s, "login.page")), "boss", "Secret5");
       },
       "doesn't exist"},
  };
  return cases;
}

// The log's lines that say a read was refused, from `from` on.
std::vector<std::string> refusedReadLines(const std::string& log, std::size_t from) {
  std::vector<std::string> lines;
  std::istringstream in(log.substr(std::min(from, log.size())));
  for (std::string line; std::getline(in, line);)
    if (line.find("The database refused a read") != std::string::npos) lines.push_back(line);
  return lines;
}

class RefusedReadsE2eTest : public ::testing::TestWithParam<bool> {};

TEST_P(RefusedReadsE2eTest, EveryReadingPageAnswersARefusedReadAsAFailure) {
  KELO_REQUIRE_ASP_E2E();
  Side side{generateSite(dogsOptions(GetParam()))};
  ASSERT_TRUE(side.site);
  ASSERT_EQ(logIn(side, "admin_login.page", "boss", "Secret5").status, 302);
  const std::string sentence(kQueryRefusedReason);
  for (const ReadCase& c : readCases()) {
    SCOPED_TRACE(c.what);
    if (*c.change) side.site->query(c.change);
    const std::size_t logged = side.site->serverLog().size();
    const Response answer = c.request(side);
    const std::vector<std::string> refused = refusedReadLines(side.site->serverLog(), logged);
    if (!*c.driverSays) {
      if (c.status) { EXPECT_EQ(answer.status, c.status) << answer.body; }
      EXPECT_NE(answer.status, 500) << answer.body;
      EXPECT_NE(seen(answer.body).find(c.shows), std::string::npos) << answer.body;
      EXPECT_EQ(answer.body.find(sentence), std::string::npos);
      EXPECT_TRUE(refused.empty()) << refused.front();
      continue;
    }
    EXPECT_EQ(answer.status, 500) << answer.body;
    EXPECT_EQ(seen(answer.body), " title: The page cannot be shown | " + sentence + " ") << answer.body;
    ASSERT_EQ(refused.size(), 1u) << side.site->serverLog().substr(logged);
    EXPECT_NE(refused[0].find(c.driverSays), std::string::npos) << refused[0];
  }
  // No other fault: a record page names the columns it reads, so none
  // reads the dropped column as empty (PHP's warning) or fails outside
  // its failure path (IIS's own error).
  expectCleanServerLog(*side.site);
}

// The pages that read the table's records, each once.
struct ReadingPage {
  const char* what;
  std::function<Response(Side&)> request;
};

const std::vector<ReadingPage>& readingPages() {
  static const std::vector<ReadingPage> pages = {
      {"the results of every record", [](Side& s) { return get(s, "_search_results", "?begin_search=1"); }},
      {"a record's detail page", [](Side& s) { return get(s, "_detail", "?key=1"); }},
      {"a record's edit form", [](Side& s) { return get(s, "_edit_detail", "?key=1"); }},
      // (Its link from the detail page kept before any change.)
      {"the kennel group's frame",
       [](Side& s) {
         s.last = s.kept["shown"];
         return follow(s, "keloRelated=");
       }},
  };
  return pages;
}

// A shown column that no search, order or relation reads, dropped or
// renamed under the running site (the table put back between): every
// page that reads the records fails naming it in the log, where reading
// "*" showed its cells empty with status 200.
struct GoneColumn {
  const char* change;
  const char* restore;
  // The column the database's refusal names.
  const char* named;
};

constexpr GoneColumn kGoneColumns[] = {
    {"ALTER TABLE dogs DROP COLUMN color", "ALTER TABLE dogs ADD COLUMN color VARCHAR(80) AFTER height", "'dogs.color'"},
    {"ALTER TABLE dogs RENAME COLUMN height TO height_gone", "ALTER TABLE dogs RENAME COLUMN height_gone TO height",
     "'dogs.height'"},
};

TEST_P(RefusedReadsE2eTest, AShownColumnGoneUnderARunningSiteFailsEveryReadingPage) {
  KELO_REQUIRE_ASP_E2E();
  Side side{generateSite(dogsOptions(GetParam()))};
  ASSERT_TRUE(side.site);
  ASSERT_EQ(logIn(side, "admin_login.page", "boss", "Secret5").status, 302);
  const std::string sentence(kQueryRefusedReason);
  ASSERT_EQ(keep(side, "shown", get(side, "_detail", "?key=1")).status, 200);
  for (const ReadingPage& page : readingPages()) {
    SCOPED_TRACE(page.what);
    const Response before = page.request(side);
    EXPECT_EQ(before.status, 200) << before.body;
    EXPECT_NE(seen(before.body).find("Hound"), std::string::npos) << before.body;
  }
  for (const GoneColumn& gone : kGoneColumns) {
    SCOPED_TRACE(gone.change);
    side.site->query(gone.change);
    for (const ReadingPage& page : readingPages()) {
      SCOPED_TRACE(page.what);
      const std::size_t logged = side.site->serverLog().size();
      const Response answer = page.request(side);
      EXPECT_EQ(answer.status, 500) << answer.body;
      EXPECT_EQ(seen(answer.body), " title: The page cannot be shown | " + sentence + " ") << answer.body;
      const std::vector<std::string> refused = refusedReadLines(side.site->serverLog(), logged);
      EXPECT_EQ(refused.size(), 1u) << side.site->serverLog().substr(logged);
      if (refused.empty()) continue;
      EXPECT_NE(refused[0].find("Unknown column"), std::string::npos) << refused[0];
      EXPECT_NE(refused[0].find(gone.named), std::string::npos) << refused[0];
    }
    side.site->query(gone.restore);
  }
  expectCleanServerLog(*side.site);
}

// A write the database refuses (here by a trigger of its own, which any
// write of the table meets: an update, an add, a delete) is named on the
// page in the visitor's words and logged in the server's log with the
// database's number and reason, as a refused read is (PHP's error log;
// IIS's through Response.AppendToLog), once a write.
TEST_P(RefusedReadsE2eTest, EveryRefusedWriteIsLoggedWithItsNumberAndReason) {
  KELO_REQUIRE_ASP_E2E();
  Side side{generateSite(dogsOptions(GetParam()))};
  ASSERT_TRUE(side.site);
  ASSERT_EQ(logIn(side, "admin_login.page", "boss", "Secret5").status, 302);
  ASSERT_EQ(keep(side, "edit", get(side, "_edit_detail", "?key=1")).status, 200);
  ASSERT_EQ(keep(side, "doomed", get(side, "_edit_detail", "?key=2")).status, 200);
  ASSERT_EQ(keep(side, "add", get(side, "_add_form")).status, 200);
  for (const char* when : {"UPDATE", "INSERT", "DELETE"})
    side.site->query(std::string("CREATE TRIGGER kelo_kept_") + when + " BEFORE " + when +
                     " ON dogs FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'kept as it is'");
  const std::string before = side.site->query("CHECKSUM TABLE dogs");
  const struct {
    const char* what;
    std::function<Response(Side&)> write;
  } writes[] = {
      {"an update", [](Side& s) { return postForm(s, "edit", {{"height", "1 - 2 cm"}}, "edit"); }},
      {"an add", [](Side& s) { return postForm(s, "add", {{"breed", "Otterhound"}, {"kcgroup", "Hound"}}, "add"); }},
      {"a delete", [](Side& s) { return postDelete(s, "doomed"); }},
  };
  for (const auto& w : writes) {
    SCOPED_TRACE(w.what);
    const std::size_t logged = side.site->serverLog().size();
    const Response answer = w.write(side);
    EXPECT_EQ(answer.body.find("kept as it is"), std::string::npos) << answer.body;
    std::vector<std::string> refused;
    std::istringstream in(side.site->serverLog().substr(logged));
    for (std::string line; std::getline(in, line);)
      if (line.find("The database refused a write") != std::string::npos) refused.push_back(line);
    ASSERT_EQ(refused.size(), 1u) << side.site->serverLog().substr(logged);
    // The number, then the reason (after the driver's mark, on ASP).
    EXPECT_NE(refused[0].find(": 1644 "), std::string::npos) << refused[0];
    EXPECT_NE(refused[0].find("kept as it is"), std::string::npos) << refused[0];
  }
  EXPECT_EQ(side.site->query("CHECKSUM TABLE dogs"), before);
  expectCleanServerLog(*side.site);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, RefusedReadsE2eTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Php" : "Asp"; });

}  // namespace
}  // namespace kelo::e2e

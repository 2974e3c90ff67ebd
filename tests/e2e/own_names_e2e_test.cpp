// Columns named like what the pages keep for themselves: the connection
// ("Link"), the query ("Query"), the address of a page ("URL"), the where
// clause, the request flags ("get", "begin_search"), the search button
// ("submit"), the pieces of a date being read ("month") and the pages' own
// helpers ("keloRefused"). Each column's value stays its own on PHP 8.2 and
// MariaDB: a search by it finds its row, the detail page shows it, and add
// and edit store it as typed. On ASP, no column hides one of VBScript's
// functions or the includes' own, or takes one of the pages' variables.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "base/text.h"
#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"
#include "generate/form_names.h"

namespace kelo::e2e {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kOwnColumns = {"Link",   "URL",          "whereclause", "get",   "month",
                                              "submit", "begin_search", "keloRefused", "Query", "start"};

const char kOwnSql[] =
    "CREATE TABLE own (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, `Link` VARCHAR(60) NULL, "
    "`URL` VARCHAR(60) NULL, `whereclause` VARCHAR(60) NULL, `get` VARCHAR(60) NULL, `month` VARCHAR(60) NULL, "
    "`born` DATE NULL, `submit` VARCHAR(60) NULL, `begin_search` VARCHAR(60) NULL, "
    "`keloRefused` VARCHAR(60) NULL, `Query` VARCHAR(60) NULL, `start` INT NULL) DEFAULT CHARSET=utf8mb4;\n"
    "INSERT INTO own (`Link`, `URL`, `whereclause`, `get`, `month`, `born`, `submit`, `begin_search`, "
    "`keloRefused`, `Query`, `start`) VALUES\n"
    "  ('l-one', 'u-one', 'w-one', 'g-one', 'm-one', '2001-02-03', 's-one', 'b-one', 'r-one', 'q-one', 5),\n"
    "  ('l-two', 'u-two', 'w-two', 'g-two', 'm-two', '2002-03-04', 's-two', 'b-two', 'r-two', 'q-two', 50);\n";

void adjustOwn(ProjectModel& m) {
  std::vector<std::string> columns = kOwnColumns;
  columns.push_back("born");
  m.frmFields.searchColumnsList.setItems(columns);
  m.frmFields.reportColumnsList.setItems(columns);
  m.frmFormatting.chosenDateFormat.setText("DD/MM/YYYY");
  m.frmTables.orderby.setText("id");
  m.frmTables.sortDescendingCheck.setValue(0);
}

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(OwnNamesE2eTest, ColumnsNamedLikeThePagesOwnValuesKeepTheirOwn) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.table = "own";
  options.extraSql = kOwnSql;
  options.adjust = adjustOwn;
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  auto url = [&](const std::string& page) { return site->url(base + page); };
  HttpClient visitor;

  // Searched: each column by its own value, as the form posts it when its
  // button is pressed.
  const SearchForm search = openSearchForm(*site, visitor);
  expectSearchesFind(visitor, search,
                     {
                         {"Link", {{"Link", "l-on"}}, true, false},
                         {"URL", {{"URL", "u-tw"}}, false, true},
                         {"whereclause beside another", {{"Link", "l-"}, {"whereclause", "w-one"}}, true, false},
                         {"get", {{"get", "g-two"}}, false, true},
                         {"month beside a date", {{"month", "m-one"}, {"born", "03/02/2001"}}, true, false},
                         {"month against the date's month", {{"month", "m-two"}, {"born", "03/02/2001"}}, false, false},
                         {"submit", {{"submit", "s-two"}}, false, true},
                         {"begin_search", {{"begin_search", "b-one"}}, true, false},
                         {"keloRefused", {{"keloRefused", "r-two"}}, false, true},
                         {"Query", {{"Query", "q-one"}}, true, false},
                         {"start", {{"start", "50"}}, false, true},
                         {"nothing given", {}, true, true},
                     },
                     "l-one", "l-two");

  // Shown: every value of the record on its detail page, after a search
  // that found both.
  visitor.post(search.results, search.blank);
  const std::string one = firstLine(site->query("SELECT id FROM own WHERE `Link` = 'l-one'"));
  const auto detail = visitor.get(url("_detail.php?key=" + one + "&itemNumber=0"));
  expectNoFault(detail);
  for (const char* value : {"l-one", "u-one", "w-one", "g-one", "m-one", "s-one", "b-one", "r-one", "q-one"})
    EXPECT_TRUE(contains(detail.body, value)) << value << "\n" << detail.body;
  EXPECT_TRUE(contains(detail.body, base + "_edit_detail.php?key=" + one)) << detail.body;

  // Added and edited: stored as typed.
  const auto addForm = visitor.get(url("_add_form.php"));
  expectNoFault(addForm);
  std::string action;
  Form add = postedFields(addForm.body, "add", action);
  for (const auto& column : kOwnColumns) setColumn(add, column, column == "start" ? "7" : "new " + column);
  setColumn(add, "born", "05/06/2007");
  const auto added = visitor.post(site->url(action.empty() ? base + "_add.php" : action), add);
  expectNoFault(added);
  EXPECT_TRUE(contains(added.body, "Record successfully added!")) << added.body;
  const std::string id = firstLine(site->query("SELECT MAX(id) FROM own"));
  EXPECT_EQ(site->query("SELECT `Link`, `URL`, `whereclause`, `get`, `month`, `born`, `submit`, `begin_search`, "
                        "`keloRefused`, `Query`, `start` FROM own WHERE id = " + id),
            "new Link\tnew URL\tnew whereclause\tnew get\tnew month\t2007-06-05\tnew submit\tnew begin_search\t"
            "new keloRefused\tnew Query\t7\n");

  const auto editForm = visitor.get(url("_edit_detail.php?key=" + one + "&itemNumber=0"));
  expectNoFault(editForm);
  Form edit = postedFields(editForm.body, "edit", action);
  ASSERT_FALSE(action.empty()) << editForm.body;
  for (const auto& column : kOwnColumns) setColumn(edit, column, column == "start" ? "8" : "edited " + column);
  const auto updated = visitor.post(site->url(action), edit);
  expectNoFault(updated);
  EXPECT_EQ(updated.status, 302) << updated.body;
  EXPECT_EQ(site->query("SELECT `Link`, `URL`, `whereclause`, `get`, `month`, `born`, `submit`, `begin_search`, "
                        "`keloRefused`, `Query`, `start` FROM own WHERE id = " + one),
            "edited Link\tedited URL\tedited whereclause\tedited get\tedited month\t2001-02-03\tedited submit\t"
            "edited begin_search\tedited keloRefused\tedited Query\t8\n");
  expectCleanServerLog(*site);
}

// ASP pages cannot run here: their text is checked. A column named like
// one of VBScript's functions or constants, or like a function the pages'
// includes define, is never declared or set as a variable: it would hide
// the function from the rest of the page. A column named like the pages'
// connection, recordset or record key is never read into it.
TEST(OwnNamesE2eTest, NoAspPageTakesAColumnIntoAFunctionOrAVariableOfItsOwn) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.php = false;
  options.table = "builtins";
  options.extraSql =
      "CREATE TABLE builtins (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, `Date` DATE NULL, `Len` INT NULL, "
      "`Month` VARCHAR(20) NULL, `mysql_date` VARCHAR(20) NULL, `vbCrLf` VARCHAR(20) NULL, `key` VARCHAR(20) NULL, "
      "`Connect` VARCHAR(20) NULL, `recordset` VARCHAR(20) NULL, `itemNumber` INT NULL) DEFAULT CHARSET=utf8mb4;\n"
      "INSERT INTO builtins (`Date`, `Len`, `Month`, `mysql_date`, `vbCrLf`, `key`, `Connect`, `recordset`, "
      "`itemNumber`) VALUES ('2001-02-03', 4, 'May', 'x', 'y', 'k', 'c', 'r', 9);\n";
  const std::set<std::string> functions = {"date", "len", "month", "mysql_date", "vbcrlf"};
  const std::set<std::string> own = {"key", "connect", "recordset", "itemnumber"};
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  const std::regex dim(R"(^\s*Dim\s+(.*)$)", std::regex::icase);
  const std::regex assigned(R"(^\s*([A-Za-z_][A-Za-z0-9_]*)\s*=[^=])");
  const std::regex function(R"(^\s*(?:Public\s+|Private\s+)?Function\s+([A-Za-z_][A-Za-z0-9_]*))", std::regex::icase);
  const std::regex readColumn(R"re(^\s*([A-Za-z_][A-Za-z0-9_]*)\s*=\s*recordset[0-9]?\("([^"]*)"\))re", std::regex::icase);
  int pages = 0;
  for (const auto& entry : fs::directory_iterator(site->dir())) {
    if (entry.path().extension() != ".asp") continue;
    ++pages;
    const std::string file = entry.path().filename().string();
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    std::istringstream lines(text.str());
    // A function sets its result under its own name.
    std::string inFunction;
    for (std::string line; std::getline(lines, line);) {
      std::smatch m;
      if (std::regex_search(line, m, function)) {
        inFunction = lowerAscii(m[1].str());
      } else if (contains(lowerAscii(line), "end function")) {
        inFunction.clear();
      } else if (std::regex_search(line, m, dim)) {
        std::stringstream names(m[1].str());
        for (std::string name; std::getline(names, name, ',');) {
          name.erase(0, name.find_first_not_of(" \t"));
          name.erase(name.find_last_not_of(" \t\r") + 1);
          EXPECT_FALSE(functions.count(lowerAscii(name))) << file << ": " << line;
        }
      } else if (std::regex_search(line, m, readColumn) && own.count(lowerAscii(m[1].str()))) {
        // Only the record's key goes into the page's own "key".
        EXPECT_EQ(m[2].str(), "id") << file << ": " << line;
      } else if (std::regex_search(line, m, assigned) && lowerAscii(m[1].str()) != inFunction) {
        EXPECT_FALSE(functions.count(lowerAscii(m[1].str()))) << file << ": " << line;
      }
    }
  }
  EXPECT_GE(pages, 8);
}

}  // namespace
}  // namespace kelo::e2e

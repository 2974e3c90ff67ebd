// A table whose column names hold a blank and words the server reserves
// ("first name", "order", "group", "key"), on PHP 8.2 and MariaDB: every
// page quotes the names it puts into SQL, so the records are searched,
// shown, added, edited and deleted like any others. Names that hold quotes,
// backslashes, "$", markup, a closing script tag and PHP code are outside
// input like a visitor's: every page parses, the records round-trip, no
// name shows as markup and no name runs. A server whose sessions hold
// NO_BACKSLASH_ESCAPES still finds nothing for a quote-breaking search. A
// table whose name leaves the pages no name, or the login table, is refused
// with its reason.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

#include "generate/asp_site_includes.h"
#include "e2e_support.h"
#include "page_forms.h"
#include "model/project_model.h"
#include "model/projectfile/project_writer.h"
#include "schema/field_reader.h"
#include "schema/table_list.h"
#include "schema/wizard_connection.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "generate/form_names.h"

namespace kelo::e2e {
namespace {

constexpr const char* kAwkwardSql = R"(
CREATE TABLE awkward (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, `first name` VARCHAR(40) NOT NULL,
  `order` INT NULL, `group` TINYINT(1) NOT NULL DEFAULT 0, `key` VARCHAR(20) NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO awkward (`first name`, `order`, `group`, `key`) VALUES
  ('Ada', 1, 1, 'k-one'), ('Brook', 10, 0, 'k-two'), ('Adam', 100, 1, NULL);
)";

TEST(AwkwardNamesE2eTest, RecordsAreSearchedShownAddedEditedAndDeleted) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.table = "awkward";
  options.extraSql = kAwkwardSql;
  options.adjust = [](ProjectModel& m) {
    m.frmFields.searchColumnsList.setItems({"first name", "order", "group", "key"});
    m.frmFields.reportColumnsList.setItems({"first name", "order", "group", "key"});
    m.frmMySQL.checkboxFieldsList.setItems({"group"});
    m.frmTables.orderby.setText("order");
    m.frmTables.sortDescendingCheck.setValue(0);
  };
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  auto url = [&](const std::string& page) { return site->url(base + page); };
  HttpClient visitor;

  // Searched: the text anywhere, the number exactly, the yes/no list; the
  // names' sort link is refused nothing. "first name" is posted under a
  // name of the form's own.
  const std::string firstName = postedFieldName("first name");
  const auto found = visitor.post(url("_search_results.php"), {{firstName, "Ad"}, {"order", ""}, {"group", "1"},
                                                                {postedFieldName("key"), ""}, {"begin_search", "1"}});
  expectNoFault(found);
  EXPECT_TRUE(contains(found.body, ">Ada<")) << found.body;
  EXPECT_TRUE(contains(found.body, ">Adam<"));
  EXPECT_FALSE(contains(found.body, ">Brook<"));
  const auto exact = visitor.post(url("_search_results.php"), {{firstName, ""}, {"order", "10"}, {"group", ""},
                                                                {postedFieldName("key"), "k-"}, {"begin_search", "1"}});
  expectNoFault(exact);
  EXPECT_TRUE(contains(exact.body, ">Brook<")) << exact.body;
  EXPECT_FALSE(contains(exact.body, ">Ada<"));
  const auto sorted = visitor.get(url("_search_results.php?keloOrder=first%20name&keloDesc=1"));
  expectNoFault(sorted);
  EXPECT_LT(sorted.body.find(">Brook<"), sorted.body.find(">Adam<")) << sorted.body;
  const auto byKey = visitor.get(url("_search_results.php?keloOrder=key"));
  expectNoFault(byKey);
  EXPECT_TRUE(contains(byKey.body, ">Brook<")) << byKey.body;

  // Shown.
  const std::string adaId = site->query("SELECT id FROM awkward WHERE `first name` = 'Ada'");
  const std::string ada = adaId.substr(0, adaId.size() - 1);
  const auto detail = visitor.get(url("_detail.php?key=" + ada + "&itemNumber=0"));
  expectNoFault(detail);
  EXPECT_TRUE(contains(detail.body, "Ada")) << detail.body;
  EXPECT_TRUE(contains(detail.body, "k-one")) << detail.body;

  // Added.
  const auto addForm = visitor.get(url("_add_form.php"));
  expectNoFault(addForm);
  std::string action;
  Form add = postedFields(addForm.body, "add", action);
  setColumn(add, "first name", "Zed");
  set(add, "order", "7");
  set(add, "group", "1");
  setColumn(add, "key", "k-zed");
  const auto added = visitor.post(site->url(action.empty() ? base + "_add.php" : action), add);
  expectNoFault(added);
  EXPECT_TRUE(contains(added.body, "Record successfully added!")) << added.body;
  EXPECT_EQ(site->query("SELECT `order`, `group`, `key` FROM awkward WHERE `first name` = 'Zed'"), "7\t1\tk-zed\n");

  // Edited.
  const auto editForm = visitor.get(url("_edit_detail.php?key=" + ada + "&itemNumber=0"));
  expectNoFault(editForm);
  Form edit = postedFields(editForm.body, "edit", action);
  ASSERT_FALSE(action.empty()) << editForm.body;
  set(edit, "order", "2");
  setColumn(edit, "key", "k-edited");
  const auto updated = visitor.post(site->url(action), edit);
  expectNoFault(updated);
  EXPECT_EQ(site->query("SELECT `first name`, `order`, `key` FROM awkward WHERE id = " + ada), "Ada\t2\tk-edited\n");

  // Deleted, as the edit form's delete form posts it.
  const auto again = visitor.get(url("_edit_detail.php?key=" + ada + "&itemNumber=0"));
  const auto removal = deleteFormOf(again.body);
  ASSERT_TRUE(removal) << again.body;
  EXPECT_EQ(posted(removal->fields, "key"), ada);
  const auto deleted = visitor.post(site->url(removal->action), removal->fields);
  expectNoFault(deleted);
  EXPECT_TRUE(contains(deleted.body, "Record successfully deleted!")) << deleted.body;
  EXPECT_EQ(site->query("SELECT COUNT(*) FROM awkward WHERE id = " + ada), "0\n");
  expectCleanServerLog(*site);
}

// A look-up list whose linked table and columns hold a blank, and column
// totals of a column whose name holds a blank and of a reserved word.
constexpr const char* kStockSql = R"(
CREATE TABLE `stock kinds` (`kind id` INT NOT NULL PRIMARY KEY, `kind name` VARCHAR(40) NOT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO `stock kinds` VALUES (1, 'Bolts'), (2, 'Nuts');
CREATE TABLE stock (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, item VARCHAR(40) NOT NULL, `kind id` INT NULL,
  `unit price` DECIMAL(8,2) NULL, `order` INT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO stock (item, `kind id`, `unit price`, `order`) VALUES
  ('M4 bolt', 1, 1.25, 3), ('M4 nut', 2, 0.50, 4), ('M6 bolt', 1, 2.00, 5);
)";

TEST(AwkwardNamesE2eTest, ALookUpListAndColumnTotalsWorkWithAwkwardNames) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.table = "stock";
  options.extraSql = kStockSql;
  options.adjust = [](ProjectModel& m) {
    m.frmFields.searchColumnsList.setItems({"item", "kind id"});
    m.frmFields.reportColumnsList.setItems({"item", "unit price", "order"});
    m.frmDropDown.selectedDropDownList.setItems({"kind id,stock kinds,kind id,kind name"});
    m.frmAdvanced.chosenColumnTotals.setItems({"unit price", "order"});
    m.frmTables.orderby.setText("id");
    m.frmTables.sortDescendingCheck.setValue(0);
  };
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  HttpClient visitor;

  // The search form lists the linked table's kinds.
  const auto form = visitor.get(site->url(base + "_search_form.php"));
  expectNoFault(form);
  EXPECT_TRUE(contains(form.body, "<option value=\"1\">Bolts</option>")) << form.body;
  EXPECT_TRUE(contains(form.body, "<option value=\"2\">Nuts</option>")) << form.body;

  // Searched by the kind chosen there; the totals row sums the found records.
  const auto bolts = visitor.post(site->url(base + "_search_results.php"),
                                  {{"item", ""}, {postedFieldName("kind id"), "1"}, {"begin_search", "1"}});
  expectNoFault(bolts);
  EXPECT_TRUE(contains(bolts.body, ">M4 bolt<")) << bolts.body;
  EXPECT_TRUE(contains(bolts.body, ">M6 bolt<"));
  EXPECT_FALSE(contains(bolts.body, ">M4 nut<"));
  EXPECT_TRUE(contains(bolts.body, "<td>3.25</td>")) << bolts.body;
  EXPECT_TRUE(contains(bolts.body, "<td>8</td>")) << bolts.body;
  expectCleanServerLog(*site);
}

namespace fs = std::filesystem;

// Column names that end a PHP single- or double-quoted string, a VBScript
// string, an HTML attribute or a script block, or that hold PHP code.
const std::vector<std::string> kHostileColumns = {
    "it's", "na\"me", "back\\slash", "$cost", "<i>x</i>", "</script><script>alert(1)</script>",
    "z'].print('PWNED'.(6*7)).$Row['", "50%>x"};

// `name` for MariaDB: a backtick doubled.
std::string quotedColumn(const std::string& name) {
  std::string out = "`";
  for (char c : name) {
    out += c;
    if (c == '`') out += c;
  }
  return out + "`";
}

// A text as an SQL hex literal: the same value whatever the session's mode.
std::string hexLiteral(const std::string& text) {
  static const char* digits = "0123456789ABCDEF";
  std::string out = "X'";
  for (unsigned char c : text) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out + "'";
}

std::string hostileSql() {
  std::string sql = "CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) "
                    "NOT NULL, password VARCHAR(15) NOT NULL, privilege INT NOT NULL, indusr INT NULL, indtable "
                    "VARCHAR(50) NULL, indcap INT NULL);\n"
                    "INSERT INTO login (username, password, privilege) VALUES ('boss', 'Secret5', 5);\n"
                    "CREATE TABLE hostile (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY";
  for (const auto& column : kHostileColumns)
    sql += ", " + quotedColumn(column) + (column == "$cost" ? " INT NULL" : " VARCHAR(40) NULL");
  sql += ", notes TEXT NULL) DEFAULT CHARSET=utf8mb4;\nINSERT INTO hostile (";
  for (std::size_t i = 0; i < kHostileColumns.size(); ++i) sql += (i ? ", " : "") + quotedColumn(kHostileColumns[i]);
  sql += ", notes) VALUES ('Ada', 'n-ada', 'b-ada', 10, 'i-ada', 's-ada', 'z-ada', 'p-ada', 'note a'), "
         "('Brook', 'n-brook', 'b-brook', 20, 'i-brook', 's-brook', 'z-brook', 'p-brook', 'note b'), "
         "('O''Hara', 'n-ohara', 'b-ohara', 30, 'i-ohara', 's-ohara', 'z-ohara', 'p-ohara', 'note c');\n";
  return sql;
}

void adjustHostile(ProjectModel& m) {
  m.frmTables.orderby.setText("na\"me");
  m.frmTables.sortDescendingCheck.setValue(0);
  m.frmAdvanced.chosenColumnTotals.setItems({"$cost"});
  m.frmOptions.loginGenerateLoginPages.setValue(1);
  m.frmOptions.loginSearchModify.setValue(1);
  m.frmOptions.loginAdd.setValue(1);
  m.frmOptions.loginDelete.setValue(1);
  m.frmGenerate.generateAdminCheck.setValue(1);
  m.frmDesign.recordsPerPage.setText("100");
}

// What no page may hold: a name written as markup, a script tag a name
// closed, or the output of the PHP a name carries.
void expectNoNameAsMarkup(const std::string& page, const std::string& body) {
  EXPECT_FALSE(contains(body, "<i>x</i>")) << page << "\n" << body;
  EXPECT_FALSE(contains(body, "<script>alert(1)")) << page << "\n" << body;
  EXPECT_FALSE(contains(body, "PWNED42")) << page << "\n" << body;
  EXPECT_FALSE(contains(body, "Parse error")) << page << "\n" << body;
}

TEST(AwkwardNamesE2eTest, HostileColumnNamesAreEscapedOnEveryPageAndNeverRun) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.table = "hostile";
  options.extraSql = hostileSql();
  options.adjust = adjustHostile;
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  auto url = [&](const std::string& page) { return site->url(base + page); };

  // Every page parses, and every page answers without a fault, a name as
  // markup or a name's PHP run.
  std::set<std::string> families;
  HttpClient anyone;
  for (const auto& file : site->filesWritten()) {
    const fs::path path(file);
    if (path.extension() != ".php") continue;
    const std::string command = "php -l '" + file + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << "php -l " << file;
    const auto r = anyone.get(site->url(path.filename().string()));
    EXPECT_LT(r.status, 500) << file << "\n" << r.body;
    expectNoNameAsMarkup(file, r.body);
    families.insert(path.filename().string());
  }
  for (const std::string& page : std::vector<std::string>{base + "_search_form.php", base + "_search_results.php", base + "_detail.php",
                                 base + "_edit_detail.php", base + "_edit_update.php", base + "_add_form.php",
                                 base + "_add.php", base + "_delete.php", base + "_menu.php", "login_form.php",
                                 "login.php", "admin_menu.php", "admin_edit_search_results.php", "admin_add.php"})
    EXPECT_TRUE(families.count(page)) << page;

  // The labels, the column names themselves, are text on the search form.
  HttpClient visitor;
  ASSERT_TRUE(setSessionValues(*site, visitor, {{"SSS_privilege", "5"}}));
  const auto form = visitor.get(url("_search_form.php"));
  expectNoFault(form);
  EXPECT_TRUE(contains(form.body, "&lt;i&gt;x&lt;/i&gt;")) << form.body;
  std::string action;
  Form search = postedFields(form.body, "search", action);
  for (const auto& column : kHostileColumns) {
    const std::string posted = postedFieldName(column);
    EXPECT_TRUE(std::any_of(search.begin(), search.end(), [&](const auto& f) { return f.first == posted; }))
        << column << "\n" << form.body;
  }

  // Searched: the text, anywhere in the column named it's.
  setColumn(search, "it's", "a");
  const auto found = visitor.post(site->url(action.empty() ? base + "_search_results.php" : action), search);
  expectNoFault(found);
  expectNoNameAsMarkup("results", found.body);
  EXPECT_TRUE(contains(found.body, ">Ada<")) << found.body;
  EXPECT_TRUE(contains(found.body, ">O&#039;Hara<")) << found.body;
  EXPECT_FALSE(contains(found.body, ">Brook<"));
  EXPECT_TRUE(contains(found.body, ">s-ada<")) << found.body;
  EXPECT_TRUE(contains(found.body, ">z-ada<")) << found.body;
  EXPECT_TRUE(contains(found.body, "<td>40</td>")) << "the total of $cost\n" << found.body;

  // Sorted by a name with a double quote, carried encoded in the link.
  EXPECT_TRUE(contains(found.body, "keloOrder=na%22me&amp;keloDesc=1") || contains(found.body, "keloOrder=na%22me&keloDesc=1"))
      << found.body;
  const auto sorted = visitor.get(url("_search_results.php?keloOrder=na%22me&keloDesc=1"));
  expectNoFault(sorted);
  EXPECT_LT(sorted.body.find(">O&#039;Hara<"), sorted.body.find(">Ada<")) << sorted.body;
  const auto byScript = visitor.get(url("_search_results.php?keloOrder=" +
                                        HttpClient::encode({{"", "</script><script>alert(1)</script>"}}).substr(1)));
  expectNoFault(byScript);
  expectNoNameAsMarkup("sorted by a script name", byScript.body);

  // Shown: the detail page of Ada, with its labels as text.
  const std::string adaId = site->query("SELECT id FROM hostile WHERE `it's` = 'Ada'");
  const std::string ada = adaId.substr(0, adaId.find('\n'));
  const auto detail = visitor.get(url("_detail.php?key=" + ada + "&itemNumber=0"));
  expectNoFault(detail);
  expectNoNameAsMarkup("detail", detail.body);
  for (const std::string value : {"n-ada", "b-ada", "i-ada", "s-ada", "z-ada", "note a"})
    EXPECT_TRUE(contains(detail.body, value)) << value << "\n" << detail.body;
  EXPECT_TRUE(contains(detail.body, "&lt;/script&gt;&lt;script&gt;alert(1)&lt;/script&gt;")) << detail.body;

  // Added, with values that hold the same marks.
  const auto addForm = visitor.get(url("_add_form.php"));
  expectNoFault(addForm);
  expectNoNameAsMarkup("add form", addForm.body);
  Form add = postedFields(addForm.body, "add", action);
  const std::map<std::string, std::string> values = {
      {"it's", "Zed's"}, {"na\"me", "say \"hi\""}, {"back\\slash", "c:\\dir\\"}, {"$cost", "7"},
      {"<i>x</i>", "<b>bold</b>"}, {"</script><script>alert(1)</script>", "'); --"},
      {"z'].print('PWNED'.(6*7)).$Row['", "$Row['it\\'s']"}, {"50%>x", "?> <?php echo 1; ?>"}};
  for (const auto& [column, value] : values) setColumn(add, column, value);
  const auto added = visitor.post(site->url(action.empty() ? base + "_add.php" : action), add);
  expectNoFault(added);
  expectNoNameAsMarkup("add", added.body);
  EXPECT_TRUE(contains(added.body, "Record successfully added!")) << added.body;
  std::string where;
  for (const auto& [column, value] : values)
    where += (where.empty() ? "" : " AND ") + quotedColumn(column) + " = " + hexLiteral(value);
  EXPECT_EQ(site->query("SELECT COUNT(*) FROM hostile WHERE " + where), "1\n") << where;

  // Edited: one value changed, the others kept.
  const auto editForm = visitor.get(url("_edit_detail.php?key=" + ada + "&itemNumber=0"));
  expectNoFault(editForm);
  expectNoNameAsMarkup("edit form", editForm.body);
  Form edit = postedFields(editForm.body, "edit", action);
  ASSERT_FALSE(action.empty()) << editForm.body;
  setColumn(edit, "back\\slash", "d:\\it's");
  const auto updated = visitor.post(site->url(action), edit);
  expectNoFault(updated);
  expectNoNameAsMarkup("update", updated.body);
  EXPECT_EQ(site->query("SELECT COUNT(*) FROM hostile WHERE id = " + ada + " AND `back\\slash` = " +
                        hexLiteral("d:\\it's") + " AND `it's` = 'Ada' AND `na\"me` = 'n-ada' AND `$cost` = 10"),
            "1\n");

  // Deleted, as the edit form's delete form posts it.
  const auto again = visitor.get(url("_edit_detail.php?key=" + ada + "&itemNumber=0"));
  const auto deleteForm = deleteFormOf(again.body);
  ASSERT_TRUE(deleteForm) << again.body;
  const auto deleted = visitor.post(site->url(deleteForm->action), deleteForm->fields);
  expectNoFault(deleted);
  EXPECT_TRUE(contains(deleted.body, "Record successfully deleted!")) << deleted.body;
  EXPECT_EQ(site->query("SELECT COUNT(*) FROM hostile WHERE id = " + ada), "0\n");
  expectCleanServerLog(*site);
}

// ASP pages cannot run here: the same names are checked in their text.
// Every VBScript string literal closes on its line, every declared name is
// one VBScript takes, and no name stands as markup outside the scripts.
TEST(AwkwardNamesE2eTest, HostileColumnNamesCloseEveryVbScriptStringOfTheAspPages) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.php = false;
  options.table = "hostile";
  options.extraSql = hostileSql();
  options.adjust = adjustHostile;
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  int pages = 0;
  int backslashesDoubled = 0;
  const std::regex dim(R"(^\s*Dim\s+(.*)$)", std::regex::icase);
  const std::regex plainName(R"(\s*[A-Za-z][A-Za-z0-9_]*\s*)");
  for (const auto& file : site->filesWritten()) {
    const std::string name = fs::path(file).filename().string();
    if (fs::path(file).extension() != ".asp" && fs::path(file).extension() != ".inc") continue;
    ++pages;
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Walk the script blocks: a string is open from a " to its closing ",
    // a doubled "" inside it stays in it; no string runs past its line.
    bool script = false;
    bool inString = false;
    int line = 1;
    std::string html;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (c == '\n') {
        EXPECT_FALSE(inString) << name << ":" << line << " leaves a VBScript string open";
        inString = false;
        ++line;
      }
      // ASP ends a script block at "%>" wherever it stands, a string too.
      if (script && text.compare(i, 2, "%>") == 0) {
        EXPECT_FALSE(inString) << name << ":" << line << " ends its script block inside a VBScript string";
        script = false;
        inString = false;
        ++i;
        continue;
      }
      if (!script) {
        if (text.compare(i, 2, "<%") == 0) {
          script = true;
          ++i;
        } else {
          html += c;
        }
        continue;
      }
      if (inString) {
        if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
          ++i;
        } else if (c == '"') {
          inString = false;
        }
        continue;
      }
      if (c == '"') {
        inString = true;
      } else if (c == '\'') {
        // A comment runs to the end of its line.
        while (i + 1 < text.size() && text[i + 1] != '\n' && text.compare(i + 1, 2, "%>") != 0) ++i;
      }
    }
    EXPECT_FALSE(contains(html, "<i>x</i>")) << name;
    EXPECT_FALSE(contains(html, "<script>alert(1)")) << name;
    // On MySQL every value that meets SQL has its backslashes doubled as
    // well as its quotes: in the same expression, or in its variable first.
    const std::regex quotesDoubled(R"~(Replace\((\w+(?:\(\d+\))?)(?: & "")?, "'", "''"\))~");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), quotesDoubled); it != std::sregex_iterator(); ++it) {
      const std::string variable = (*it)[1].str();
      const std::string before = text.substr(0, static_cast<std::size_t>(it->position()));
      EXPECT_TRUE(contains(before, variable + " = Replace(" + variable + ", \"\\\", \"\\\\\")"))
          << name << ": " << it->str() << " without its backslashes doubled";
    }
    backslashesDoubled += contains(text, "\"\\\", \"\\\\\")") ? 1 : 0;
    std::istringstream lines(text);
    for (std::string l; std::getline(lines, l);) {
      std::smatch m;
      if (!std::regex_match(l, m, dim)) continue;
      std::string names = m[1].str();
      if (!names.empty() && names.back() == '\r') names.pop_back();
      std::istringstream each(names);
      for (std::string n; std::getline(each, n, ',');)
        EXPECT_TRUE(std::regex_match(n, plainName)) << name << ": Dim " << n;
    }
  }
  EXPECT_GE(pages, 8);
  EXPECT_GE(backslashesDoubled, 5) << "the ASP pages of a MySQL project double backslashes";
}

// A server whose sessions escape nothing with a backslash: a search that
// would close the quoted text with a backslash before its quote finds
// nothing, and a real value is still found. The server is the test's own,
// so no other test runs under that mode.
TEST(AwkwardNamesE2eTest, SearchTextIsEscapedByTheConnectionUnderNoBackslashEscapes) {
  KELO_REQUIRE_E2E();
  kelo::testing::TempDir services;
  const std::string previous = std::getenv("KELO_TEST_RUNDIR") ? std::getenv("KELO_TEST_RUNDIR") : "";
  const std::string rundir = (services.path() / "svc").string();
  const std::string scripts = KELO_SCRIPTS_DIR;
  ASSERT_EQ(std::system(("env -u KELO_TEST_MYSQL_PORT KELO_TEST_RUNDIR='" + rundir + "' '" + scripts +
                         "/mariadb-start' >/dev/null 2>&1").c_str()),
            0);
  struct Restore {
    std::string rundir, previous, scripts;
    ~Restore() {
      const std::string stop = "KELO_TEST_RUNDIR='" + rundir + "' '" + scripts + "/mariadb-stop' >/dev/null 2>&1";
      [[maybe_unused]] const int stopped = std::system(stop.c_str());
      if (previous.empty()) {
        unsetenv("KELO_TEST_RUNDIR");
      } else {
        setenv("KELO_TEST_RUNDIR", previous.c_str(), 1);
      }
    }
  } restore{rundir, previous, scripts};
  setenv("KELO_TEST_RUNDIR", rundir.c_str(), 1);
  {
    SiteOptions options;
    options.extraSql =
        "CREATE TABLE notes (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, title VARCHAR(40) NOT NULL, "
        "secret VARCHAR(40) NOT NULL);\n"
        "INSERT INTO notes (title, secret) VALUES ('alpha', 's1'), ('O''Brien', 's2'), ('back\\\\slash', 's3');\n";
    options.table = "notes";
    options.adjust = [](ProjectModel& m) {
      m.frmFields.searchColumnsList.setItems({"title"});
      m.frmFields.reportColumnsList.setItems({"title"});
      m.frmDesign.recordsPerPage.setText("100");
    };
    const auto site = generateSite(options);
    ASSERT_TRUE(site);
    // From now on every new session of the server holds the mode.
    ASSERT_EQ(site->query("SET GLOBAL sql_mode = CONCAT(@@GLOBAL.sql_mode, ',NO_BACKSLASH_ESCAPES')"), "");
    std::ofstream probe(site->dir() / "kelo_mode_probe.php", std::ios::binary);
    probe << "<?php require_once('kelo_compat.php'); require('" << site->pageBaseName() << "_connect.php');\n"
          << "$Link = mysql_pconnect($Host, $User, $Password);\n"
          << "$r = mysql_fetch_row(mysql_query('SELECT @@SESSION.sql_mode', $Link)); echo $r[0];\n";
    probe.close();
    HttpClient visitor;
    ASSERT_TRUE(contains(visitor.get(site->url("kelo_mode_probe.php")).body, "NO_BACKSLASH_ESCAPES"));

    const std::string results = site->url(site->pageBaseName() + "_search_results.php");
    for (const auto& [typed, shown, expected] : std::vector<std::tuple<std::string, std::string, bool>>{
             {"' OR 1=1 -- ", ">alpha<", false},
             {"\\' OR 1=1 -- ", ">alpha<", false},
             {"x\\' OR title LIKE '%", ">alpha<", false},
             {"alpha", ">alpha<", true},
             {"O'Brien", ">O&#039;Brien<", true},
             {"back\\slash", ">back\\slash<", true}}) {
      const auto url = results + "?title=" + HttpClient::encode({{"", typed}}).substr(1) + "&begin_search=1";
      const auto byUrl = visitor.get(url);
      expectNoFault(byUrl);
      EXPECT_EQ(contains(byUrl.body, shown), expected) << typed << "\n" << byUrl.body;
      const auto byForm = visitor.post(results, {{"title", typed}, {"begin_search", "1"}});
      expectNoFault(byForm);
      EXPECT_EQ(contains(byForm.body, shown), expected) << typed << "\n" << byForm.body;
      if (!expected) {
        EXPECT_FALSE(contains(byForm.body, ">O&#039;Brien<")) << typed << "\n" << byForm.body;
      }
    }
    expectCleanServerLog(*site);
  }
}

// The login table as the log-in pages read it, with a viewer (level 1) and
// a user who may edit, add and delete (level 4).
constexpr const char* kNamesLoginSql = R"(
CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL,
  password VARCHAR(15) NOT NULL, privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL,
  indcap INT NULL);
INSERT INTO login (username, password, privilege) VALUES ('viewer', 'pw1', 1), ('keeper', 'pw4', 4);
)";

std::string dogsTableSql(const std::string& table) {
  const std::string name = quotedColumn(table);
  return "CREATE TABLE " + name + " (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, name VARCHAR(40) NOT NULL, "
         "weight INT NULL) DEFAULT CHARSET=utf8mb4;\nINSERT INTO " + name +
         " (name, weight) VALUES ('Rex', 30), ('Fido', 12);\n";
}

// A page's address as a browser sends it: bytes beyond ASCII and blanks
// percent-encoded.
std::string encodedPath(const std::string& path) {
  std::string out;
  for (unsigned char c : path) {
    if (c >= 0x80 || c == ' ') {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

struct TableNameCase {
  std::string table;
  std::string project;  // empty: the table names the pages
  std::string base;     // the pages' base name; empty: refused
  std::string refusal;  // what the refusal says
};

const TableNameCase kTableNameCases[] = {
    {"dog-list", "", "dog-list", ""},
    {"a.b", "", "a.b", ""},
    {"Order Details", "", "Order_Details", ""},
    {"Order Details", "orders", "orders", ""},
    {"ünï", "", "ünï", ""},
    {"..", "", "", "The table name \"..\" starts with the character ."},
    {"-x", "", "", "The table name \"-x\" starts with the character -"},
    {"admin", "", "", "The table name \"admin\" would name the generated pages \"admin_...\""},
    {"login", "", "", "The table \"login\" is the login table"},
};

SiteOptions tableNameSite(const TableNameCase& c, bool php) {
  SiteOptions options;
  options.table = c.table;
  options.php = php;
  options.extraSql = std::string(kNamesLoginSql) + (c.table == "login" ? "" : dogsTableSql(c.table));
  options.adjust = [project = c.project](ProjectModel& m) {
    m.frmOptions.loginGenerateLoginPages.setValue(1);
    m.frmOptions.loginSearchView.setValue(1);
    m.frmOptions.loginSearchModify.setValue(1);
    m.frmOptions.loginAdd.setValue(1);
    m.frmOptions.loginDelete.setValue(1);
    m.frmGenerate.generateAdminCheck.setValue(1);
    m.frmLoad.projectFile.setText(project);
  };
  return options;
}

// The ASP pages as text: every session key and every included file is a
// plain name, the pages are named after the base name, and the table's own
// name stands only in the SQL's brackets or quotes.
void expectPlainAspNames(const Site& site, const TableNameCase& c) {
  static const std::regex sessionKey(R"~(Session\("([^"]*)"\))~");
  static const std::regex include(R"~(#include file="([^"]*)")~");
  int pages = 0;
  for (const auto& file : site.filesWritten()) {
    const fs::path path(file);
    if (path.extension() != ".asp" && path.extension() != ".inc") continue;
    const std::string name = path.filename().string();
    if (name.rfind("admin_", 0) != 0 && name.rfind("login", 0) != 0 && name.rfind("logout", 0) != 0 &&
        name != "mysql_date.asp" && !isAspSiteInclude(name)) {
      EXPECT_EQ(name.rfind(c.base + "_", 0), 0u) << name;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::sregex_iterator it(text.begin(), text.end(), sessionKey), end; it != end; ++it)
      EXPECT_TRUE(std::regex_match((*it)[1].str(), std::regex("[A-Za-z0-9_]+"))) << name << ": " << it->str();
    for (std::sregex_iterator it(text.begin(), text.end(), include), end; it != end; ++it)
      EXPECT_TRUE(fs::exists(site.dir() / (*it)[1].str())) << name << ": " << it->str();
    if (c.table != c.base) {
      for (auto at = text.find(c.table); at != std::string::npos; at = text.find(c.table, at + 1)) {
        // Quoted in SQL (a name, or a text the catalogue or an error
        // message is matched against), a whole VBScript string handed to a
        // site function that quotes it so, or as the administration list's
        // title (HTML text).
        const char before = at > 0 ? text[at - 1] : ' ';
        const char after = at + c.table.size() < text.size() ? text[at + c.table.size()] : ' ';
        const bool title = at >= 7 && text.compare(at - 7, 7, "<title>") == 0;
        const bool argument = before == '"' && after == '"';
        EXPECT_TRUE(before == '`' || before == '[' || before == '\'' || argument || title)
            << name << ": " << text.substr(at > 40 ? at - 40 : 0, 100);
      }
    }
    ++pages;
  }
  EXPECT_GE(pages, 15);
}

// Tables named as users' databases name them, with log-in and
// administration pages on: each either makes pages that parse and work for
// its users (a viewer sees the rows; a keeper searches, adds, edits and
// deletes), or is refused with its reason and nothing written. The ASP
// pages of the same tables are checked as text.
TEST(AwkwardNamesE2eTest, EveryTableNameMakesWorkingPagesOrIsRefusedWithItsReason) {
  KELO_REQUIRE_E2E();
  for (const TableNameCase& c : kTableNameCases) {
    SCOPED_TRACE(c.table + (c.project.empty() ? "" : " as " + c.project));
    if (c.base.empty()) {
      std::string refusal;
      std::vector<std::string> left;
      SiteOptions options = tableNameSite(c, true);
      options.refusal = &refusal;
      options.refusedRunFiles = &left;
      EXPECT_FALSE(generateSite(options));
      EXPECT_TRUE(contains(refusal, c.refusal)) << refusal;
      EXPECT_TRUE(left.empty()) << left.front();
      continue;
    }
    const auto site = generateSite(tableNameSite(c, true));
    ASSERT_TRUE(site);
    EXPECT_EQ(site->pageBaseName(), c.base);
    if (c.base != c.table && c.project.empty()) {
      EXPECT_TRUE(contains(site->runMessages(), "are named \"" + c.base + "_...\"")) << site->runMessages();
    }
    // The listing's warnings about blanks and dashes are said, and stop
    // nothing.
    if (contains(c.table, " ")) {
      EXPECT_TRUE(contains(site->runMessages(), "There is a space in your table [" + c.table + "]"));
    }
    if (contains(c.table, "-")) {
      EXPECT_TRUE(contains(site->runMessages(), "There is a dash in your table [" + c.table + "]"));
    }
    for (const auto& file : site->filesWritten()) {
      if (fs::path(file).extension() != ".php") continue;
      const std::string command = "php -l '" + file + "' >/dev/null 2>&1";
      EXPECT_EQ(std::system(command.c_str()), 0) << "php -l " << file;
    }
    const std::string base = c.base;
    auto url = [&](const std::string& page) { return site->url(encodedPath(page)); };

    HttpClient viewer;
    ASSERT_EQ(logInWithForm(viewer, site->url("login.php"), "viewer", "pw1").status, 302);
    const auto searchForm = viewer.get(url(base + "_search_form.php"));
    expectNoFault(searchForm);
    std::string action;
    const Form search = postedFields(searchForm.body, "search", action);
    const auto rows = viewer.post(url(action.empty() ? base + "_search_results.php" : action), search);
    expectNoFault(rows);
    EXPECT_TRUE(contains(rows.body, ">Rex<")) << rows.body;
    EXPECT_TRUE(contains(rows.body, ">Fido<")) << rows.body;

    // Sent to log in from a record page, the keeper is sent back to it by
    // a percent-encoded address: a header holds no raw UTF-8.
    HttpClient keeper;
    EXPECT_EQ(keeper.get(url(base + "_edit_detail.php?key=1&itemNumber=0")).status, 302);
    const Response back = logInWithForm(keeper, site->url("login.php"), "keeper", "pw4");
    ASSERT_EQ(back.status, 302);
    EXPECT_TRUE(contains(back.location, encodedPath(base + "_edit_detail.php"))) << back.location;
    EXPECT_TRUE(std::ranges::all_of(back.location, [](unsigned char b) { return b > 0x20 && b < 0x7F; }))
        << back.location;
    const std::string table = quotedColumn(c.table);
    Form named = search;
    set(named, "name", "Fi");
    const auto found = keeper.post(url(action.empty() ? base + "_search_results.php" : action), named);
    expectNoFault(found);
    EXPECT_TRUE(contains(found.body, ">Fido<")) << found.body;
    EXPECT_FALSE(contains(found.body, ">Rex<"));

    const auto addForm = keeper.get(url(base + "_add_form.php"));
    expectNoFault(addForm);
    Form add = postedFields(addForm.body, "add", action);
    set(add, "name", "Zed");
    set(add, "weight", "7");
    const auto added = keeper.post(url(action.empty() ? base + "_add.php" : action), add);
    expectNoFault(added);
    EXPECT_TRUE(contains(added.body, "Record successfully added!")) << added.body;
    const std::string zed = site->query("SELECT id FROM " + table + " WHERE name = 'Zed' AND weight = 7");
    ASSERT_FALSE(zed.empty());
    const std::string zedId = zed.substr(0, zed.size() - 1);

    const auto editForm = keeper.get(url(base + "_edit_detail.php?key=" + zedId + "&itemNumber=0"));
    expectNoFault(editForm);
    Form edit = postedFields(editForm.body, "edit", action);
    ASSERT_FALSE(action.empty()) << editForm.body;
    set(edit, "weight", "8");
    expectNoFault(keeper.post(url(action), edit));
    EXPECT_EQ(site->query("SELECT name, weight FROM " + table + " WHERE id = " + zedId), "Zed\t8\n");

    const auto again = keeper.get(url(base + "_edit_detail.php?key=" + zedId + "&itemNumber=0"));
    const auto remove = deleteFormOf(again.body);
    ASSERT_TRUE(remove) << again.body;
    const auto deleted = keeper.post(url(remove->action), remove->fields);
    expectNoFault(deleted);
    EXPECT_TRUE(contains(deleted.body, "Record successfully deleted!")) << deleted.body;
    EXPECT_EQ(site->query("SELECT COUNT(*) FROM " + table + " WHERE id = " + zedId), "0\n");
    expectCleanServerLog(*site);

    const auto asp = generateSite(tableNameSite(c, false));
    ASSERT_TRUE(asp);
    EXPECT_EQ(asp->pageBaseName(), c.base);
    expectPlainAspNames(*asp, c);
  }
  // ASP pages are refused alike.
  for (const TableNameCase& c : kTableNameCases) {
    if (!c.base.empty()) continue;
    std::string refusal;
    SiteOptions options = tableNameSite(c, false);
    options.refusal = &refusal;
    EXPECT_FALSE(generateSite(options)) << c.table;
    EXPECT_TRUE(contains(refusal, c.refusal)) << refusal;
  }
}

// The Access sample's "Order Details", as a user's ASP project on an Access
// file makes its pages: under the project name "orders" the pages are the
// project's and the table's name stands only in the SQL's brackets; without
// a project name they take the slug "Order_Details". The listing's warning
// about the blank is said and stops nothing.
TEST(AwkwardNamesE2eTest, AnAccessTableWithABlankMakesItsAspPagesWithAndWithoutAProjectName) {
  const fs::path nwind = fs::path(KELO_TESTDATA_DIR) / "nwind.mdb";
  ASSERT_TRUE(fs::exists(nwind)) << nwind;
  for (const std::string project : {"orders", ""}) {
    SCOPED_TRACE(project);
    const std::string base = project.empty() ? "Order_Details" : project;
    ProjectModel m;
    m.frmLoad.newProjectCheck.setValue(1);
    m.frmLoad.accessOption.select();
    m.frmDatabase.dirText.setText(KELO_TESTDATA_DIR);
    m.frmDatabase.fileText.setText("nwind.mdb");
    m.frmDatabase.dbName.setText("nwind");
    testing::ScriptedDialogs quiet;
    schema::SchemaReaderContext context{m, quiet, schema::realBackendOpener(), {}};
    ASSERT_TRUE(schema::loadTableList(context).listed);
    const auto& tables = m.frmTables.tables.items();
    const auto it = std::find(tables.begin(), tables.end(), "Order Details");
    ASSERT_NE(it, tables.end());
    m.frmTables.tables.setListIndex(static_cast<int>(it - tables.begin()));
    ASSERT_TRUE(schema::loadTableFields(context, true).ok);
    m.frmTables.uniqueKey.setText("OrderID");
    for (CheckList* list : {&m.frmFields.SearchColumnsCheckList, &m.frmFields.ReportColumnsCheckList,
                            &m.frmFields.DetailColumnsCheckList}) {
      for (std::size_t i = 0; i < list->size(); ++i) list->setChecked(i, true);
      list->syncMirror();
    }
    m.frmGenerate.GenSearchFormCheck.setValue(1);
    m.frmGenerate.GenSearchResultsCheck.setValue(1);
    m.frmGenerate.GenDetailCheck.setValue(1);
    m.frmGenerate.GenEditDetailCheck.setValue(1);
    m.frmGenerate.GenAddFormCheck.setValue(1);
    m.frmGenerate.GenDeleteCheck.setValue(1);
    m.frmLoad.projectFile.setText(project);
    testing::TempDir out;
    const fs::path site = out.path() / "site";
    fs::create_directories(site);
    m.frmGenerate.generateDir.setPath(site.string());
    m.frmSave.saveDir.setPath(out.path().string());
    m.frmSave.projectName.setText("nwind_orders");
    ASSERT_TRUE(saveProject(m, quiet));
    const std::string command = "XDG_DATA_HOME='" + (out.path() / "data").string() + "' '" + KELO_KELOGEN +
                                "' --generate '" + (out.path() / "nwind_orders.sss").string() + "' >/dev/null 2>'" +
                                (out.path() / "err").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream errIn(out.path() / "err");
    const std::string said((std::istreambuf_iterator<char>(errIn)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(contains(said, "There is a space in your table [Order Details]")) << said;
    int pages = 0;
    bool sql = false;
    for (const auto& entry : fs::directory_iterator(site)) {
      const std::string name = entry.path().filename().string();
      EXPECT_FALSE(contains(name, " ")) << name;
      if (entry.path().extension() != ".asp") continue;
      // The site's own includes keep their names.
      if (!isAspSiteInclude(name)) {
        EXPECT_EQ(name.rfind(base + "_", 0), 0u) << name;
      }
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      for (auto at = text.find("Order Details"); at != std::string::npos; at = text.find("Order Details", at + 1)) {
        // In Access's brackets, or a whole string handed to a site function.
        const bool argument = at > 0 && text[at - 1] == '"' && text.compare(at + 13, 1, "\"") == 0;
        EXPECT_TRUE((at > 0 && text[at - 1] == '[') || argument) << name << ": " << text.substr(at > 40 ? at - 40 : 0, 100);
        sql = true;
      }
      ++pages;
    }
    EXPECT_GE(pages, 6);
    EXPECT_TRUE(sql);
    EXPECT_TRUE(fs::exists(site / (base + "_search_form.asp")));
    EXPECT_TRUE(fs::exists(site / (base + "_add.asp")));
  }
}

// A column whose name the project file would split is refused by the
// batch run, naming the column: the project saved from the wizard's model
// holds the name cut at its comma.
TEST(AwkwardNamesE2eTest, AColumnNameWithACommaIsRefusedNamingTheColumn) {
  KELO_REQUIRE_E2E();
  std::string refusal;
  std::vector<std::string> left;
  SiteOptions options;
  options.table = "prices";
  options.extraSql = "CREATE TABLE prices (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, item VARCHAR(40) NOT NULL, "
                     "`price,usd` DECIMAL(8,2) NULL);\nINSERT INTO prices (item, `price,usd`) VALUES ('bolt', 1.25);\n";
  options.refusal = &refusal;
  options.refusedRunFiles = &left;
  EXPECT_FALSE(generateSite(options));
  EXPECT_TRUE(contains(refusal, "The column \"price,usd\" holds a comma")) << refusal;
  EXPECT_TRUE(left.empty());
}


// Column names that PHP would turn into an array key or change ("[", "]",
// a blank, a dot), and a rich-text memo among them. The forms post them
// under names of their own; the pages map each back to its column.
const std::vector<std::string> kPostedColumns = {"x[1]", "slot]", "a b", "a.b"};

std::string postedSql() {
  return "CREATE TABLE posted (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, `x[1]` VARCHAR(60) NULL, "
         "`slot]` VARCHAR(60) NULL, `a b` VARCHAR(60) NOT NULL, `a.b` VARCHAR(60) NULL, `memo[1]` TEXT NULL) "
         "DEFAULT CHARSET=utf8mb4;\n"
         "INSERT INTO posted (`x[1]`, `slot]`, `a b`, `a.b`, `memo[1]`) VALUES ('x-old', 's-old', 'ab-old', "
         "'dot-old', 'memo old');\n";
}

void adjustPosted(ProjectModel& m) {
  m.frmMySQL.memoFieldsList.setItems({"memo[1]"});
  m.frmFormatting.chosenHTMLareaList.setItems({"memo[1]"});
  m.frmTables.orderby.setText("id");
  m.frmTables.sortDescendingCheck.setValue(0);
}

// The values of the four columns, each with the marks that break a name.
std::map<std::string, std::string> postedValues(const std::string& tag) {
  return {{"x[1]", tag + " x[1]=\"q\" 'a'"},
          {"slot]", tag + " back\\slash ]"},
          {"a b", tag + " a b.c[d]"},
          {"a.b", tag + " \xc3\xbcn\xc3\xaf $a['b']"}};
}

// The stored row is the values byte for byte.
void expectStored(const Site& site, const std::string& id, const std::map<std::string, std::string>& values) {
  std::string where = "id = " + id;
  for (const auto& [column, value] : values) where += " AND " + quotedColumn(column) + " = " + hexLiteral(value);
  EXPECT_EQ(site.query("SELECT COUNT(*) FROM posted WHERE " + where), "1\n") << where << "\n"
                                                                             << site.query("SELECT * FROM posted");
}

TEST(AwkwardNamesE2eTest, ColumnNamesWithBracketsBlanksAndDotsArePostedAndStoredAsTyped) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.table = "posted";
  options.extraSql = postedSql();
  options.adjust = adjustPosted;
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  auto url = [&](const std::string& page) { return site->url(base + page); };
  HttpClient visitor;

  // The forms' inputs carry no name PHP would change; the rich-text editor
  // and the form's check name the memo's input by the name it has.
  const auto addForm = visitor.get(url("_add_form.php"));
  expectNoFault(addForm);
  std::string action;
  Form add = postedFields(addForm.body, "add", action);
  for (const auto& [name, value] : add) EXPECT_TRUE(std::regex_match(name, std::regex("[A-Za-z0-9_]+"))) << name;
  const std::string memo = postedFieldName("memo[1]");
  EXPECT_TRUE(contains(addForm.body, "<textarea class=\"fields\" name=\"" + memo + "\"")) << addForm.body;
  EXPECT_TRUE(contains(addForm.body, "editor_generate('" + memo + "');")) << addForm.body;
  EXPECT_TRUE(contains(addForm.body, "]*$/.test(document.add." + postedFieldName("a b") + ".value)")) << addForm.body;
  EXPECT_TRUE(contains(addForm.body, "Field a b is required.")) << addForm.body;

  // Added: every value stored as typed.
  const auto added_values = postedValues("new");
  for (const auto& [column, value] : added_values) setColumn(add, column, value);
  setColumn(add, "memo[1]", "Plain words");
  const auto added = visitor.post(site->url(action.empty() ? base + "_add.php" : action), add);
  expectNoFault(added);
  EXPECT_TRUE(contains(added.body, "Record successfully added!")) << added.body;
  std::string id = site->query("SELECT MAX(id) FROM posted");
  id = id.substr(0, id.find('\n'));
  ASSERT_EQ(id, "2");
  expectStored(*site, id, added_values);
  EXPECT_EQ(site->query("SELECT `memo[1]` FROM posted WHERE id = 2"), "Plain words\n");

  // Refused (the required "a b" left empty): the form comes back with what
  // was typed, under the same names.
  Form refusedForm = add;
  setColumn(refusedForm, "a b", "");
  const auto refused = visitor.post(site->url(action.empty() ? base + "_add.php" : action), refusedForm);
  expectNoFault(refused);
  EXPECT_TRUE(contains(refused.body, "a b: required")) << refused.body;
  std::string backAction;
  const Form back = postedFields(refused.body, "keloBack", backAction);
  const auto retried = visitor.post(site->url(backAction), back);
  expectNoFault(retried);
  EXPECT_TRUE(contains(retried.body, "name=\"" + postedFieldName("x[1]") + "\" value=\"new x[1]=&quot;q&quot; &#039;a&#039;\""))
      << retried.body;

  // The edit form shows the stored values; edited, each is stored as typed.
  const auto editForm = visitor.get(url("_edit_detail.php?key=" + id + "&itemNumber=1"));
  expectNoFault(editForm);
  Form edit = postedFields(editForm.body, "edit", action);
  ASSERT_FALSE(action.empty()) << editForm.body;
  for (const auto& [name, value] : edit) EXPECT_TRUE(std::regex_match(name, std::regex("[A-Za-z0-9_]+"))) << name;
  for (const auto& [column, value] : added_values) {
    const std::string posted = postedFieldName(column);
    const auto field = std::find_if(edit.begin(), edit.end(), [&](const auto& f) { return f.first == posted; });
    ASSERT_NE(field, edit.end()) << column;
    EXPECT_EQ(field->second, value) << column;
  }
  const auto edited_values = postedValues("edited");
  for (const auto& [column, value] : edited_values) setColumn(edit, column, value);
  const auto updated = visitor.post(site->url(action), edit);
  expectNoFault(updated);
  EXPECT_EQ(updated.status, 302) << updated.body;
  expectStored(*site, id, edited_values);
  // The other record is untouched.
  expectStored(*site, "1", {{"x[1]", "x-old"}, {"slot]", "s-old"}, {"a b", "ab-old"}, {"a.b", "dot-old"}});

  // In a browser, the editor takes the memo's text area and the form's
  // check finds the emptied "a b" by the name it is posted under.
  if (std::string(KELO_NODE).empty()) {
    ADD_FAILURE() << "no node (scripts/install-deps installs nodejs)";
  } else {
    const std::string expr =
        "(function () { var m = ''; window.alert = function (t) { m = t; };"
        " document.edit." + postedFieldName("a b") + ".value = ''; validateForm();"
        " return [document.getElementById('_" + postedFieldName("memo[1]") + "_editor') != null,"
        " document.returnValue, m.indexOf('Field a b is required') >= 0]; })()";
    const std::string command = std::string(KELO_NODE) + " " + std::string(KELO_E2E_DIR) +
                                "/page_in_chromium.js --url '" + url("_edit_detail.php?key=" + id + "&itemNumber=1") +
                                "' --expr \"" + expr + "\" 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int status = pclose(pipe);
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code != 77) {
      EXPECT_EQ(code, 0) << output;
      EXPECT_TRUE(contains(output, "RESULT [true,false,true]")) << output;
    }
  }
  expectCleanServerLog(*site);
}

// ASP pages cannot run here: the same names are checked in their text. The
// forms post no name that holds more than ASCII letters, digits and "_",
// and the add and update pages read each column's value from the form
// (Request.Form) by that name, never by the column's own.
TEST(AwkwardNamesE2eTest, TheAspFormsPostBracketsBlanksAndDotsUnderNamesOfTheirOwn) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.php = false;
  options.table = "posted";
  options.extraSql = postedSql();
  options.adjust = adjustPosted;
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  auto text = [&](const std::string& page) {
    std::ifstream in(site->dir() / (base + page), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  std::vector<std::string> columns = kPostedColumns;
  columns.push_back("memo[1]");
  const std::regex inputName(R"~(<(?:input|select|textarea)\b[^>]*\bname=["']([^"']*)["'])~");
  for (const std::string page : {"_add_form.asp", "_edit_detail.asp"}) {
    const std::string form = text(page);
    ASSERT_FALSE(form.empty()) << page;
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(form.begin(), form.end(), inputName); it != std::sregex_iterator(); ++it)
      names.insert((*it)[1].str());
    for (const auto& name : names) EXPECT_TRUE(std::regex_match(name, std::regex("[A-Za-z0-9_]+"))) << page << ": " << name;
    for (const auto& column : columns) EXPECT_TRUE(names.count(postedFieldName(column))) << page << ": " << column;
    EXPECT_TRUE(contains(form, "editor_generate('" + postedFieldName("memo[1]") + "');")) << page;
  }
  for (const std::string page : {"_add.asp", "_edit_update.asp"}) {
    const std::string script = text(page);
    ASSERT_FALSE(script.empty()) << page;
    for (const auto& column : columns) {
      EXPECT_TRUE(contains(script, "Request.Form(\"" + postedFieldName(column) + "\")")) << page << ": " << column;
      EXPECT_FALSE(contains(script, "Request(\"" + column + "\")")) << page << ": " << column;
      EXPECT_FALSE(contains(script, "Request.Form(\"" + column + "\")")) << page << ": " << column;
    }
  }
  // Sent back from a refusal, the inputs of both forms are filled by the
  // same names.
  for (const auto& column : kPostedColumns) {
    EXPECT_TRUE(contains(text("_add_form.asp"), "keloTyped(\"" + postedFieldName(column) + "\")")) << column;
    EXPECT_TRUE(contains(text("_edit_detail.asp"), "Request.Form(\"" + postedFieldName(column) + "\").Count = 1")) << column;
  }
}

// The search form posts every control (a text box, a range's two boxes, a
// yes/no list) under the same names, and the results page reads them by
// these: a search by each column finds its own row. A value the page
// refuses comes back to the form in the box it was typed in.
const char kSoughtSql[] =
    "CREATE TABLE sought (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, `x[1]` VARCHAR(60) NULL, "
    "`slot]` VARCHAR(60) NULL, `a b` VARCHAR(60) NULL, `a.b` VARCHAR(60) NULL, `n[2]` INT NULL, "
    "`ok[1]` TINYINT(1) NOT NULL DEFAULT 0) DEFAULT CHARSET=utf8mb4;\n"
    "INSERT INTO sought (`x[1]`, `slot]`, `a b`, `a.b`, `n[2]`, `ok[1]`) VALUES\n"
    "  ('x-one', 's-one', 'ab-one', 'dot-one', 5, 1), ('x-two', 's-two', 'ab-two', 'dot-two', 50, 0);\n";

void adjustSought(ProjectModel& m) {
  const std::vector<std::string> columns = {"x[1]", "slot]", "a b", "a.b", "n[2]", "ok[1]"};
  m.frmFields.searchColumnsList.setItems(columns);
  m.frmFields.reportColumnsList.setItems(columns);
  m.frmMySQL.checkboxFieldsList.setItems({"ok[1]"});
  m.frmAdvanced.chosenSearchRangesList.setItems({"n[2]"});
  m.frmTables.orderby.setText("id");
  m.frmTables.sortDescendingCheck.setValue(0);
}

TEST(AwkwardNamesE2eTest, TheSearchFormPostsBracketsBlanksAndDotsUnderNamesTheResultsPageReads) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.table = "sought";
  options.extraSql = kSoughtSql;
  options.adjust = adjustSought;
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  auto url = [&](const std::string& page) { return site->url(base + page); };
  HttpClient visitor;

  const SearchForm search = openSearchForm(*site, visitor);
  const Form& blank = search.blank;
  const std::string& results = search.results;
  for (const auto& [name, value] : blank) EXPECT_TRUE(std::regex_match(name, std::regex("[A-Za-z0-9_]+"))) << name;
  const std::string upper = postedFieldName("n[2]") + "_range2";
  EXPECT_TRUE(std::any_of(blank.begin(), blank.end(), [&](const auto& f) { return f.first == upper; }));

  expectSearchesFind(visitor, search,
                     {
                         {"x[1]", {{"x[1]", "x-tw"}}, false, true},
                         {"slot]", {{"slot]", "s-on"}}, true, false},
                         {"a b", {{"a b", "ab-two"}}, false, true},
                         {"a.b", {{"a.b", "dot-on"}}, true, false},
                         {"n[2] between", {{"n[2]", "10"}}, false, true, {{upper, "100"}}},
                         {"n[2] lower alone: at least", {{"n[2]", "6"}}, false, true},
                         {"n[2] upper alone: at most", {}, true, false, {{upper, "5"}}},
                         {"ok[1] yes", {{"ok[1]", "1"}}, true, false},
                         {"ok[1] no", {{"ok[1]", "0"}}, false, true},
                         {"nothing given", {}, true, true},
                     },
                     "ab-one", "ab-two");

  // A number the page cannot read: back to the form, named, with what was
  // typed in its box under the same name.
  Form wrong = blank;
  setColumn(wrong, "n[2]", "many");
  const auto refused = visitor.post(results, wrong);
  ASSERT_EQ(refused.status, 302) << refused.body.substr(0, 3000);
  EXPECT_EQ(refused.location, base + "_search_form.php");
  const auto again = visitor.get(url("_search_form.php"));
  expectNoFault(again);
  // The lower box of the range, named as the form names it.
  EXPECT_TRUE(contains(again.body, "n[2] (Lower): ")) << again.body;
  std::string againAction;
  const Form kept = postedFields(again.body, "search", againAction);
  const auto box = std::find_if(kept.begin(), kept.end(), [&](const auto& f) { return f.first == postedFieldName("n[2]"); });
  ASSERT_NE(box, kept.end());
  EXPECT_EQ(box->second, "many");
  expectCleanServerLog(*site);
}

// ASP: the search form's inputs are named by the posted names, and the
// results page reads (and keeps for a refused search) each by that name,
// never by the column's own.
TEST(AwkwardNamesE2eTest, TheAspSearchPagesPostAndReadBracketsBlanksAndDotsUnderNamesOfTheirOwn) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.php = false;
  options.table = "sought";
  options.extraSql = kSoughtSql;
  options.adjust = adjustSought;
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  auto text = [&](const std::string& page) {
    std::ifstream in(site->dir() / (base + page), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  const std::string form = text("_search_form.asp");
  const std::string results = text("_search_results.asp");
  ASSERT_FALSE(form.empty());
  ASSERT_FALSE(results.empty());
  const std::regex inputName(R"~(<(?:input|select|textarea)\b[^>]*\bname=["']([^"']*)["'])~");
  std::set<std::string> names;
  for (auto it = std::sregex_iterator(form.begin(), form.end(), inputName); it != std::sregex_iterator(); ++it)
    names.insert((*it)[1].str());
  for (const auto& name : names) EXPECT_TRUE(std::regex_match(name, std::regex("[A-Za-z0-9_]+"))) << name;
  std::vector<std::string> keys;
  for (const std::string column : {"x[1]", "slot]", "a b", "a.b", "n[2]", "ok[1]"}) keys.push_back(postedFieldName(column));
  keys.push_back(postedFieldName("n[2]") + "_range2");
  for (const auto& key : keys) {
    EXPECT_TRUE(names.count(key)) << key;
    EXPECT_TRUE(contains(form, "keloTyped(\"" + key + "\")")) << key;
    EXPECT_TRUE(contains(results, "Trim(keloRequestValue(\"" + key + "\"))")) << key;
    EXPECT_TRUE(contains(results, "\"" + key + "\", keloRequestValue(\"" + key + "\")")) << key;
  }
  for (const std::string column : {"x[1]", "slot]", "a b", "a.b", "n[2]", "ok[1]"}) {
    EXPECT_FALSE(contains(results, "Request(\"" + column)) << column;
    EXPECT_FALSE(contains(form, "name=\"" + column)) << column;
  }
}

// Columns named like the add and update pages' own script variables, the
// request check's flag among them.
const std::vector<std::string> kOwnNameColumns = {
    "keloBadRequest", "keloValid", "keloRefused", "keloTexts", "keloColumns", "keloFacts", "keloFact", "keloWhy",
    "keloKeySql", "keloNewKey", "keloFound", "keloCount", "keloIfr", "keloReason", "keloName", "keloValue",
    "keloErrno", "key", "itemNumber", "whereclause", "fullOrderBy", "total_results", "updatefield", "redirect",
    "SSS_page", "Host", "User", "Password", "DBName", "Link", "date_input", "year", "month", "day", "udfield",
    "newudfield", "updatefields", "Query", "Row", "Result", "Recordset", "newCount", "total_changed", "fieldname",
    "insertfield", "fieldnamestr", "newfieldname", "fieldnames", "insertfieldstr", "newinsertfield", "insertfields",
    "query1", "query2"};

TEST(AwkwardNamesE2eTest, ColumnsNamedLikeThePagesOwnVariablesAreStoredAndTheRefusalsHold) {
  KELO_REQUIRE_E2E();
  std::string sql = "CREATE TABLE own (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY";
  for (const auto& column : kOwnNameColumns) sql += ", " + quotedColumn(column) + " VARCHAR(24) NULL";
  sql += ") DEFAULT CHARSET=utf8mb4;\nINSERT INTO own (`key`) VALUES ('first');\n";
  SiteOptions options;
  options.table = "own";
  options.extraSql = sql;
  options.adjust = [](ProjectModel& m) {
    m.frmTables.orderby.setText("id");
    m.frmTables.sortDescendingCheck.setValue(0);
  };
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  for (const std::string page : {"_add.php", "_edit_update.php", "_edit_detail.php", "_add_form.php"}) {
    const std::string command = "php -l '" + (site->dir() / (base + page)).string() + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << page;
  }
  auto url = [&](const std::string& page) { return site->url(base + page); };
  auto storedWhere = [&](const std::string& tag) {
    std::string where;
    for (const auto& column : kOwnNameColumns)
      where += (where.empty() ? "" : " AND ") + quotedColumn(column) + " = " + hexLiteral(tag + column);
    return where;
  };
  HttpClient visitor;

  // Added: each column keeps its own value.
  const auto addForm = visitor.get(url("_add_form.php"));
  expectNoFault(addForm);
  std::string action;
  Form add = postedFields(addForm.body, "add", action);
  for (const auto& column : kOwnNameColumns) setColumn(add, column, "a-" + column);
  const auto added = visitor.post(url("_add.php"), add);
  expectNoFault(added);
  EXPECT_TRUE(contains(added.body, "Record successfully added!")) << added.body;
  EXPECT_EQ(site->query("SELECT COUNT(*) FROM own WHERE id = 2 AND " + storedWhere("a-")), "1\n");

  // Refused without the session's token.
  Form forged = add;
  set(forged, "keloToken", "0");
  const auto refused = visitor.post(url("_add.php"), forged);
  EXPECT_TRUE(contains(refused.body, "The form has expired or did not come from this site")) << refused.body;
  EXPECT_EQ(site->query("SELECT COUNT(*) FROM own"), "2\n");

  // Edited: each column keeps its own value.
  const auto editForm = visitor.get(url("_edit_detail.php?key=2&itemNumber=1"));
  expectNoFault(editForm);
  Form edit = postedFields(editForm.body, "edit", action);
  ASSERT_FALSE(action.empty()) << editForm.body;
  for (const auto& column : kOwnNameColumns) setColumn(edit, column, "e-" + column);
  const auto updated = visitor.post(site->url(action), edit);
  expectNoFault(updated);
  EXPECT_EQ(updated.status, 302) << updated.body;
  EXPECT_EQ(site->query("SELECT COUNT(*) FROM own WHERE id = 2 AND " + storedWhere("e-")), "1\n");

  // A key that names no record: the record is not found; one that is not a
  // single string: refused as a list, as the search pages say; nothing
  // changes either way. Without the token the form has expired.
  for (const auto& [query, said] : std::vector<std::pair<std::string, std::string>>{
           {"?key=999&itemNumber=0", "The record was not found"}, {"?key[]=2&itemNumber=1", "a value in it came as a list"}}) {
    const auto missing = visitor.post(url("_edit_update.php" + query), edit);
    EXPECT_TRUE(contains(missing.body, said)) << query << "\n" << missing.body;
  }
  Form stale = edit;
  set(stale, "keloToken", "0");
  const auto expired = visitor.post(site->url(action), stale);
  EXPECT_TRUE(contains(expired.body, "The form has expired or did not come from this site")) << expired.body;
  EXPECT_EQ(site->query("SELECT COUNT(*) FROM own WHERE id = 2 AND " + storedWhere("e-")), "1\n");
  EXPECT_EQ(site->query("SELECT `key` FROM own WHERE id = 1"), "first\n");
}

}  // namespace
}  // namespace kelo::e2e

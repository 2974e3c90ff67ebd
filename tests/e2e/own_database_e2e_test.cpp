// The README's "Your own database" followed as it is written, on a database
// of the test's own (tests/fixtures/own_database): its commands run with
// this machine's server, user and folders in place of the README's, its
// project file lines put in as it says, its login table made with its SQL,
// and the site it gives served by PHP's web server and visited. Then the
// same projects with each kind of name the database lacks: `--generate`
// refuses each, naming its line.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "schema/test_services.h"
#include "support/ftp_server.h"
#include "support/temp_dir.h"

namespace kelo::e2e {
namespace {

namespace fs = std::filesystem;
using schema::test::shellQuoted;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// A fenced block of the README: its info word, its lines and the line of
// text before it (which names the file a block of lines goes into).
struct Block {
  std::string info;
  std::vector<std::string> lines;
  std::string before;
};

// The blocks of the user's documents' section of that title (a heading
// of any level, up to the next of its level or above), in order: in the
// README, else in a document of docs/.
std::vector<Block> readmeBlocks(const std::string& title = "Your own database") {
  const fs::path top = fs::path(KELO_SOURCE_MEDIA).parent_path();
  std::vector<fs::path> documents{top / "README.md"};
  std::error_code ec;
  for (fs::recursive_directory_iterator it(top / "docs", ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".md") documents.push_back(it->path());
  std::vector<Block> blocks;
  for (const fs::path& document : documents) {
    const std::vector<std::string> lines = linesOf(testing::readFile(document));
    std::size_t level = 0;  // the section's heading level while in it
    std::string before;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::size_t hashes = lines[i].find_first_not_of('#');
      if (hashes > 0 && hashes != std::string::npos && lines[i][hashes] == ' ') {
        if (level > 0 && hashes <= level) level = 0;
        if (lines[i].substr(hashes + 1) == title) level = hashes;
      }
      if (level == 0) continue;
      if (!lines[i].starts_with("```")) {
        if (!lines[i].empty()) before = lines[i];
        continue;
      }
      Block block{lines[i].substr(3), {}, before};
      for (++i; i < lines.size() && lines[i] != "```"; ++i) block.lines.push_back(lines[i]);
      blocks.push_back(block);
    }
    if (!blocks.empty()) break;
  }
  return blocks;
}

// The label of a project file line, as the README tells it: the text after
// the value's last comma and blank; none for a line without one.
std::string labelOf(const std::string& line) {
  const auto at = line.rfind(", ");
  return at == std::string::npos ? std::string() : line.substr(at + 2);
}
// A numbered list's label, without its number ("Detail Field").
std::string listLabelOf(const std::string& line) {
  const std::string label = labelOf(line);
  const auto end = label.find_last_not_of("0123456789");
  if (end == std::string::npos || end + 1 == label.size() || label[end] != ' ') return {};
  return label.substr(0, end);
}

// Puts the README's lines into a project file's lines by the README's rule.
void applyReadmeLines(std::vector<std::string>& file, const std::vector<std::string>& block) {
  auto listEnd = [&file](std::size_t from) {
    while (from < file.size() && file[from] != "xxx") ++from;
    return from;
  };
  auto firstWith = [&file](const std::function<bool(const std::string&)>& is) {
    std::size_t found = file.size();
    int count = 0;
    for (std::size_t i = 0; i < file.size(); ++i)
      if (is(file[i])) {
        if (count++ == 0) found = i;
      }
    return std::pair{found, count};
  };
  for (std::size_t i = 0; i < block.size();) {
    const std::string& line = block[i];
    const std::string list = listLabelOf(line);
    std::vector<std::string> entries;
    std::size_t j = i;
    if (!list.empty()) {
      // A numbered list replaces the list of its label.
      while (j < block.size() && block[j] != "xxx") entries.push_back(block[j++]);
      const auto [at, count] = firstWith([&list](const std::string& l) { return listLabelOf(l) == list; });
      ASSERT_LT(at, file.size()) << "no list " << list;
      const std::size_t end = listEnd(at);
      file.erase(file.begin() + static_cast<std::ptrdiff_t>(at), file.begin() + static_cast<std::ptrdiff_t>(end));
      file.insert(file.begin() + static_cast<std::ptrdiff_t>(at), entries.begin(), entries.end());
      i = j + 1;
      continue;
    }
    const std::string label = labelOf(line);
    ASSERT_FALSE(label.empty()) << "a line without a label after no labelled line: " << line;
    const auto [at, count] = firstWith([&label](const std::string& l) { return labelOf(l) == label; });
    ASSERT_EQ(count, 1) << "the label of " << line;
    file[at] = line;
    // Lines without a label below it: the list after it, up to its xxx.
    for (j = i + 1; j < block.size() && labelOf(block[j]).empty() && block[j] != "xxx"; ++j) entries.push_back(block[j]);
    if (j < block.size() && block[j] == "xxx" && j > i) {
      const std::size_t end = listEnd(at + 1);
      file.erase(file.begin() + static_cast<std::ptrdiff_t>(at + 1), file.begin() + static_cast<std::ptrdiff_t>(end));
      file.insert(file.begin() + static_cast<std::ptrdiff_t>(at + 1), entries.begin(), entries.end());
      i = j + 1;
    } else {
      i = j;
    }
  }
}

struct Ran {
  int status = -1;
  std::string out;
};

Ran runShell(const std::string& command) {
  testing::TempDir tmp;
  const int raw = std::system((command + " >" + shellQuoted((tmp / "out").string()) + " 2>&1").c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, testing::readFile(tmp / "out")};
}

std::map<std::string, std::string> envFile(const fs::path& file) {
  std::map<std::string, std::string> values;
  for (const std::string& line : linesOf(testing::readFile(file))) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string value = line.substr(eq + 1);
    if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'') value = value.substr(1, value.size() - 2);
    values[line.substr(0, eq)] = value;
  }
  return values;
}

class OwnDatabaseE2eTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KELO_REQUIRE_E2E();
    env_ = *schema::test::serviceEnv();
    database_ = "kelo_shop_" + std::to_string(::getpid());
    ASSERT_EQ(schema::test::mysqlQuery(env_, "", "CREATE DATABASE `" + database_ + "` CHARACTER SET utf8mb4"), "");
    ASSERT_EQ(schema::test::mysqlQuery(env_, database_,
                                       testing::readFile(fs::path(KELO_SOURCE_MEDIA).parent_path() / "tests" /
                                                         "fixtures" / "own_database" / "shop.sql")),
              "");
    testing::writeFile(home_ / "shop.password", env_.at("KELO_TEST_MYSQL_PASSWORD") + "\n");
    blocks_ = readmeBlocks();
    ASSERT_EQ(blocks_.size(), 5u) << "the section's blocks: write, cities, countries, login, generate and serve";
    // The commands that write the two projects.
    for (const std::string& command : blocks_[0].lines) {
      const Ran ran = runShell(here(command));
      ASSERT_EQ(ran.status, 0) << command << "\n" << ran.out;
    }
    // Each block of lines into the file the sentence before it names.
    for (const Block& block : {blocks_[1], blocks_[2]}) {
      const std::smatch named = [&] {
        std::smatch m;
        std::regex_search(block.before, m, std::regex("`(~/[^`]*\\.sss)`"));
        return m;
      }();
      ASSERT_FALSE(named.empty()) << block.before;
      const fs::path file = inHome(named[1].str());
      std::vector<std::string> lines = linesOf(testing::readFile(file));
      applyReadmeLines(lines, block.lines);
      std::string text;
      for (const std::string& line : lines) text += line + "\r\n";
      testing::writeFile(file, text);
    }
  }
  void TearDown() override {
    if (aspStarted_) runShell(shellQuoted(std::string(KELO_SCRIPTS_DIR) + "/asp-stop") + " " + shellQuoted((home_ / "shop" / "asp-server").string()));
    if (serverStarted_) runShell(shellQuoted(std::string(KELO_SCRIPTS_DIR) + "/php-stop") + " " + shellQuoted((home_ / "php").string()));
    if (!database_.empty()) schema::test::mysqlQuery(env_, "", "DROP DATABASE IF EXISTS `" + database_ + "`");
  }

  // A README command with this machine's program, server, user and folder.
  std::string here(std::string text) const {
    const std::vector<std::pair<std::string, std::string>> swaps = {
        {"build/src/kelogen", shellQuoted(KELO_KELOGEN)},
        {"scripts/", shellQuoted(std::string(KELO_SCRIPTS_DIR) + "/")},
        {"~/shop.password", shellQuoted((home_ / "shop.password").string())},
        {"~/shop", shellQuoted((home_ / "shop").string())},
        {"--host 127.0.0.1 --port 3306", "--host " + shellQuoted(env_.at("KELO_TEST_MYSQL_HOST")) + " --port " +
                                             shellQuoted(env_.at("KELO_TEST_MYSQL_PORT"))},
        {"--database shop", "--database " + shellQuoted(database_)},
        {"--user shop", "--user " + shellQuoted(env_.at("KELO_TEST_MYSQL_USER"))},
    };
    for (const auto& [from, to] : swaps)
      for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
  }
  // A README path ("~/shop/cities/dogsMySQL.sss") in the test's home.
  fs::path inHome(const std::string& path) const { return home_.path() / path.substr(2); }
  fs::path projectFile(const std::string& table) const { return home_ / "shop" / table / "dogsMySQL.sss"; }

  ServiceEnv env_;
  testing::TempDir home_;
  std::string database_;
  std::vector<Block> blocks_;
  bool serverStarted_ = false;
  bool aspStarted_ = false;
};

std::string attribute(const std::string& body, const std::string& pattern) {
  std::smatch m;
  return std::regex_search(body, m, std::regex(pattern)) ? m[1].str() : std::string();
}

TEST_F(OwnDatabaseE2eTest, TheUsersGuideFollowedAsWrittenGivesAWorkingSite) {
  const std::vector<std::string>& generate = blocks_[4].lines;
  ASSERT_EQ(generate.size(), 3u);
  // Before the login table is made, the run names the statement the README
  // gives for it.
  {
    const Ran ran = runShell(here(generate[0]));
    ASSERT_EQ(ran.status, 0) << ran.out;
    EXPECT_TRUE(contains(ran.out, "has no login table")) << ran.out;
    EXPECT_TRUE(contains(ran.out, blocks_[3].lines.at(0).substr(0, blocks_[3].lines[0].size() - 1))) << ran.out;
  }
  std::string sql;
  for (const std::string& line : blocks_[3].lines) sql += line + "\n";
  ASSERT_EQ(schema::test::mysqlQuery(env_, database_, sql), "");
  for (std::size_t i = 0; i < 2; ++i) {
    const Ran ran = runShell(here(generate[i]));
    ASSERT_EQ(ran.status, 0) << generate[i] << "\n" << ran.out;
    EXPECT_FALSE(contains(ran.out, "Warning")) << ran.out;
  }
  // PHP's web server on the folder the README serves, on a port of the
  // tests' own.
  const std::smatch served = [&] {
    std::smatch m;
    std::regex_search(generate[2], m, std::regex("^php -S 127\\.0\\.0\\.1:8080 -t (\\S+)$"));
    return m;
  }();
  ASSERT_FALSE(served.empty()) << generate[2];
  const Ran started = runShell("KELO_PHP_STRICT=1 " + shellQuoted(std::string(KELO_SCRIPTS_DIR) + "/php-start") + " " +
                               here(served[1].str()) + " " + shellQuoted((home_ / "php").string()));
  ASSERT_EQ(started.status, 0) << started.out;
  serverStarted_ = true;
  const std::string base = envFile(home_ / "php" / "php.env").at("KELO_PHP_URL") + "/";
  HttpClient visitor;

  const Response menu = visitor.get(base + "countries_menu.php");
  EXPECT_EQ(menu.status, 200);
  EXPECT_TRUE(contains(menu.body, "Countries of the shop")) << menu.body;
  // The relation line, in the README's format, gives the country's frame of
  // its cities, and the frame lists them.
  const Response netherlands = visitor.get(base + "countries_detail.php?key=NLD&itemNumber=0");
  ASSERT_EQ(netherlands.status, 200) << netherlands.body;
  const std::string frame = attribute(netherlands.body, "<iframe class='links' src='([^']*)'");
  ASSERT_FALSE(frame.empty()) << netherlands.body;
  EXPECT_TRUE(frame.starts_with("cities_search_results.php?keloRelated=country_code&keloValue=NLD")) << frame;
  const Response cities = visitor.get(base + frame);
  ASSERT_EQ(cities.status, 200);
  EXPECT_TRUE(contains(cities.body, "Amsterdam") && contains(cities.body, "Utrecht")) << cities.body;
  EXPECT_FALSE(contains(cities.body, "Gent")) << cities.body;
  // The drop-down shows the country's name for its code, on the detail page
  // and in the forms.
  const std::string amsterdam = schema::test::mysqlQuery(env_, database_, "SELECT id FROM cities WHERE name = 'Amsterdam'");
  const std::string key = amsterdam.substr(0, amsterdam.find('\n'));
  const Response detail = visitor.get(base + "cities_detail.php?key=" + key + "&itemNumber=0");
  ASSERT_EQ(detail.status, 200);
  EXPECT_TRUE(contains(detail.body, "Netherlands")) << detail.body;
  const Response search = visitor.get(base + "cities_search_form.php");
  EXPECT_TRUE(contains(search.body, ">Belgium<")) << search.body;
  // Editing asks for a log-in; the README's administrator logs in.
  const Response asked = visitor.get(base + "cities_edit_detail.php?key=" + key + "&itemNumber=0");
  EXPECT_TRUE(contains(asked.location, "login_form.php")) << asked.status << " " << asked.location;
  const Response in = logInWithForm(visitor, base + "login.php", "admin", "change-me");
  EXPECT_TRUE(in.status == 302 || in.status == 200) << in.status;
  const Response edit = visitor.get(base + "cities_edit_detail.php?key=" + key + "&itemNumber=0");
  ASSERT_EQ(edit.status, 200);
  EXPECT_TRUE(contains(edit.body, "Amsterdam") && contains(edit.body, ">Iceland<")) << edit.body;
  for (const std::string& line : phpProblems(testing::readFile(home_ / "php" / "php.log")))
    ADD_FAILURE() << "PHP said: " << line;
}

// Each kind of name a project gives, misspelled in its file or gone from
// the database since: `--generate` writes nothing and names the line.
TEST_F(OwnDatabaseE2eTest, EachMisspelledOrVanishedNameIsRefusedByItsLine) {
  struct Case {
    const char* what;
    const char* project;
    std::string from;  // the line as the README has it, or "" when the database changes
    std::string to;
    std::string sql;   // what changes in the database, and back
    std::string undo;
    std::vector<std::string> named;
  };
  const Case cases[] = {
      {"key", "cities", "id, unique key", "idd, unique key", "", "", {"project file line \"idd, unique key\""}},
      {"sort", "cities", "name, orderby", "nmae, orderby", "", "", {"\"nmae, orderby\""}},
      {"detail field", "cities", "notes, Detail Field 5", "note, Detail Field 5", "", "", {"\"note, Detail Field 5\""}},
      {"search field", "cities", "country_code, Search Column Field 2", "country, Search Column Field 2", "", "",
       {"\"country, Search Column Field 2\""}},
      {"results column", "cities", "population, Results Column Field 3", "popluation, Results Column Field 3", "", "",
       {"\"popluation, Results Column Field 3\"", "(its columns: id, name, country_code, population, notes)"}},
      {"memo", "cities", "notes, MySQL Memo Field 1", "description, MySQL Memo Field 1", "", "",
       {"\"description, MySQL Memo Field 1\""}},
      {"picture", "cities", ", Picture Field", "picture, Picture Field", "", "", {"\"picture, Picture Field\""}},
      {"hyperlink", "cities", ", Hyperlink Field", "site, Hyperlink Field", "", "", {"\"site, Hyperlink Field\""}},
      {"thumbnail", "cities", ", Thumbnails Field", "thumb, Thumbnails Field", "", "", {"\"thumb, Thumbnails Field\""}},
      // Lines added to lists the README leaves empty.
      {"check box", "cities", ", Picture Forced Height", ", Picture Forced Height\r\ncapital, MySQL Checkbox Field 1",
       "", "", {"\"capital, MySQL Checkbox Field 1\""}},
      {"currency", "cities", ", Database Path", ", Database Path\r\npopluation, Currency Field 1", "", "",
       {"\"popluation, Currency Field 1\""}},
      {"range", "cities", "xxx\r\nxxx\r\n0, Popup Checkbox", "area, Range List 1\r\nxxx\r\nxxx\r\n0, Popup Checkbox",
       "", "", {"\"area, Range List 1\""}},
      {"column totals", "cities", "xxx\r\n0, Popup Checkbox", "area, Column Totals List 1\r\nxxx\r\n0, Popup Checkbox",
       "", "", {"\"area, Column Totals List 1\""}},
      {"rich text", "cities", "False, Add Form 2 column format", "False, Add Form 2 column format\r\nnote", "", "",
       {"The HTML area list (Field display page; project file line \"note\""}},
      {"drop-down field", "cities", "country_code,countries,code,name", "countrycode,countries,code,name", "", "",
       {"its field \"countrycode\""}},
      {"drop-down table", "cities", "country_code,countries,code,name", "country_code,country,code,name", "", "",
       {"its linked table \"country\", which the database does not have (its tables: cities, countries)"}},
      {"drop-down value column", "cities", "country_code,countries,code,name", "country_code,countries,cod,name", "",
       "", {"its value column \"cod\""}},
      {"drop-down display column", "cities", "country_code,countries,code,name", "country_code,countries,code,nmae",
       "", "", {"its display column \"nmae\", which the table \"countries\" does not have (its columns: code, name, notes)"}},
      {"relation field", "countries", "code,cities,country_code", "iso,cities,country_code", "", "",
       {"its relational field \"iso\""}},
      {"relation table", "countries", "code,cities,country_code", "code,city,country_code", "", "",
       {"its related table \"city\""}},
      {"relation names in another order", "countries", "code,cities,country_code", "cities,country_code,code", "", "",
       {"its relational field \"cities\"", "its related table \"country_code\""}},
      {"relation foreign field", "countries", "code,cities,country_code", "code,cities,countrycode", "", "",
       {"its foreign field \"countrycode\""}},
      {"frame height", "countries", ", Relations Preference (Iframe Height)",
       "-40, Relations Preference (Iframe Height)", "", "",
       {"The related tables' frame height \"-40\" (Relations page, its Height box; project file line \"-40, "
        "Relations Preference (Iframe Height)\") is not a number of pixels: the browser would drop it"}},
      {"a column renamed since", "cities", "", "", "ALTER TABLE cities RENAME COLUMN population TO pop",
       "ALTER TABLE cities RENAME COLUMN pop TO population",
       {"\"population, Detail Field 4\"", "\"population, Results Column Field 3\""}},
      {"a linked column renamed since", "cities", "", "", "ALTER TABLE countries RENAME COLUMN name TO title",
       "ALTER TABLE countries RENAME COLUMN title TO name", {"its display column \"name\""}},
      {"a related column renamed since", "countries", "", "", "ALTER TABLE cities RENAME COLUMN country_code TO cc",
       "ALTER TABLE cities RENAME COLUMN cc TO country_code", {"its foreign field \"country_code\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = projectFile(c.project);
    const std::string sound = testing::readFile(file);
    std::string text = sound;
    if (!c.from.empty()) {
      const auto at = text.find("\r\n" + c.from + "\r\n");
      ASSERT_NE(at, std::string::npos) << c.from;
      text.replace(at + 2, c.from.size(), c.to);
      testing::writeFile(file, text);
    }
    if (!c.sql.empty()) { ASSERT_EQ(schema::test::mysqlQuery(env_, database_, c.sql), ""); }
    const fs::path out = home_ / "refused";
    const Ran ran = runShell(shellQuoted(KELO_KELOGEN) + " --generate " + shellQuoted(file.string()) + " --out " +
                             shellQuoted(out.string()));
    EXPECT_EQ(ran.status, 1) << ran.out;
    for (const std::string& part : c.named) EXPECT_TRUE(contains(ran.out, part)) << part << "\n" << ran.out;
    EXPECT_TRUE(!fs::exists(out) || fs::is_empty(out));
    if (!c.undo.empty()) { ASSERT_EQ(schema::test::mysqlQuery(env_, database_, c.undo), ""); }
    testing::writeFile(file, sound);
  }
  // Sound again, both generate.
  for (const char* project : {"cities", "countries"}) {
    const Ran ran = runShell(shellQuoted(KELO_KELOGEN) + " --generate " + shellQuoted(projectFile(project).string()) +
                             " --out " + shellQuoted((home_ / "sound").string()));
    EXPECT_EQ(ran.status, 0) << project << "\n" << ran.out;
  }
}

// The mistakes a new user makes on the command line and in the project
// file's lines, each with its exit status and what is said: a line the
// table contradicts is named with the line to write, a word of the command
// line that is not taken is named, and nothing speaks of a wizard page.
TEST_F(OwnDatabaseE2eTest, EachMistakeOfTheCommandLineOrAKeyLineIsSaidByItsLine) {
  struct Case {
    const char* what;
    const char* project;
    std::string from;  // the line as the README's project has it ("" when none changes)
    std::string to;
    std::string sql;  // what changes in the database, and back
    std::string undo;
    std::vector<std::string> args;  // the command's words; FILE and OUT stand for the project and the folder
    int status;
    std::vector<std::string> said;
    std::vector<std::string> unsaid;
  };
  const std::vector<std::string> generate = {"--generate", "FILE", "--out", "OUT"};
  const Case cases[] = {
      {"a key the database does not number, left as the example numbers it", "cities", "", "",
       "ALTER TABLE cities MODIFY id INT NOT NULL", "ALTER TABLE cities MODIFY id INT NOT NULL AUTO_INCREMENT",
       generate, 1,
       {"The project file's line \"1, autoNumberKey\" (Table page, its Auto Number box) says the database numbers "
        "the key \"id\", which the table \"cities\" does not",
        "write \"0, autoNumberKey\" in its place"},
       {}},
      {"a text key marked numeric", "countries", "0, keyNumeric", "1, keyNumeric", "", "", generate, 1,
       {"The project file's line \"1, keyNumeric\" (Table page, its Numeric box) marks the key \"code\" as a number, "
        "which the table \"countries\" holds as text",
        "write \"0, keyNumeric\" in its place"},
       {}},
      {"a drop-down line of three names: its value column is shown", "cities", "country_code,countries,code,name",
       "country_code,countries,code", "", "", generate, 0, {}, {"stands in the drop-down list"}},
      {"a drop-down line of five names", "cities", "country_code,countries,code,name",
       "country_code,countries,code,name,notes", "", "", generate, 1,
       {"of the project file, \"country_code,countries,code,name,notes\", stands in the drop-down list"}, {}},
      {"a drop-down line with blanks after its commas", "cities", "country_code,countries,code,name",
       "country_code, countries, code, name", "", "", generate, 0, {}, {"\" countries\""}},
      {"a relation line with blanks after its commas", "countries", "code,cities,country_code",
       "code, cities, country_code", "", "", generate, 0, {}, {"\" cities\""}},
      {"an empty key", "cities", "id, unique key", ", unique key", "", "", generate, 1,
       {"The project names no unique key: its line \", unique key\" is empty"}, {"Tables page", "Table page"}},
      {"the language line 7", "cities", " 1 \r\n0, Use Global Stylesheet Checkbox",
       " 7 \r\n0, Use Global Stylesheet Checkbox", "", "", generate, 1,
       {"(\" 7 \", Generate PHP): the pages' language is 1 (PHP) or 0 (ASP), not 7"}, {"Line ", "Generate PHP - "}},
      // The check box's greyed state: no language, which would write ASP unasked.
      {"the language line 2", "cities", " 1 \r\n0, Use Global Stylesheet Checkbox",
       " 2 \r\n0, Use Global Stylesheet Checkbox", "", "", generate, 1,
       {"(\" 2 \", Generate PHP): the pages' language is 1 (PHP) or 0 (ASP), not 2"}, {"Line ", "Generate PHP - "}},
      {"a reserved word among the table's columns", "cities", "", "", "ALTER TABLE cities ADD COLUMN `default` INT NULL",
       "ALTER TABLE cities DROP COLUMN `default`", generate, 0,
       {"fields of the table cities (project file line \"cities, table name\")", "-default (a reserved word)"}, {}},
      {"no login table", "cities", "", "", "DROP TABLE IF EXISTS login", "", generate, 0,
       {"has no login table", "run on the database: CREATE TABLE login"}, {"Additional options page"}},
      {"an unknown option", "cities", "", "", "", "", {"--generate", "FILE", "--outt", "OUT"}, 2,
       {"kelogen: unknown option --outt\nusage: kelogen --generate"}, {}},
      {"an empty --out=", "cities", "", "", "", "", {"--generate", "FILE", "--out="}, 2,
       {"kelogen: --out was given an empty value\nusage: kelogen --generate"}, {"names no output folder"}},
      {"-- before the project", "cities", "", "", "", "", {"--out", "OUT", "--generate", "--", "FILE"}, 0, {}, {}},
      {"-- after the command's project", "cities", "", "", "", "", {"--out", "OUT", "--generate", "FILE", "--", "FILE"},
       0, {}, {}},
      {"an option given twice", "cities", "", "", "", "", {"--generate", "FILE", "--out", "OUT", "--out", "OUT"}, 2,
       {"kelogen: --out is given twice"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = projectFile(c.project);
    const std::string sound = testing::readFile(file);
    if (!c.from.empty()) {
      std::string text = sound;
      const auto at = text.find("\r\n" + c.from + "\r\n");
      ASSERT_NE(at, std::string::npos) << c.from;
      text.replace(at + 2, c.from.size(), c.to);
      testing::writeFile(file, text);
    }
    if (!c.sql.empty()) { ASSERT_EQ(schema::test::mysqlQuery(env_, database_, c.sql), ""); }
    const fs::path out = home_ / "mistakes";
    fs::remove_all(out);
    std::string command = shellQuoted(KELO_KELOGEN);
    for (const std::string& arg : c.args)
      command += " " + shellQuoted(arg == "FILE" ? file.string() : arg == "OUT" ? out.string() : arg);
    const Ran ran = runShell(command);
    EXPECT_EQ(ran.status, c.status) << ran.out;
    for (const std::string& part : c.said) EXPECT_TRUE(contains(ran.out, part)) << part << "\n" << ran.out;
    for (const std::string& part : c.unsaid) EXPECT_FALSE(contains(ran.out, part)) << part << "\n" << ran.out;
    if (c.status == 0) {
      EXPECT_TRUE(fs::exists(out / (std::string(c.project) + "_search_form.php"))) << ran.out;
    } else {
      EXPECT_TRUE(!fs::exists(out) || fs::is_empty(out)) << ran.out;
    }
    if (!c.undo.empty()) { ASSERT_EQ(schema::test::mysqlQuery(env_, database_, c.undo), ""); }
    testing::writeFile(file, sound);
  }
}

// A drop-down line of three names, as the example projects write theirs
// (`kcgroup,kcgroup,kcgroup`), and typed with blanks after its commas: the
// forms offer the linked table's value column, shown as it is.
TEST_F(OwnDatabaseE2eTest, ADropDownLineOfThreeNamesOffersItsValueColumn) {
  const fs::path file = projectFile("cities");
  std::string text = testing::readFile(file);
  const auto at = text.find("\r\ncountry_code,countries,code,name\r\n");
  ASSERT_NE(at, std::string::npos);
  text.replace(at + 2, std::string("country_code,countries,code,name").size(), "country_code, countries, code");
  testing::writeFile(file, text);
  const fs::path site = home_ / "three";
  const Ran ran = runShell(shellQuoted(KELO_KELOGEN) + " --generate " + shellQuoted(file.string()) + " --out " +
                           shellQuoted(site.string()));
  ASSERT_EQ(ran.status, 0) << ran.out;
  const Ran started = runShell("KELO_PHP_STRICT=1 " + shellQuoted(std::string(KELO_SCRIPTS_DIR) + "/php-start") + " " +
                               shellQuoted(site.string()) + " " + shellQuoted((home_ / "php").string()));
  ASSERT_EQ(started.status, 0) << started.out;
  serverStarted_ = true;
  const std::string base = envFile(home_ / "php" / "php.env").at("KELO_PHP_URL") + "/";
  HttpClient visitor;
  const Response search = visitor.get(base + "cities_search_form.php");
  ASSERT_EQ(search.status, 200) << search.body;
  for (const char* code : {">BEL<", ">ISL<", ">NLD<"}) EXPECT_TRUE(contains(search.body, code)) << code << search.body;
  const Response found = visitor.get(base + "cities_search_results.php?begin_search=1&country_code=BEL");
  ASSERT_EQ(found.status, 200) << found.body;
  EXPECT_TRUE(contains(found.body, "Gent") && contains(found.body, "Antwerpen")) << found.body;
  EXPECT_FALSE(contains(found.body, "Amsterdam")) << found.body;
  for (const std::string& line : phpProblems(testing::readFile(home_ / "php" / "php.log")))
    ADD_FAILURE() << "PHP said: " << line;
}

// A table named in another letter case than the server keeps it, on the
// table line and on a drop-down's line: where the server tells the case of
// table names apart (MariaDB on Linux, lower_case_table_names 0), each is
// refused by its line with the table's own name; where it does not, the
// pages name the table as the server keeps it and work.
TEST_F(OwnDatabaseE2eTest, ATableNamedInAnotherLetterCaseIsRefusedByItsLineOrNamedAsTheServerKeepsIt) {
  const std::string setting = schema::test::mysqlQuery(env_, "", "SELECT @@lower_case_table_names");
  const bool tellsCaseApart = setting.substr(0, setting.find('\n')) == "0";
  const struct {
    const char* what;
    std::string from;
    std::string to;
    std::string refused;
  } cases[] = {
      {"the table line", "cities, table name", "Cities, table name",
       "The table line (Table page; project file line \"Cities, table name\") names the table \"Cities\", which the "
       "database holds as \"cities\": the server tells the letter case of table names apart"},
      {"a drop-down's table", "country_code,countries,code,name", "country_code,Countries,code,name",
       "A drop-down (Drop-down page; project file line \"country_code,Countries,code,name\", after the line that "
       "ends in \", Your Site URL (DropDown Lists Follow)\") names its linked table \"Countries\", which the "
       "database holds as \"countries\""},
  };
  const fs::path file = projectFile("cities");
  const std::string sound = testing::readFile(file);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = sound;
    const auto at = text.find("\r\n" + c.from + "\r\n");
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at + 2, c.from.size(), c.to);
    testing::writeFile(file, text);
    const fs::path out = home_ / "cased";
    fs::remove_all(out);
    const Ran ran = runShell(shellQuoted(KELO_KELOGEN) + " --generate " + shellQuoted(file.string()) + " --out " +
                             shellQuoted(out.string()));
    if (tellsCaseApart) {
      EXPECT_EQ(ran.status, 1) << ran.out;
      EXPECT_TRUE(contains(ran.out, c.refused)) << ran.out;
      EXPECT_TRUE(!fs::exists(out) || fs::is_empty(out));
      continue;
    }
    ASSERT_EQ(ran.status, 0) << ran.out;
    // The pages name each table as the server keeps it, and are named after it.
    std::string pages;
    for (const char* page : {"cities_search_results.php", "cities_detail.php"})
      pages += testing::readFile(out / page);
    EXPECT_FALSE(contains(pages, "`Cities`") || contains(pages, "`Countries`")) << "a table in the project's case";
  }
  testing::writeFile(file, sound);
}

// A relation's frame is the related table's results page, which the
// related project writes into the same folder under its project's name.
// A frame that would answer "not found" is refused by its line: no project
// beside makes the page, or the one that does names its pages otherwise.
TEST_F(OwnDatabaseE2eTest, ARelationWhosePagesNoProjectMakesIsRefusedByItsLine) {
  const fs::path countries = projectFile("countries");
  const std::string relationLine =
      "A relation (Relations page; project file line \"code,cities,country_code\") names the pages of \"cities\" "
      "(cities_search_results)";
  auto generate = [&](const fs::path& project, const fs::path& out) {
    return runShell(shellQuoted(KELO_KELOGEN) + " --generate " + shellQuoted(project.string()) + " --out " +
                    shellQuoted(out.string()));
  };
  // The cities project elsewhere: nothing beside the countries one makes
  // its pages.
  {
    const fs::path away = home_ / "elsewhere";
    fs::create_directories(away);
    fs::rename(home_ / "shop" / "cities", away / "cities");
    const fs::path out = home_ / "alone";
    const Ran ran = generate(countries, out);
    EXPECT_EQ(ran.status, 1) << ran.out;
    EXPECT_TRUE(contains(ran.out, relationLine + ", but the output folder " + out.string() +
                                      " does not hold them and no project beside this one makes them"))
        << ran.out;
    EXPECT_TRUE(contains(ran.out, "Generate the project of the table cities into " + out.string() +
                                      " under its table's name"))
        << ran.out;
    EXPECT_TRUE(!fs::exists(out) || fs::is_empty(out));
    fs::rename(away / "cities", home_ / "shop" / "cities");
  }
  // The cities project named "towns": its pages are towns_..., before the
  // countries run and after it alike.
  const fs::path cities = projectFile("cities");
  const std::string sound = testing::readFile(cities);
  std::string towns = sound;
  const auto at = towns.find("\r\n, Project File Name\r\n");
  ASSERT_NE(at, std::string::npos);
  towns.replace(at + 2, 1, "towns,");
  testing::writeFile(cities, towns);
  const fs::path out = home_ / "named";
  {
    const Ran ran = generate(countries, out);
    EXPECT_EQ(ran.status, 1) << ran.out;
    EXPECT_TRUE(contains(ran.out, relationLine + ", but the project " + cities.string() +
                                      ", whose table is cities, names its pages \"towns_...\" (its line \"towns, "
                                      "Project File Name\")"))
        << ran.out;
  }
  {
    const Ran child = generate(cities, out);
    ASSERT_EQ(child.status, 0) << child.out;
    EXPECT_TRUE(fs::exists(out / "towns_search_results.php"));
    fs::remove_all(home_ / "shop" / "cities");
    const Ran ran = generate(countries, out);
    EXPECT_EQ(ran.status, 1) << ran.out;
    EXPECT_TRUE(contains(ran.out, relationLine + ", but the output folder " + out.string() +
                                      " holds that table's pages as \"towns_search_results.php\""))
        << ran.out;
    EXPECT_FALSE(fs::exists(out / "countries_detail.php"));
  }
}

// A parent generated before its child is told to generate the child next,
// and runs; then the child, and the parent's frame lists the child's
// records. One command given both, parent first, says nothing of it.
TEST_F(OwnDatabaseE2eTest, AParentGeneratedBeforeItsChildFramesItOnceTheChildIsGenerated) {
  std::string sql;
  for (const std::string& line : blocks_[3].lines) sql += line + "\n";
  ASSERT_EQ(schema::test::mysqlQuery(env_, database_, sql), "");
  const fs::path site = home_ / "site";
  const std::string kelogen = shellQuoted(KELO_KELOGEN);
  const Ran parent = runShell(kelogen + " --generate " + shellQuoted(projectFile("countries").string()) + " --out " +
                              shellQuoted(site.string()));
  ASSERT_EQ(parent.status, 0) << parent.out;
  EXPECT_TRUE(contains(parent.out, "Generate next, into the same folder, the project\r\n  " +
                                       projectFile("cities").string() + " (the frame of \"code,cities,country_code\")"))
      << parent.out;
  const Ran child = runShell(kelogen + " --generate=" + shellQuoted(projectFile("cities").string()) + " --out=" +
                             shellQuoted(site.string()));
  ASSERT_EQ(child.status, 0) << child.out;
  const Ran both = runShell(kelogen + " --generate " + shellQuoted(projectFile("countries").string()) + " " +
                            shellQuoted(projectFile("cities").string()) + " --out " +
                            shellQuoted((home_ / "both").string()));
  EXPECT_EQ(both.status, 0) << both.out;
  EXPECT_FALSE(contains(both.out, "Generate next")) << both.out;
  EXPECT_TRUE(fs::exists(home_ / "both" / "cities_search_results.php"));

  const Ran started = runShell("KELO_PHP_STRICT=1 " + shellQuoted(std::string(KELO_SCRIPTS_DIR) + "/php-start") + " " +
                               shellQuoted(site.string()) + " " + shellQuoted((home_ / "php").string()));
  ASSERT_EQ(started.status, 0) << started.out;
  serverStarted_ = true;
  const std::string base = envFile(home_ / "php" / "php.env").at("KELO_PHP_URL") + "/";
  HttpClient visitor;
  const Response netherlands = visitor.get(base + "countries_detail.php?key=NLD&itemNumber=0");
  ASSERT_EQ(netherlands.status, 200) << netherlands.body;
  const std::string frame = attribute(netherlands.body, "<iframe class='links' src='([^']*)'");
  ASSERT_TRUE(frame.starts_with("cities_search_results.php?")) << frame;
  const Response cities = visitor.get(base + frame);
  ASSERT_EQ(cities.status, 200);
  EXPECT_TRUE(contains(cities.body, "Amsterdam") && contains(cities.body, "Utrecht")) << cities.body;
  for (const std::string& line : phpProblems(testing::readFile(home_ / "php" / "php.log")))
    ADD_FAILURE() << "PHP said: " << line;
}

// A parent generated without its child is warned with the command that
// makes the child's pages; a publish of that folder is refused before any
// log-on (the projects' FTP server is a port nothing answers on, which a
// log-on would report), naming the page its frame shows and the child's
// command, and so is one whose pages load the editor without its files.
TEST_F(OwnDatabaseE2eTest, AFolderMissingThePagesItsFrameShowsIsRefusedBeforeLogOn) {
  std::string sql;
  for (const std::string& line : blocks_[3].lines) sql += line + "\n";
  ASSERT_EQ(schema::test::mysqlQuery(env_, database_, sql), "");
  const fs::path site = home_ / "shop" / "parted";
  const std::string kelogen = shellQuoted(KELO_KELOGEN);
  const std::string child = projectFile("cities").string();
  const Ran parent = runShell(kelogen + " --generate " + shellQuoted(projectFile("countries").string()) + " --out " +
                              shellQuoted(site.string()));
  ASSERT_EQ(parent.status, 0) << parent.out;
  EXPECT_TRUE(contains(parent.out, "Warning: the detail page's frames show pages that are not in")) << parent.out;
  EXPECT_TRUE(contains(parent.out, "kelogen --generate " + child + " --out " + site.string() + " --language php"))
      << parent.out;
  for (const char* table : {"countries", "cities"}) {
    std::vector<std::string> lines = linesOf(testing::readFile(projectFile(table)));
    applyReadmeLines(lines, {"127.0.0.1:1, FTP Server", "shop, FTP Sub Folder", "shop, FTP userName"});
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    testing::writeFile(projectFile(table), text);
  }
  testing::writeFile(home_ / "ftp.password", "secret\n");
  const std::string publish = kelogen + " --publish " + shellQuoted(site.string()) + " --password-file " +
                              shellQuoted((home_ / "ftp.password").string());
  const Ran refused = runShell(publish);
  EXPECT_EQ(refused.status, 1) << refused.out;
  EXPECT_TRUE(contains(refused.out, "lacks a file its pages link to, show or load: cities_search_results.php "
                                    "(countries_detail.php needs it); generate it there: kelogen --generate " +
                                        child + " --out " + site.string() + " --language php"))
      << refused.out;
  EXPECT_FALSE(contains(refused.out, "12029") || contains(refused.out, "Login Failure")) << refused.out;

  // The child generated, the folder is whole: the run goes on to the
  // log-on, which the closed port refuses.
  const Ran made = runShell(kelogen + " --generate " + shellQuoted(child) + " --out " + shellQuoted(site.string()));
  ASSERT_EQ(made.status, 0) << made.out;
  const Ran whole = runShell(publish);
  EXPECT_NE(whole.status, 0) << whole.out;
  EXPECT_FALSE(contains(whole.out, " lacks ")) << whole.out;
  // Without the editor's first script, which the forms load by script,
  // refused again before the log-on.
  const fs::path editor = site / "htmlarea" / "editor.js";
  if (!fs::exists(editor)) {
    // The editor comes with a rich-text field: the cities' notes made one.
    std::vector<std::string> lines = linesOf(testing::readFile(projectFile("cities")));
    applyReadmeLines(lines, {"False, Add Form 2 column format", "notes", "xxx"});
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    testing::writeFile(projectFile("cities"), text);
    const Ran rich = runShell(kelogen + " --generate " + shellQuoted(child) + " --out " + shellQuoted(site.string()));
    ASSERT_EQ(rich.status, 0) << rich.out;
  }
  ASSERT_TRUE(fs::remove(editor));
  const Ran noEditor = runShell(publish);
  EXPECT_EQ(noEditor.status, 1) << noEditor.out;
  EXPECT_TRUE(contains(noEditor.out, "htmlarea/editor.js (")) << noEditor.out;
  EXPECT_FALSE(contains(noEditor.out, "12029") || contains(noEditor.out, "Login Failure")) << noEditor.out;
}

// The README's ASP recipe followed as written, on the projects of "Your
// own database": both generated as ASP pages by one command, served as IIS
// would, visited as the PHP site is.
TEST_F(OwnDatabaseE2eTest, TheAspRecipeFollowedAsWrittenGivesAWorkingSite) {
  KELO_REQUIRE_ASP_E2E();
  const std::vector<Block> asp = readmeBlocks("Your own database as ASP pages");
  ASSERT_EQ(asp.size(), 5u) << "the section's blocks: generate, serve, the FTP lines, publish ASP, publish PHP";
  ASSERT_EQ(asp[0].lines.size(), 1u);
  ASSERT_EQ(asp[1].lines.size(), 1u);
  std::string sql;
  for (const std::string& line : blocks_[3].lines) sql += line + "\n";
  ASSERT_EQ(schema::test::mysqlQuery(env_, database_, sql), "");
  const Ran generated = runShell(here(asp[0].lines[0]));
  ASSERT_EQ(generated.status, 0) << generated.out;
  EXPECT_FALSE(contains(generated.out, "Warning") || contains(generated.out, "Generate next")) << generated.out;
  const Ran started = runShell(here(asp[1].lines[0]));
  aspStarted_ = true;
  ASSERT_EQ(started.status, 0) << started.out;
  std::smatch served;
  ASSERT_TRUE(std::regex_search(started.out, served, std::regex("on (127\\.0\\.0\\.1:[0-9]+)"))) << started.out;
  const std::string base = "http://" + served[1].str() + "/";
  HttpClient visitor;
  const Response menu = visitor.get(base + "countries_menu.asp");
  EXPECT_EQ(menu.status, 200);
  EXPECT_TRUE(contains(menu.body, "Countries of the shop")) << menu.body;
  const Response netherlands = visitor.get(base + "countries_detail.asp?key=NLD&itemNumber=0");
  ASSERT_EQ(netherlands.status, 200) << netherlands.body;
  const std::string frame = attribute(netherlands.body, "<iframe class='links' src='([^']*)'");
  EXPECT_TRUE(frame.starts_with("cities_search_results.asp?keloRelated=country_code&keloValue=NLD")) << frame;
  const Response cities = visitor.get(base + frame);
  ASSERT_EQ(cities.status, 200);
  EXPECT_TRUE(contains(cities.body, "Amsterdam") && contains(cities.body, "Utrecht")) << cities.body;
  EXPECT_FALSE(contains(cities.body, "Gent")) << cities.body;
  const Response search = visitor.get(base + "cities_search_form.asp");
  EXPECT_TRUE(contains(search.body, ">Belgium<")) << search.body;
  const Response in = logInWithForm(visitor, base + "login.asp", "admin", "change-me");
  EXPECT_TRUE(in.status == 302 || in.status == 200) << in.status;
  const std::string amsterdam = schema::test::mysqlQuery(env_, database_, "SELECT id FROM cities WHERE name = 'Amsterdam'");
  const Response edit =
      visitor.get(base + "cities_edit_detail.asp?key=" + amsterdam.substr(0, amsterdam.find('\n')) + "&itemNumber=0");
  ASSERT_EQ(edit.status, 200);
  EXPECT_TRUE(contains(edit.body, "Amsterdam") && contains(edit.body, ">Iceland<")) << edit.body;
}

// The ASP recipe's last steps as written: its FTP lines put into both
// project files (the server an IIS host's, as the loopback server answers
// for one: SYST "215 Windows_NT", no SITE CHMOD, plain FTP), and its publish
// command sends the whole ASP site, byte for byte, though the projects'
// language lines still say PHP; then the PHP site, generated as the guide
// does, published by its command from its folder, whole too.
TEST_F(OwnDatabaseE2eTest, TheAspRecipePublishedAsWrittenPutsTheWholeSiteOnAnIisHost) {
  KELO_REQUIRE_FTP(testing::ftpServerEnv());
  const std::vector<Block> asp = readmeBlocks("Your own database as ASP pages");
  ASSERT_EQ(asp.size(), 5u) << "the section's blocks: generate, serve, the FTP lines, publish ASP, publish PHP";
  ASSERT_EQ(asp[3].lines.size(), 1u);
  ASSERT_EQ(asp[4].lines.size(), 1u);
  std::string sql;
  for (const std::string& line : blocks_[3].lines) sql += line + "\n";
  ASSERT_EQ(schema::test::mysqlQuery(env_, database_, sql), "");
  const Ran generated = runShell(here(asp[0].lines[0]));
  ASSERT_EQ(generated.status, 0) << generated.out;

  // An IIS-like server of this test's own.
  const testing::TempDir rundir;
  const std::string scripts = "KELO_TEST_RUNDIR=" + shellQuoted(rundir.path().string()) + " " +
                              shellQuoted(std::string(KELO_SCRIPTS_DIR)) + "/";
  ASSERT_EQ(runShell("KELO_FTP_IIS=1 " + scripts + "ftp-start").status, 0);
  struct Stop {
    std::string command;
    ~Stop() { runShell(command); }
  } stop{scripts + "ftp-stop"};
  const auto ftp = testing::ftpServerEnv(rundir.path().string());
  ASSERT_TRUE(ftp);
  // The FTP lines, the guide's server and user this machine's.
  std::vector<std::string> ftpLines;
  for (std::string line : asp[2].lines) {
    if (line.ends_with(", FTP Server")) line = ftp->address() + ", FTP Server";
    if (line.ends_with(", FTP userName")) line = ftp->user + ", FTP userName";
    ftpLines.push_back(line);
  }
  for (const char* table : {"countries", "cities"}) {
    std::vector<std::string> lines = linesOf(testing::readFile(projectFile(table)));
    applyReadmeLines(lines, ftpLines);
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    testing::writeFile(projectFile(table), text);
  }
  testing::writeFile(home_ / "shop-ftp.password", ftp->password + "\n");
  const Ran published = runShell("env -u CURL_CA_BUNDLE -u SSL_CERT_FILE -u SSL_CERT_DIR XDG_DATA_HOME=" +
                                 shellQuoted((home_ / "data").string()) + " " + here(asp[3].lines[0]));
  ASSERT_EQ(published.status, 0) << published.out;
  EXPECT_TRUE(contains(published.out, "the server is Windows")) << published.out;

  const fs::path remote = fs::path(ftp->root) / "shop";
  // Every file of the folder on the server, byte for byte.
  const auto sentWhole = [&remote](const fs::path& site) {
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(site)) {
      const std::string name = entry.path().filename().string();
      if (!entry.is_regular_file() || name.starts_with(".kelo_page_owners") || name.ends_with("_readme.txt")) continue;
      const fs::path relative = fs::relative(entry.path(), site);
      EXPECT_TRUE(testing::readFile(remote / relative) == testing::readFile(entry.path())) << relative;
      ++files;
    }
    EXPECT_GT(files, 30u) << site;
  };
  sentWhole(home_ / "shop" / "asp-site");
  for (const char* page : {"countries_menu.asp", "cities_search_form.asp", "cities_detail.asp", "cities_connect.asp",
                           "countries_connect.asp", "login.asp"})
    EXPECT_TRUE(fs::exists(remote / page)) << page;

  // The PHP site: generated into one folder as the guide does, then that
  // folder published.
  for (std::size_t i = 0; i < 2; ++i) {
    const Ran ran = runShell(here(blocks_[4].lines[i]));
    ASSERT_EQ(ran.status, 0) << blocks_[4].lines[i] << "\n" << ran.out;
  }
  const Ran php = runShell("env -u CURL_CA_BUNDLE -u SSL_CERT_FILE -u SSL_CERT_DIR XDG_DATA_HOME=" +
                           shellQuoted((home_ / "data").string()) + " " + here(asp[4].lines[0]));
  ASSERT_EQ(php.status, 0) << php.out;
  sentWhole(home_ / "shop" / "site");
  for (const char* page : {"countries_detail.php", "cities_search_results.php", "cities_detail.php", "login.php"})
    EXPECT_TRUE(fs::exists(remote / page)) << page;
}

}  // namespace
}  // namespace kelo::e2e

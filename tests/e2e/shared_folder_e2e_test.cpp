// Projects generated into one folder, as a detail page's related frames
// need them (countries and the cities beside them): each project's forms
// show its own tooltips, a log-in asked for by either returns to it, and the
// page to return to is always one of the folder's own. A project on another
// database's login table is not let replace the log-in pages the others log
// in with.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "support/required_part.h"
#include "support/temp_dir.h"

namespace kelo::e2e {
namespace {

namespace fs = std::filesystem;

constexpr const char* kWorldSql = R"(
CREATE TABLE countries (code CHAR(3) NOT NULL PRIMARY KEY, name VARCHAR(60) NOT NULL, continent VARCHAR(20) NULL);
INSERT INTO countries VALUES ('FRA', 'France', 'Europe'), ('JPN', 'Japan', 'Asia');
CREATE TABLE cities (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, name VARCHAR(60) NOT NULL,
  country_code CHAR(3) NOT NULL, population INT NULL);
INSERT INTO cities (name, country_code, population) VALUES ('Paris', 'FRA', 2100000), ('Lyon', 'FRA', 520000),
  ('Osaka', 'JPN', 2700000);
CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL,
  password VARCHAR(15) NOT NULL, privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL,
  indcap INT NULL);
INSERT INTO login (username, password, privilege) VALUES ('boss', 'Secret5', 5);
)";

// Each project's tooltips, the fields in column order: countries has one on
// every field, cities on two of four, so an engine fed the other's list
// shows the wrong text or none.
const std::vector<std::string> kCountryFormTips{"code,The country's ISO code", "name,What the country is called",
                                                "continent,Where it lies"};
const std::vector<std::string> kCountrySearchTips{"code,Three letters, as FRA", "name,Part of a name finds it",
                                                  "continent,Europe, Asia ..."};
const std::vector<std::string> kCityFormTips{"id", "name,The city's own name", "country_code,The country it is in",
                                             "population"};
const std::vector<std::string> kCitySearchTips{"id", "name,Any part of the name", "country_code", "population"};

// Log-in pages, and the add pages that need a log-in; the other pages are
// open, so the browser reaches the forms without one.
SiteOptions worldProject(const std::string& table, const std::vector<std::string>& formTips,
                         const std::vector<std::string>& searchTips) {
  SiteOptions options;
  options.table = table;
  options.adjust = [formTips, searchTips](ProjectModel& m) {
    m.frmOptions.loginGenerateLoginPages.setValue(1);
    m.frmOptions.loginAdd.setValue(1);
    m.frmFormatting.editFormattingList.setItems(formTips);
    m.frmFormatting.searchFormattingList.setItems(searchTips);
  };
  return options;
}

// What the tooltip text after the field's name and comma is.
std::vector<std::string> tipTexts(const std::vector<std::string>& tips) {
  std::vector<std::string> texts;
  for (const std::string& tip : tips)
    if (const auto comma = tip.find(','); comma != std::string::npos) texts.push_back(tip.substr(comma + 1));
  return texts;
}

struct BrowserRun {
  int code = -1;
  std::string output;
};

// tooltips_in_chromium.js on the page; its screenshot goes to the folder
// KELO_E2E_SCREENSHOTS names, when it names one.
BrowserRun tooltipsInChromium(const std::string& url, const std::string& shotName) {
  std::string command = std::string(KELO_NODE) + " " + std::string(KELO_E2E_DIR) + "/tooltips_in_chromium.js --url '" +
                        url + "'";
  if (const char* shots = std::getenv("KELO_E2E_SCREENSHOTS"))
    command += " --screenshot '" + (fs::path(shots) / (shotName + ".png")).string() + "'";
  BrowserRun run;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// The texts the tooltips showed, in the links' order; empty for a link
// whose tooltip did not show.
std::vector<std::string> shownTips(const std::string& output) {
  std::vector<std::string> shown;
  static const std::regex link(R"re(\{"label":"[^"]*","visible":(true|false),"text":"((?:[^"\\]|\\.)*)"\})re");
  for (auto it = std::sregex_iterator(output.begin(), output.end(), link); it != std::sregex_iterator(); ++it)
    shown.push_back((*it)[1] == "true" ? (*it)[2].str() : std::string());
  return shown;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Each form's tooltips show their own texts in Chromium, with no alert.
void expectOwnTooltips(const Site& site, const std::string& page, const std::vector<std::string>& tips,
                       const std::string& shotName) {
  SCOPED_TRACE(page);
  const BrowserRun run = tooltipsInChromium(site.url(page), shotName);
  if (run.code == 77) GTEST_SKIP() << run.output;
  ASSERT_EQ(run.code, 0) << run.output;
  EXPECT_TRUE(contains(run.output, R"("dialogs":[])")) << run.output;
  EXPECT_TRUE(contains(run.output, R"("errors":[])")) << run.output;
  const std::vector<std::string> shown = shownTips(run.output);
  const std::vector<std::string> texts = tipTexts(tips);
  ASSERT_EQ(shown.size(), texts.size()) << run.output;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // The layer holds the title (the label) and the text, as HTML, so an
    // apostrophe reads as one.
    EXPECT_TRUE(contains(shown[i], texts[i])) << shown[i] << " lacks " << texts[i];
  }
}

// A page that needs a log-in sends the visitor to the log-in form; the
// log-in then sends them back to it.
void expectLogInReturnsTo(const Site& site, const std::string& page) {
  SCOPED_TRACE(page);
  HttpClient visitor;
  const Response asked = visitor.get(site.url(page));
  ASSERT_EQ(asked.status, 302) << asked.body;
  EXPECT_EQ(asked.location, "login_form.php");
  const Response in = logInWithForm(visitor, site.url("login.php"), "boss", "Secret5");
  EXPECT_EQ(in.location, page) << in.body;
  const Response back = visitor.get(site.url(page));
  EXPECT_EQ(back.status, 200) << back.body;
  EXPECT_TRUE(contains(back.body, "<form")) << back.body;
}

class SharedFolderE2eTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (missingService()) return;
    SiteOptions countries = worldProject("countries", kCountryFormTips, kCountrySearchTips);
    countries.extraSql = kWorldSql;
    countries_ = generateSite(countries).release();
    if (!countries_) return;
    SiteOptions cities = worldProject("cities", kCityFormTips, kCitySearchTips);
    cities.database = countries_->database();
    cities.outputDir = countries_->dir();
    cities_ = generateSite(cities).release();
  }
  static void TearDownTestSuite() {
    delete cities_;
    delete countries_;
    cities_ = countries_ = nullptr;
  }
  void SetUp() override {
    KELO_REQUIRE_E2E();
    ASSERT_TRUE(countries_ && cities_);
    if (std::string(KELO_NODE).empty()) KELO_MISSING_PART("no node (scripts/install-deps installs nodejs)");
  }
  // Both projects' pages are in the countries' folder, which its server
  // serves.
  static const Site& folder() { return *countries_; }
  static Site* countries_;
  static Site* cities_;
};
Site* SharedFolderE2eTest::countries_ = nullptr;
Site* SharedFolderE2eTest::cities_ = nullptr;

TEST_F(SharedFolderE2eTest, EachProjectsFormsShowTheirOwnTooltipsWhicheverRanLast) {
  expectOwnTooltips(folder(), "countries_search_form.php", kCountrySearchTips, "shared-folder-countries-search");
  expectOwnTooltips(folder(), "countries_edit_detail.php?key=FRA&itemNumber=0", kCountryFormTips,
                    "shared-folder-countries-edit");
  expectOwnTooltips(folder(), "cities_search_form.php", kCitySearchTips, "shared-folder-cities-search");
  expectOwnTooltips(folder(), "cities_edit_detail.php?key=1&itemNumber=0", kCityFormTips, "shared-folder-cities-edit");
  // The engine is one file, the same for both; the tooltips are each
  // project's own.
  for (const char* file : {"countries_style.js", "countries_style_sf.js", "cities_style.js", "cities_style_sf.js"})
    EXPECT_TRUE(fs::exists(folder().dir() / file)) << file;
  EXPECT_FALSE(fs::exists(folder().dir() / "style.js"));
  expectCleanServerLog(folder());
}

TEST_F(SharedFolderE2eTest, ALogInAskedForByEitherProjectReturnsToIt) {
  // The cities' run wrote the log-in pages last; the countries' pages
  // still get their visitors back.
  expectLogInReturnsTo(folder(), "countries_add_form.php");
  expectLogInReturnsTo(folder(), "cities_add_form.php");

  // Asked for by one project and then the other: the log-in returns to the
  // page that asked last.
  HttpClient visitor;
  EXPECT_EQ(visitor.get(folder().url("countries_add_form.php")).location, "login_form.php");
  EXPECT_EQ(visitor.get(folder().url("cities_add_form.php")).location, "login_form.php");
  EXPECT_EQ(logInWithForm(visitor, folder().url("login.php"), "boss", "Secret5").location, "cities_add_form.php");

  // Without a page that asked, the log-in goes to the menu of the project
  // that wrote it.
  HttpClient direct;
  EXPECT_EQ(logInWithForm(direct, folder().url("login.php"), "boss", "Secret5").location, "cities_menu.php");
  expectCleanServerLog(folder());
}

TEST_F(SharedFolderE2eTest, AReturnPageThatIsNotOneOfTheFoldersOwnGoesToTheMenu) {
  const std::string key = "SSS_page_" + folder().loginKeySuffix();
  // A page of the folder, with its query, is returned to as it stands.
  for (const std::string page : {"countries_detail.php?key=FRA&itemNumber=0", "cities_search_form.php"}) {
    HttpClient visitor;
    ASSERT_TRUE(setSessionValues(folder(), visitor, {{key, page}}));
    EXPECT_EQ(logInWithForm(visitor, folder().url("login.php"), "boss", "Secret5").location, page);
  }
  // Anything else, never an address off the site.
  for (const std::string hostile :
       {"http://evil.example/", "https://evil.example/countries_menu.php", "//evil.example/countries_menu.php",
        "/\\evil.example/", "\\\\evil.example\\x.php", "javascript:alert(1)", "JavaScript:alert(1)//.php",
        "data:text/html,<script>alert(1)</script>", "https:evil.example", "../countries_menu.php",
        "/etc/passwd", ".kelo_page_owners", "no_such_page.php", " countries_menu.php",
        "countries_menu.php\r\nSet-Cookie: x=1", "countries_menu.php#@evil.example", "%2F%2Fevil.example"}) {
    SCOPED_TRACE(hostile);
    HttpClient visitor;
    ASSERT_TRUE(setSessionValues(folder(), visitor, {{key, hostile}}));
    const Response in = logInWithForm(visitor, folder().url("login.php"), "boss", "Secret5");
    EXPECT_EQ(in.status, 302);
    EXPECT_EQ(in.location, "cities_menu.php");
  }
}

TEST_F(SharedFolderE2eTest, AProjectOnAnotherLoginTableIsNotLetReplaceTheFoldersLogInPages) {
  // Another database (so another login table), generated into the folder.
  std::string refusal;
  std::vector<std::string> left;
  SiteOptions other = worldProject("items", {}, {});
  other.extraSql = std::string(kWorldSql).substr(std::string(kWorldSql).find("CREATE TABLE login"));
  other.outputDir = folder().dir();
  other.refusal = &refusal;
  other.refusedRunFiles = &left;
  const std::string before = testing::readFile(folder().dir() / "login.php");
  EXPECT_EQ(generateSite(other), nullptr);
  EXPECT_TRUE(contains(refusal, "The page \"login_form.php\"")) << refusal;
  EXPECT_TRUE(contains(refusal, "the table \"cities\"") || contains(refusal, "the table \"countries\"")) << refusal;
  EXPECT_TRUE(contains(refusal, "\"items\"")) << refusal;
  EXPECT_TRUE(contains(refusal, "login table of another database")) << refusal;
  EXPECT_EQ(testing::readFile(folder().dir() / "login.php"), before);
  EXPECT_FALSE(fs::exists(folder().dir() / "items_search_form.php"));
  // The folder's record names each project's tooltips as its own, and the
  // login table of the log-in pages and of the projects that log in.
  const std::string owners = testing::readFile(folder().dir() / ".kelo_page_owners.php");
  const std::string loginTable = "\tlogin-table " + folder().loginKeySuffix() + "\r\n";
  EXPECT_TRUE(contains(owners, "countries_style.js\tcountries" + loginTable)) << owners;
  EXPECT_TRUE(contains(owners, "cities_style_sf.js\tcities" + loginTable)) << owners;
  EXPECT_TRUE(contains(owners, "login.php\tcities" + loginTable)) << owners;
}

// The files every project writes under one name, other than the log-in and
// administration files of the login table, are the same whichever project
// wrote them: the folder's, written by the cities' run, are those of the
// countries alone.
TEST_F(SharedFolderE2eTest, TheFilesEveryProjectWritesUnderOneNameAreTheSameForEach) {
  SiteOptions alone = worldProject("countries", kCountryFormTips, kCountrySearchTips);
  alone.database = folder().database();
  const auto site = generateSite(alone);
  ASSERT_TRUE(site);
  int shared = 0;
  for (const auto& entry : fs::directory_iterator(site->dir())) {
    const std::string name = entry.path().filename().string();
    const bool loginFile =
        name.rfind("login", 0) == 0 || name.rfind("logout", 0) == 0 || name.rfind("admin_", 0) == 0;
    if (name.rfind("countries_", 0) == 0 || name.rfind("cities_", 0) == 0 || loginFile || name[0] == '.' ||
        name.rfind("kelo_session_probe", 0) == 0)
      continue;
    ++shared;
    EXPECT_EQ(testing::readFile(folder().dir() / name), testing::readFile(entry.path())) << name;
  }
  EXPECT_GE(shared, 3);  // main.js, the PHP site files and transparent.gif
}

// One project alone in its folder works as before.
TEST(SharedFolderAloneE2eTest, AProjectAloneShowsItsTooltipsAndReturnsToThePageThatAskedForALogIn) {
  KELO_REQUIRE_E2E();
  if (std::string(KELO_NODE).empty()) KELO_MISSING_PART("no node (scripts/install-deps installs nodejs)");
  SiteOptions countries = worldProject("countries", kCountryFormTips, kCountrySearchTips);
  countries.extraSql = kWorldSql;
  const auto site = generateSite(countries);
  ASSERT_TRUE(site);
  expectOwnTooltips(*site, "countries_search_form.php", kCountrySearchTips, "alone-countries-search");
  expectLogInReturnsTo(*site, "countries_add_form.php");
  HttpClient direct;
  EXPECT_EQ(logInWithForm(direct, site->url("login.php"), "boss", "Secret5").location, "countries_menu.php");
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e

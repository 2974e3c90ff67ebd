// A request value that is not a single string (x[]=1) on every generated
// PHP page, on PHP 8.2 and MariaDB: the page refuses it with its normal
// view and a status below 500, changes nothing and leaves no PHP error in
// the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include <filesystem>
#include <regex>

#include "e2e_support.h"
#include "model/project_model.h"
#include "writers/scripts/include_files.h"

namespace kelo::e2e {
namespace {

constexpr const char* kLoginTable = R"(;
CREATE TABLE login (ID INT NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL,
  password VARCHAR(40) NOT NULL, privilege INT NOT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO login (username, password, privilege) VALUES ('boss', 'Secret5', 5), ('viewer', 'pw1', 1);
)";

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

constexpr const char* kRefusedRequest = "Sorry, this request was refused: a value in it came as a list";

// The PHP pages the run wrote, by file name.
std::vector<std::string> phpPages(const Site& site) {
  std::vector<std::string> pages;
  for (const auto& written : site.filesWritten()) {
    const std::string name = std::filesystem::path(written).filename().string();
    const auto includes = allPhpSiteIncludes();
    const bool include = std::find(includes.begin(), includes.end(), name) != includes.end();
    if (name.ends_with(".php") && !include && !name.ends_with("_connect.php")) pages.push_back(name);
  }
  // Logging out last: the other pages are asked within the session.
  std::stable_partition(pages.begin(), pages.end(), [](const std::string& p) { return !p.ends_with("logout.php"); });
  return pages;
}

std::string tokenOf(const std::string& body) {
  std::smatch m;
  return std::regex_search(body, m, std::regex(R"~(name="keloToken" value="([0-9a-f]+)")~")) ? m[1].str() : "";
}

// Every page with list values in the address, in the posted form and
// beside a valid token: a normal page (or the login redirect), never a
// PHP error, and no change to the data.
void expectEveryPageRefusesListValues(const Site& site, HttpClient& visitor, const std::string& token) {
  const std::string before = site.query("CHECKSUM TABLE items, kinds; SHOW TABLES");
  const auto pages = phpPages(site);
  ASSERT_GE(pages.size(), 8u);
  for (const auto& page : pages) {
    SCOPED_TRACE(page);
    const std::vector<std::pair<std::string, Form>> requests = {
        {"?x[]=1", {}},
        {"?key[]=1&itemNumber[]=1&screen[]=2&keloOrder[]=name&begin_search=1&name[]=a", {}},
        {"?key=1", {{"keloToken[]", ""}, {"key[]", "1"}, {"name", "changed"}}},
        {"?key=1", {{"keloToken", token}, {"name[]", "changed"}, {"username[]", "boss"}, {"password", "x"}}},
    };
    for (const auto& [query, form] : requests) {
      SCOPED_TRACE(query + (form.empty() ? "" : " with a posted form"));
      const auto r = form.empty() ? visitor.get(site.url(page + query)) : visitor.post(site.url(page + query), form);
      EXPECT_LT(r.status, 500);
      if (r.status != 302) {
        EXPECT_EQ(r.status, 400) << r.body;
      }
      EXPECT_FALSE(contains(r.body, "Fatal error")) << r.body;
      EXPECT_FALSE(contains(r.body, "Warning")) << r.body;
      EXPECT_FALSE(contains(r.body, "Record successfully added!")) << r.body;
      EXPECT_FALSE(contains(r.body, "Record successfully deleted!")) << r.body;
      if (page.ends_with("_search_results.php")) {
        // Refused, not a search that found nothing.
        EXPECT_TRUE(contains(r.body, kRefusedRequest)) << r.body;
        EXPECT_FALSE(contains(r.body, "Sorry, no records")) << r.body;
      }
      if (page.ends_with("_detail.php") && !page.ends_with("_edit_detail.php")) {
        EXPECT_EQ(r.status, 302) << "the detail page's view of a record it cannot find: back to the results";
      }
    }
  }
  EXPECT_EQ(site.query("CHECKSUM TABLE items, kinds; SHOW TABLES"), before);
  expectCleanServerLog(site);
}

TEST(RequestValuesE2eTest, EveryRecordPageRefusesAValueThatIsNotOneString) {
  KELO_REQUIRE_E2E();
  const auto site = generateSite();
  ASSERT_TRUE(site);
  HttpClient visitor;
  const auto form = visitor.get(site->url(site->pageBaseName() + "_add_form.php"));
  const std::string token = tokenOf(form.body);
  ASSERT_FALSE(token.empty()) << form.body;
  expectEveryPageRefusesListValues(*site, visitor, token);
}

// The results pages and the update page say a refused request was
// refused, where a search that found nothing says so: the requests of a
// list value, each with its status, what the page says and what it must
// not say.
TEST(RequestValuesE2eTest, ARefusedRequestSaysItWasRefusedNotThatNothingMatched) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.extraSql = kLoginTable;
  options.adjust = [](ProjectModel& m) {
    m.frmOptions.loginGenerateLoginPages.setValue(1);
    m.frmOptions.loginSearchModify.setValue(1);
    m.frmGenerate.generateAdminCheck.setValue(1);
  };
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  const std::string results = site->pageBaseName() + "_search_results.php";
  struct Case {
    std::string request;
    long status;
    std::string says;
    std::string saysNot;
    // Posted, where the page's form posts.
    Form posted = {};
  };
  const std::vector<Case> cases = {
      {results + "?screen[]=2", 400, kRefusedRequest, "Sorry, no records"},
      {results + "?keloOrder[]=name&screen=1", 400, kRefusedRequest, "Records ="},
      {results + "?begin_search=1&name[]=Apple", 400, kRefusedRequest, "Sorry, no records"},
      {"admin_edit_search_results.php?x[]=1", 400, kRefusedRequest, "Sorry, no records"},
      // The update page, whose record is there, says the same of a list.
      {site->pageBaseName() + "_edit_update.php", 400, kRefusedRequest, "The record was not found",
       {{"id[]", "1"}, {"name", "Pear"}}},
      // A search that finds nothing says so.
      {results + "?begin_search=1&name=zzz", 200, "Sorry, no records in the database matched", kRefusedRequest},
      {"admin_edit_search_results.php", 200, "Sorry, no records in the database matched", kRefusedRequest,
       {{"username", "nobody"}, {"begin_search", "1"}}},
  };
  HttpClient visitor;
  ASSERT_EQ(logInWithForm(visitor, site->url("admin_login.php"), "boss", "Secret5").status, 302);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request);
    const auto r = c.posted.empty() ? visitor.get(site->url(c.request)) : visitor.post(site->url(c.request), c.posted);
    EXPECT_EQ(r.status, c.status);
    EXPECT_TRUE(contains(r.body, c.says)) << r.body;
    EXPECT_FALSE(contains(r.body, c.saysNot)) << r.body;
  }
  expectCleanServerLog(*site);
}

TEST(RequestValuesE2eTest, EveryLoginAndAdministrationPageRefusesAValueThatIsNotOneString) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.extraSql = kLoginTable;
  options.adjust = [](ProjectModel& m) {
    m.frmOptions.loginGenerateLoginPages.setValue(1);
    m.frmOptions.loginSearchView.setValue(1);
    m.frmOptions.loginSearchModify.setValue(1);
    m.frmOptions.loginAdd.setValue(1);
    m.frmOptions.loginDelete.setValue(1);
    m.frmGenerate.generateAdminCheck.setValue(1);
  };
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  HttpClient visitor;
  // The login form itself refuses a list as user name or password.
  const std::string loginPage = "login.php";
  const auto refused = visitor.post(site->url(loginPage), {{"username[]", "boss"}, {"password", "Secret5"}, {"login", "Log In"}});
  EXPECT_LT(refused.status, 500);
  const auto logged = logInWithForm(visitor, site->url(loginPage), "boss", "Secret5");
  EXPECT_EQ(logged.status, 302);
  const auto admin = logInWithForm(visitor, site->url("admin_login.php"), "boss", "Secret5");
  EXPECT_EQ(admin.status, 302);
  const auto form = visitor.get(site->url(site->pageBaseName() + "_add_form.php"));
  const std::string token = tokenOf(form.body);
  ASSERT_FALSE(token.empty()) << form.body;
  // The administration's user list finds no one for such a request.
  const auto list = visitor.get(site->url("admin_edit_search_results.php?x[]=1"));
  EXPECT_EQ(list.status, 400);
  EXPECT_FALSE(contains(list.body, "viewer")) << list.body;
  const std::string users = site->query("CHECKSUM TABLE login");
  expectEveryPageRefusesListValues(*site, visitor, token);
  EXPECT_EQ(site->query("CHECKSUM TABLE login"), users);
}

}  // namespace
}  // namespace kelo::e2e

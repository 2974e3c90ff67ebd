// Where a log-in sends the visitor, on PHP 8.2 and MariaDB: back to the very
// page a guard turned them away from, with its whole query (every part of a
// record's key, the place, a search's parameters), so that an edit link of
// a table keyed by two columns opens the record clicked and no other.
// Also the run's refusal of field lists that cannot make working pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"

namespace kelo::e2e {
namespace {

namespace fs = std::filesystem;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string fileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Payments keyed by customer and check number; the project's key is the
// check number, so two customers' payments share key IS232033.
constexpr const char* kPayments = R"(
CREATE TABLE payments (customerNumber INT NOT NULL, checkNumber VARCHAR(20) NOT NULL, note VARCHAR(40) NOT NULL,
  PRIMARY KEY (customerNumber, checkNumber));
INSERT INTO payments VALUES (103, 'IS232033', 'paid by the first customer'),
  (363, 'IS232033', 'paid by the second customer'), (363, 'OM314933', 'another of the second');
CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL,
  password VARCHAR(15) NOT NULL, privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL,
  indcap INT NULL);
INSERT INTO login (username, password, privilege) VALUES ('boss', 'Secret5', 5);
)";

SiteOptions paymentsOptions(bool php) {
  SiteOptions options;
  options.table = "payments";
  options.php = php;
  options.extraSql = kPayments;
  options.adjust = [](ProjectModel& m) {
    m.frmTables.uniqueKey.setText("checkNumber");
    m.frmOptions.loginGenerateLoginPages.setValue(1);
    m.frmOptions.loginSearchModify.setValue(1);
    m.frmOptions.loginAdd.setValue(1);
    m.frmOptions.loginDelete.setValue(1);
    m.frmGenerate.generateAdminCheck.setValue(1);
  };
  return options;
}

std::string firstMatch(const std::string& text, const std::regex& pattern) {
  std::smatch m;
  return std::regex_search(text, m, pattern) ? m[1].str() : std::string();
}

TEST(LoginReturnE2eTest, AnAnonymousEditLinkOfATwoColumnKeyLandsOnTheClickedRecordAfterLogIn) {
  KELO_REQUIRE_E2E();
  const auto site = generateSite(paymentsOptions(true));
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();

  // The second customer's payment, found as a visitor finds it.
  HttpClient visitor;
  const auto results = visitor.get(site->url(base + "_search_results.php"));
  ASSERT_EQ(results.status, 200) << results.body;
  std::string edit;
  const std::regex link("(" + base + "_detail\\.php\\?key=[^\"']*)");
  for (auto it = std::sregex_iterator(results.body.begin(), results.body.end(), link); it != std::sregex_iterator();
       ++it) {
    const auto detail = visitor.get(site->url(htmlDecoded((*it)[1].str())));
    if (!contains(detail.body, "paid by the second customer")) continue;
    edit = htmlDecoded(firstMatch(detail.body, std::regex("href=['\"]([^'\"]*)['\"]>Edit This Record</a>")));
    break;
  }
  ASSERT_FALSE(edit.empty()) << results.body;
  ASSERT_TRUE(contains(edit, "keloKey1=363")) << edit;

  const auto turnedAway = visitor.get(site->url(edit));
  ASSERT_EQ(turnedAway.status, 302);
  EXPECT_EQ(turnedAway.location, "login_form.php");
  const auto loggedIn = logInWithForm(visitor, site->url("login.php"), "boss", "Secret5");
  ASSERT_EQ(loggedIn.status, 302) << loggedIn.body;
  EXPECT_EQ(loggedIn.location, edit);
  const auto form = visitor.get(site->url(loggedIn.location));
  ASSERT_EQ(form.status, 200) << form.body;
  EXPECT_TRUE(contains(form.body, "paid by the second customer")) << form.body;
  EXPECT_FALSE(contains(form.body, "paid by the first customer")) << form.body;

  // Every other guarded page a link reaches comes back as it was asked for.
  struct Case {
    std::string page;
    std::string check;
    std::string loginForm;
  };
  const std::vector<Case> cases = {
      {base + "_add_form.php?screen=2&keloOrder=note", "login.php", "login_form.php"},
      {"admin_edit_detail.php?ID=1&itemNumber=0", "admin_login.php", "admin_login_form.php"},
      {"admin_edit_search_results.php?screen=1", "admin_login.php", "admin_login_form.php"},
      {"admin_add_form.php", "admin_login.php", "admin_login_form.php"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    HttpClient other;
    const auto away = other.get(site->url(c.page));
    ASSERT_EQ(away.status, 302) << away.body;
    EXPECT_EQ(away.location, c.loginForm);
    const auto in = logInWithForm(other, site->url(c.check), "boss", "Secret5");
    ASSERT_EQ(in.status, 302) << in.body;
    EXPECT_EQ(in.location, c.page);
    EXPECT_EQ(other.get(site->url(in.location)).status, 200);
  }
  expectCleanServerLog(*site);
}

// ASP pages cannot run here: the edit form's and the update's guard keep
// the whole query of the request, read as its text.
TEST(LoginReturnE2eTest, TheAspGuardsKeepTheWholeQueryOfTheRequest) {
  KELO_REQUIRE_E2E();
  const auto site = generateSite(paymentsOptions(false));
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  const std::string keep = "_edit_detail.asp?\" & Request.ServerVariables(\"QUERY_STRING\")";
  for (const std::string& page : {base + "_edit_detail.asp", base + "_edit_update.asp"}) {
    SCOPED_TRACE(page);
    const std::string text = fileText(site->dir() / page);
    EXPECT_TRUE(std::regex_search(text, std::regex("Session\\(\"SSS_page_[0-9a-f]+\"\\) = \"" + base +
                                                   "_edit_detail\\.asp\\?\" & Request\\.ServerVariables\\(\"QUERY_STRING\"\\)")))
        << text.substr(0, 3000);
    EXPECT_FALSE(contains(text, "\"" + base + "_edit_detail.asp?key=\" + Server.URLEncode(key)"));
  }
  for (const std::string& page : {base + "_add_form.asp", base + "_delete.asp", std::string("admin_edit_detail.asp")}) {
    SCOPED_TRACE(page);
    EXPECT_TRUE(contains(fileText(site->dir() / page), "?\" & Request.ServerVariables(\"QUERY_STRING\")"));
  }
}

// Field lists a run cannot make working pages of are refused by the
// command line before it writes, naming the list (and the column).
TEST(LoginReturnE2eTest, EmptyRequiredListsAndAMissingColumnAreRefusedByName) {
  KELO_REQUIRE_E2E();
  struct Case {
    const char* what;
    std::function<void(ProjectModel&)> change;
    std::vector<std::string> said;
  };
  const std::vector<Case> cases = {
      {"no search field", [](ProjectModel& m) { m.frmFields.searchColumnsList.clear(); },
       {"The Search Fields list is empty"}},
      {"no report field", [](ProjectModel& m) { m.frmFields.reportColumnsList.clear(); },
       {"The Report Fields list is empty"}},
      {"a detail field the table lacks", [](ProjectModel& m) { m.frmFields.fieldNamesList.addItem("ghost"); },
       {"The Detail Fields list names the column \"ghost\"", "the table \"payments\" does not have"}},
      {"a report field the table lacks", [](ProjectModel& m) { m.frmFields.reportColumnsList.addItem("Note"); },
       {"The Report Fields list names the column \"Note\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SiteOptions options = paymentsOptions(true);
    const auto adjust = options.adjust;
    options.adjust = [&](ProjectModel& m) {
      adjust(m);
      c.change(m);
    };
    std::string refusal;
    std::vector<std::string> left;
    options.refusal = &refusal;
    options.refusedRunFiles = &left;
    EXPECT_FALSE(generateSite(options));
    for (const std::string& part : c.said) EXPECT_TRUE(contains(refusal, part)) << refusal;
    EXPECT_TRUE(left.empty()) << ::testing::PrintToString(left);
  }
}

// Two projects of one database generated into one folder share the log-in
// pages, which the second run wrote: a visitor sent to log in by either
// project sees that project's header (its menu's links), stylesheet and
// title, and never the other's, on the form and on a failed log-in.
TEST(LoginReturnE2eTest, TheSharedLoginPagesShowTheAskingProjectsMenu) {
  KELO_REQUIRE_E2E();
  SiteOptions first = paymentsOptions(true);
  first.extraSql += "CREATE TABLE offices (officeCode VARCHAR(10) NOT NULL PRIMARY KEY, city VARCHAR(50) NOT NULL);\n"
                    "INSERT INTO offices VALUES ('1', 'San Francisco');\n";
  first.adjust = [adjust = first.adjust](ProjectModel& m) {
    adjust(m);
    m.frmDesign.companyName.setText("PAYMENTS 'Co'");
  };
  const auto payments = generateSite(first);
  ASSERT_TRUE(payments);
  SiteOptions second;
  second.table = "offices";
  second.database = payments->database();
  second.outputDir = payments->dir();
  second.adjust = [](ProjectModel& m) {
    m.frmTables.uniqueKey.setText("officeCode");
    m.frmOptions.loginGenerateLoginPages.setValue(1);
    m.frmOptions.loginSearchModify.setValue(1);
    m.frmOptions.loginAdd.setValue(1);
    m.frmOptions.loginDelete.setValue(1);
    m.frmDesign.companyName.setText("OFFICES & Co");
  };
  const auto offices = generateSite(second);
  ASSERT_TRUE(offices);
  const std::string mine = payments->pageBaseName();
  const std::string theirs = offices->pageBaseName();
  ASSERT_NE(mine, theirs);

  struct Case {
    std::string asking;  // the guarded page the visitor opened
    std::string own;     // its project's base name
    std::string other;
    std::string title;   // the log-in form's, its project's company name first
  };
  const std::vector<Case> cases = {{mine + "_add_form.php", mine, theirs, "<title>PAYMENTS 'Co' Login</title>"},
                                   {theirs + "_add_form.php", theirs, mine, "<title>OFFICES & Co Login</title>"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asking);
    HttpClient visitor;
    const auto away = visitor.get(payments->url(c.asking));
    ASSERT_EQ(away.status, 302) << away.body;
    const auto form = visitor.get(payments->url(away.location));
    ASSERT_EQ(form.status, 200) << form.body;
    EXPECT_TRUE(contains(form.body, c.title)) << form.body.substr(0, 1500);
    const auto failed = visitor.post(payments->url("login.php"),
                                     {{"username", "boss"}, {"password", "wrong"}, {"keloLogin", loginTokenOf(form.body)}});
    ASSERT_EQ(failed.status, 302);
    const auto invalid = visitor.get(payments->url(failed.location));
    ASSERT_EQ(invalid.status, 200) << invalid.body;
    for (const auto* page : {&form, &invalid}) {
      EXPECT_TRUE(contains(page->body, "href=\"" + c.own + "_search_form.php\"")) << page->body;
      EXPECT_TRUE(contains(page->body, c.own + "_styles.css")) << page->body;
      EXPECT_FALSE(contains(page->body, c.other + "_")) << page->body;
    }
  }
  expectCleanServerLog(*payments);
}

}  // namespace
}  // namespace kelo::e2e

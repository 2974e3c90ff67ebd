// What a login means on a host that serves several generated applications
// under one document root: each application's login opens its own pages
// only (or those of applications on the same login table), a guarded page
// reads the user's level afresh on every request, and empty or failed
// logins get nowhere.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <regex>

#include "e2e_support.h"
#include "model/project_model.h"
#include "support/temp_dir.h"
#include "writers/scripts/include_files.h"

namespace kelo::e2e {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLoginTable = R"(
CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL,
  password VARCHAR(15) NOT NULL, privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL,
  indcap INT NULL);
INSERT INTO login (username, password, privilege) VALUES ('viewer', 'pw1', 1), ('boss', 'Secret5', 5);
)";

SiteOptions loginOptions(const std::string& table, const std::string& database) {
  SiteOptions options;
  options.table = table;
  options.database = database;
  if (database.empty()) options.extraSql = kLoginTable;
  options.adjust = [](ProjectModel& m) {
    m.frmOptions.loginGenerateLoginPages.setValue(1);
    m.frmOptions.loginSearchView.setValue(1);
    m.frmOptions.loginSearchModify.setValue(1);
    m.frmOptions.loginAdd.setValue(1);
    m.frmOptions.loginDelete.setValue(1);
    m.frmGenerate.generateAdminCheck.setValue(1);
  };
  return options;
}

Response logIn(HttpClient& visitor, const std::string& url, const std::string& user, const std::string& password) {
  return logInWithForm(visitor, url, user, password);
}

std::string tokenOf(const std::string& body) {
  std::smatch m;
  if (std::regex_search(body, m, std::regex(R"~(name="keloToken" value="([0-9a-f]+)")~"))) return m[1];
  return "";
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The first application serves the document root; "other/" holds a second
// one with its own database and login table, "same/" a third one for
// another table of the first one's database (so on its login table), and
// "twin/" a fourth for the first one's very table, generated into a folder
// of its own (on the same login table too).
class LoginScopeE2eTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (missingService()) return;
    // One user generates all four, so the applications on one login table
    // share the site's key the user's data folder keeps for it.
    dataHome_ = fs::temp_directory_path() / ("kelo-login-scope-" + std::to_string(getpid()));
    const auto byOneUser = [](SiteOptions options) {
      options.dataHome = dataHome_;
      return options;
    };
    first_ = generateSite(byOneUser(loginOptions("items", ""))).release();
    if (!first_) return;
    other_ = generateSite(byOneUser(loginOptions("items", ""))).release();
    same_ = generateSite(byOneUser(loginOptions("kinds", first_->database()))).release();
    twin_ = generateSite(byOneUser(loginOptions("items", first_->database()))).release();
    for (auto [site, folder] : {std::pair{other_, "other"}, std::pair{same_, "same"}, std::pair{twin_, "twin"}}) {
      if (site) fs::copy(site->dir(), first_->dir() / folder, fs::copy_options::recursive);
    }
  }
  static void TearDownTestSuite() {
    delete twin_;
    twin_ = nullptr;
    delete same_;
    delete other_;
    delete first_;
    same_ = other_ = first_ = nullptr;
    std::error_code ec;
    fs::remove_all(dataHome_, ec);
  }
  void SetUp() override {
    KELO_REQUIRE_E2E();
    ASSERT_TRUE(first_ && other_ && same_ && twin_);
  }
  static std::string url(const std::string& path) { return first_->url(path); }
  static Site* first_;
  static Site* other_;
  static Site* same_;
  static Site* twin_;
  static fs::path dataHome_;
};
Site* LoginScopeE2eTest::first_ = nullptr;
Site* LoginScopeE2eTest::other_ = nullptr;
Site* LoginScopeE2eTest::same_ = nullptr;
Site* LoginScopeE2eTest::twin_ = nullptr;
fs::path LoginScopeE2eTest::dataHome_;

TEST_F(LoginScopeE2eTest, ALoginOpensItsOwnApplicationAndThoseOnTheSameLoginTableOnly) {
  const std::string base = first_->pageBaseName();
  const std::string otherBase = "other/" + other_->pageBaseName();
  const std::string sameBase = "same/" + same_->pageBaseName();
  ASSERT_NE(first_->loginKeySuffix(), other_->loginKeySuffix());
  ASSERT_EQ(first_->loginKeySuffix(), same_->loginKeySuffix());

  HttpClient admin;
  ASSERT_EQ(logIn(admin, url("admin_login.php"), "boss", "Secret5").location, "admin_menu.php");
  EXPECT_EQ(admin.get(url("admin_add_form.php")).status, 200);
  EXPECT_EQ(admin.get(url(base + "_delete.php")).status, 200);
  // The other application's administration and data pages stay shut ...
  for (const std::string page : {"admin_add_form.php", "admin_edit_search_form.php", "admin_edit_search_results.php",
                                 "admin_edit_detail.php?ID=1"}) {
    const auto r = admin.get(url("other/" + page));
    EXPECT_EQ(r.status, 302) << page;
    EXPECT_EQ(r.location, "admin_login_form.php") << page;
  }
  for (const std::string& page : {otherBase + "_search_form.php", otherBase + "_search_results.php",
                                 otherBase + "_detail.php", otherBase + "_add_form.php"}) {
    const auto r = admin.get(url(page));
    EXPECT_EQ(r.status, 302) << page;
    EXPECT_EQ(r.location, "login_form.php") << page;
  }
  // ... and nothing is added there.
  const std::string before = other_->query("SELECT COUNT(*) FROM login");
  admin.post(url("other/admin_add.php"), {{"username", "intruder"}, {"password", "x"}, {"privilege", "5"},
                                          {"keloToken", tokenOf(admin.get(url("admin_add_form.php")).body)}});
  EXPECT_EQ(other_->query("SELECT COUNT(*) FROM login"), before);
  // The application on the same login table shares the login.
  EXPECT_EQ(admin.get(url("same/admin_add_form.php")).status, 200);
  EXPECT_EQ(admin.get(url(sameBase + "_search_form.php")).status, 200);

  // A visitor of level 1 of the first application: its search form opens,
  // the other application's does not.
  HttpClient viewer;
  ASSERT_EQ(logIn(viewer, url("login.php"), "viewer", "pw1").status, 302);
  EXPECT_EQ(viewer.get(url(base + "_search_form.php")).status, 200);
  EXPECT_EQ(viewer.get(url(otherBase + "_search_form.php")).location, "login_form.php");
  EXPECT_EQ(viewer.get(url(sameBase + "_search_form.php")).status, 200);
  expectCleanServerLog(*first_);
}

TEST_F(LoginScopeE2eTest, ADemotedThenDeletedUserLosesTheRightsOnTheNextRequest) {
  const std::string base = first_->pageBaseName();
  first_->query("INSERT INTO login (username, password, privilege) VALUES ('temp', 'pwT', 5)");
  HttpClient temp;
  ASSERT_EQ(logIn(temp, url("admin_login.php"), "temp", "pwT").location, "admin_menu.php");
  EXPECT_EQ(temp.get(url("admin_add_form.php")).status, 200);
  EXPECT_EQ(temp.get(url(base + "_delete.php")).status, 200);

  first_->query("UPDATE login SET privilege = 1 WHERE username = 'temp'");
  EXPECT_EQ(temp.get(url("admin_add_form.php")).location, "admin_login_form.php");
  EXPECT_EQ(temp.get(url(base + "_delete.php")).location, "login_form.php");
  EXPECT_EQ(temp.get(url(base + "_search_form.php")).status, 200);
  // Turned away for want of level: the login form says so, once.
  EXPECT_TRUE(contains(temp.get(url("login_form.php")).body, "Your login does not reach the privilege level"));
  EXPECT_FALSE(contains(temp.get(url("login_form.php")).body, "Your login does not reach the privilege level"));

  first_->query("DELETE FROM login WHERE username = 'temp'");
  for (const std::string& page : {base + "_search_form.php", base + "_search_results.php", base + "_detail.php"}) {
    const auto r = temp.get(url(page));
    EXPECT_EQ(r.status, 302) << page;
    EXPECT_EQ(r.location, "login_form.php") << page;
  }
  EXPECT_EQ(temp.get(url("admin_add_form.php")).location, "admin_login_form.php");
  // Logged out: a user who takes the name again is not this session's.
  first_->query("INSERT INTO login (username, password, privilege) VALUES ('temp', 'other', 5)");
  EXPECT_EQ(temp.get(url("admin_add_form.php")).location, "admin_login_form.php");
  first_->query("DELETE FROM login WHERE username = 'temp'");
  expectCleanServerLog(*first_);
}

TEST_F(LoginScopeE2eTest, EmptyAndWrongLoginsGetNowhereAndReadTheSame) {
  const std::string base = first_->pageBaseName();
  // A blank row put in by hand does not make an empty login valid.
  first_->query("INSERT INTO login (username, password, privilege) VALUES ('', '', 5), ('  ', '  ', 5)");
  const struct {
    const char* page;
    const char* invalid;
    Form form;
  } empty[] = {
      {"login.php", "login_invalid.php", {}},
      {"login.php", "login_invalid.php", {{"username", ""}, {"password", ""}}},
      {"login.php", "login_invalid.php", {{"username", "  "}, {"password", "  "}}},
      {"login.php", "login_invalid.php", {{"username", "boss"}, {"password", ""}}},
      {"admin_login.php", "admin_login_invalid.php", {}},
      {"admin_login.php", "admin_login_invalid.php", {{"username", ""}, {"password", ""}}},
      {"admin_login.php", "admin_login_invalid.php", {{"username", "  "}, {"password", "  "}}},
  };
  for (const auto& e : empty) {
    HttpClient visitor;
    const auto r = visitor.post(url(e.page), e.form);
    EXPECT_EQ(r.location, e.invalid) << e.page << " " << HttpClient::encode(e.form);
    EXPECT_EQ(visitor.get(url(base + "_search_form.php")).status, 302) << e.page;
    EXPECT_EQ(visitor.get(url("admin_add_form.php")).status, 302) << e.page;
  }
  first_->query("DELETE FROM login WHERE TRIM(username) = ''");

  // A wrong password and an unknown name read the same (failures are
  // counted, not slept on: the log-in limits' own test shows the wait).
  HttpClient visitor;
  std::string pages[2];
  int i = 0;
  for (const auto& [user, password] : {std::pair{"boss", "wrong"}, std::pair{"nobody", "Secret5"}}) {
    const auto r = logIn(visitor, url("login.php"), user, password);
    EXPECT_EQ(r.location, "login_invalid.php") << user;
    pages[i++] = visitor.get(url("login_invalid.php")).body;
  }
  EXPECT_EQ(pages[0], pages[1]);
  // Blanks around the name and the password are trimmed on both forms.
  HttpClient trimmed;
  EXPECT_EQ(logIn(trimmed, url("admin_login.php"), " boss ", " Secret5 ").location, "admin_menu.php");
  expectCleanServerLog(*first_);
}

TEST_F(LoginScopeE2eTest, EachLoginStartsANewChangeToken) {
  HttpClient admin;
  ASSERT_EQ(logIn(admin, url("admin_login.php"), "boss", "Secret5").location, "admin_menu.php");
  const std::string first = tokenOf(admin.get(url("admin_add_form.php")).body);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(tokenOf(admin.get(url("admin_add_form.php")).body), first);
  // Back to the page the guard stored.
  ASSERT_EQ(logIn(admin, url("admin_login.php"), "boss", "Secret5").location, "admin_add_form.php");
  const std::string second = tokenOf(admin.get(url("admin_add_form.php")).body);
  ASSERT_FALSE(second.empty());
  EXPECT_NE(second, first);
  // The old token changes nothing any more.
  admin.post(url("admin_add.php"), {{"username", "late"}, {"password", "x"}, {"privilege", "1"}, {"keloToken", first}});
  EXPECT_EQ(first_->query("SELECT COUNT(*) FROM login WHERE username = 'late'"), "0\n");
  expectCleanServerLog(*first_);
}

TEST_F(LoginScopeE2eTest, TheAdministrationRefusesBlankAndTakenUserNames) {
  HttpClient admin;
  ASSERT_EQ(logIn(admin, url("admin_login.php"), "boss", "Secret5").status, 302);
  const std::string token = tokenOf(admin.get(url("admin_add_form.php")).body);
  ASSERT_FALSE(token.empty());
  const std::string before = first_->query("SELECT ID, username, password, privilege FROM login ORDER BY ID");
  const struct {
    const char* user;
    const char* password;
  } refused[] = {{"", ""}, {"", "pw"}, {"   ", "pw"}, {"newbie", ""}, {"newbie", "   "}, {"boss", "other"},
                 {" Boss ", "other"}, {"VIEWER", "pw"}};
  for (const auto& r : refused) {
    const auto added = admin.post(url("admin_add.php"), {{"username", r.user}, {"password", r.password},
                                                         {"privilege", "1"}, {"keloToken", token}});
    EXPECT_TRUE(contains(added.body, "ERROR:  Record was not successfully added")) << "[" << r.user << "]";
  }
  EXPECT_EQ(first_->query("SELECT ID, username, password, privilege FROM login ORDER BY ID"), before);
  // A new name is taken as the login will compare it: without the blanks.
  const auto added = admin.post(url("admin_add.php"), {{"username", " newbie "}, {"password", "pwN"},
                                                       {"privilege", "2"}, {"keloToken", token}});
  EXPECT_TRUE(contains(added.body, "Record successfully added!")) << added.body;
  EXPECT_EQ(first_->query("SELECT password, privilege FROM login WHERE username = 'newbie'"), "pwN\t2\n");
  std::string id = first_->query("SELECT ID FROM login WHERE username = 'newbie'");
  id = id.substr(0, id.find('\n'));

  // The update: the same rules; an empty password keeps the old one.
  const auto update = [&](const std::string& user, const std::string& password) {
    return admin.post(url("admin_edit_update.php"), {{"ID", id}, {"itemNumber", "0"}, {"username", user},
                                                     {"password", password}, {"privilege", "3"}, {"keloToken", token}});
  };
  const std::string kept = first_->query("SELECT ID, username, password, privilege FROM login ORDER BY ID");
  for (const auto& [user, password] : {std::pair{"", "x"}, std::pair{"  ", "x"}, std::pair{"boss", ""},
                                       std::pair{"Viewer ", ""}, std::pair{"newbie", "   "}}) {
    EXPECT_TRUE(contains(update(user, password).body, "<p><b>ERROR:</b></p>")) << "[" << user << "]";
  }
  EXPECT_EQ(first_->query("SELECT ID, username, password, privilege FROM login ORDER BY ID"), kept);
  EXPECT_TRUE(contains(update("newbie", "").body, "Record successfully updated!"));
  EXPECT_EQ(first_->query("SELECT password, privilege FROM login WHERE ID = " + id), "pwN\t3\n");
  first_->query("DELETE FROM login WHERE ID = " + id);
  expectCleanServerLog(*first_);
}

TEST_F(LoginScopeE2eTest, NoPageCarriesTheTokenInALink) {
  HttpClient admin;
  ASSERT_EQ(logIn(admin, url("admin_login.php"), "boss", "Secret5").status, 302);
  const std::string base = first_->pageBaseName();
  admin.post(url(base + "_search_results.php"), {});
  int withToken = 0;
  for (const std::string& page : {std::string("admin_add_form.php"), std::string("admin_edit_detail.php?ID=1"),
                                  base + "_add_form.php", base + "_edit_detail.php?itemNumber=0",
                                  base + "_search_results.php", base + "_detail.php?itemNumber=0"}) {
    const auto r = admin.get(url(page));
    EXPECT_EQ(r.status, 200) << page;
    EXPECT_FALSE(contains(r.body, "keloToken=")) << page;
    if (!tokenOf(r.body).empty()) ++withToken;
  }
  EXPECT_GE(withToken, 4);
  expectCleanServerLog(*first_);
}

TEST_F(LoginScopeE2eTest, EveryPhpPageSendsTheSecurityHeaders) {
  HttpClient visitor;
  ASSERT_EQ(logIn(visitor, url("admin_login.php"), "boss", "Secret5").status, 302);
  int pages = 0;
  for (const auto& entry : fs::directory_iterator(first_->dir())) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".php" || name == "logout.php" || name.find("_connect.") != std::string::npos)
      continue;
    auto r = visitor.get(url(name));
    // The site's own includes are no pages: asked for, they answer nothing.
    const auto includes = allPhpSiteIncludes();
    if (std::find(includes.begin(), includes.end(), name) != includes.end()) {
      EXPECT_EQ(r.body, "") << name;
      continue;
    }
    EXPECT_EQ(r.headers["x-content-type-options"], "nosniff") << name;
    EXPECT_EQ(r.headers["x-frame-options"], "SAMEORIGIN") << name;
    ++pages;
  }
  EXPECT_GE(pages, 20);
  // A connection include sends them too, and nothing else.
  const auto connect = visitor.get(url("admin_connect.php"));
  EXPECT_EQ(connect.body, "");
  // Over plain HTTP the cookie is not marked Secure.
  HttpClient fresh;
  const auto form = fresh.get(url(first_->pageBaseName() + "_search_form.php"));
  ASSERT_FALSE(form.setCookies.empty());
  EXPECT_FALSE(contains(form.setCookies.front(), "Secure"));
  // A page reached over HTTPS (as a TLS front end tells PHP) gets a Secure
  // cookie: a probe page beside the generated ones, as an HTTPS request
  // would be seen.
  testing::writeFile(first_->dir() / "kelo_https_probe.php",
                     "<?php $_SERVER['HTTPS'] = 'on'; require_once('kelo_page.php'); session_start(); echo 'ok';");
  HttpClient overHttps;
  const auto probe = overHttps.get(url("kelo_https_probe.php"));
  EXPECT_EQ(probe.body, "ok");
  ASSERT_FALSE(probe.setCookies.empty());
  EXPECT_TRUE(contains(probe.setCookies.front(), "secure")) << probe.setCookies.front();
  // The logout page, asked last since it ends the session, sends them too.
  // (A GET asks for the one button that logs out: the session stays.)
  auto logout = visitor.get(url("logout.php?root=" + first_->pageBaseName()));
  EXPECT_EQ(logout.status, 200);
  EXPECT_EQ(logout.headers["x-content-type-options"], "nosniff");
  EXPECT_EQ(logout.headers["x-frame-options"], "SAMEORIGIN");
  expectCleanServerLog(*first_);
}

// The session cookie a response set for the application, "" when none.
std::string sessionCookieName(const Response& r) {
  for (const auto& c : r.setCookies)
    if (c.rfind("kelo_", 0) == 0) return c.substr(0, c.find('='));
  return "";
}

// The session's login token as the pages' log-out button carries it.
std::string logoutTokenOf(HttpClient& visitor, const std::string& page) {
  return loginTokenOf(visitor.get(page).body);
}

// One visitor (one browser, one cookie jar) in three applications: each
// keeps its own log-in, log-out, change token and search; the applications
// on one login table share the log-in and nothing else.
TEST_F(LoginScopeE2eTest, ApplicationsOfOneBrowserKeepTheirOwnSessions) {
  const std::string base = first_->pageBaseName();
  const std::string otherBase = "other/" + other_->pageBaseName();
  const std::string twinBase = "twin/" + twin_->pageBaseName();
  // Each login table's session has its own cookie.
  HttpClient visitor;
  const std::string firstCookie = sessionCookieName(visitor.get(url(base + "_search_form.php")));
  const std::string otherCookie = sessionCookieName(visitor.get(url(otherBase + "_search_form.php")));
  EXPECT_EQ(firstCookie, "kelo_" + first_->loginKeySuffix());
  EXPECT_EQ(otherCookie, "kelo_" + other_->loginKeySuffix());

  ASSERT_EQ(logIn(visitor, url("login.php"), "boss", "Secret5").status, 302);
  ASSERT_EQ(logIn(visitor, url("other/login.php"), "boss", "Secret5").status, 302);
  EXPECT_EQ(visitor.get(url(twinBase + "_search_form.php")).status, 200) << "the same login table shares the log-in";

  // A search in each: the twin's table is the first one's, in one session.
  for (const auto& [page, word] : {std::pair{base, "Anchor"}, std::pair{twinBase, "Kettle"}, std::pair{otherBase, "Teapot"}}) {
    const auto found = visitor.get(url(page + "_search_results.php?begin_search=1&name=" + word));
    EXPECT_TRUE(contains(found.body, word)) << page << " " << found.status << " " << found.location << found.body;
  }
  const auto firstResults = visitor.get(url(base + "_search_results.php?screen=1"));
  EXPECT_TRUE(contains(firstResults.body, "Anchor")) << firstResults.body;
  EXPECT_FALSE(contains(firstResults.body, "Kettle")) << "another application's search changed this one's results";
  EXPECT_FALSE(contains(firstResults.body, "Teapot")) << "another application's search changed this one's results";
  EXPECT_TRUE(contains(visitor.get(url(twinBase + "_search_results.php?screen=1")).body, "Kettle"));

  // An open form of the first application; then log-ins to the others.
  const auto edit = visitor.get(url(base + "_edit_detail.php?key=4"));
  const auto removal = deleteFormOf(edit.body);
  ASSERT_TRUE(removal) << edit.body;
  ASSERT_EQ(logIn(visitor, url("other/login.php"), "boss", "Secret5").status, 302);
  ASSERT_EQ(logIn(visitor, url("twin/login.php"), "boss", "Secret5").status, 302);
  const auto deleted = visitor.post(url(removal->action), removal->fields);
  EXPECT_TRUE(contains(deleted.body, "Record successfully deleted!")) << deleted.body;
  EXPECT_EQ(first_->query("SELECT COUNT(*) FROM items WHERE id = 4"), "0\n");

  // The other application's log-out leaves the first one logged in ...
  const std::string otherToken = logoutTokenOf(visitor, url(otherBase + "_search_form.php"));
  ASSERT_FALSE(otherToken.empty());
  visitor.post(url("other/logout.php?root=" + other_->pageBaseName()), {{"keloLogin", otherToken}});
  EXPECT_EQ(visitor.get(url(otherBase + "_search_form.php")).location, "login_form.php");
  EXPECT_EQ(visitor.get(url(base + "_search_form.php")).status, 200);
  EXPECT_EQ(visitor.get(url(base + "_delete.php")).status, 200);
  // ... and the first one's log-out (the token of the session) leaves the
  // other's new log-in open; the twin, on the same login table, goes with it.
  ASSERT_EQ(logIn(visitor, url("other/login.php"), "viewer", "pw1").status, 302);
  const std::string firstToken = logoutTokenOf(visitor, url(base + "_search_form.php"));
  ASSERT_FALSE(firstToken.empty());
  EXPECT_NE(firstToken, otherToken);
  visitor.post(url("logout.php?root=" + base), {{"keloLogin", firstToken}});
  EXPECT_EQ(visitor.get(url(base + "_search_form.php")).location, "login_form.php");
  EXPECT_EQ(visitor.get(url(twinBase + "_search_form.php")).location, "login_form.php");
  EXPECT_EQ(visitor.get(url(otherBase + "_search_form.php")).status, 200);
  first_->query("INSERT INTO items (id, name) VALUES (4, 'Less <than> More')");
  for (const Site* site : {first_, other_, twin_}) expectCleanServerLog(*site);
}

// A log-in needs the token of the session's own login form; a log-out
// without the session's token changes nothing.
TEST_F(LoginScopeE2eTest, LogInAndLogOutNeedTheSessionsToken) {
  const std::string base = first_->pageBaseName();
  for (const char* check : {"login.php", "admin_login.php"}) {
    const std::string invalid = std::string(check).replace(std::string(check).find(".php"), 4, "_invalid.php");
    HttpClient visitor;
    const Form noToken{{"username", "boss"}, {"password", "Secret5"}, {"login", "Log In"}};
    EXPECT_EQ(visitor.post(url(check), noToken).location, invalid) << check;
    // A token of another session: a page of another site could only guess.
    HttpClient other;
    const std::string foreign = loginTokenOf(other.get(url(std::string(check).insert(std::string(check).find(".php"), "_form"))).body);
    ASSERT_FALSE(foreign.empty()) << check;
    Form withForeign = noToken;
    withForeign.emplace_back("keloLogin", foreign);
    EXPECT_EQ(visitor.post(url(check), withForeign).location, invalid) << check;
    EXPECT_EQ(visitor.get(url(base + "_search_form.php")).location, "login_form.php") << check;
    // The form's own token logs in.
    EXPECT_NE(logIn(visitor, url(check), "boss", "Secret5").location, invalid) << check;
    EXPECT_EQ(visitor.get(url(base + "_search_form.php")).status, 200) << check;
  }

  HttpClient visitor;
  ASSERT_EQ(logIn(visitor, url("login.php"), "boss", "Secret5").status, 302);
  const std::string formToken = logoutTokenOf(visitor, url(base + "_search_form.php"));
  for (const Form& form : {Form{}, Form{{"keloLogin", ""}}, Form{{"keloLogin", "0"}}, Form{{"keloLogin[]", formToken}}}) {
    // Not the session's token: the page answers with its one button.
    const auto r = visitor.post(url("logout.php?root=" + base), form);
    EXPECT_NE(r.status, 302) << HttpClient::encode(form);
    EXPECT_EQ(visitor.get(url(base + "_delete.php")).status, 200) << HttpClient::encode(form);
  }
  EXPECT_EQ(visitor.get(url("logout.php?root=" + base)).status, 200);
  EXPECT_EQ(visitor.get(url(base + "_delete.php")).status, 200);
  visitor.post(url("logout.php?root=" + base), {{"keloLogin", formToken}});
  EXPECT_EQ(visitor.get(url(base + "_delete.php")).location, "login_form.php");
  expectCleanServerLog(*first_);
}

// A password changed in the login table (by the administration pages or by
// SQL) ends the sessions opened with the old one on their next request;
// other changes to the user do not.
TEST_F(LoginScopeE2eTest, APasswordChangeEndsTheSessionsOpenedBeforeIt) {
  const std::string base = first_->pageBaseName();
  first_->query("INSERT INTO login (username, password, privilege) VALUES ('moved', 'pwOld', 4)");
  std::string id = first_->query("SELECT ID FROM login WHERE username = 'moved'");
  id = id.substr(0, id.find('\n'));
  HttpClient admin;
  ASSERT_EQ(logIn(admin, url("admin_login.php"), "boss", "Secret5").location, "admin_menu.php");
  const std::string token = tokenOf(admin.get(url("admin_edit_detail.php?ID=" + id)).body);
  ASSERT_FALSE(token.empty());
  const auto update = [&](const std::string& password) {
    return admin.post(url("admin_edit_update.php"), {{"ID", id}, {"itemNumber", "0"}, {"username", "moved"},
                                                     {"password", password}, {"privilege", "4"}, {"keloToken", token}});
  };

  HttpClient user;
  ASSERT_EQ(logIn(user, url("login.php"), "moved", "pwOld").status, 302);
  EXPECT_EQ(user.get(url(base + "_delete.php")).status, 200);
  // Saved without a new password: the session stays.
  EXPECT_TRUE(contains(update("").body, "Record successfully updated!"));
  EXPECT_EQ(user.get(url(base + "_delete.php")).status, 200);
  // A new password through the administration pages.
  EXPECT_TRUE(contains(update("pwNew").body, "Record successfully updated!"));
  EXPECT_EQ(user.get(url(base + "_delete.php")).location, "login_form.php");
  EXPECT_EQ(user.get(url(base + "_search_form.php")).location, "login_form.php");
  // Logged in with the new one, then changed by SQL.
  ASSERT_EQ(logIn(user, url("login.php"), "moved", "pwNew").status, 302);
  EXPECT_EQ(user.get(url(base + "_search_form.php")).status, 200);
  first_->query("UPDATE login SET password = 'pwSql' WHERE ID = " + id);
  EXPECT_EQ(user.get(url(base + "_search_form.php")).location, "login_form.php");
  EXPECT_EQ(user.get(url(base + "_delete.php")).location, "login_form.php");
  // The administrator's own session goes the same way.
  first_->query("UPDATE login SET password = 'Secret6' WHERE username = 'boss'");
  EXPECT_EQ(admin.get(url("admin_add_form.php")).location, "admin_login_form.php");
  first_->query("UPDATE login SET password = 'Secret5' WHERE username = 'boss'");
  first_->query("DELETE FROM login WHERE ID = " + id);
  expectCleanServerLog(*first_);
}

// The administration pages store accounts as the log-in reads them: name
// and password without blanks around them, a level from 1 to 5 and nothing
// else.
TEST_F(LoginScopeE2eTest, TheAdministrationStoresAccountsTheLogInAccepts) {
  HttpClient admin;
  ASSERT_EQ(logIn(admin, url("admin_login.php"), "boss", "Secret5").status, 302);
  const std::string token = tokenOf(admin.get(url("admin_add_form.php")).body);
  ASSERT_FALSE(token.empty());
  const auto add = [&](const std::string& user, const std::string& password, const std::string& privilege) {
    return admin.post(url("admin_add.php"), {{"username", user}, {"password", password}, {"privilege", privilege},
                                             {"keloToken", token}});
  };
  const std::string before = first_->query("SELECT ID, username, password, privilege FROM login ORDER BY ID");
  for (const char* privilege : {"9", "0", "-1", "6", "2.5", "abc", "1e1", ""}) {
    const auto refused = add("levelled", "pwL", privilege);
    EXPECT_FALSE(contains(refused.body, "Record successfully added!")) << privilege;
    EXPECT_TRUE(contains(refused.body, "Privilege: not a level from 1 to 5.")) << privilege << refused.body;
  }
  EXPECT_EQ(first_->query("SELECT ID, username, password, privilege FROM login ORDER BY ID"), before);

  EXPECT_TRUE(contains(add(" padded ", " pad1234 ", "2").body, "Record successfully added!"));
  EXPECT_EQ(first_->query("SELECT password, privilege FROM login WHERE username = 'padded'"), "pad1234\t2\n");
  for (const char* typed : {" pad1234 ", "pad1234"}) {
    HttpClient user;
    EXPECT_EQ(logIn(user, url("login.php"), "padded", typed).status, 302) << typed;
    EXPECT_EQ(user.get(url(first_->pageBaseName() + "_edit_detail.php?key=1")).status, 200) << typed;
  }
  std::string id = first_->query("SELECT ID FROM login WHERE username = 'padded'");
  id = id.substr(0, id.find('\n'));
  const auto update = [&](const std::string& password, const std::string& privilege) {
    return admin.post(url("admin_edit_update.php"), {{"ID", id}, {"itemNumber", "0"}, {"username", "padded"},
                                                     {"password", password}, {"privilege", privilege},
                                                     {"keloToken", token}});
  };
  for (const char* privilege : {"9", "0"}) {
    const auto refused = update("x", privilege);
    EXPECT_TRUE(contains(refused.body, "<p><b>ERROR:</b></p>")) << privilege;
    EXPECT_TRUE(contains(refused.body, "Privilege: not a level from 1 to 5.")) << privilege << refused.body;
  }
  EXPECT_EQ(first_->query("SELECT password, privilege FROM login WHERE ID = " + id), "pad1234\t2\n");
  EXPECT_TRUE(contains(update("  new pw  ", "3").body, "Record successfully updated!"));
  EXPECT_EQ(first_->query("SELECT password, privilege FROM login WHERE ID = " + id), "new pw\t3\n");
  HttpClient user;
  EXPECT_EQ(logIn(user, url("login.php"), "padded", "new pw").status, 302);
  EXPECT_EQ(user.get(url(first_->pageBaseName() + "_add_form.php")).status, 200);
  first_->query("DELETE FROM login WHERE ID = " + id);
  expectCleanServerLog(*first_);
}

}  // namespace
}  // namespace kelo::e2e

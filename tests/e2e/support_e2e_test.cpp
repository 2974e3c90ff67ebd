// The support files on a real stack: the menu page and the logout page of a
// generated PHP application served by PHP 8.2, and the connection include
// reaching MariaDB with a password that holds quotes, "$" and ";".
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <unistd.h>

#include "e2e_support.h"
#include "run/driver.h"
#include "generate/run_context.h"
#include "model/project_model.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "writers/support/connect_file.h"

namespace kelo::e2e {
namespace {

namespace fs = std::filesystem;

// A test page beside the generated ones: shows the visitor's privilege, and
// sets it as a successful login would (SUFFIX: the site's login key suffix,
// which names the session cookie too).
constexpr const char* kPrivilegeProbe = R"(<?php require_once('kelo_page.php'); keloSessionName('kelo_SUFFIX'); ?>
<?php
session_start();
if (isset($_GET['set'])) {
    $_SESSION['SSS_privilege_SUFFIX'] = (int)$_GET['set'];
}
echo 'privilege=', isset($_SESSION['SSS_privilege_SUFFIX']) ? $_SESSION['SSS_privilege_SUFFIX'] : 'none';
)";

TEST(SupportE2eTest, MenuKeepsTheVisitorsPrivilegeAndLogoutEndsTheSession) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.adjust = [](ProjectModel& m) {
    m.frmOptions.loginGenerateLoginPages.setValue(1);
    m.frmOptions.loginSearchView.setValue(1);
    m.frmDesign.companyName.setText("acme corp");
  };
  auto site = generateSite(options);
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  ASSERT_FALSE(base.empty());
  std::string probe = kPrivilegeProbe;
  for (auto at = probe.find("SUFFIX"); at != std::string::npos; at = probe.find("SUFFIX", at))
    probe.replace(at, 6, site->loginKeySuffix());
  testing::writeFile(site->dir() / "privilege_probe.php", probe);

  HttpClient visitor;
  const auto menu = visitor.get(site->url(base + "_menu.php"));
  EXPECT_EQ(menu.status, 200);
  EXPECT_NE(menu.body.find("<span class=\"welcome\">Acme corp</span>"), std::string::npos) << menu.body;
  EXPECT_NE(menu.body.find("action=\"logout.php?root=" + base + "\""), std::string::npos) << menu.body;
  EXPECT_EQ(menu.body.find("<?"), std::string::npos) << menu.body;
  // A new visitor starts with privilege 0 ...
  EXPECT_EQ(visitor.get(site->url("privilege_probe.php")).body, "privilege=0");
  // ... and one who has logged in keeps the privilege on the menu page.
  EXPECT_EQ(visitor.get(site->url("privilege_probe.php?set=3")).body, "privilege=3");
  EXPECT_EQ(visitor.get(site->url(base + "_menu.php")).status, 200);
  EXPECT_EQ(visitor.get(site->url("privilege_probe.php")).body, "privilege=3");

  // A log-out link of another site leads on and ends nothing; the header's
  // log-out button posts the session's token and ends the session.
  const auto foreign = visitor.get(site->url("logout.php?root=" + base));
  EXPECT_EQ(foreign.location, base + "_menu.php");
  EXPECT_EQ(visitor.get(site->url("privilege_probe.php")).body, "privilege=3");
  const std::string token = loginTokenOf(visitor.get(site->url("login_form.php")).body);
  ASSERT_FALSE(token.empty());
  EXPECT_EQ(loginTokenOf(visitor.get(site->url(base + "_menu.php")).body), token);
  const auto logout = visitor.post(site->url("logout.php?root=" + base), {{"keloLogin", token}});
  EXPECT_EQ(logout.status, 302);
  EXPECT_EQ(logout.location, base + "_menu.php");
  EXPECT_EQ(visitor.get(site->url("privilege_probe.php")).body, "privilege=none");
  // A guarded page sends the visitor to the login form again.
  const auto guarded = visitor.get(site->url(base + "_search_form.php"));
  EXPECT_EQ(guarded.status, 302);
  EXPECT_EQ(guarded.location, "login_form.php");

  // Another project of the folder is named by its bare page name and leads
  // to its menu page when the folder holds one; any other root leads to
  // this project's menu, never off the site nor to a missing page.
  testing::writeFile(site->dir() / "cats_menu.php", "cats");
  EXPECT_EQ(visitor.get(site->url("logout.php?root=cats")).location, "cats_menu.php");
  for (const std::string root : {"birds", "https://example.org/", "//example.org/x", "../x", "", "a%0D%0ALocation:x"}) {
    const auto refused = visitor.get(site->url("logout.php?root=" + root));
    EXPECT_EQ(refused.status, 302) << root;
    EXPECT_EQ(refused.location, base + "_menu.php") << root;
  }
  EXPECT_EQ(visitor.get(site->url("logout.php")).location, base + "_menu.php");
  EXPECT_EQ(visitor.get(site->url("logout.php?root[]=cats")).location, base + "_menu.php");
  expectCleanServerLog(*site);
}

std::string sqlText(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\'' || c == '\\') out += c;  // '' and \\ in an SQL literal
    out += c;
  }
  return out;
}

// A project generated without a menu page: the header's HOME / LOGOUT link
// names the project as its root, and the logout leads to a page the run
// wrote (the search form, or the login form without one), never to the
// missing menu page.
TEST(SupportE2eTest, LogoutWithoutAMenuPageLeadsToAPageTheRunWrote) {
  KELO_REQUIRE_E2E();
  for (const bool searchForm : {true, false}) {
    SiteOptions options;
    options.adjust = [searchForm](ProjectModel& m) {
      m.frmOptions.loginGenerateLoginPages.setValue(1);
      m.frmGenerate.GenMenuCheck.setValue(0);
      m.frmGenerate.GenSearchFormCheck.setValue(searchForm ? 1 : 0);
    };
    auto site = generateSite(options);
    ASSERT_TRUE(site);
    const std::string base = site->pageBaseName();
    ASSERT_FALSE(fs::exists(site->dir() / (base + "_menu.php")));
    const std::string header = testing::readFile(site->dir() / (base + "_header.inc"));
    EXPECT_NE(header.find("action=\"logout.php?root=" + base + "\""), std::string::npos) << header;
    // Every page the header links to is one the run wrote.
    const std::regex link("href=\"([^\"?]+)");
    for (auto it = std::sregex_iterator(header.begin(), header.end(), link); it != std::sregex_iterator(); ++it)
      EXPECT_TRUE(fs::exists(site->dir() / (*it)[1].str())) << (*it)[1].str();

    HttpClient visitor;
    const std::string expected = searchForm ? base + "_search_form.php" : "login_form.php";
    for (const std::string& root : {base, std::string("admin"), std::string("")}) {
      const auto logout = visitor.get(site->url("logout.php?root=" + root));
      EXPECT_EQ(logout.status, 302) << root;
      EXPECT_EQ(logout.location, expected) << root;
      ASSERT_TRUE(fs::exists(site->dir() / logout.location)) << logout.location;
      // The page it leads to answers (a guarded search form sends the
      // visitor on to the login form, which answers).
      const auto landed = HttpClient().get(site->url(logout.location));
      EXPECT_TRUE(landed.status == 200 || (landed.status == 302 && landed.location == "login_form.php"))
          << logout.location << " " << landed.status;
    }
    expectCleanServerLog(*site);
  }
}

TEST(SupportE2eTest, ConnectionIncludeKeepsAPasswordWithQuotesDollarAndSemicolon) {
  KELO_REQUIRE_E2E();
  auto site = generateSite();
  ASSERT_TRUE(site);
  const auto env = *schema::test::serviceEnv();
  const std::string user = "kelo_pw_" + std::to_string(getpid());
  const std::string password = "p$w\"d;x'y\\z";
  const std::string created = site->query("CREATE USER '" + user + "'@'%' IDENTIFIED BY '" + sqlText(password) +
                                          "'; CREATE USER '" + user + "'@'localhost' IDENTIFIED BY '" +
                                          sqlText(password) + "';");
  ASSERT_EQ(created, "");

  // The include as a run writes it, under a name of its own.
  ProjectModel model;
  testing::ScriptedDialogs dialogs;
  RunContext run(model, dialogs, site->dir(), {});
  model.shared.pageBaseName = "pwcheck";
  setScriptDelimiters(model.shared, Script::Php);
  model.frmLoad.mySqlOption.select();
  model.frmDatabase.dbserverName.setText(env.at("KELO_TEST_MYSQL_HOST") + ":" + env.at("KELO_TEST_MYSQL_PORT"));
  model.frmDatabase.dbName.setText(site->database());
  model.frmDatabase.userID.setText(user);
  model.frmDatabase.password.setText(password);
  writeConnectFile(run);
  testing::writeFile(site->dir() / "connect_probe.php", R"php(<?php require_once('kelo_compat.php'); ?>
<?php
require("pwcheck_connect.php");
$Link = mysql_pconnect($Host, $User, $Password);
if (!$Link) {
    echo 'no connection';
    exit;
}
$row = mysql_fetch_row(mysql_query("SELECT CURRENT_USER()", $Link));
echo 'user=', $row[0];
)php");
  HttpClient client;
  const auto probe = client.get(site->url("connect_probe.php"));
  site->query("DROP USER '" + user + "'@'%'; DROP USER '" + user + "'@'localhost';");
  EXPECT_EQ(probe.body.rfind("user=" + user + "@", 0), 0u) << probe.body;
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e

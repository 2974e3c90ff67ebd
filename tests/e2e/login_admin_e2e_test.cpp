// The login pages, the administration area and the stylesheets of a
// generated PHP application, served by PHP 8.2 on a real MariaDB database.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <optional>
#include <regex>

#include "e2e_support.h"
#include "model/project_model.h"
#include "support/temp_dir.h"

namespace kelo::e2e {
namespace {

namespace fs = std::filesystem;

// The login table as the Options page creates it on MySQL, with one user of
// each privilege level and two with awkward names.
constexpr const char* kLoginTable = R"(
CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL,
  password VARCHAR(15) NOT NULL, privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL,
  indcap INT NULL);
INSERT INTO login (username, password, privilege) VALUES
  ('viewer', 'pw1', 1), ('modifier', 'pw2', 2), ('adder', 'pw3', 3), ('deleter', 'pw4', 4),
  ('boss', 'Secret5', 5), ('o''brien', 'pw6', 1), ('back\\slash\\', 'pw7', 1);
)";

const char* const kPasswords[] = {"pw1", "pw2", "pw3", "pw4", "Secret5", "pw6", "pw7"};

std::unique_ptr<Site> loginSite() {
  SiteOptions options;
  options.extraSql = kLoginTable;
  options.adjust = [](ProjectModel& m) {
    m.frmOptions.loginGenerateLoginPages.setValue(1);
    m.frmOptions.loginSearchView.setValue(1);
    m.frmOptions.loginSearchModify.setValue(1);
    m.frmOptions.loginAdd.setValue(1);
    m.frmOptions.loginDelete.setValue(1);
    m.frmGenerate.generateAdminCheck.setValue(1);
    m.frmDesign.recordsPerPage.setText("2");
    m.frmDesign.companyName.setText("Acme");
    // A theme colour of the user's: the strips and header bars show it.
    m.designRgb[DesignElement::menuRgb] = {128, 0, 32};
  };
  return generateSite(options);
}

// The session id a response set, or "".
std::string sessionCookie(const Response& r) {
  for (const auto& c : r.setCookies)
    if (c.rfind("kelo_", 0) == 0) return c.substr(c.find('=') + 1, c.find(';') - c.find('=') - 1);
  return "";
}

Response logIn(const Site& site, HttpClient& visitor, const std::string& page, const std::string& user,
               const std::string& password) {
  return logInWithForm(visitor, site.url(page), user, password);
}

std::string tokenOf(const std::string& body) {
  std::smatch m;
  if (std::regex_search(body, m, std::regex(R"~(name="keloToken" value="([0-9a-f]+)")~"))) return m[1];
  return "";
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class LoginAdminE2eTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!missingService()) site_ = loginSite().release();
  }
  static void TearDownTestSuite() {
    delete site_;
    site_ = nullptr;
  }
  void SetUp() override {
    KELO_REQUIRE_E2E();
    ASSERT_TRUE(site_);
  }
  static Site* site_;
};
Site* LoginAdminE2eTest::site_ = nullptr;

TEST_F(LoginAdminE2eTest, TheRunWritesAndListsTheStylesheetsLoginAndAdministrationFiles) {
  const Site& site = *site_;
  const std::string base = site.pageBaseName();
  for (const std::string& file : std::vector<std::string>{base + "_styles.css", "admin_styles.css", "login_form.php", "login.php", "login_invalid.php", "logout.php",
        "admin_login_form.php", "admin_login.php", "admin_login_invalid.php", "admin_menu.php", "admin_header.inc",
        "admin_add_form.php", "admin_add.php", "admin_edit_search_form.php", "admin_edit_search_results.php",
        "admin_edit_detail.php", "admin_edit_update.php", "admin_delete.php", "admin_connect.php",
        "transparent.gif"}) {
    EXPECT_TRUE(fs::exists(site.dir() / file)) << file;
  }
  HttpClient visitor;
  for (const std::string& sheet : std::vector<std::string>{base + "_styles.css", "admin_styles.css"}) {
    const auto css = visitor.get(site.url(sheet));
    EXPECT_EQ(css.status, 200) << sheet;
    EXPECT_EQ(css.contentType.rfind("text/css", 0), 0u) << sheet << " " << css.contentType;
    EXPECT_TRUE(contains(css.body, ".header \r\n{\r\nborder: 1px;")) << sheet;
  }
  const auto gif = visitor.get(site.url("transparent.gif"));
  EXPECT_EQ(gif.status, 200);
  EXPECT_EQ(gif.contentType, "image/gif");
  EXPECT_EQ(gif.body.substr(0, 6), "GIF89a");
  const auto form = visitor.get(site.url("login_form.php"));
  EXPECT_TRUE(contains(form.body, "<link rel=\"stylesheet\" href=\"" + base + "_styles.css\" type=\"text/css\">"));
  EXPECT_TRUE(contains(form.body, "<title>Acme Login</title>"));
}

TEST_F(LoginAdminE2eTest, RightPasswordsLogInWrongAndHostileOnesDoNot) {
  const Site& site = *site_;
  const std::string base = site.pageBaseName();
  {
    HttpClient visitor;
    const auto guarded = visitor.get(site.url(base + "_search_form.php"));
    EXPECT_EQ(guarded.status, 302);
    EXPECT_EQ(guarded.location, "login_form.php");
    const std::string before = sessionCookie(guarded);
    ASSERT_FALSE(before.empty());
    // The session cookie is kept from scripts and other sites' forms.
    EXPECT_TRUE(contains(guarded.setCookies.front(), "HttpOnly")) << guarded.setCookies.front();
    EXPECT_TRUE(contains(guarded.setCookies.front(), "SameSite=Lax")) << guarded.setCookies.front();
    const auto form = visitor.get(site.url("login_form.php"));
    EXPECT_EQ(form.status, 200);
    EXPECT_TRUE(contains(form.body, "<input type=\"password\" class=\"fields\" name=\"password\" size=\"40\">"));

    // Blanks around the name are trimmed; the stored page comes back.
    const auto in = logIn(site, visitor, "login.php", " viewer ", "pw1");
    EXPECT_EQ(in.status, 302);
    EXPECT_EQ(in.location, base + "_search_form.php");
    const std::string after = sessionCookie(in);
    EXPECT_FALSE(after.empty());
    EXPECT_NE(after, before) << "the login must start a new session id";
    EXPECT_EQ(visitor.get(site.url(base + "_search_form.php")).status, 200);
  }
  {
    // Opened directly: the menu page.
    HttpClient visitor;
    const auto in = logIn(site, visitor, "login.php", "o'brien", "pw6");
    EXPECT_EQ(in.location, base + "_menu.php");
    HttpClient slash;
    EXPECT_EQ(logIn(site, slash, "login.php", "back\\slash\\", "pw7").location, base + "_menu.php");
  }
  const struct {
    const char* user;
    const char* password;
  } refused[] = {
      {"viewer", "pw2"},
      {"boss", "secret5"},  // a password differs in case
      {"nobody", "pw1"},
      {"' OR '1'='1", "' OR '1'='1"},
      {"viewer' -- ", "x"},
      {"back\\", " OR 1=1 -- "},
      {"slash\\", "' OR 1=1 -- "},
      {"x", "' UNION SELECT 1,'x','x',5,NULL,NULL,NULL -- "},
      {"", ""},
  };
  for (const auto& r : refused) {
    HttpClient visitor;
    const auto out = logIn(site, visitor, "login.php", r.user, r.password);
    EXPECT_EQ(out.status, 302) << r.user;
    EXPECT_EQ(out.location, "login_invalid.php") << r.user << " / " << r.password;
    EXPECT_EQ(visitor.get(site.url(base + "_search_form.php")).status, 302) << r.user;
  }
  HttpClient visitor;
  const auto arrays = visitor.post(site.url("login.php"), {{"username[]", "viewer"}, {"password[]", "pw1"}});
  EXPECT_EQ(arrays.location, "login_invalid.php");
  const auto invalid = visitor.get(site.url("login_invalid.php"));
  EXPECT_TRUE(contains(invalid.body, "Sorry, login failed.  Please check your User Name and Password."));
  EXPECT_TRUE(contains(invalid.body, "<a href=\"login_form.php\">Try Again</a>"));
  expectCleanServerLog(site);
}

TEST_F(LoginAdminE2eTest, EachPrivilegeLevelPassesExactlyTheGuardsItReaches) {
  const Site& site = *site_;
  const std::string base = site.pageBaseName();
  const struct {
    std::string page;
    int threshold;
    const char* form;
  } pages[] = {
      {base + "_search_form.php", 1, "login_form.php"},
      {base + "_search_results.php", 1, "login_form.php"},
      {base + "_detail.php", 1, "login_form.php"},
      {base + "_edit_detail.php", 2, "login_form.php"},
      {base + "_add_form.php", 3, "login_form.php"},
      {base + "_delete.php", 4, "login_form.php"},
      {"admin_add_form.php", 5, "admin_login_form.php"},
      {"admin_edit_search_form.php", 5, "admin_login_form.php"},
      {"admin_edit_search_results.php", 5, "admin_login_form.php"},
      {"admin_edit_detail.php?ID=1", 5, "admin_login_form.php"},
  };
  const char* users[] = {"viewer", "modifier", "adder", "deleter", "boss"};
  int checked = 0;
  for (int level = 1; level <= 5; ++level) {
    HttpClient visitor;
    ASSERT_EQ(logIn(site, visitor, "login.php", users[level - 1], kPasswords[level - 1]).status, 302);
    for (const auto& p : pages) {
      if (!fs::exists(site.dir() / p.page.substr(0, p.page.find('?')))) continue;  // not generated by this build
      const auto r = visitor.get(site.url(p.page));
      const bool sentAway = r.status == 302 && r.location == p.form;
      EXPECT_EQ(sentAway, level < p.threshold) << p.page << " at level " << level << ": " << r.status << " "
                                               << r.location;
      ++checked;
    }
  }
  EXPECT_GE(checked, 5 * 8);
  expectCleanServerLog(site);
}

TEST_F(LoginAdminE2eTest, AnAdministratorListsSearchesAddsEditsAndDeletesUsers) {
  const Site& site = *site_;
  HttpClient admin;
  EXPECT_EQ(admin.get(site.url("admin_menu.php")).status, 200);
  const auto guarded = admin.get(site.url("admin_edit_search_form.php"));
  EXPECT_EQ(guarded.location, "admin_login_form.php");
  const auto form = admin.get(site.url("admin_login_form.php"));
  EXPECT_TRUE(contains(form.body, "<img src=\"transparent.gif\" width=\"194\" height=\"1\">"));
  EXPECT_EQ(logIn(site, admin, "admin_login.php", "boss", "wrong").location, "admin_login_invalid.php");
  const auto in = logIn(site, admin, "admin_login.php", "boss", "Secret5");
  EXPECT_EQ(in.status, 302);
  EXPECT_EQ(in.location, "admin_edit_search_form.php");
  const auto searchForm = admin.get(site.url("admin_edit_search_form.php"));
  EXPECT_EQ(searchForm.status, 200);
  // Users are not found by their password: the form has no box for it and
  // the results page ignores one posted.
  EXPECT_FALSE(contains(searchForm.body, "name=\"password\""));
  const auto byPassword =
      admin.post(site.url("admin_edit_search_results.php"), {{"password", "Se%"}, {"begin_search", "1"}});
  EXPECT_TRUE(contains(byPassword.body, ">adder</a>")) << byPassword.body;

  // Every user, two to a page, ordered by name; no password shown.
  auto all = admin.post(site.url("admin_edit_search_results.php"), {{"username", ""}, {"password", ""}, {"begin_search", "1"}});
  EXPECT_EQ(all.status, 200);
  EXPECT_TRUE(contains(all.body, ">adder</a>"));
  EXPECT_TRUE(contains(all.body, ">back\\slash\\</a>"));
  EXPECT_FALSE(contains(all.body, ">boss</a>"));
  EXPECT_TRUE(contains(all.body, "admin_edit_search_results.php?screen=4"));
  std::string pages = all.body;
  for (const std::string screen : {"2", "3", "4"}) pages += admin.get(site.url("admin_edit_search_results.php?screen=" + screen)).body;
  EXPECT_TRUE(contains(pages, ">o&#039;brien</a>"));
  for (const char* password : kPasswords) EXPECT_FALSE(contains(pages, password)) << password;
  // Hostile page numbers give a normal page.
  for (const std::string screen : {"-5", "abc", "99999", "1%20OR%201=1", "2e9"}) {
    const auto page = admin.get(site.url("admin_edit_search_results.php?screen=" + screen));
    EXPECT_EQ(page.status, 200) << screen;
    EXPECT_TRUE(contains(page.body, "</HTML>")) << screen;
  }
  // A name pattern, and privileges that are more than a level.
  const auto b = admin.post(site.url("admin_edit_search_results.php"), {{"username", "b%"}, {"begin_search", "1"}});
  EXPECT_TRUE(contains(b.body, ">back\\slash\\</a>"));
  EXPECT_TRUE(contains(b.body, ">boss</a>"));
  EXPECT_FALSE(contains(b.body, ">adder</a>"));
  // A privilege that is no level is named and finds no one, never read as
  // the number it starts with.
  for (const char* level : {"4 OR 1=1", "2x", "abc", "1e1"}) {
    const auto notALevel =
        admin.post(site.url("admin_edit_search_results.php"), {{"privilege", level}, {"begin_search", "1"}});
    EXPECT_TRUE(contains(notALevel.body, "Privilege: not a level from 1 to 5. Nothing was searched.")) << level;
    EXPECT_FALSE(contains(notALevel.body, ">deleter</a>")) << level;
    EXPECT_FALSE(contains(notALevel.body, ">adder</a>")) << level;
  }
  const auto levelFour = admin.post(site.url("admin_edit_search_results.php"), {{"privilege", " 4 "}, {"begin_search", "1"}});
  EXPECT_TRUE(contains(levelFour.body, ">deleter</a>"));
  EXPECT_FALSE(contains(levelFour.body, ">adder</a>"));
  const auto quote = admin.post(site.url("admin_edit_search_results.php"), {{"username", "x' OR '1'='1"}, {"begin_search", "1"}});
  EXPECT_TRUE(contains(quote.body, "Sorry, no records in the database matched your search parameters."));

  // Add: needs the form's token; the privilege is a level from 1 to 5.
  const auto addForm = admin.get(site.url("admin_add_form.php"));
  const std::string token = tokenOf(addForm.body);
  ASSERT_FALSE(token.empty()) << addForm.body;
  EXPECT_TRUE(contains(addForm.body, "<input type=\"password\" class=\"fields\" name=\"password\" size=\"40\">"));
  const auto refused = admin.post(site.url("admin_add.php"), {{"username", "mallory"}, {"password", "x"}, {"privilege", "5"}});
  EXPECT_TRUE(contains(refused.body, "ERROR:  Record was not successfully added"));
  const auto forged = admin.post(site.url("admin_add.php"),
                                 {{"username", "mallory"}, {"password", "x"}, {"privilege", "5"}, {"keloToken", "00"}});
  EXPECT_TRUE(contains(forged.body, "ERROR:  Record was not successfully added"));
  EXPECT_EQ(site.query("SELECT COUNT(*) FROM login WHERE username = 'mallory'"), "0\n");
  const auto added = admin.post(site.url("admin_add.php"),
                                {{"username", "d'artagnan"}, {"password", "mu$k\\'"}, {"privilege", "3"}, {"keloToken", token}});
  EXPECT_TRUE(contains(added.body, "Record successfully added!")) << added.body;
  EXPECT_EQ(site.query("SELECT password, privilege FROM login WHERE username = 'd''artagnan'"), "mu$k\\\\'\t3\n");
  // A privilege that is not a level from 1 to 5 stores nothing (nor a
  // second row), nor does a post without one.
  admin.post(site.url("admin_add.php"), {{"username", "evil"}, {"password", "x"}, {"privilege", "5),('evil2','x',5"}, {"keloToken", token}});
  admin.post(site.url("admin_add.php"), {{"username", "noLevel"}, {"password", "x"}, {"keloToken", token}});
  EXPECT_EQ(site.query("SELECT username, privilege FROM login WHERE username IN ('evil', 'evil2', 'noLevel') ORDER BY username"),
            "");

  // Edit: the name encoded, the password never sent; left empty it stays.
  const std::string id = site.query("SELECT ID FROM login WHERE username = 'd''artagnan'").substr(0, 2);
  const std::string idText = id.substr(0, id.find('\n'));
  const auto detail = admin.get(site.url("admin_edit_detail.php?ID=" + idText + "&itemNumber=%3Cscript%3E"));
  EXPECT_EQ(detail.status, 200);
  EXPECT_TRUE(contains(detail.body, "value=\"d&#039;artagnan\"")) << detail.body;
  EXPECT_FALSE(contains(detail.body, "mu$k"));
  EXPECT_FALSE(contains(detail.body, "<script>"));
  EXPECT_TRUE(contains(detail.body, "<input type=\"radio\" name=\"privilege\" value=\"3\" checked>"));
  // A key that is more than a number names no user and is not echoed.
  for (const std::string hostile : {"0%20OR%201=1", "abc", "-1%20UNION%20SELECT%201,2,3,4,5,6,7", "%3Cscript%3E"}) {
    const auto r = admin.get(site.url("admin_edit_detail.php?ID=" + hostile));
    EXPECT_EQ(r.status, 200) << hostile;
    EXPECT_TRUE(contains(r.body, "Sorry, this individual could not be found.")) << hostile;
    EXPECT_FALSE(contains(r.body, "UNION")) << hostile;
    EXPECT_FALSE(contains(r.body, "<script>")) << hostile;
  }
  const std::string editToken = tokenOf(detail.body);
  ASSERT_FALSE(editToken.empty());
  auto update = [&](const std::string& password, const std::string& privilege, const std::string& key,
                    const std::string& tok) {
    return admin.post(site.url("admin_edit_update.php"), {{"ID", key}, {"itemNumber", "5"}, {"username", "d'artagnan"},
                                                         {"password", password}, {"privilege", privilege},
                                                         {"keloToken", tok}});
  };
  const auto kept = update("", "2", idText, editToken);
  EXPECT_TRUE(contains(kept.body, "Record successfully updated!")) << kept.body;
  EXPECT_TRUE(contains(kept.body, "admin_edit_search_results.php?screen=3"));
  EXPECT_EQ(site.query("SELECT password, privilege FROM login WHERE ID = " + idText), "mu$k\\\\'\t2\n");
  EXPECT_TRUE(contains(update("n3w'pw", "4", idText, editToken).body, "Record successfully updated!"));
  EXPECT_EQ(site.query("SELECT password, privilege FROM login WHERE ID = " + idText), "n3w'pw\t4\n");
  // Without the token, or for every user at once, nothing changes.
  const std::string before = site.query("SELECT username, password, privilege FROM login ORDER BY ID");
  EXPECT_TRUE(contains(update("x", "5", idText, "").body, "<p><b>ERROR:</b></p>"));
  EXPECT_TRUE(contains(update("x", "5", "0 OR 1=1", editToken).body, "<p><b>ERROR:</b></p>"));
  EXPECT_TRUE(contains(update("x", "5", "999999", editToken).body, "<p><b>ERROR:</b></p>"));
  EXPECT_EQ(site.query("SELECT username, password, privilege FROM login ORDER BY ID"), before);

  // Delete: the confirm question posts the hidden form, which carries the
  // token; no link does, and a link deletes nothing.
  const auto removal = deleteFormOf(detail.body);
  ASSERT_TRUE(removal) << detail.body;
  EXPECT_EQ(removal->action, "admin_delete.php");
  EXPECT_EQ(removal->fields, (Form{{"ID", idText}, {"keloToken", editToken}}));
  EXPECT_FALSE(contains(detail.body, "keloToken="));
  EXPECT_TRUE(contains(admin.post(site.url("admin_delete.php"), {{"ID", idText}}).body, "Record not successfully deleted."));
  EXPECT_TRUE(contains(admin.post(site.url("admin_delete.php"), {{"ID", "0 OR 1=1"}, {"keloToken", editToken}}).body,
                       "Record not successfully deleted."));
  EXPECT_TRUE(contains(admin.get(site.url("admin_delete.php?ID=" + idText + "&keloToken=" + editToken)).body,
                       "Record not successfully deleted."));
  EXPECT_EQ(site.query("SELECT username, password, privilege FROM login ORDER BY ID"), before);
  EXPECT_TRUE(contains(admin.post(site.url(removal->action), removal->fields).body, "Record successfully deleted!"));
  EXPECT_EQ(site.query("SELECT COUNT(*) FROM login WHERE ID = " + idText), "0\n");
  const auto gone = admin.get(site.url("admin_edit_detail.php?ID=" + idText));
  EXPECT_TRUE(contains(gone.body, "Sorry, this individual could not be found."));
  expectCleanServerLog(site);
}

TEST_F(LoginAdminE2eTest, AVisitorBelowAdministrationIsSentToTheAdministrationLogin) {
  const Site& site = *site_;
  HttpClient deleter;
  // The administration login takes administrators only; anyone else gets
  // the invalid-login page, and is no more logged in than before.
  const auto in = logIn(site, deleter, "admin_login.php", "deleter", "pw4");
  EXPECT_EQ(in.status, 302);
  EXPECT_EQ(in.location, "admin_login_invalid.php");
  EXPECT_EQ(deleter.get(site.url("admin_add_form.php")).location, "admin_login_form.php");
  // Logged in on the visitor's form, level 4 is still turned away, and
  // the administration login form says why.
  ASSERT_EQ(logIn(site, deleter, "login.php", "deleter", "pw4").status, 302);
  const std::string before = site.query("SELECT username, password, privilege FROM login ORDER BY ID");
  for (const std::string page :
       {"admin_add_form.php", "admin_add.php", "admin_edit_search_form.php", "admin_edit_search_results.php",
        "admin_edit_detail.php?ID=1", "admin_edit_update.php", "admin_delete.php?ID=1"}) {
    const auto r = deleter.get(site.url(page));
    EXPECT_EQ(r.status, 302) << page;
    EXPECT_EQ(r.location, "admin_login_form.php") << page;
    EXPECT_FALSE(contains(r.body, "pw1")) << page;
  }
  const auto told = deleter.get(site.url("admin_login_form.php"));
  EXPECT_TRUE(contains(told.body, "Your login does not reach the privilege level of the page you asked for.")) << told.body;
  // Said once.
  EXPECT_FALSE(contains(deleter.get(site.url("admin_login_form.php")).body, "Your login does not reach"));
  deleter.post(site.url("admin_add.php"), {{"username", "sneaky"}, {"password", "x"}, {"privilege", "5"}});
  deleter.post(site.url("admin_edit_update.php"), {{"ID", "1"}, {"username", "viewer"}, {"password", "x"}, {"privilege", "5"}});
  EXPECT_EQ(site.query("SELECT username, password, privilege FROM login ORDER BY ID"), before);
  HttpClient stranger;
  EXPECT_EQ(stranger.get(site.url("admin_delete.php?ID=1")).location, "admin_login_form.php");
  // A log-out link of another site (no token, or a wrong one) logs nobody
  // out: it gets the page whose one button would.
  const std::string deletePage = site.pageBaseName() + "_delete.php";
  EXPECT_EQ(deleter.get(site.url(deletePage)).status, 200);
  EXPECT_EQ(deleter.get(site.url("logout.php?root=admin")).status, 200);
  EXPECT_EQ(deleter.post(site.url("logout.php?root=admin"), {{"keloLogin", "0123abcd"}}).status, 200);
  EXPECT_EQ(deleter.get(site.url(deletePage)).status, 200);
  // The header's Logout posts the session's token: the session ends.
  const std::string header = deleter.get(site.url(site.pageBaseName() + "_search_form.php")).body;
  const std::string token = loginTokenOf(header);
  ASSERT_FALSE(token.empty()) << header;
  EXPECT_TRUE(contains(header, "<form name=\"keloLogout\" method=\"post\" action=\"logout.php?root=" + site.pageBaseName() + "\""));
  EXPECT_EQ(deleter.post(site.url("logout.php?root=admin"), {{"keloLogin", token}}).location, "admin_menu.php");
  EXPECT_EQ(deleter.get(site.url(deletePage)).location, "login_form.php");
  EXPECT_EQ(deleter.get(site.url("admin_add_form.php")).location, "admin_login_form.php");
  EXPECT_EQ(site.query("SELECT COUNT(*) FROM login WHERE ID = 1"), "1\n");
  expectCleanServerLog(site);
}

// A stored privilege outside 1 to 5 is no log-in, as a deleted user is:
// the session opened before the change is sent to the log-in form on its
// next request, on the project's pages and on the administration pages.
// A name or password no one could type at the log-in (a NUL, an ESC, a
// bell) is refused by the add and update pages, naming the field; nothing
// is stored.
TEST_F(LoginAdminE2eTest, TheAdministrationPagesRefuseControlCharactersNamingTheField) {
  const Site& site = *site_;
  HttpClient admin;
  ASSERT_EQ(logIn(site, admin, "admin_login.php", "boss", "Secret5").status, 302);
  const std::string token = tokenOf(admin.get(site.url("admin_add_form.php")).body);
  ASSERT_FALSE(token.empty());
  const std::string id = site.query("SELECT ID FROM login WHERE username = 'adder'");
  const std::string adder = id.substr(0, id.find('\n'));
  const std::string nameReason = "Username: holds a control character (a NUL byte, say), which a text may not hold.";
  const std::string passwordReason = "Password: holds a control character (a NUL byte, say), which a text may not hold.";
  const struct {
    const char* page;
    std::string username, password, reason;
  } cases[] = {
      {"admin_add.php", std::string("nul\0name", 8), "pw", nameReason},
      {"admin_add.php", "esc\x1bname", "pw", nameReason},
      {"admin_add.php", "bellpw", std::string("p\aw"), passwordReason},
      {"admin_edit_update.php", std::string("add\0er", 6), "", nameReason},
      {"admin_edit_update.php", "adder", "p\x1bw", passwordReason},
  };
  const std::string before = site.query("SELECT ID, username, password, privilege FROM login ORDER BY ID");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " " + c.reason);
    Form form = {{"username", c.username}, {"password", c.password}, {"privilege", "2"}, {"keloToken", token}};
    if (std::string(c.page) == "admin_edit_update.php") form.push_back({"ID", adder});
    const auto r = admin.post(site.url(c.page), form);
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(contains(r.body, c.reason)) << r.body;
    EXPECT_FALSE(contains(r.body, "Record successfully")) << r.body;
    EXPECT_EQ(site.query("SELECT ID, username, password, privilege FROM login ORDER BY ID"), before);
  }
  expectCleanServerLog(site);
}

TEST_F(LoginAdminE2eTest, AStoredPrivilegeOutsideOneToFiveEndsTheSessionOnItsNextRequest) {
  const Site& site = *site_;
  const std::string searchForm = site.pageBaseName() + "_search_form.php";
  struct Case {
    std::string user;
    int level;
    std::string page;
    std::string form;
    std::string stored;
  } cases[] = {
      {"shifty9", 2, searchForm, "login_form.php", "9"},
      {"shifty0", 2, searchForm, "login_form.php", "0"},
      {"shifty-1", 2, searchForm, "login_form.php", "-1"},
      {"chief9", 5, "admin_edit_search_form.php", "admin_login_form.php", "9"},
      {"chief0", 5, "admin_add_form.php", "admin_login_form.php", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.user);
    site.query("INSERT INTO login (username, password, privilege) VALUES ('" + c.user + "', 'pw', " +
               std::to_string(c.level) + ")");
    HttpClient visitor;
    const std::string check = c.level == 5 ? "admin_login.php" : "login.php";
    ASSERT_EQ(logIn(site, visitor, check, c.user, "pw").status, 302);
    EXPECT_EQ(visitor.get(site.url(c.page)).status, 200);
    site.query("UPDATE login SET privilege = " + c.stored + " WHERE username = '" + c.user + "'");
    const auto r = visitor.get(site.url(c.page));
    EXPECT_EQ(r.status, 302);
    EXPECT_EQ(r.location, c.form);
    // Logged out, not merely turned away: back at a valid level, the old
    // session still needs a new log-in.
    site.query("UPDATE login SET privilege = " + std::to_string(c.level) + " WHERE username = '" + c.user + "'");
    EXPECT_EQ(visitor.get(site.url(c.page)).location, c.form);
    site.query("DELETE FROM login WHERE username = '" + c.user + "'");
  }
  expectCleanServerLog(site);
}

}  // namespace
}  // namespace kelo::e2e

namespace kelo::e2e {
namespace {

// A page beside the generated ones that walks the site in a frame as a
// visitor would, and writes what it saw into its own page: log in, search,
// log out, then try the guarded search form again.
constexpr const char* kWalk = R"(<!doctype html>
<html><body style="margin:0">
<iframe id="site" src="login_form.php" style="width:1000px;height:720px;border:0"></iframe>
<pre id="walk"></pre>
<script>
var base = location.search.substring(1).split('&')[0];
var stopAt = location.search.split('&')[1] || '';
var seen = [];
var step = 0;
var frame = document.getElementById('site');
function colour(doc, selector) {
  var e = doc.querySelector(selector);
  return e ? getComputedStyle(e).backgroundColor : 'missing';
}
function note(what) { seen.push(what); document.getElementById('walk').textContent = seen.join('\n'); }
frame.onload = function () {
  var doc = frame.contentDocument;
  var page = frame.contentWindow.location.pathname.substring(1);
  note('page ' + page);
  if (stopAt && page.indexOf(stopAt) === 0) { note('stopped'); return; }
  step += 1;
  if (step === 1) {
    note('strip ' + colour(doc, 'td.strip'));
    doc.forms.login.username.value = 'viewer';
    doc.forms.login.password.value = 'pw1';
    HTMLFormElement.prototype.submit.call(doc.forms.login);
  } else if (step === 2) {
    note('header ' + colour(doc, 'table.header'));
    frame.contentWindow.location.href = base + '_search_form.php';
  } else if (step === 3) {
    HTMLFormElement.prototype.submit.call(doc.forms.search);
  } else if (step === 4) {
    note('rows ' + doc.querySelectorAll('td.data1, td.data2').length);
    note('results strip ' + colour(doc, 'td.strip'));
    if (stopAt) return;
    doc.querySelector('form[name="keloLogout"] button').click();
  } else if (step === 5) {
    frame.contentWindow.location.href = base + '_search_form.php';
  } else {
    note('done');
  }
};
</script>
</body></html>
)";

// The same for the administration area: log in as the administrator, list
// the users, open the first one.
constexpr const char* kAdminWalk = R"(<!doctype html>
<html><body style="margin:0">
<iframe id="site" src="admin_login_form.php" style="width:1000px;height:720px;border:0"></iframe>
<pre id="walk"></pre>
<script>
var stopAt = location.search.substring(1);
var seen = [];
var step = 0;
var frame = document.getElementById('site');
function colour(doc, selector) {
  var e = doc.querySelector(selector);
  return e ? getComputedStyle(e).backgroundColor : 'missing';
}
function note(what) { seen.push(what); document.getElementById('walk').textContent = seen.join('\n'); }
frame.onload = function () {
  var doc = frame.contentDocument;
  var page = frame.contentWindow.location.pathname.substring(1);
  note('page ' + page);
  if (stopAt && page.indexOf(stopAt) === 0) { note('stopped'); return; }
  step += 1;
  if (step === 1) {
    doc.forms.login.username.value = 'boss';
    doc.forms.login.password.value = 'Secret5';
    HTMLFormElement.prototype.submit.call(doc.forms.login);
  } else if (step === 2) {
    note('header ' + colour(doc, 'table.header'));
    frame.contentWindow.location.href = 'admin_edit_search_form.php';
  } else if (step === 3) {
    HTMLFormElement.prototype.submit.call(doc.querySelector('form[action^="admin_edit_search_results"]'));
  } else if (step === 4) {
    note('users ' + doc.querySelectorAll('a.datalink').length);
    note('first row ' + colour(doc, 'td.data1'));
    frame.contentWindow.location.href = doc.querySelector('a.datalink').href;
  } else {
    note('name ' + doc.forms.main.username.value);
    note('done');
  }
};
</script>
</body></html>
)";

std::optional<std::string> chromium() {
  for (const char* name : {"chromium", "chromium-browser", "google-chrome"}) {
    const std::string probe = std::string("command -v ") + name + " >/dev/null 2>&1";
    if (std::system(probe.c_str()) == 0) return std::string(name);
  }
  return std::nullopt;
}

// Runs headless Chromium on a page; returns the page as it stands at the end.
std::string chromiumDom(const std::string& program, const fs::path& scratch, const std::string& url,
                        const std::string& screenshot = "") {
  const fs::path out = scratch / "dom.html";
  const std::string flags = "--headless --no-sandbox --disable-gpu --no-first-run --disable-background-networking "
                            "--disable-component-update --disable-sync --window-size=1000,900 "
                            "--virtual-time-budget=20000 --user-data-dir='" +
                            (scratch / "profile").string() + "' ";
  const std::string what = screenshot.empty() ? "--dump-dom" : "--screenshot='" + screenshot + "'";
  std::system((program + " " + flags + what + " '" + url + "' >'" + out.string() + "' 2>/dev/null").c_str());
  return testing::readFile(out);
}

// The value of a hidden input of a page, or "".
std::string hiddenValue(const std::string& body, const std::string& name) {
  std::smatch m;
  if (std::regex_search(body, m, std::regex("name=\"" + name + "\" value=\"([^\"]*)\""))) return m[1];
  return "";
}

// No GET ends a session. A plain link to logout.php (an old header, the
// author's own page) answers a logged-in visitor with one button that posts
// the session's token, which ends it; a visitor who is not logged in goes
// on at once.
TEST_F(LoginAdminE2eTest, APlainLogoutLinkEndsTheSessionOnlyThroughItsOneButton) {
  const Site& site = *site_;
  const std::string guarded = site.pageBaseName() + "_search_form.php";
  HttpClient visitor;
  ASSERT_EQ(logIn(site, visitor, "login.php", "viewer", "pw1").status, 302);
  ASSERT_EQ(visitor.get(site.url(guarded)).status, 200);
  // The GET alone, twice: the session stays.
  const std::string link = "logout.php?root=" + site.pageBaseName();
  Response asked;
  for (int i = 0; i < 2; ++i) {
    asked = visitor.get(site.url(link));
    EXPECT_EQ(asked.status, 200);
    EXPECT_EQ(visitor.get(site.url(guarded)).status, 200) << "a GET ended the session";
  }
  // Another site may not frame the page, and its one form posts the token back to
  // the same log-out, with the root it was given.
  EXPECT_EQ(asked.headers["x-frame-options"], "SAMEORIGIN");
  EXPECT_TRUE(contains(asked.body, "<form name=\"keloLogout\" method=\"post\" action=\"" + link + "\"")) << asked.body;
  EXPECT_TRUE(contains(asked.body, "<input type=\"submit\" value=\"Log out\">")) << asked.body;
  const std::string token = hiddenValue(asked.body, "keloLogin");
  ASSERT_FALSE(token.empty()) << asked.body;
  // A hostile root goes nowhere near the form's action.
  const auto hostile = visitor.get(site.url("logout.php?root=%22%3E%3Cscript%3E"));
  EXPECT_TRUE(contains(hostile.body, "action=\"logout.php\"")) << hostile.body;
  EXPECT_FALSE(contains(hostile.body, "<script>")) << hostile.body;
  // The button's post ends it, and leads on to the menu page.
  const auto out = visitor.post(site.url(link), {{"keloLogin", token}});
  EXPECT_EQ(out.status, 302);
  EXPECT_EQ(out.location, site.pageBaseName() + "_menu.php");
  EXPECT_EQ(visitor.get(site.url(guarded)).location, "login_form.php");
  // Logged out, the link leads on without a page.
  EXPECT_EQ(visitor.get(site.url(link)).location, site.pageBaseName() + "_menu.php");
  expectCleanServerLog(site);
}

// The header's log-out is a form with a submit button: with JavaScript
// turned off in Chromium it still posts the token and ends the session.
TEST_F(LoginAdminE2eTest, TheHeaderLogsOutWithScriptsTurnedOffInChromium) {
  const Site& site = *site_;
  const std::string guarded = site.pageBaseName() + "_search_form.php";
  HttpClient visitor;
  const auto in = logIn(site, visitor, "login.php", "viewer", "pw1");
  ASSERT_EQ(in.status, 302);
  const std::string session = sessionCookie(in);
  ASSERT_FALSE(session.empty());
  const std::string cookieName = in.setCookies.front().substr(0, in.setCookies.front().find('='));
  const std::string header = visitor.get(site.url(guarded)).body;
  ASSERT_TRUE(contains(header, "<button type=\"submit\" class=\"headerlink\"")) << header;
  EXPECT_FALSE(contains(header, "onclick")) << header;
  const std::string command = std::string(KELO_NODE) + " " + std::string(KELO_E2E_DIR) +
                              "/logout_in_chromium.js --url '" + site.url(guarded) + "' --cookie '" + cookieName +
                              "=" + session + "' 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = pclose(pipe);
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (code == 77) GTEST_SKIP() << output;
  ASSERT_EQ(code, 0) << output;
  EXPECT_TRUE(contains(output, "\"scriptsOff\":true")) << output;
  EXPECT_TRUE(contains(output, "\"button\":true")) << output;
  EXPECT_TRUE(contains(output, "\"before\":\"/" + guarded + "\"")) << output;
  // The button posted the token: the session is gone, the browser on the menu page.
  EXPECT_TRUE(contains(output, "\"after\":\"/" + site.pageBaseName() + "_menu.php\"")) << output;
  EXPECT_EQ(visitor.get(site.url(guarded)).location, "login_form.php");
}

TEST_F(LoginAdminE2eTest, AVisitorLogsInSearchesAndLogsOutInChromium) {
  const auto program = chromium();
  if (!program) {
    if (schema::test::servicesRequired()) FAIL() << "no Chromium (scripts/install-deps installs it)";
    GTEST_SKIP() << "no Chromium";
  }
  const Site& site = *site_;
  const std::string base = site.pageBaseName();
  testing::writeFile(site.dir() / "kelo_walk.html", kWalk);
  testing::TempDir scratch;
  const std::string page = chromiumDom(*program, scratch.path(), site.url("kelo_walk.html?" + base));
  // What the walk noted, one line each.
  const auto from = page.find("<pre id=\"walk\">");
  ASSERT_NE(from, std::string::npos) << page;
  const std::string dom = page.substr(from + 16, page.find("</pre>", from) - from - 16) + "\n";
  EXPECT_TRUE(contains(dom, "page login_form.php")) << dom;
  // The design colours reach the pages: the strips and the header bar are
  // the project's menu colour #800020.
  EXPECT_TRUE(contains(dom, "strip rgb(128, 0, 32)")) << dom;
  EXPECT_TRUE(contains(dom, "page " + base + "_menu.php")) << dom;
  EXPECT_TRUE(contains(dom, "header rgb(128, 0, 32)")) << dom;
  EXPECT_TRUE(contains(dom, "page " + base + "_search_results.php")) << dom;
  EXPECT_FALSE(contains(dom, "rows 0\n")) << dom;
  EXPECT_TRUE(contains(dom, "results strip rgb(128, 0, 32)")) << dom;
  // After the logout the guarded page sends the visitor to the login form.
  const std::string tail = "page " + base + "_menu.php\npage login_form.php\ndone\n";
  EXPECT_TRUE(dom.size() > tail.size() && dom.substr(dom.size() - tail.size()) == tail) << dom;

  testing::writeFile(site.dir() / "kelo_admin_walk.html", kAdminWalk);
  const std::string adminPage = chromiumDom(*program, scratch.path(), site.url("kelo_admin_walk.html"));
  EXPECT_TRUE(contains(adminPage, "page admin_menu.php\nheader rgb(128, 0, 32)")) << adminPage;
  EXPECT_TRUE(contains(adminPage, "users 2\nfirst row rgb(210, 223, 234)")) << adminPage;
  EXPECT_TRUE(contains(adminPage, "name adder\ndone")) << adminPage;

  // KELO_SCREENSHOTS=DIR keeps pictures of the styled pages to look at.
  if (const char* dir = std::getenv("KELO_SCREENSHOTS")) {
    chromiumDom(*program, scratch.path(), site.url("kelo_walk.html?" + base + "&login_form"),
                (fs::path(dir) / "login_form.png").string());
    chromiumDom(*program, scratch.path(), site.url("kelo_walk.html?" + base + "&" + base + "_search_results"),
                (fs::path(dir) / "search_results.png").string());
    for (const char* stop : {"admin_login_form", "admin_edit_search_results", "admin_edit_detail"}) {
      chromiumDom(*program, scratch.path(), site.url(std::string("kelo_admin_walk.html?") + stop),
                  (fs::path(dir) / (std::string(stop) + ".png")).string());
    }
  }
}

}  // namespace
}  // namespace kelo::e2e

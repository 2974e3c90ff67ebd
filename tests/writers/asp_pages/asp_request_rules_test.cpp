// Every ASP page of a run that writes them all (login, administration,
// record pages), read as text: ASP pages cannot run here, so the rules that
// the PHP pages show end to end are checked in the ASP pages' own lines.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "run/driver.h"
#include "generate/login_keys.h"
#include "generate/asp_site_includes.h"
#include "run/writer_table.h"
#include "support/generation_fixture.h"
#include "writers/record_entry/asp_checks.h"

namespace kelo::testing {
namespace {

namespace fs = std::filesystem;

class AspRequestRulesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fixture_ = new GenerationFixture;
    auto& m = fixture_->model;
    m.frmLoad.accessOption.select();
    m.frmDatabase.dbName.setText("dogs");
    m.frmTables.tableName.setText("dogs");
    m.frmTables.uniqueKey.setText("id");
    fixture_->setDetailFields({"id", "name"});
    m.frmFields.chooseSearchColumns.setItems({"id", "name"});
    m.frmFields.searchColumnsList.setItems({"name"});
    m.frmOptions.loginGenerateLoginPages.setValue(1);
    m.frmOptions.loginSearchView.setValue(1);
    m.frmOptions.loginSearchModify.setValue(1);
    m.frmOptions.loginAdd.setValue(1);
    m.frmOptions.loginDelete.setValue(1);
    m.frmGenerate.generateAdminCheck.setValue(1);
    ASSERT_EQ(generatePages(fixture_->run, installedWriters(), nullptr), DriverOutcome::Completed);
    keys_ = new LoginKeys(loginKeys(fixture_->run.options()));
  }
  static void TearDownTestSuite() {
    delete keys_;
    delete fixture_;
  }

  // The .asp pages the run wrote (not the includes), by file name.
  static std::map<std::string, std::string> aspPages() {
    std::map<std::string, std::string> pages;
    for (const auto& entry : fs::directory_iterator(fixture_->dir.path())) {
      const std::string name = entry.path().filename().string();
      // The includes are no pages: they run as part of the pages that load them.
      if (name.ends_with(".asp") && !name.ends_with("_connect.asp") && name != "mysql_date.asp" &&
          !isAspSiteInclude(name))
        pages[name] = fixture_->output(name);
    }
    return pages;
  }

  static inline GenerationFixture* fixture_ = nullptr;
  static inline LoginKeys* keys_ = nullptr;
};

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The pages a login level guards, and the connection include each reads
// the level through.
const std::map<std::string, std::string> kGuarded = {
    {"dogs_search_form.asp", "dogs_connect.asp"},  {"dogs_search_results.asp", "dogs_connect.asp"},
    {"dogs_detail.asp", "dogs_connect.asp"},       {"dogs_edit_detail.asp", "dogs_connect.asp"},
    {"dogs_edit_update.asp", "dogs_connect.asp"},  {"dogs_add_form.asp", "dogs_connect.asp"},
    {"dogs_add.asp", "dogs_connect.asp"},          {"dogs_delete.asp", "dogs_connect.asp"},
    {"admin_add_form.asp", "admin_connect.asp"},   {"admin_add.asp", "admin_connect.asp"},
    {"admin_edit_search_form.asp", "admin_connect.asp"}, {"admin_edit_search_results.asp", "admin_connect.asp"},
    {"admin_edit_detail.asp", "admin_connect.asp"}, {"admin_edit_update.asp", "admin_connect.asp"},
    {"admin_delete.asp", "admin_connect.asp"},
};

TEST_F(AspRequestRulesTest, EveryGuardReadsTheLevelAfreshOverTheConnectionBeforeItsTest) {
  const auto pages = aspPages();
  for (const auto& [name, connect] : kGuarded) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(pages.contains(name));
    const std::string& page = pages.at(name);
    const std::string include = "<!--#include file=\"" + connect + "\" -->";
    const std::string reread = "keloRead keloLevelRows, \"SELECT privilege, password, username FROM login WHERE ID = \" & CLng(Session(\"" +
                               keys_->user + "\"))";
    const std::string test = "If Not IsNumeric(Session(\"" + keys_->privilege + "\") & \"\") Or Not keloBrowser Then";
    // One connection, one fresh read of the level, one test, in that order.
    EXPECT_EQ(count(page, include), 1u);
    EXPECT_EQ(count(page, reread), 1u);
    EXPECT_EQ(count(page, test), 1u);
    const auto includeAt = page.find(include);
    const auto rereadAt = page.find(reread);
    const auto testAt = page.find(test);
    EXPECT_LT(includeAt, rereadAt);
    EXPECT_LT(rereadAt, testAt);
    // A user who is gone is logged out before the test.
    const auto goneAt = page.find("Session.Contents.Remove(\"" + keys_->user + "\")");
    EXPECT_LT(rereadAt, goneAt);
    EXPECT_LT(goneAt, testAt);
    // The guard's own error trap is switched off again, so nothing before it
    // may have switched one on, and nothing reaches the database before it.
    EXPECT_GT(page.find("On Error Resume Next"), includeAt);
    for (const char* change : {"connect.execute", "recordset.Open", ".Open query", "keloRead recordset"}) {
      EXPECT_GT(page.find(change), testAt) << change;
    }
    // Option Explicit pages declare the connection the include sets.
    if (page.find("Option Explicit") != std::string::npos) {
      EXPECT_TRUE(std::regex_search(page.substr(0, includeAt), std::regex(R"(\nDim connect[,\r])"))) << page;
    }
  }
  // A visitor below the page's level (and only such a one) leaves the note
  // the login form shows.
  for (const auto& [name, connect] : kGuarded) {
    SCOPED_TRACE(name);
    const std::string& page = pages.at(name);
    const std::string form = name.starts_with("admin_") ? "admin_login_form.asp" : "login_form.asp";
    const std::regex belowLevel("\r\nElseIf CDbl\\(Session\\(\"" + keys_->privilege +
                                "\"\\)\\) (< [1-5]|= 0) Then [^\r]*\r\n     Session\\(\"" + keys_->denied +
                                "\"\\) = 1  ' the login form says why\r\n     keloClose Array\\(\\)\r\n     Response.Redirect \\(\"" + form +
                                "\"\\) [^\r]*\r\n     Response.End\r\nend if\r\n");
    EXPECT_TRUE(std::regex_search(page, belowLevel)) << page;
    EXPECT_EQ(count(page, "Session(\"" + keys_->denied + "\") = 1"), 1u);
  }
  // Pages without a login level read none; every page compiles as far as
  // its blocks and declarations go.
  for (const auto& [name, page] : pages) {
    if (kGuarded.contains(name)) continue;
    SCOPED_TRACE(name);
    EXPECT_EQ(count(page, "SELECT privilege, password, username FROM login WHERE ID"), 0u);
  }
  for (const auto& [name, page] : pages) {
    SCOPED_TRACE(name);
    expectBalancedAndDeclaredOnce(page);
  }
}

TEST_F(AspRequestRulesTest, TheLoginFormsSayOnceWhyAVisitorIsBack) {
  const auto pages = aspPages();
  const std::string note =
      "<% If keloDenied Then %>\r\n<div align=\"center\"><b>Your login does not reach the privilege level of the page you "
      "asked for.  Please log in as a user who has it.</b></div><br>\r\n<% End If %>\r\n";
  const std::string read = "Dim keloDenied\r\nkeloDenied = (Session(\"" + keys_->denied +
                           "\") & \"\" <> \"\")\r\nSession.Contents.Remove(\"" + keys_->denied + "\")\r\n%>\r\n";
  for (const char* name : {"login_form.asp", "admin_login_form.asp"}) {
    SCOPED_TRACE(name);
    const std::string& page = pages.at(name);
    EXPECT_TRUE(page.starts_with("<%@ LANGUAGE=VBScript CODEPAGE=65001 %>\r\n<%\r\nOption Explicit\r\nResponse.Buffer = True\r\n"));
    EXPECT_EQ(count(page, read), 1u);
    EXPECT_EQ(count(page, note), 1u);
    EXPECT_LT(page.find(read), page.find(note));
    EXPECT_LT(page.find("Please Log In"), page.find(note));
  }
  // A successful login starts without the note: nothing of the session
  // before it stays.
  for (const char* name : {"login.asp", "admin_login.asp"}) {
    SCOPED_TRACE(name);
    const std::string& page = pages.at(name);
    const auto found = page.find("If found = True Then");
    const auto removed = page.find("Session.Contents.RemoveAll");
    ASSERT_NE(removed, std::string::npos);
    EXPECT_LT(found, removed);
    EXPECT_LT(removed, page.find("Else", found));
  }
}

// ASP keeps one session for every application of the web application: the
// login side's keys carry the login table's suffix, a log-in needs the
// token of the session's login form, the log-out needs the session's token
// and removes this login table's keys (and the run's) only, and a session
// whose password changed since the log-in is logged out.
TEST_F(AspRequestRulesTest, LogInAndLogOutCarryTokensAndAPasswordChangeEndsTheLogIn) {
  const auto pages = aspPages();
  const std::string token = "Session(\"" + keys_->loginToken + "\")";
  EXPECT_EQ(keys_->loginToken, "keloLogin_" + keys_->suffix);
  EXPECT_EQ(keys_->fingerprint, "SSS_pass_" + keys_->suffix);
  for (const char* name : {"login_form.asp", "admin_login_form.asp"}) {
    SCOPED_TRACE(name);
    const std::string& page = pages.at(name);
    EXPECT_EQ(count(page, "If " + token + " & \"\" = \"\" Then " + token + " = Mid(Server.CreateObject(\"Scriptlet.TypeLib\").Guid"), 1u);
    EXPECT_EQ(count(page, "<input type=\"hidden\" name=\"keloLogin\" value=\"<%=Server.HTMLEncode(keloLogin)%>\">"), 1u);
    EXPECT_LT(page.find("Dim keloLogin\r\n"), page.find("<form method=\"post\""));
  }
  for (const char* name : {"login.asp", "admin_login.asp"}) {
    SCOPED_TRACE(name);
    const std::string& page = pages.at(name);
    const std::string tokenTest = "keloLoginOk = (" + token + " & \"\" <> \"\" And Request.Form(\"keloLogin\") & \"\" = " + token + " & \"\")";
    EXPECT_EQ(count(page, tokenTest), 1u);
    EXPECT_LT(page.find(tokenTest), page.find("<!--#include"));
    // At the log-in: the fingerprint of the stored user (keyed with the
    // site's secret) and a new token.
    const auto found = page.find("If found = True Then");
    // The stored user's values are kept from its row (keloFound), which the
    // loop over the name's rows leaves behind.
    EXPECT_LT(page.find("keloFound = Array(recordset(\"privilege\").Value, recordset(\"ID\").Value, recordset(\"username\") & \"\", recordset(\"password\") & \"\")"), found);
    for (const std::string& line : {std::string("keloPrint = keloSiteKey & Chr(10) & CStr(keloFound(1)) & Chr(10) & Len(keloFound(2)) & \":\" & keloFound(2) & keloFound(3)"),
                                    "Session(\"" + keys_->fingerprint + "\") = CStr(keloPrint)",
                                    token + " = Mid(Server.CreateObject("}) {
      const auto at = page.find(line, found);
      EXPECT_NE(at, std::string::npos) << line;
      EXPECT_LT(at, page.find("Else", found)) << line;
    }
  }
  for (const auto& [name, connect] : kGuarded) {
    SCOPED_TRACE(name);
    const std::string& page = pages.at(name);
    EXPECT_EQ(count(page, "If Session(\"" + keys_->fingerprint + "\") & \"\" <> keloPrint Then keloLevel = \"\""), 1u);
    EXPECT_EQ(count(page, "Session.Contents.Remove(\"" + keys_->fingerprint + "\")"), 1u);
  }
  const std::string& logout = pages.at("logout.asp");
  EXPECT_EQ(logout.find("Session.Abandon"), std::string::npos);
  EXPECT_EQ(count(logout, "If Not keloBadRequest And " + token + " & \"\" <> \"\" And Request.Form(\"keloLogin\") & \"\" = " + token + " & \"\" Then"), 1u);
  EXPECT_EQ(count(logout, "Right(keloKey, Len(\"_" + keys_->suffix + "\")) = \"_" + keys_->suffix + "\""), 1u);
  EXPECT_EQ(count(logout, "Right(keloKey, Len(\"_dogs_57\")) = \"_dogs_57\""), 1u);
  // Without the token, a logged-in visitor gets one button that posts it
  // (no GET ends a session), in a page that may not be framed, and the page
  // ends there; a visitor who is not logged in goes on.
  const auto asked = logout.find("ElseIf " + token + " & \"\" <> \"\" Then");
  ASSERT_NE(asked, std::string::npos) << logout;
  const auto ended = logout.find("Response.End", asked);
  ASSERT_NE(ended, std::string::npos) << logout;
  const std::string page = logout.substr(asked, ended - asked);
  for (const std::string& line : {std::string("If rootPattern.Test(root) Then keloAction = keloAction & \"?root=\" & root"),
                                 std::string("Response.AddHeader \"X-Frame-Options\", \"SAMEORIGIN\""),
                                 std::string("<form name=\"keloLogout\" method=\"post\" action=\"<%=Server.HTMLEncode(keloAction)%>\""),
                                 "<input type=\"hidden\" name=\"keloLogin\" value=\"<%=Server.HTMLEncode(" + token + " & \"\")%>\">",
                                 std::string("<input type=\"submit\" value=\"Log out\">")})
    EXPECT_EQ(count(page, line), 1u) << line;
  EXPECT_LT(ended, logout.find("Response.Redirect(rooturl)")) << logout;
  // The header's log-out is a form of its own whose button posts the
  // token: no script needed.
  const std::string header = fixture_->output("dogs_header.inc");
  // The token only for the browser that holds the session's own cookie.
  const std::string cookie = "Session(\"" + keys_->sessionCookie + "\")";
  EXPECT_NE(header.find("<form name=\"keloLogout\" method=\"post\" action=\"logout.asp?root=dogs\" style=\"display:inline; margin:0\">"
                        "<input type=\"hidden\" name=\"keloLogin\" value=\"<%If " + cookie + " & \"\" <> \"\" And Request.Cookies(\"" +
                        keys_->sessionCookie + "\") & \"\" = " + cookie + " & \"\" Then Response.Write Server.HTMLEncode(" + token +
                        " & \"\")%>\">"),
            std::string::npos) << header;
  EXPECT_NE(header.find("<button type=\"submit\" class=\"headerlink\""), std::string::npos) << header;
  EXPECT_NE(header.find("HOME / LOGOUT</button></form>"), std::string::npos) << header;
  EXPECT_EQ(header.find("onclick"), std::string::npos) << header;
}

// The single-value check as every ASP page runs it, right after its
// buffered response.
const std::string kSingleValueCheck =
    "Response.Buffer = True\r\n"
    "' The page is UTF-8, as its text is written and its forms are read.\r\n"
    "Response.CodePage = 65001\r\n"
    "Response.CharSet = \"utf-8\"\r\n"
    "' A value sent twice is not a single string: the request is refused.\r\n"
    "Dim keloBadRequest, keloParam\r\n"
    "keloBadRequest = False\r\n"
    "For Each keloParam In Request.QueryString\r\n"
    "     If Request.QueryString(keloParam).Count > 1 Then keloBadRequest = True\r\n"
    "Next\r\n"
    "For Each keloParam In Request.Form\r\n"
    "     If Request.Form(keloParam).Count > 1 Then keloBadRequest = True\r\n"
    "Next\r\n"
    "If keloBadRequest Then Response.Status = \"400 Bad Request\"\r\n";

// Where one part comes before another in a page (both there).
void expectBefore(const std::string& page, const std::string& first, const std::string& then) {
  const auto a = page.find(first);
  const auto b = page.find(then);
  ASSERT_NE(a, std::string::npos) << first;
  ASSERT_NE(b, std::string::npos) << then;
  EXPECT_LT(a, b) << first << " / " << then;
}

// ASP keeps a session's ID across a log-in, so a session ID someone else
// fixed before it would carry the log-in: each log-in sets a token of the
// site's own in the session and in a cookie, every guard logs out a
// session whose browser does not send it, and the log-out ends both.
TEST_F(AspRequestRulesTest, EachLogInIssuesTheSessionsOwnTokenThatEveryGuardAsksFor) {
  const auto pages = aspPages();
  const std::string key = keys_->sessionCookie;
  EXPECT_EQ(key, "keloSession_" + keys_->suffix);
  const std::string set = "Session(\"" + key + "\") = Replace(Mid(Server.CreateObject(\"Scriptlet.TypeLib\").Guid";
  const std::string cookie = "Response.AddHeader \"Set-Cookie\", \"" + key + "=\" & Session(\"" + key + "\") & keloCookieFlags()";
  for (const char* name : {"login.asp", "admin_login.asp"}) {
    SCOPED_TRACE(name);
    const std::string& page = pages.at(name);
    const auto found = page.find("If found = True Then");
    const auto failed = page.find("Else", found);
    EXPECT_EQ(count(page, set), 1u);
    EXPECT_EQ(count(page, cookie), 1u);
    EXPECT_LT(found, page.find(set));
    EXPECT_LT(page.find(cookie), failed);
  }
  const std::string asked = "keloBrowser = Session(\"" + key + "\") & \"\" <> \"\" And Request.Cookies(\"" + key +
                            "\") & \"\" = Session(\"" + key + "\") & \"\"";
  for (const auto& [name, connect] : kGuarded) {
    SCOPED_TRACE(name);
    const std::string& page = pages.at(name);
    EXPECT_EQ(count(page, asked), 1u);
    // A request without it is let in nowhere, and removes no key of the
    // session's log-in.
    EXPECT_LT(page.find(asked), page.find("Or Not keloBrowser Then"));
  }
  // The log-out removes the login table's keys (the token's among them, by
  // its suffix) and ends the cookie.
  const std::string& logout = pages.at("logout.asp");
  EXPECT_TRUE(key.ends_with("_" + keys_->suffix));
  EXPECT_EQ(count(logout, "Response.AddHeader \"Set-Cookie\", \"" + key + "=; Max-Age=0\" & keloCookieFlags()"), 1u);
}

TEST_F(AspRequestRulesTest, EveryPageRefusesAValueSentTwiceWithItsNormalView) {
  const auto pages = aspPages();
  ASSERT_EQ(pages.size(), 24u);  // every page kind, the login and administration pages included
  for (const auto& [name, page] : pages) {
    SCOPED_TRACE(name);
    // Once, as the first thing the script does (the login pages' buffer
    // line ends in a blank).
    std::string text = page;
    for (auto at = text.find("Response.Buffer = True \r\n"); at != std::string::npos;
         at = text.find("Response.Buffer = True \r\n"))
      text.erase(at + 22, 1);
    EXPECT_EQ(count(text, kSingleValueCheck), 1u) << page;
    EXPECT_EQ(count(text, "Response.Buffer = True"), 1u);
    EXPECT_EQ(count(text, "keloBadRequest = False"), 1u);
    // Nothing but the page's opening comes before it.
    EXPECT_EQ(count(text.substr(0, text.find(kSingleValueCheck)), "Request"), 0u);
    // No change token passes a refused request.
    for (auto at = page.find("Request.Form(\"keloToken\")"); at != std::string::npos;
         at = page.find("Request.Form(\"keloToken\")", at + 1)) {
      const auto open = page.rfind('(', page.rfind("Session(\"keloToken_", at) - 1);
      EXPECT_EQ(page.substr(open, 22), "(Not keloBadRequest An") << page.substr(open, 120);
    }
    // A refused request names no record.
    for (auto at = page.find("key = Request(\"key\") & \"\"\r\n"); at != std::string::npos;
         at = page.find("key = Request(\"key\") & \"\"\r\n", at + 1)) {
      const std::string clear = "If keloBadRequest Then key = \"\"  ' a refused request names no record\r\n";
      EXPECT_EQ(page.substr(at + 27, clear.size()), clear);
    }
  }
  // What each kind of page does with a refused request.
  const auto& detail = pages.at("dogs_detail.asp");
  expectBefore(detail, "If keloBadRequest Then  ' a refused request: back to the results, as for a record not there\r\n"
                       "     keloClose Array(recordset, recordset1)\r\n     Response.Redirect backToSearch\r\n     Response.End\r\nEnd If\r\n",
               "keloRead recordset");
  expectBefore(detail, "If Not IsNumeric(Session(\"" + keys_->privilege, "If keloBadRequest Then  ' a refused request");
  for (const char* page : {"dogs_edit_detail.asp", "dogs_edit_update.asp", "dogs_delete.asp"}) {
    EXPECT_EQ(count(pages.at(page), "If keloBadRequest Then key = \"\""), 1u) << page;
  }
  expectBefore(pages.at("dogs_search_results.asp"),
               "If keloBadRequest Or keloRefused <> \"\" Then\r\n     query = \"SELECT * FROM dogs WHERE 1 = 0\"\r\n"
               "     keloSearch = query\r\n"
               "     If keloIfr = \"\" And keloRefused = \"\" Then Session(\"SSS_query_dogs_57\") = query\r\nEnd If\r\n",
               "keloRead recordset, keloCountQuery(");
  expectBefore(pages.at("admin_edit_search_results.asp"),
               "If keloBadRequest Or keloLevelRefused Then query = \"SELECT * FROM login WHERE 1 = 0\"", "keloRead recordset, query");
  expectBefore(pages.at("admin_edit_detail.asp"), "If keloBadRequest Then ID = 0", "keloRead recordset, query");
  for (const char* page : {"login.asp", "admin_login.asp"}) {
    expectBefore(pages.at(page), "If username = \"\" Or password = \"\" Or keloBadRequest Or Not keloLoginOk Then", "<!--#include");
  }
  const auto& form = pages.at("dogs_search_form.asp");
  // The search form shows none of the values a refused request sent.
  const auto reads = form.find("If Not keloBadRequest Then\r\n");
  ASSERT_NE(reads, std::string::npos);
  EXPECT_GT(form.find(" = Trim(keloRequestValue("), reads);
  EXPECT_LT(form.rfind(" = Trim(keloRequestValue("), form.find("End If", reads));
}

TEST_F(AspRequestRulesTest, ARefusedRecordGoesBackToItsFormWithWhatTheVisitorTyped) {
  const auto pages = aspPages();
  const std::string retry = "Request.Form(\"keloRetry\") = \"1\" And (Not keloBadRequest And Session(\"keloToken_dogs_57\")";
  // The add and update pages post every single value back to their form.
  const std::map<std::string, std::string> backTo = {
      {"dogs_add.asp", "action=\"<%=Server.HTMLEncode(\"dogs_add_form.asp\")%>\""},
      {"dogs_edit_update.asp",
       "action=\"<%=Server.HTMLEncode(\"dogs_edit_detail.asp?key=\" & Server.URLEncode(key) & \"&itemNumber=\" & itemNumber)%>\""}};
  for (const auto& [name, action] : backTo) {
    SCOPED_TRACE(name);
    const std::string& page = pages.at(name);
    const std::string form = "<form method=\"post\" " + action + " name=\"keloBack\">\r\n<%\r\n"
                             "' What the visitor typed goes back to the form, which shows it again.\r\n"
                             "For Each keloParam In Request.Form\r\n"
                             "     If keloParam <> \"keloRetry\" Then\r\n";
    EXPECT_EQ(count(page, form), 1u) << page;
    // A name posted twice (a ticked box and its hidden 0) goes back once,
    // as the page took it: its last value.
    expectBefore(page, form, "Server.HTMLEncode(keloParam) & \"\"\" value=\"\"\" & Server.HTMLEncode(keloPosted(keloParam))");
    expectBefore(page, form, "<input type=\"hidden\" name=\"keloRetry\" value=\"1\">\r\n"
                             "<p><div align='center'><input type=\"submit\" value=\"<%If ");
    // An expired form is not shown again, and its button says so.
    EXPECT_EQ(count(page, " Then%>Back to the form<%Else%>Open the form again (what you typed is not kept)<%End If%>\"></div>\r\n</form>"), 1u);
    EXPECT_EQ(count(page, "history.back()"), 0u);
  }
  // The add form fills its inputs from such a post carrying the token.
  const auto& add = pages.at("dogs_add_form.asp");
  EXPECT_EQ(count(add, "keloRetry = (" + retry), 1u);
  EXPECT_EQ(count(add, "If keloRetry Then keloTyped = Server.HTMLEncode(Request.Form(name) & \"\")"), 1u);
  EXPECT_EQ(count(add, "If keloTyped(name) = \"1\" Then keloTicked = \" checked\""), 1u);
  // (Each input's value: the record pages' expected files.)
  // The edit form shows the typed values in place of the record's.
  const auto& edit = pages.at("dogs_edit_detail.asp");
  const auto typed = edit.find("If keloFound And " + retry);
  ASSERT_NE(typed, std::string::npos);
  EXPECT_LT(edit.find("name = recordset(\"name\")"), typed);
  const auto nameLine = edit.find("\r\n     If Request.Form(\"name\").Count = 1 Then name = Request.Form(\"name\")\r\n", typed);
  EXPECT_LT(nameLine, edit.find("\r\nEnd If\r\n", typed));
  EXPECT_LT(typed, edit.find("<form"));
}

// The edit form carries what it showed of the record (keloShownOf over the
// columns the update writes); the update reads the record again in a
// transaction and changes it only when it still gives that text, else
// refuses naming the reason, with both values and a way to the record as it
// is now instead of the typed values.
TEST_F(AspRequestRulesTest, AStaleEditFormChangesNothingAndShowsBothValues) {
  const auto pages = aspPages();
  const auto& edit = pages.at("dogs_edit_detail.asp");
  const auto& update = pages.at("dogs_edit_update.asp");
  // (The columns each page's keloShownOf reads, and the rows of both
  // values: the record pages' expected files.)
  for (const std::string* page : {&edit, &update}) EXPECT_EQ(count(*page, "Function keloShownOf(rs)"), 1u);
  EXPECT_EQ(count(edit, "keloShown = keloShownOf(recordset)"), 1u);
  // The edit form and the delete button's form carry it.
  EXPECT_EQ(count(edit, "<input type=\"hidden\" name=\"keloShown\" value=\"<%=Server.HTMLEncode(keloShown & \"\")%>\">"), 2u);
  // A form sent back from a refusal keeps the record it was opened on.
  expectBefore(edit, "If Request.Form(\"keloShown\").Count = 1 Then keloShown = Request.Form(\"keloShown\")", "<form");

  const auto begin = update.find("connect.BeginTrans");
  ASSERT_NE(begin, std::string::npos);
  const auto compared = update.find("ElseIf keloShownOf(recordset) <> Request.Form(\"keloShown\") & \"\" Then", begin);
  const auto executed = update.find("connect.execute query", begin);
  ASSERT_NE(compared, std::string::npos);
  EXPECT_LT(compared, executed);
  EXPECT_LT(update.find("ElseIf updErr = 0 And keloErr = 0 Then", compared), executed);
  EXPECT_LT(executed, update.find("connect.RollbackTrans", executed));
  EXPECT_EQ(count(update, "updDesc = \"This record was changed by someone else after you opened it.\""), 1u);
  EXPECT_EQ(count(update, "If keloChanged Then keloRefused = \"This record was changed by someone else after you opened it.\""), 1u);
  const auto view = update.find("<% If keloChanged Then %>");
  ASSERT_NE(view, std::string::npos);
  EXPECT_LT(update.find("<%=keloBoth%>", view), update.find("<% Else %>", view));
  EXPECT_LT(update.find("Open the record as it is now", view), update.find("<% Else %>", view));
  EXPECT_LT(update.find("<% Else %>", view), update.find("name=\"keloBack\"", view));
  EXPECT_LT(update.find("</form>", view), update.find("<% End If %>", view));
}

}  // namespace
}  // namespace kelo::testing

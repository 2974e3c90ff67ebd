// Every ASP page of a run that writes them all (login, administration,
// record pages), read as text: ASP pages cannot run here, so the rules that
// the PHP pages show end to end are checked in the ASP pages' own lines.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "generate/driver.h"
#include "generate/login_keys.h"
#include "generate/writer_table.h"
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
    m.frmLoad.Option1.select();
    m.frmDatabase.dbName.setText("dogs");
    m.frmTables.tableName.setText("dogs");
    m.frmTables.uniqueKey.setText("id");
    fixture_->setDetailFields({"id", "name"});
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
      if (name.ends_with(".asp") && !name.ends_with("_connect.asp") && name != "mysql_date.asp")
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
    const std::string reread = "connect.Execute(\"SELECT privilege FROM login WHERE ID = \" & CLng(Session(\"" +
                               keys_->user + "\")))";
    const std::string test = "If Not IsNumeric(Session(\"" + keys_->privilege + "\") & \"\") Then";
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
    for (const char* change : {"connect.execute", "recordset.Open", ".Open query"}) {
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
                                "\"\\) = 1  ' the login form says why\r\n     Response.Redirect \\(\"" + form +
                                "\"\\) [^\r]*\r\n     Response.End\r\nend if\r\n");
    EXPECT_TRUE(std::regex_search(page, belowLevel)) << page;
    EXPECT_EQ(count(page, "Session(\"" + keys_->denied + "\") = 1"), 1u);
  }
  // Pages without a login level read none; every page compiles as far as
  // its blocks and declarations go.
  for (const auto& [name, page] : pages) {
    if (kGuarded.contains(name)) continue;
    SCOPED_TRACE(name);
    EXPECT_EQ(count(page, "SELECT privilege FROM login WHERE ID"), 0u);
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
    EXPECT_TRUE(page.starts_with("<%@ LANGUAGE=VBScript %>\r\n<%\r\nOption Explicit\r\nResponse.Buffer = True\r\n"));
    EXPECT_EQ(count(page, read), 1u);
    EXPECT_EQ(count(page, note), 1u);
    EXPECT_LT(page.find(read), page.find(note));
    EXPECT_LT(page.find("Please Log In"), page.find(note));
  }
  // A successful login starts without the note.
  for (const char* name : {"login.asp", "admin_login.asp"}) {
    SCOPED_TRACE(name);
    const std::string& page = pages.at(name);
    const auto found = page.find("If found = True Then");
    const auto removed = page.find("Session.Contents.Remove(\"" + keys_->denied + "\")");
    ASSERT_NE(removed, std::string::npos);
    EXPECT_LT(found, removed);
    EXPECT_LT(removed, page.find("Else", found));
  }
}

}  // namespace
}  // namespace kelo::testing

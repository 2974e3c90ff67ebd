#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

#include "generate/php_site_includes.h"
#include "generate/login_keys.h"
#include "support/generation_fixture.h"
#include "../support/php_check.h"
#include "writers/login_admin/admin_pages.h"
#include "writers/login_admin/login_pages.h"

namespace kelo::testing {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kPageNames = {
    "login_form",  "login",           "login_invalid",          "admin_login_form",          "admin_login",
    "admin_login_invalid", "admin_menu", "admin_add_form", "admin_add", "admin_edit_search_form",
    "admin_edit_search_results", "admin_edit_detail", "admin_edit_update", "admin_delete"};

void writeAll(RunContext& run) {
  writeLoginFormPage(run);
  writeLoginCheckPage(run);
  writeLoginInvalidPage(run);
  writeAdminLoginForm(run);
  writeAdminLogin(run);
  writeAdminLoginInvalid(run);
  writeAdminMenu(run);
  writeAdminHeader(run);
  writeAdminAddForm(run);
  writeAdminAdd(run);
  writeAdminSearchForm(run);
  writeAdminSearchResults(run);
  writeAdminEditDetail(run);
  writeAdminEditUpdate(run);
  writeAdminDelete(run);
}

// KELO_DUMP_PAGES=DIR keeps a copy of the pages for reading.
void dump(const GenerationFixture& f, const std::string& tag) {
  const char* dir = std::getenv("KELO_DUMP_PAGES");
  if (!dir) return;
  fs::create_directories(fs::path(dir) / tag);
  for (const auto& e : fs::directory_iterator(f.dir.path()))
    fs::copy_file(e.path(), fs::path(dir) / tag / e.path().filename(), fs::copy_options::overwrite_existing);
}

struct ExpectedCase {
  bool php;
  bool mysql;
  const char* rows;
  const char* file;
  const char* expected;
};

TEST(LoginAdminPagesTest, PagesReadAsWrittenByHand) {
  const ExpectedCase cases[] = {
      {true, true, "10", "login_form.php", "login_form.php"},
      {true, true, "10", "login.php", "login.php"},
      {false, false, "10", "login.asp", "login_access.asp"},
      {false, true, "10", "login.asp", "login_mysql.asp"},
      {false, false, "10", "login_invalid.asp", "login_invalid.asp"},
      {true, true, "10", "admin_login.php", "admin_login.php"},
      {true, true, "10", "admin_menu.php", "admin_menu.php"},
      {true, true, "10", "admin_header.inc", "admin_header.inc"},
      {true, true, "10", "admin_add.php", "admin_add.php"},
      {false, true, "10", "admin_add.asp", "admin_add_mysql.asp"},
      {false, false, "10", "admin_edit_search_form.asp", "admin_edit_search_form.asp"},
      {true, true, "10", "admin_edit_search_results.php", "admin_edit_search_results.php"},
      {false, false, "10", "admin_edit_search_results.asp", "admin_edit_search_results.asp"},
      {true, true, "", "admin_edit_search_results.php", "admin_edit_search_results_no_paging.php"},
      {false, false, "", "admin_edit_search_results.asp", "admin_edit_search_results_no_paging.asp"},
      {true, true, "10", "admin_edit_search_form.php", "admin_edit_search_form.php"},
      {true, true, "", "admin_edit_detail.php", "admin_edit_detail_no_paging.php"},
      {false, false, "10", "admin_edit_detail.asp", "admin_edit_detail.asp"},
      {false, false, "10", "admin_edit_update.asp", "admin_edit_update.asp"},
      {false, false, "10", "admin_menu.asp", "admin_menu.asp"},
      {false, false, "10", "admin_login.asp", "admin_login.asp"},
      {true, true, "10", "admin_edit_update.php", "admin_edit_update.php"},
      {true, true, "10", "admin_delete.php", "admin_delete.php"},
      {false, false, "10", "admin_delete.asp", "admin_delete.asp"},
  };
  for (const auto& c : cases) {
    GenerationFixture f;
    f.usePhp(c.php);
    f.model.frmDatabase.MySQLCheck.setValue(c.mysql ? 1 : 0);
    f.model.frmDesign.recordsPerPage.setText(c.rows);
    f.model.frmTables.tableName.setText("dogs");
    writeAll(f.run);
    dump(f, c.expected);
    EXPECT_EQ(f.output(c.file), expectedText(std::string(KELO_EXPECTED_DIR) + "/" + c.expected)) << c.expected;
  }
}

// The ASP edit and update pages on MySQL: the key, position and privilege
// are numbers before any use, texts are escaped for MySQL, the stored
// password never reaches the page, a key without a user gets its message,
// and the update needs the token and a user to change.
TEST(LoginAdminPagesTest, AspEditPagesUseOnlyCheckedValues) {
  GenerationFixture f;
  f.model.frmDatabase.MySQLCheck.setValue(1);
  writeAll(f.run);
  auto joined = [](std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
  };
  // Only an optional sign and digits: " 1e3" is no key (IsNumeric took it).
  const auto whole = [&](const char* v) {
    const std::string n = v;
    return joined({"With New RegExp", "     .Pattern = \"^[-+]?[0-9]+$\"", ("     If Not .Test(" + n + " & \"\") Then").c_str(),
                   ("          " + n + " = 0").c_str(), ("     ElseIf Abs(CDbl(" + n + ")) < 2147483647 Then").c_str(),
                   ("          " + n + " = CLng(" + n + ")").c_str(), "     Else", ("          " + n + " = 0").c_str(),
                   "     End If", "End With"});
  };
  const std::string number = whole("ID");
  const std::string position = whole("itemNumber") + "If itemNumber < 0 Then itemNumber = 0\r\n";
  const struct {
    const char* page;
    std::vector<std::string> parts;
  } cases[] = {
      {"admin_edit_detail.asp",
       {number, position, "If Not IsNumeric(Session(\"" + loginKeys(f.run.options()).privilege + "\") & \"\") Or Not keloBrowser Then",
        "<% If Not recordset.EOF Then %>", "<p><div align=\"center\"><b>Sorry, this individual could not be found.</b></div>",
        "value=\"<%=Server.HTMLEncode(username & \"\")%>\"", "<input type=\"password\" name=\"password\" value=\"\">",
        "<input type=\"hidden\" name=\"itemNumber\" value=\"<%=itemNumber%>\">",
        "<input type=\"hidden\" name=\"keloToken\" value=\"<%=keloToken%>\">"}},
      {"admin_edit_update.asp",
       {number, position,
        joined({"username = Replace(username, \"\\\", \"\\\\\")", "username = Replace(username, \"'\", \"''\")",
                "password = Replace(password, \"\\\", \"\\\\\")", "password = Replace(password, \"'\", \"''\")",
                "' A level from 1 to 5 (the site's keloLevelOf), nothing else: any other",
                "' value stores nothing and is named; none posted is level 1.", "keloPrivilegeOk = True",
                "If Request.Form(\"privilege\").Count = 0 Then", "     privilege = 1", "Else",
                "     privilege = keloLevelOf(privilege)", "     keloPrivilegeOk = privilege & \"\" <> \"\"", "End If"}),
        joined({"If password <> \"\" Then", "updatefield = updatefield + \"login.password='\" + password + \"',\"", "End If"}),
        "If privilege <> \"\" And keloAccountOk And (Not keloBadRequest And Session(\"keloToken_dogs_57\") & \"\" <> \"\" And Request.Form(\"keloToken\") & \"\" = "
        "Session(\"keloToken_dogs_57\") & \"\") Then",
        "     connect.execute query, affected", "     ElseIf keloNative = 1062 Or keloNative = 1586 Then"}},
  };
  for (const auto& c : cases) {
    const std::string text = f.output(c.page);
    for (const auto& part : c.parts) EXPECT_NE(text.find(part), std::string::npos) << c.page << ": " << part;
    // Nothing from the request reaches the page or the statement unchecked.
    EXPECT_EQ(text.find("<%=Request"), std::string::npos) << c.page;
    EXPECT_EQ(text.find("recordset(\"password\")"), std::string::npos) << c.page;
  }
}

// The ASP update and delete keep the last administrator in the statement
// itself, in each database's SQL, and tell why from its affected rows; an
// add without a level is refused as an incomplete form.
TEST(LoginAdminPagesTest, AspKeepsTheLastAdministratorInOneStatement) {
  const struct {
    const char* database;
    std::function<void(ProjectModel&)> choose;
    const char* update;
    const char* remove;
  } cases[] = {
      {"MySQL", [](ProjectModel& m) { m.frmDatabase.MySQLCheck.setValue(1); },
       R"~(query = "UPDATE login LEFT JOIN login AS kelo_other ON kelo_other.privilege = 5 AND kelo_other.ID <> login.ID SET " & updatefield & " WHERE login.ID = " & ID & " AND (" & privilege & " = 5 OR login.privilege IS NULL OR login.privilege <> 5 OR kelo_other.ID IS NOT NULL)")~",
       R"~(query = "DELETE login FROM login LEFT JOIN login AS kelo_other ON kelo_other.privilege = 5 AND kelo_other.ID <> login.ID WHERE login.ID = " & ID & " AND (login.privilege IS NULL OR login.privilege <> 5 OR kelo_other.ID IS NOT NULL)")~"},
      {"Access", [](ProjectModel& m) { m.frmLoad.accessOption.select(); },
       R"~(query = "UPDATE login SET " & updatefield & " WHERE login.ID = " & ID & " AND (" & privilege & " = 5 OR login.privilege IS NULL OR login.privilege <> 5 OR EXISTS (SELECT kelo_other.ID FROM login AS kelo_other WHERE kelo_other.privilege = 5 AND kelo_other.ID <> login.ID))")~",
       R"~(query = "DELETE FROM login WHERE login.ID = " & ID & " AND (login.privilege IS NULL OR login.privilege <> 5 OR EXISTS (SELECT kelo_other.ID FROM login AS kelo_other WHERE kelo_other.privilege = 5 AND kelo_other.ID <> login.ID))")~"},
      {"SQL Server", [](ProjectModel& m) { m.frmLoad.sqlServerOption.select(); },
       R"~(query = "UPDATE login SET " & updatefield & " WHERE login.ID = " & ID & " AND (" & privilege & " = 5 OR login.privilege IS NULL OR login.privilege <> 5 OR EXISTS (SELECT kelo_other.ID FROM login AS kelo_other WITH (UPDLOCK, HOLDLOCK) WHERE kelo_other.privilege = 5 AND kelo_other.ID <> login.ID))")~",
       R"~(query = "DELETE FROM login WHERE login.ID = " & ID & " AND (login.privilege IS NULL OR login.privilege <> 5 OR EXISTS (SELECT kelo_other.ID FROM login AS kelo_other WITH (UPDLOCK, HOLDLOCK) WHERE kelo_other.privilege = 5 AND kelo_other.ID <> login.ID))")~"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.database);
    GenerationFixture f;
    c.choose(f.model);
    writeAll(f.run);
    const std::string update = f.output("admin_edit_update.asp");
    const std::string remove = f.output("admin_delete.asp");
    EXPECT_NE(update.find(c.update), std::string::npos) << update;
    EXPECT_NE(remove.find(c.remove), std::string::npos) << remove;
    for (const std::string& page : {update, remove}) {
      EXPECT_NE(page.find("connect.execute query, affected"), std::string::npos);
      EXPECT_NE(page.find(R"~(Set keloFound = connect.execute("SELECT login.privilege FROM login WHERE login.ID = " & ID)~"),
                std::string::npos);
      // No count before the statement decides it.
      EXPECT_EQ(page.find("SELECT COUNT(*) FROM login WHERE login.privilege = 5"), std::string::npos);
    }
    EXPECT_NE(update.find(R"~(ElseIf keloFound(0) & "" = "5" And privilege < 5 Then)~"), std::string::npos);
    const std::string add = f.output("admin_add.asp");
    EXPECT_NE(add.find(R"~(keloFields = Array("username", "Username", "password", "Password", "privilege", "Privilege"))~"),
              std::string::npos);
  }
}

// The ASP administration pages refuse as the PHP pages do: each reason its
// own line naming its field (empty, too long by the login table's own
// limits, a name taken), and the way back posts the typed name and level,
// never the password, which the add form and the edit form show again.
TEST(LoginAdminPagesTest, AspAdministrationRefusalsNameTheirFieldAndKeepTheName) {
  GenerationFixture f;
  f.model.frmDatabase.MySQLCheck.setValue(1);
  writeAll(f.run);
  const std::vector<std::string> shared = {
      "Set keloLimits = connect.execute(\"SELECT username, password FROM login WHERE 1 = 0\")",
      "If Not keloLimits Is Nothing Then keloLimit = keloLimits.Fields(keloName).DefinedSize",
      "If Not keloPrivilegeOk Then keloRefused = keloRefused & \"Privilege: not a level from 1 to 5.\" & vbCrLf",
      "keloRefused = keloRefused & keloLabel & \": required, it may not be left empty (blanks alone do not count).\" & vbCrLf",
      "ElseIf keloLimit > 0 And Len(keloText) > keloLimit Then",
      "keloRefused = keloRefused & keloLabel & \": too long, at most \" & keloLimit & \" characters (\" & Len(keloText) & \" typed).\" & vbCrLf",
      "keloRefused = keloRefused & \"Username: this name is already taken by another user.\" & vbCrLf",
      "<input type=\"hidden\" name=\"username\" value=\"<%=Server.HTMLEncode(Trim(Request.Form(\"username\") & \"\"))%>\">",
      "<input type=\"hidden\" name=\"privilege\" value=\"<%=Server.HTMLEncode(privilege & \"\")%>\">",
      "<p><%=Replace(Server.HTMLEncode(keloRefused), vbCrLf, \"<p>\")%>"};
  const struct {
    const char* page;
    const char* passwordTest;
    const char* formPage;
  } cases[] = {
      {"admin_add.asp", "(keloName = \"username\" Or True)", "\"admin_add_form.asp\""},
      {"admin_edit_update.asp", "(keloName = \"username\" Or (Request.Form(keloName) & \"\" <> \"\"))",
       "\"admin_edit_detail.asp?ID=\" & ID & \"&itemNumber=\" & itemNumber"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    const std::string text = f.output(c.page);
    for (const auto& part : shared) EXPECT_NE(text.find(part), std::string::npos) << part;
    EXPECT_NE(text.find(c.passwordTest), std::string::npos);
    EXPECT_NE(text.find(std::string("action=\"<%=Server.HTMLEncode(") + c.formPage + ")%>\""), std::string::npos) << text;
    EXPECT_EQ(text.find("Chances are"), std::string::npos);
    EXPECT_EQ(text.find("name=\"password\""), std::string::npos);
    // The limits are read before the name is looked up, each under its own
    // trap (the traps' rule: tests/writers/asp_pages/asp_error_trap_test.cpp).
    EXPECT_LT(text.find("Set keloLimits"), text.find("Set keloSame"));
    EXPECT_LT(text.find("If keloRefused <> \"\" Then keloAccountOk = False"), text.find("Set keloSame"));
  }
  const std::string retry =
      "Request.Form(\"keloRetry\") = \"1\" And (Not keloBadRequest And Session(\"keloToken_dogs_57\") & \"\" <> \"\" And "
      "Request.Form(\"keloToken\") & \"\" = Session(\"keloToken_dogs_57\") & \"\")";
  const std::string form = f.output("admin_add_form.asp");
  EXPECT_NE(form.find("value=\"<%If " + retry + " Then Response.Write Server.HTMLEncode(Request.Form(\"username\") & \"\")%>\""),
            std::string::npos)
      << form;
  for (const std::string level : {"1", "2", "3", "4", "5"})
    EXPECT_NE(form.find("<input type=\"radio\" name=\"privilege\" value=\"" + level + "\"<%If " + retry +
                        " And Request.Form(\"privilege\") = \"" + level + "\" Then Response.Write \" checked\"%>>"),
              std::string::npos)
        << level;
  const std::string detail = f.output("admin_edit_detail.asp");
  EXPECT_NE(detail.find("If " + retry + " Then\r\n     username = Request.Form(\"username\") & \"\""), std::string::npos)
      << detail;
}

// The PHP add form ticks again the level chosen before a refusal; the
// search form ticks none.
TEST(LoginAdminPagesTest, PhpAddFormKeepsTheChosenLevel) {
  GenerationFixture f;
  f.usePhp(true);
  writeAll(f.run);
  const std::string form = f.output("admin_add_form.php");
  for (const std::string level : {"1", "2", "3", "4", "5"})
    EXPECT_NE(form.find("<input type=\"radio\" name=\"privilege\" value=\"" + level + "\"<?=(isset($HTTP_POST_VARS['keloRetry']) && "),
              std::string::npos)
        << level << form;
  EXPECT_NE(form.find("&& $HTTP_POST_VARS['privilege'] === '3') ? ' checked' : ''?>>"), std::string::npos) << form;
  EXPECT_NE(f.output("admin_edit_search_form.php").find("<input type=\"radio\" name=\"privilege\" value=\"3\">"),
            std::string::npos);
}

TEST(LoginAdminPagesTest, TheAdministrationLoginFormBringsItsSpacerImage) {
  GenerationFixture f;
  writeAdminLoginForm(f.run);
  const std::string gif = readFile(f.dir / "transparent.gif");
  ASSERT_EQ(gif.size(), 43u);
  EXPECT_EQ(gif.substr(0, 6), "GIF89a");
  EXPECT_EQ(gif.back(), ';');
  EXPECT_EQ(f.run.written(), (std::vector<std::string>{"admin_login_form.asp", "transparent.gif"}));
}

TEST(LoginAdminPagesTest, EveryPhpPageIsSoundPhp) {
  KELO_REQUIRE_PHP();
  for (const char* rows : {"10", ""}) {
    GenerationFixture f;
    f.usePhp(true);
    f.model.frmDesign.recordsPerPage.setText(rows);
    writeAll(f.run);
    dump(f, std::string("php") + rows);
    for (const auto& name : kPageNames) {
      EXPECT_EQ(phpSyntaxError(f.dir / (name + ".php")), "") << name << " rows " << rows;
      const std::string text = f.output(name + ".php");
      // The site's files every page loads, and those the log-in checks and
      // the user changes load besides.
      std::string besides;
      if (name == "login" || name == "admin_login")
        for (const PhpInclude include : kLoginCheckIncludes)
          besides += " require_once('" + std::string(phpIncludeFile(include)) + "');";
      if (name == "admin_edit_update" || name == "admin_delete")
        besides = " require_once('" + std::string(phpIncludeFile(PhpInclude::UserChange)) + "');";
      EXPECT_EQ(text.rfind("<?php require_once('kelo_page.php');" + besides + " keloSessionName('" +
                               sessionName(f.run.options()) + "'); ?>\r\n",
                           0),
                0u)
          << name;
      EXPECT_EQ(std::regex_search(text, std::regex("<\\?[^p=]")), false) << name;
    }
  }
}

TEST(LoginAdminPagesTest, AspPagesOpenAndCloseTheirScriptBlocks) {
  for (bool mysql : {false, true}) {
    GenerationFixture f;
    f.model.frmDatabase.MySQLCheck.setValue(mysql ? 1 : 0);
    writeAll(f.run);
    dump(f, mysql ? "asp_mysql" : "asp");
    for (const auto& name : kPageNames) {
      const std::string text = f.output(name + ".asp");
      std::size_t opens = 0, closes = 0;
      for (auto at = text.find("<%"); at != std::string::npos; at = text.find("<%", at + 2)) ++opens;
      for (auto at = text.find("%>"); at != std::string::npos; at = text.find("%>", at + 2)) ++closes;
      EXPECT_EQ(opens, closes) << name;
      EXPECT_EQ(text.find("<?"), std::string::npos) << name;
      // No variable is declared twice (a runtime error in VBScript).
      std::set<std::string> declared;
      static const std::regex dim(R"(^Dim (.*)\r$)", std::regex::multiline);
      for (std::sregex_iterator it(text.begin(), text.end(), dim), end; it != end; ++it) {
        std::stringstream names((*it)[1].str());
        for (std::string n; std::getline(names, n, ',');) {
          n.erase(0, n.find_first_not_of(' '));
          EXPECT_TRUE(declared.insert(n).second) << name << " declares " << n << " twice";
        }
      }
      EXPECT_EQ(declared.empty(), text.find("\nDim ") == std::string::npos) << name;
      // Request values reach SQL only through the checks: no raw ID.
      EXPECT_EQ(text.find("& Request("), std::string::npos) << name;
    }
  }
}

}  // namespace
}  // namespace kelo::testing

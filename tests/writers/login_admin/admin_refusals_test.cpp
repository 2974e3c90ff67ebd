// Why the administration stored no user, said alike in both languages: the
// ASP pages name the database's refusal by its error number as the PHP
// pages do, and show none of the database's own text. The refusal view of
// each page is taken out of the generated ASP and PHP pages and run, the
// ASP one by Wine's cscript and the PHP one by PHP, on a table of error
// numbers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/php_check.h"
#include "support/generation_fixture.h"
#include "support/required_part.h"
#include "support/vbscript_runner.h"
#include "writers/common/change_token.h"
#include "writers/login_admin/admin_pages.h"
#include "writers/login_admin/login_pages.h"

namespace kelo::testing {
namespace {

// The administration's pages of a MySQL project in one language.
struct AdminRun : GenerationFixture {
  explicit AdminRun(bool php) {
    usePhp(php);
    model.frmDatabase.MySQLCheck.setValue(1);
    model.frmTables.tableName.setText("dogs");
    writeAdminLogin(run);
    writeAdminAdd(run);
    writeAdminEditUpdate(run);
    writeAdminDelete(run);
  }
};

// The text from the line holding `from` to the line before the first line
// after it holding `to`.
std::string between(const std::string& page, const std::string& from, const std::string& to) {
  const auto start = page.rfind('\n', page.find(from)) + 1;
  const auto end = page.rfind('\n', page.find(to, start + from.size())) + 1;
  std::string text = page.substr(start, end - start);
  std::string clean;
  for (char c : text)
    if (c != '\r') clean += c;
  return clean;
}

std::string replaced(std::string text, const std::string& what, const std::string& by) {
  for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += by.size()) text.replace(at, what.size(), by);
  return text;
}

struct Refusal {
  bool tokenOk;
  int number;  // the database's error number; 0 for none
  const char* reason;
};

const Refusal kRefusals[] = {
    {true, 1062, "Username: this name is already taken by another user."},
    {true, 1586, "Username: this name is already taken by another user."},
    {true, 1406, "The name or the password is too long for its field."},
    {true, 1213, "The user could not be stored."},
    {true, 0, "The user could not be stored."},
    {false, 1062, "The form has expired or did not come from this site: open it again and send it once more."},
};

// The ASP view's reason for each case: its lines as a function of the
// token's test and the noted error number.
std::string aspReasons(const RunContext& run, const std::string& page) {
  std::string view = between(page, "' The database's refusal is read", "%>");
  StringLineSink sink;
  Printer out(sink, run.vars());
  view = replaced(view, aspChangeTokenMatches(out, run), "keloTokenOk");
  std::string vbs = "Dim keloRefused, keloNative, keloTokenOk\nFunction reasonOf(tokenOk, native)\nkeloRefused = \"\"\n"
                    "keloTokenOk = tokenOk\nkeloNative = native\n" +
                    view + "reasonOf = keloRefused\nEnd Function\n";
  for (const Refusal& r : kRefusals)
    vbs += std::string("WScript.Echo reasonOf(") + (r.tokenOk ? "True" : "False") + ", " + std::to_string(r.number) + ")\n";
  const auto output = runVbscript(vbs + "WScript.Echo \"done\"\n");
  return output ? *output : std::string("Wine did not run");
}

// The PHP view's: its lines with mysql_errno and the token's test stood in.
std::string phpReasons(const GenerationFixture& f, const RunContext& run, const std::string& page) {
  std::string view = between(page, "// The database's refusal is read", "foreach ($keloRefused");
  StringLineSink sink;
  Printer out(sink, run.vars());
  view = replaced(view, phpChangeTokenMatches(out, run, "$HTTP_POST_VARS"), "$keloTokenOk");
  view = replaced(view, "mysql_errno($Link)", "$keloNumber");
  std::string php = "function reasonOf($keloTokenOk, $keloNumber) {\n$keloRefused = array();\n" + view +
                    "return implode('|', $keloRefused);\n}\n";
  for (const Refusal& r : kRefusals)
    php += std::string("echo reasonOf(") + (r.tokenOk ? "true" : "false") + ", " + std::to_string(r.number) + "), \"\\n\";\n";
  writeFile(f.dir / "reasons.php", "<?php\n" + php + "echo \"done\\n\";\n");
  return runPhp(shellQuoted((f.dir / "reasons.php").string()), f.dir.path());
}

TEST(AdminRefusalsTest, TheDatabasesRefusalIsNamedByItsNumberAsPhpNamesItNeverByItsText) {
  const AdminRun asp(false);
  const AdminRun php(true);
  // No ASP page shows the database's own text, nor Err's.
  for (const std::string page : {"admin_add.asp", "admin_edit_update.asp", "admin_delete.asp", "admin_login.asp"}) {
    const std::string text = asp.output(page);
    for (std::size_t at = 0; (at = text.find("<%=", at)) != std::string::npos; ++at) {
      const std::string shown = text.substr(at, text.find("%>", at) - at);
      EXPECT_EQ(shown.find("keloErr"), std::string::npos) << page << ": " << shown;
      EXPECT_EQ(shown.find("Err."), std::string::npos) << page << ": " << shown;
    }
    EXPECT_EQ(text.find("Error #"), std::string::npos) << page;
  }
  std::string expected;
  for (const Refusal& r : kRefusals) expected += std::string(r.reason) + "\n";
  expected += "done\n";
  if (phpInstalled()) {
    for (const std::string page : {"admin_add.php", "admin_edit_update.php"})
      EXPECT_EQ(phpReasons(php, php.run, php.output(page)), expected) << page;
  }
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the ASP refusal view is not run");
  for (const std::string page : {"admin_add.asp", "admin_edit_update.asp"})
    EXPECT_EQ(aspReasons(asp.run, asp.output(page)), expected) << page;
}

// The account's own refusals, before any statement: each language's checks
// taken out of its add page and run on a table of posted accounts, with a
// login table whose name and password hold 8 characters and a count of
// users holding the name. Both name the same reasons in the same order,
// and the name taken only of an account no other reason refuses.
struct Account {
  const char* username;  // \1 stands for a control character
  const char* password;
  bool privilegeOk;
  int taken;  // users holding the name
  const char* reasons;  // joined by |
};

const Account kAccounts[] = {
    {"", "", true, 0,
     "Username: required, it may not be left empty (blanks alone do not count).|"
     "Password: required, it may not be left empty (blanks alone do not count)."},
    {"ann", "  ", true, 0, "Password: required, it may not be left empty (blanks alone do not count)."},
    {"ann\1", "pw", true, 0, "Username: holds a control character (a NUL byte, say), which a text may not hold."},
    {"annabella", "pw", true, 1, "Username: too long, at most 8 characters (9 typed)."},
    {"ann", "pw", false, 1, "Privilege: not a level from 1 to 5."},
    {"ann", "password1", false, 1, "Password: too long, at most 8 characters (9 typed).|Privilege: not a level from 1 to 5."},
    {"ann", "pw", true, 1, "Username: this name is already taken by another user."},
    {"ann", "pw", true, 0, ""},
};

std::string spelled(const char* text, bool php) {
  std::string out = php ? "\"" : "\"\"";
  for (const char* c = text; *c; ++c) out += *c == '\1' ? (php ? std::string("\\x01") : std::string("\" & Chr(1) & \"")) : std::string(1, *c);
  return php ? out + "\"" : "\"" + out.substr(2) + "\"";
}

std::string aspAccountReasons(const std::string& page) {
  const std::string check = between(page, "' No empty or all-blank name", "' A level from");
  const std::string refusals = between(page, "' Why the account is refused", "keloMissing = \"\"");
  std::string vbs = R"(Dim posted, taken, username, password, keloAccountOk, keloPrivilegeOk, Request, connect
Dim keloRefused, keloLimits, keloName, keloText, keloLabel, keloLimit, keloControl, keloSame
Function keloTrim(t)
keloTrim = Trim(t)
End Function
Class FakeRequest
Public Function Form(name)
Form = posted(name)
End Function
End Class
Class FakeField
Public DefinedSize
End Class
Class FakeLimits
Public Function Fields(name)
Dim f
Set f = New FakeField
f.DefinedSize = 8
Set Fields = f
End Function
End Class
Class FakeCount
Public Default Function Item(i)
Item = taken
End Function
End Class
Class FakeConnection
Public Function execute(sql)
If InStr(sql, "COUNT") > 0 Then Set execute = New FakeCount Else Set execute = New FakeLimits
End Function
End Class
Set Request = New FakeRequest
Set connect = New FakeConnection
Set posted = CreateObject("Scripting.Dictionary")
Function reasonsOf(name, pass, privilegeOk, count)
posted("username") = name
posted("password") = pass
taken = count
username = name
password = pass
keloPrivilegeOk = privilegeOk
)" + check + refusals +
                    "reasonsOf = Replace(keloRefused, vbCrLf, \"|\")\n"
                    "If Right(reasonsOf, 1) = \"|\" Then reasonsOf = Left(reasonsOf, Len(reasonsOf) - 1)\n"
                    "End Function\n";
  for (const Account& a : kAccounts)
    vbs += "WScript.Echo reasonsOf(" + spelled(a.username, false) + ", " + spelled(a.password, false) + ", " +
           (a.privilegeOk ? "True" : "False") + ", " + std::to_string(a.taken) + ")\n";
  const auto output = runVbscript(vbs + "WScript.Echo \"done\"\n");
  return output ? *output : std::string("Wine did not run");
}

std::string phpAccountReasons(const GenerationFixture& f, const std::string& page) {
  const std::string check = between(page, "// No empty or all-blank name", "$keloMissing = array();");
  std::string php = R"(function mysql_query($q, $l) { return strpos($q, 'COUNT') !== false ? 'count' : 'facts'; }
function mysql_real_escape_string($t, $l) { return addslashes($t); }
function keloTrim($t) { return trim($t); }
function mysql_fetch_row($r) {
  global $keloTaken, $testFacts;
  return $r == 'count' ? array($keloTaken) : array_shift($testFacts);
}
function reasonsOf($username, $password, $keloPrivilegeOk, $taken) {
  global $keloTaken, $testFacts;
  $keloTaken = $taken;
  $testFacts = array(array('username', '8'), array('password', '8'));
  $Link = null;
)" + check + "return implode('|', $keloRefused);\n}\n";
  for (const Account& a : kAccounts)
    php += "echo reasonsOf(" + spelled(a.username, true) + ", " + spelled(a.password, true) + ", " +
           (a.privilegeOk ? "true" : "false") + ", " + std::to_string(a.taken) + "), \"\\n\";\n";
  writeFile(f.dir / "accounts.php", "<?php\n" + php + "echo \"done\\n\";\n");
  return runPhp(shellQuoted((f.dir / "accounts.php").string()), f.dir.path());
}

TEST(AdminRefusalsTest, BothLanguagesRefuseAnAccountForTheSameReasonsInTheSameOrder) {
  std::string expected;
  for (const Account& a : kAccounts) expected += std::string(a.reasons) + "\n";
  expected += "done\n";
  const AdminRun php(true);
  if (phpInstalled()) {
    EXPECT_EQ(phpAccountReasons(php, php.output("admin_add.php")), expected);
  }
  const AdminRun asp(false);
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the ASP account checks are not run");
  EXPECT_EQ(aspAccountReasons(asp.output("admin_add.asp")), expected);
}

}  // namespace
}  // namespace kelo::testing

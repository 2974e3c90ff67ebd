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

}  // namespace
}  // namespace kelo::testing

// The failed log-in's page reads the wait the check sends ("?wait=" and
// the seconds) by one rule in both languages: digits only, at most six;
// anything else shows the plain note. The reading lines are taken out of
// the generated pages and run, the ASP ones by Wine's cscript with a
// stand-in Request, the PHP one by PHP, on one table of values.

#include <gtest/gtest.h>

#include <string>

#include "../support/php_check.h"
#include "support/generation_fixture.h"
#include "support/required_part.h"
#include "support/vbscript_runner.h"
#include "writers/login_admin/login_pages.h"

namespace kelo::testing {
namespace {

std::string withoutCr(const std::string& text) {
  std::string clean;
  for (char c : text)
    if (c != '\r') clean += c;
  return clean;
}

// The lines from the one holding `from` up to the one holding `to`, the
// script's marks taken out.
std::string linesBetween(const std::string& page, const std::string& from, const std::string& to) {
  const auto at = page.find(from);
  if (at == std::string::npos) return "";
  const auto start = page.rfind('\n', at) + 1;
  const auto stop = page.find(to, at);
  if (stop == std::string::npos) return "";
  std::string text = page.substr(start, page.rfind('\n', stop) + 1 - start);
  for (const char* mark : {"<%", "%>", "<?php", "?>"})
    for (std::size_t found; (found = text.find(mark)) != std::string::npos;) text.erase(found, std::string(mark).size());
  return text;
}

struct Wait {
  const char* sent;
  const char* shown;  // the wait read; 0: the plain note
};

const Wait kWaits[] = {
    {"30", "30"},   {"999999", "999999"}, {"1000000", "0"}, {"9e99", "0"}, {"1e9", "0"},   {"1e3", "0"},
    {"-5", "0"},    {"+5", "0"},          {" 30", "0"},     {"30 ", "0"},  {"3.5", "0"},   {"&H10", "0"},
    {"", "0"},      {"abc", "0"},         {"0", "0"},       {"007", "7"},
};

TEST(FailedNoteTest, TheWaitIsReadAsDigitsOnlyInBothLanguages) {
  GenerationFixture asp;
  writeLoginInvalidPage(asp.run);
  GenerationFixture php;
  php.usePhp(true);
  writeLoginInvalidPage(php.run);
  const std::string aspRead = linesBetween(withoutCr(asp.output("login_invalid.asp")), "Dim keloWait", "If keloWait > 0");
  const std::string phpRead = linesBetween(withoutCr(php.output("login_invalid.php")), "$keloWait = ", "if ($keloWait > 0)");
  ASSERT_NE(aspRead, "");
  ASSERT_NE(phpRead, "");
  std::string expected;
  for (const Wait& w : kWaits) expected += std::string(w.shown) + "\n";
  expected += "done\n";

  if (phpInstalled()) {
    std::string script =
        "<?php\nfunction waitOf($sent) {\n$HTTP_GET_VARS = array('wait' => $sent);\n" + phpRead + "return $keloWait;\n}\n";
    for (const Wait& w : kWaits) script += "echo waitOf('" + std::string(w.sent) + "'), \"\\n\";\n";
    writeFile(php.dir / "wait.php", script + "echo \"done\\n\";\n");
    EXPECT_EQ(runPhp(shellQuoted((php.dir / "wait.php").string()), php.dir.path()), expected);
  }
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the ASP wait is not read");
  std::string vbs = R"(Class KeloTestRequest
     Public Sent
     Public Function QueryString(name)
          QueryString = Sent
     End Function
End Class
Dim Request
Set Request = New KeloTestRequest
Function waitOf(sent)
     Request.Sent = sent
)" + aspRead + "     waitOf = keloWait\nEnd Function\n";
  for (const Wait& w : kWaits) vbs += "WScript.Echo waitOf(\"" + std::string(w.sent) + "\")\n";
  const auto output = runVbscript(vbs + "WScript.Echo \"done\"\n");
  ASSERT_TRUE(output.has_value());
  EXPECT_EQ(*output, expected) << vbs;
}

}  // namespace
}  // namespace kelo::testing

// The log-in's cookies carry the same flags in both languages, from one
// decision: HttpOnly and SameSite=Lax always, Secure when the server says
// the request came over HTTPS (its HTTPS value set and not "off", as PHP's
// $_SERVER['HTTPS'] and ASP's server variable say it). PHP's functions run
// with the installed PHP, ASP's under Wine's cscript over a stand-in for
// Request.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/generation_fixture.h"
#include "support/required_part.h"
#include "support/vbscript_runner.h"
#include "writers/login_admin/admin_pages.h"
#include "writers/login_admin/login_pages.h"
#include "writers/scripts/site_files.h"
#include "writers/support/logout_page.h"
#include "writers/support/php_check.h"
#include "writers/support/php_site_files.h"

namespace kelo::testing {
namespace {

struct HttpsCase {
  const char* value;  // nullptr: the server sets none
  bool secure;
};

const HttpsCase kCases[] = {{nullptr, false}, {"", false}, {"off", false}, {"OFF", false},
                            {"on", true},     {"ON", true}, {"1", true}};

std::string withoutCarriageReturns(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != '\r') out += c;
  return out;
}

// The ASP pages that set a log-in cookie: the two log-in checks and the
// log-out.
std::vector<std::pair<std::string, std::string>> aspCookiePages() {
  GenerationFixture f;
  f.model.frmOptions.loginGenerateLoginPages.setValue(1);
  f.model.frmTables.tableName.setText("dogs");
  writeLoginCheckPage(f.run);
  writeAdminLogin(f.run);
  writeLogoutPage(f.run);
  std::vector<std::pair<std::string, std::string>> pages;
  for (const char* page : {"login.asp", "admin_login.asp", "logout.asp"})
    pages.emplace_back(page, withoutCarriageReturns(f.output(page)));
  return pages;
}

// Every cookie an ASP page sets ends with the flags' function, which the
// page defines once; no page spells a flag of its own.
TEST(LoginCookieFlagsTest, EveryAspLogInCookieEndsWithTheFlags) {
  for (const auto& [page, text] : aspCookiePages()) {
    SCOPED_TRACE(page);
    int cookies = 0;
    static const std::regex setCookie(R"(Response\.AddHeader "Set-Cookie", ([^\n]*))");
    for (std::sregex_iterator it(text.begin(), text.end(), setCookie), end; it != end; ++it) {
      // A stranger's ASP session cookie is ended as IIS set it, not one of
      // the site's own.
      if ((*it)[1].str() == R"(keloOwnName & "=; Max-Age=0; Path=/")") continue;
      ++cookies;
      EXPECT_TRUE((*it)[1].str().ends_with(" & keloCookieFlags()")) << (*it)[1];
      EXPECT_EQ((*it)[1].str().find("HttpOnly"), std::string::npos) << (*it)[1];
    }
    EXPECT_GE(cookies, 1);
    const auto defined = text.find("\nFunction keloCookieFlags()\n");
    ASSERT_NE(defined, std::string::npos);
    EXPECT_EQ(text.find("\nFunction keloCookieFlags()\n", defined + 1), std::string::npos);
  }
}

TEST(LoginCookieFlagsTest, BothLanguagesMarkACookieSecureOverHttpsAlike) {
  KELO_REQUIRE_PHP();
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the ASP cookie flags are not run");
  const TempDir dir;
  writePhpSiteFiles(dir.path());
  // PHP: the device tokens' options and the session cookie's flags.
  std::string php;
  for (const HttpsCase& c : kCases) {
    const std::string https = c.value ? "$_SERVER['HTTPS'] = '" + std::string(c.value) + "'; " : "unset($_SERVER['HTTPS']); ";
    writeFile(dir / "flags.php", "<?php " + https + "require '" + (dir / "kelo_page.php").string() + R"(';
$o = keloCookieOptions(0);
echo $o['secure'] ? 'Secure' : '-', ' ', $o['httponly'] ? 'HttpOnly' : '-', ' ', $o['samesite'], ' ',
    ini_get('session.cookie_secure') ? 'Secure' : '-', ' ', ini_get('session.cookie_httponly') ? 'HttpOnly' : '-', ' ',
    ini_get('session.cookie_samesite'), "\n";
)");
    php += runPhp(shellQuoted((dir / "flags.php").string()), dir.path());
  }
  // ASP: the text a cookie ends with.
  const std::string page = aspCookiePages().front().second;
  const auto begin = page.find("\nFunction keloCookieFlags()");
  ASSERT_NE(begin, std::string::npos);
  std::string script = page.substr(begin + 1, page.find("\nEnd Function", begin) - begin + 13) + R"(
Class KeloTestRequest
     Public Https
     Public Function ServerVariables(name)
          ServerVariables = Empty
          If name = "HTTPS" Then ServerVariables = Https
     End Function
End Class
Dim Request
Set Request = New KeloTestRequest
)";
  for (const HttpsCase& c : kCases)
    script += "Request.Https = " + (c.value ? "\"" + std::string(c.value) + "\"" : std::string("Empty")) +
              "\nWScript.Echo keloCookieFlags()\n";
  const auto asp = runVbscript(script + "WScript.Echo \"done\"\n");
  ASSERT_TRUE(asp.has_value());

  std::string expectedPhp;
  std::string expectedAsp;
  for (const HttpsCase& c : kCases) {
    const std::string secure = c.secure ? "Secure" : "-";
    expectedPhp += secure + " HttpOnly Lax " + secure + " HttpOnly Lax\n";
    expectedAsp += std::string("; HttpOnly; SameSite=Lax") + (c.secure ? "; Secure" : "") + "\n";
  }
  EXPECT_EQ(php, expectedPhp);
  EXPECT_EQ(*asp, expectedAsp + "done\n");
}

}  // namespace
}  // namespace kelo::testing

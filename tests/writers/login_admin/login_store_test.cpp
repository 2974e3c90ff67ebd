// The failed log-ins' keys and limits, written from one table into both
// languages, and ASP's store include as the log-in checks load it.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "generate/line_sink.h"
#include "generate/login_limits.h"
#include "generate/asp_site_includes.h"
#include "generate/php_site_includes.h"
#include "generate/printer.h"
#include "support/generation_fixture.h"
#include "writers/login_admin/admin_pages.h"
#include "writers/login_admin/login_pages.h"
#include "writers/scripts/include_files.h"
#include "writers/scripts/site_files.h"

namespace kelo::testing {
namespace {

// A key's prefix and its limit in multiples of the tries (negative: only
// counted, never checked).
using KeyLimits = std::multiset<std::pair<std::string, int>>;

int multiple(const std::smatch& m, int sign, int times) {
  const int n = m[times].matched ? std::stoi(m[times].str()) : 1;
  return m[sign].str() == "-" ? -n : n;
}

// What the table asks: every count once, and the account counted (never
// checked) for a browser with a device token.
KeyLimits tableKeyLimits() {
  KeyLimits limits;
  for (const auto& rule : kLoginCounts) limits.emplace(rule.prefix, rule.timesTries);
  limits.emplace(loginKeyPrefix(LoginCount::Account), -loginCountRule(LoginCount::Account).timesTries);
  return limits;
}

// (The prefixes' being apart is checked as the table compiles.)
TEST(LoginStoreTest, EveryCountHasItsOwnRow) {
  for (const auto count : {LoginCount::Address, LoginCount::AccountFromAddress, LoginCount::Account,
                           LoginCount::NameFromAddress, LoginCount::Name, LoginCount::Device,
                           LoginCount::AccountDevices}) {
    EXPECT_EQ(loginCountRule(count).count, count);
    EXPECT_GE(loginCountRule(count).timesTries, 1);
  }
  EXPECT_EQ(loginLimitExpression(LoginCount::AccountFromAddress, "$tries"), "$tries");
  EXPECT_EQ(loginLimitExpression(LoginCount::Address, "keloLoginTries"), "4 * keloLoginTries");
}

// What both languages write: the table's keys, and the address's own
// count once more, for an address counted whole (not an IPv6 address).
KeyLimits writtenKeyLimits() {
  KeyLimits limits = tableKeyLimits();
  limits.emplace(loginKeyPrefix(LoginCount::Address), loginCountRule(LoginCount::Address).timesTries);
  return limits;
}

// PHP's keloLoginLimits and keloLoginNets and ASP's log-in check count the
// same keys with the same limits, the table's; and both stores keep a
// device token for the table's days.
TEST(LoginStoreTest, BothLanguagesCountTheTablesKeysWithItsLimits) {
  const std::string php = siteFileAsWritten(phpIncludeFile(PhpInclude::LoginStore));
  KeyLimits phpLimits;
  static const std::regex phpKey(R"('([a-z])' \. [^\r\n]*?(?:=>|\] =) (-?)(?:(\d+) \* )?\$tries)");
  for (std::sregex_iterator it(php.begin(), php.end(), phpKey), end; it != end; ++it)
    phpLimits.emplace((*it)[1].str(), multiple(*it, 2, 3));
  EXPECT_EQ(phpLimits, writtenKeyLimits());
  EXPECT_NE(siteFileAsWritten(phpIncludeFile(PhpInclude::Device)).find(": " + std::to_string(kDeviceAgeDays) + " * 86400;"),
            std::string::npos);

  for (const char* page : {"login", "admin_login"}) {
    for (bool mysql : {false, true}) {
      GenerationFixture f;
      f.model.frmDatabase.MySQLCheck.setValue(mysql ? 1 : 0);
      f.model.frmTables.tableName.setText("dogs");
      writeLoginCheckPage(f.run);
      writeAdminLogin(f.run);
      const std::string asp = f.output(std::string(page) + ".asp");
      KeyLimits aspLimits;
      // "p" & keloId & "@" & keloAddress & " " & keloLoginTries: a key's
      // prefix, what it names, then its limit.
      static const std::regex aspKey(R"re("([a-z])" &(?:(?!"[a-z]" &)[^\r\n])*?" (-?)" & (?:(\d+) \* )?keloLoginTries)re");
      for (std::sregex_iterator it(asp.begin(), asp.end(), aspKey), end; it != end; ++it)
        aspLimits.emplace((*it)[1].str(), multiple(*it, 2, 3));
      // "b" & Left(keloNet, 14) & "::/56 " & 8 * keloLoginTries: a net's.
      static const std::regex aspNet(R"re("([a-z])" & Left\(keloNet, \d+\) & "::/\d+ ()" & (?:(\d+) \* )?keloLoginTries)re");
      for (std::sregex_iterator it(asp.begin(), asp.end(), aspNet), end; it != end; ++it)
        aspLimits.emplace((*it)[1].str(), multiple(*it, 2, 3));
      // The device token's key is made first, then counted.
      const std::string device(loginKeyPrefix(LoginCount::Device));
      EXPECT_NE(asp.find("keloDevice = \"" + device + "\" & keloId & \".\" & keloDevice"), std::string::npos) << page;
      const std::string deviceLimit = loginLimitExpression(LoginCount::Device, "keloLoginTries");
      if (asp.find("keloDevice & \" \" & " + deviceLimit + ",") != std::string::npos)
        aspLimits.emplace(device, loginCountRule(LoginCount::Device).timesTries);
      EXPECT_EQ(aspLimits, writtenKeyLimits()) << page << (mysql ? " mysql" : "");
      EXPECT_NE(asp.find("Const keloDeviceAge = " + std::to_string(kDeviceAgeSeconds) + " "), std::string::npos);
    }
  }
}

// Each log-in check loads the signature's functions and the store once,
// after its own script, and between them every function the check calls is
// defined once; the store is one script block of functions only and the
// JScript block of its clock, so it runs nothing where it stands.
TEST(LoginStoreTest, AspLogInChecksLoadTheStoreOnce) {
  GenerationFixture f;
  f.model.frmOptions.loginGenerateLoginPages.setValue(1);
  f.model.frmTables.tableName.setText("dogs");
  writeLoginCheckPage(f.run);
  writeAdminLogin(f.run);
  const std::string store = f.output(std::string(kLoginStoreInclude));
  EXPECT_EQ(store, siteFileAsWritten(kLoginStoreInclude));
  const std::string clock =
      "<script language=\"JScript\" runat=\"server\">\r\n// The seconds since 1970 in UTC: VBScript's clock is the local time, which\r\n";
  const auto clockAt = store.find(clock);
  ASSERT_NE(clockAt, std::string::npos);
  EXPECT_TRUE(store.starts_with("<%\r\n"));
  EXPECT_EQ(store.find("\r\n%>\r\n"), clockAt - 6);
  EXPECT_EQ(store.find("<%", 2), std::string::npos);
  EXPECT_EQ(store.find("%>"), clockAt - 4);
  EXPECT_TRUE(store.ends_with("}\r\n</script>\r\n"));
  EXPECT_EQ(store.find("function "), store.find("function keloUtcSeconds() {\r\n"));
  EXPECT_EQ(store.find("function ", store.find("function ") + 1), std::string::npos);
  // Outside its functions only comments and blank lines.
  static const std::regex statement(R"(^(?!Function |End Function|'|\s|\r|<%|%>)[^\r\n]+)", std::regex::multiline);
  std::string outside;
  int depth = 0;
  for (std::size_t at = 0; at < clockAt;) {
    const auto end = store.find("\r\n", at);
    const std::string line = store.substr(at, end - at);
    if (line.starts_with("Function ")) ++depth;
    if (depth == 0) outside += line + "\r\n";
    if (line.starts_with("End Function")) --depth;
    at = end + 2;
  }
  EXPECT_FALSE(std::regex_search(outside, statement)) << outside;

  // The signature's functions and the store, each included once, in that
  // order, after the page's script is closed, and nothing follows them.
  std::string includeLines;
  std::string included;
  for (const AspInclude file : kAspLoginCheckIncludes) {
    includeLines += "<!--#include file=\"" + std::string(aspIncludeFile(file)) + "\" -->\r\n";
    included += siteFileAsWritten(aspIncludeFile(file));
  }
  for (const char* page : {"login.asp", "admin_login.asp"}) {
    const std::string text = f.output(page);
    const auto include = text.find(includeLines);
    ASSERT_NE(include, std::string::npos) << page;
    for (const AspInclude file : kAspLoginCheckIncludes) {
      const std::string line = "<!--#include file=\"" + std::string(aspIncludeFile(file)) + "\" -->";
      EXPECT_EQ(text.find(line, text.find(line) + 1), std::string::npos) << page << " " << line;
    }
    EXPECT_LT(text.find("Option Explicit"), include) << page;
    EXPECT_NE(text.rfind("%>\r\n", include), std::string::npos) << page;
    EXPECT_EQ(text.substr(include), includeLines) << page;
    const std::string whole = text.substr(0, include) + included;
    std::map<std::string, int> defined;
    static const std::regex function(R"(^Function (\w+)\()", std::regex::multiline);
    for (std::sregex_iterator it(whole.begin(), whole.end(), function), end; it != end; ++it) ++defined[(*it)[1].str()];
    for (const char* called : {"keloLoginWait", "keloLoginGive", "keloRoomFor", "keloAccountOf", "keloShardOf",
                               "keloTimesIn", "keloNewest", "keloShardWith", "keloDeviceOf", "keloLoginKeys",
                               "keloLoginNets", "keloIpv6Groups", "keloNumberIn", "keloHmacText", "keloHmacSha256",
                               "keloSha256", "keloUtf8", "keloSameText"}) {
      EXPECT_EQ(defined[called], 1) << page << " " << called;
      EXPECT_NE(whole.find(std::string(called) + "("), std::string::npos) << page << " " << called;
    }
    // The page keeps none of the store for itself.
    EXPECT_EQ(text.find("Function keloLoginWait"), std::string::npos) << page;
  }
}

// An account's keys are kept apart from the keys anyone can make up, in
// both stores, by the table's prefixes of an account's counts.
TEST(LoginStoreTest, BothStoresKeepAnAccountsKeysApart) {
  std::string prefixes;
  for (const auto& rule : kLoginCounts)
    if (rule.ofAccount) prefixes += rule.prefix;
  EXPECT_EQ(prefixes.size(), 4u);  // from an address, from anywhere, a device token, the tokens together
  EXPECT_NE(siteFileAsWritten(phpIncludeFile(PhpInclude::LoginStore)).find("'/^(?:[" + prefixes + "]([0-9]+))/'"), std::string::npos);
  // ASP's store names the same (its include is not written from the table).
  const std::string store = siteFileAsWritten(kLoginStoreInclude);
  const auto pattern = store.find(".Pattern = \"^[");
  ASSERT_NE(pattern, std::string::npos);
  const std::string aspPrefixes = store.substr(pattern + 14, store.find(']', pattern) - pattern - 14);
  EXPECT_EQ(std::multiset<char>(aspPrefixes.begin(), aspPrefixes.end()), std::multiset<char>(prefixes.begin(), prefixes.end()));
}

// ASP's count is read and raised in one step: keloLoginWait checks every
// key and writes its failure between one Application.Lock and its UnLock,
// and a log-in let in gives the count back under the lock too; the page
// counts before it looks at the password and gives back only when it lets
// the visitor in.
TEST(LoginStoreTest, AspCountsALogInInOneLockedStep) {
  GenerationFixture f;
  f.model.frmOptions.loginGenerateLoginPages.setValue(1);
  f.model.frmTables.tableName.setText("dogs");
  writeLoginCheckPage(f.run);
  writeAdminLogin(f.run);
  const std::string store = f.output(std::string(kLoginStoreInclude));
  for (const char* function : {"keloLoginWait", "keloLoginGive"}) {
    SCOPED_TRACE(function);
    const auto begin = store.find(std::string("Function ") + function + "(");
    ASSERT_NE(begin, std::string::npos);
    const std::string body = store.substr(begin, store.find("End Function", begin) - begin);
    const auto lock = body.find("Application.Lock");
    const auto unlock = body.find("Application.UnLock");
    ASSERT_NE(lock, std::string::npos);
    ASSERT_NE(unlock, std::string::npos);
    EXPECT_EQ(body.find("Application.Lock", lock + 1), std::string::npos);
    EXPECT_EQ(body.find("Application.UnLock", unlock + 1), std::string::npos);
    EXPECT_EQ(body.find("Exit Function"), std::string::npos);  // nothing leaves with the lock held
    // Every read and write of the application's values between the two.
    for (std::size_t at = body.find("Application("); at != std::string::npos; at = body.find("Application(", at + 1)) {
      EXPECT_GT(at, lock);
      EXPECT_LT(at, unlock);
    }
    // The check comes before the write in the wait.
    if (std::string(function) == "keloLoginWait") {
      EXPECT_LT(body.find("keloTimesIn("), body.find("keloShardWith("));
    }
  }
  for (const char* page : {"login.asp", "admin_login.asp"}) {
    SCOPED_TRACE(page);
    const std::string text = f.output(page);
    const auto wait = text.find("keloWait = keloLoginWait(keloTries, False)");
    const auto password = text.find("If found = True Then");
    const auto give = text.find("keloLoginGive keloTries");
    ASSERT_NE(wait, std::string::npos);
    ASSERT_NE(give, std::string::npos);
    EXPECT_LT(wait, password);
    EXPECT_LT(password, give);
    EXPECT_LT(give, text.find("Response.Redirect(keloReturn)"));
    EXPECT_EQ(text.find("keloLoginWait keloTries, True"), std::string::npos);
  }
}

}  // namespace
}  // namespace kelo::testing

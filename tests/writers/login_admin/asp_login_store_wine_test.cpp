// ASP's failed-log-in store and the log-in check's keys, run by Wine's
// cscript as the pages have them: the nets an address is counted by (beside
// PHP's keloLoginNets, on a table of addresses), the limits of an IPv6
// address's /64, /56 and /48, a full store, and the clock both read. Wine 8's
// VBScript lacks AscW (the store's shards are found by it): the run's keys
// are ASCII, so Asc stands in. ASP's objects are stood in: Application (a
// dictionary), Server.URLEncode (the names are plain letters and digits);
// the store's clock (keloUtcSeconds, JScript in the page) is a number the
// test moves, so a lock-out's minute passes at once. The JScript clock
// itself is run on its own.

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <regex>
#include <string>
#include <vector>

#include "generate/login_limits.h"
#include "generate/asp_site_includes.h"
#include "support/generation_fixture.h"
#include "support/required_part.h"
#include "support/vbscript_runner.h"
#include "writers/login_admin/admin_pages.h"
#include "writers/login_admin/login_pages.h"
#include "writers/scripts/include_files.h"
#include "writers/scripts/site_files.h"
#include "writers/support/php_check.h"
#include "writers/support/php_site_files.h"

namespace kelo::testing {
namespace {

std::string withoutCarriageReturns(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != '\r') out += c;
  return out;
}

// The ASP run's log-in check (login.asp, on MySQL) and store include.
struct AspLogInFiles {
  std::string check;
  std::string store;
  std::string ipv6;  // kelo_ipv6.asp, which the checks include
  std::string adminCheck;
};

const AspLogInFiles& aspLogInFiles() {
  static const AspLogInFiles files = [] {
    GenerationFixture f;
    f.model.frmDatabase.MySQLCheck.setValue(1);
    f.model.frmOptions.loginGenerateLoginPages.setValue(1);
    f.model.frmTables.tableName.setText("dogs");
    writeLoginCheckPage(f.run);
    writeAdminLogin(f.run);
    return AspLogInFiles{withoutCarriageReturns(f.output("login.asp")),
                         withoutCarriageReturns(f.output(std::string(kLoginStoreInclude))),
                         withoutCarriageReturns(f.output(std::string(aspIncludeFile(AspInclude::Ipv6)))),
                         withoutCarriageReturns(f.output("admin_login.asp"))};
  }();
  return files;
}

// The functions named, as the page writes them (each from its "Function"
// line to its "End Function").
std::string functionsOf(const std::string& page, std::initializer_list<const char*> names) {
  std::string text;
  for (const char* name : names) {
    const auto begin = page.find("\nFunction " + std::string(name) + "(");
    const auto end = page.find("\nEnd Function", begin);
    if (begin == std::string::npos || end == std::string::npos) {
      ADD_FAILURE() << "no function " << name;
      continue;
    }
    text += page.substr(begin + 1, end - begin + 13) + "\n";
  }
  return text;
}

// The store's VBScript (its script block), with AscW stood in.
std::string storeFunctions() {
  std::string store = aspLogInFiles().store;
  store = store.substr(store.find("<%") + 2);
  store = store.substr(0, store.find("%>"));
  return std::regex_replace(store, std::regex(R"(\bAscW\()"), "keloTestAscW(");
}

// The check's keys and nets, the store, and the stand-ins.
std::string storeScript() {
  return R"(
Dim keloLoginTries, keloLoginWindow, keloTestClock
keloLoginTries = )" + std::to_string(kLoginTries) + R"(
keloLoginWindow = )" + std::to_string(kLoginWindowSeconds) + R"(
keloTestClock = 1800000000
Function keloUtcSeconds()
     keloUtcSeconds = keloTestClock
End Function
Function keloTestAscW(character)
     keloTestAscW = Asc(character)
End Function
Class KeloTestServer
     Public Function URLEncode(text)
          URLEncode = text
     End Function
End Class
Class KeloTestApplication
     Private items
     Private Sub Class_Initialize()
          Set items = CreateObject("Scripting.Dictionary")
     End Sub
     Public Default Property Get Item(key)
          If items.Exists(key) Then Item = items(key) Else Item = Empty
     End Property
     Public Property Let Item(key, value)
          items(key) = value
     End Property
     Public Sub Lock()
     End Sub
     Public Sub UnLock()
     End Sub
End Class
Dim Server, Application
Set Server = New KeloTestServer
Set Application = New KeloTestApplication
' A failed log-in as the page counts it: the wait its keys ask, the
' failure counted when there is none.
Function keloTestTry(name, address, ids)
     keloTestTry = keloLoginWait(keloLoginKeys(name, address, ids, "", ""), False)
End Function
' How many failed log-ins from addresses made by keloTestAddress(i) are let
' through before one is held, each with a name of its own.
Function keloTestThrough(net)
     Dim i
     i = 0
     Do While keloTestTry("ghost" & net & "x" & i, keloTestAddress(net, i), "") = 0 And i < 1000
          i = i + 1
     Loop
     keloTestThrough = i
End Function
)" + functionsOf(aspLogInFiles().check, {"keloLoginKeys", "keloLoginNets"}) +
         functionsOf(aspLogInFiles().ipv6, {"keloIpv6Groups", "keloNumberIn"}) +
         storeFunctions();
}

// PHP's keys of each address (kelo_login_store.php as the run writes it), one
// line each: "key limit" texts parted by " | ".
std::string phpNets(const std::vector<std::string>& addresses) {
  const TempDir dir;
  writePhpSiteFiles(dir.path());
  std::string code = "<?php require '" + (dir / "kelo_login_store.php").string() + "';\nforeach (array(";
  for (const auto& address : addresses) code += "'" + address + "', ";
  code += R"() as $address) {
    $lines = array();
    foreach (keloLoginNets($address, )" + std::to_string(kLoginTries) + R"() as $key => $limit) $lines[] = "$key $limit";
    echo implode(' | ', $lines), "\n";
})";
  writeFile(dir / "nets.php", code);
  return runPhp(shellQuoted((dir / "nets.php").string()), dir.path());
}

// Addresses as a server may give them, and texts none reads as one.
const std::vector<std::string> kAddresses = {
    "192.0.2.7", "2001:db8:1:2:3:4:5:6", "2001:DB8::1", "2001:0db8:abcd:12ff::", "2001:db8:0:0:0:0:2:1",
    "2001:0db8:0000:0000:0000:ff00:0042:8329", "::", "::1", "1::", "::ffff:192.0.2.7", "0:0:0:0:0:ffff:c000:0207",
    "::192.0.2.7", "64:ff9b::192.0.2.7", "2001:db8:1:2:3:4:192.0.2.7", "1:2:3:4:5:6:7::", "::2:3:4:5:6:7:8",
    // none of these is an IPv6 address
    "fe80::1%eth0", "2001:db8::1::2", ":::", "1:2:3:4:5:6:7:8:9", "1:2:3:4:5:6:7:8::", "1::2:3:4:5:6:7:8", "12345::",
    "g::1", ":1::2", "1::2:", "::01.2.3.4", "::1.2.3.256", "::1.2.3", "1.2.3.4::", "1:2:3:4:5:6:7:1.2.3.4",
    "::1.2.3.4.5", "", "not an address", "1.2.3", " ::1"};

TEST(AspLoginStoreWineTest, AnAddressIsCountedByTheNetsPhpCountsItBy) {
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the ASP log-in store is not run");
  KELO_REQUIRE_PHP();
  std::string script = storeScript();
  for (const auto& address : kAddresses) script += "WScript.Echo Replace(keloLoginNets(\"" + address + "\"), vbLf, \" | \")\n";
  const auto output = runVbscript(script + "WScript.Echo \"done\"\n");
  ASSERT_TRUE(output.has_value());
  const std::string php = phpNets(kAddresses);
  EXPECT_EQ(*output, php + "done\n");
  // An IPv6 address is counted by its /64, /56 and /48.
  EXPECT_NE(php.find("a20010db800010002::/64 20 | b20010db8000100::/56 40 | e20010db80001::/48 80\n"), std::string::npos) << php;
}

// Made-up names from many addresses of one IPv6 block: a /64 lets 20
// through within a minute, a /56 (each address in a /64 of its own) 40, a
// /48 (each in a /56 of its own) 80; a minute later the block's next
// log-in is counted again.
TEST(AspLoginStoreWineTest, AnIpv6BlockIsHeldAtItsLimits) {
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the ASP log-in store is not run");
  const std::string script = storeScript() + R"(
Function keloTestAddress(net, i)
     If net = 64 Then keloTestAddress = "2001:db8:64:1::" & Hex(i + 1)
     If net = 56 Then keloTestAddress = "2001:db8:56:" & Hex(i) & "::1"
     If net = 48 Then keloTestAddress = "2001:db8:48:" & Hex(i * 256) & "::1"
End Function
WScript.Echo keloTestThrough(64) & " " & keloTestThrough(56) & " " & keloTestThrough(48)
WScript.Echo keloTestTry("late", "2001:db8:64:1::ffff", "") & " " & keloTestTry("late", "2001:db8:48:ff00::1", "")
keloTestClock = keloTestClock + keloLoginWindow + 1
WScript.Echo keloTestTry("later", "2001:db8:64:1::ffff", "") & " " & keloTestTry("later", "2001:db8:48:ff00::1", "")
WScript.Echo "done"
)";
  const auto output = runVbscript(script);
  ASSERT_TRUE(output.has_value());
  const std::string through = std::to_string(4 * kLoginTries) + " " + std::to_string(8 * kLoginTries) + " " +
                              std::to_string(16 * kLoginTries);
  const std::string window = std::to_string(kLoginWindowSeconds);
  EXPECT_EQ(*output, through + "\n" + window + " " + window + "\n0 0\ndone\n");
}

// Every shard full of keys with failures within the minute: a made-up name
// from a new address finds no room and is refused; an account's log-in from
// one is counted on the account's own keys (from the address, from
// anywhere) and held by them, its address left to them.
TEST(AspLoginStoreWineTest, AFullStoreRefusesMadeUpNamesAndCountsAccounts) {
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the ASP log-in store is not run");
  const std::string script = storeScript() + R"(
Dim keloTestShard, keloTestKey, keloTestText, keloTestAnswers
For keloTestShard = 0 To 63
     keloTestText = ""
     For keloTestKey = 1 To 100
          keloTestText = keloTestText & "zfill" & keloTestShard & "x" & keloTestKey & " " & keloTestClock & vbLf
     Next
     Application("keloLogins_" & keloTestShard) = keloTestText
Next
WScript.Echo keloTestTry("nobody", "192.0.2.50", "") & " " & keloTestTry("nobody", "2001:db8:99::1", "")
keloTestAnswers = ""
For keloTestKey = 1 To 6
     keloTestAnswers = keloTestAnswers & " " & keloTestTry("owner", "192.0.2.51", " 7")
Next
WScript.Echo Mid(keloTestAnswers, 2)
WScript.Echo UBound(Split(keloTimesIn(Application("keloLoginsOf_7"), "c7", keloTestClock), " ")) + 1
WScript.Echo keloTestTry("owner", "2001:db8:99::2", " 7")
WScript.Echo "done"
)";
  const auto output = runVbscript(script);
  ASSERT_TRUE(output.has_value());
  const std::string window = std::to_string(kLoginWindowSeconds);
  EXPECT_EQ(*output, window + " " + window + "\n0 0 0 0 0 " + window + "\n5\n0\ndone\n");
}

// The store and the checks read the time only through keloUtcSeconds, the
// seconds of UTC since 1970 (JScript's clock, which never jumps at daylight
// saving as VBScript's local Now() does); run, it gives the time of day.
TEST(AspLoginStoreWineTest, TheStoreAndTheChecksCountInUtcSeconds) {
  const AspLogInFiles& files = aspLogInFiles();
  for (const std::string* text : {&files.check, &files.adminCheck, &files.store}) {
    EXPECT_EQ(text->find("Now("), std::string::npos);
    EXPECT_EQ(text->find("DateDiff("), std::string::npos);
  }
  const auto block = files.store.find("<script language=\"JScript\" runat=\"server\">\n");
  ASSERT_NE(block, std::string::npos);
  const auto code = files.store.find('\n', block) + 1;
  const std::string clock = files.store.substr(code, files.store.find("</script>", code) - code);
  EXPECT_NE(clock.find("function keloUtcSeconds()"), std::string::npos) << clock;
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the ASP clock is not run");
  const std::time_t before = std::time(nullptr);
  const auto output = runWineScript(clock + "WScript.Echo(keloUtcSeconds());\n", "js");
  const std::time_t after = std::time(nullptr);
  ASSERT_TRUE(output.has_value());
  ASSERT_FALSE(output->empty());
  const long long seconds = std::stoll(*output);
  EXPECT_GE(seconds, static_cast<long long>(before));
  EXPECT_LE(seconds, static_cast<long long>(after));
}

}  // namespace
}  // namespace kelo::testing

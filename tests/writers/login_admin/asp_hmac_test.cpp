// The ASP pages' HMAC-SHA-256, the site's kelo_hmac.asp, run by Wine's cscript:
// RFC 4231's test vectors, and the device token's signature on a table of
// accounts equal to what kelo_device.php's keloDeviceMac gives. Wine 8's
// VBScript has neither AscW nor ChrW, so the run's AscW is a stand-in: Asc
// for ASCII, and four marks that stand for é, € and the two halves of 😀
// (AscW's negative Integers past 32767 included), which PHP gets as UTF-8.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "generate/asp_site_includes.h"
#include "support/required_part.h"
#include "support/vbscript_runner.h"
#include "writers/scripts/site_files.h"
#include "writers/support/asp_site_scripts.h"
#include "writers/support/php_check.h"
#include "writers/support/planted_function.h"

namespace kelo::testing {
namespace {

// The site's kelo_hmac.asp as the run writes it, its script block's
// functions alone.
std::string hmacFunctions() {
  std::string text;
  const std::string file = siteFileAsWritten(aspIncludeFile(AspInclude::Hmac));
  for (std::size_t at = 0; at < file.size();) {
    const auto end = file.find("\r\n", at);
    const std::string line = file.substr(at, end - at);
    if (line != "<%" && line != "%>") text += line + "\n";
    at = end + 2;
  }
  for (std::size_t at = 0; (at = text.find("AscW(", at)) != std::string::npos; at += 13) text.replace(at, 5, "keloTestAscW(");
  return text + R"(Function keloTestAscW(character)
     If character = "~" Then
          keloTestAscW = 233
     ElseIf character = "^" Then
          keloTestAscW = 8364
     ElseIf character = "{" Then
          keloTestAscW = -10179
     ElseIf character = "}" Then
          keloTestAscW = -8704
     Else
          keloTestAscW = Asc(character)
     End If
End Function
)";
}

// A text of the table as PHP gets it: the marks as the UTF-8 of what they stand for.
std::string phpText(std::string text) {
  const std::pair<std::string, std::string> marks[] = {{"{}", "\xF0\x9F\x98\x80"}, {"~", "\xC3\xA9"}, {"^", "\xE2\x82\xAC"}};
  for (const auto& [mark, utf8] : marks)
    for (std::size_t at = 0; (at = text.find(mark, at)) != std::string::npos; at += utf8.size()) text.replace(at, mark.size(), utf8);
  return text;
}

// A VBScript array of bytes.
std::string bytes(const std::vector<int>& values) {
  std::string list;
  for (int v : values) list += (list.empty() ? "" : ", ") + std::to_string(v);
  return "Array(" + list + ")";
}
std::vector<int> repeated(int value, int count) { return std::vector<int>(static_cast<std::size_t>(count), value); }
std::vector<int> ascii(const std::string& text) { return {text.begin(), text.end()}; }

struct Vector {
  const char* name;
  std::vector<int> key;
  std::vector<int> data;
  const char* mac;
};

TEST(AspHmacTest, TheVbscriptHmacGivesRfc4231sVectors) {
  std::vector<int> counting;
  for (int i = 1; i <= 25; ++i) counting.push_back(i);
  const Vector vectors[] = {
      {"1", repeated(0x0b, 20), ascii("Hi There"), "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
      {"2", ascii("Jefe"), ascii("what do ya want for nothing?"),
       "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
      {"3", repeated(0xaa, 20), repeated(0xdd, 50), "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
      {"4", counting, repeated(0xcd, 50), "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
      {"6", repeated(0xaa, 131), ascii("Test Using Larger Than Block-Size Key - Hash Key First"),
       "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
      {"7", repeated(0xaa, 131),
       ascii("This is a test using a larger than block-size key and a larger than block-size data. The key needs to "
             "be hashed before being used by the HMAC algorithm."),
       "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
  };
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the VBScript HMAC is not run");
  std::string script = hmacFunctions(), expected;
  for (const auto& v : vectors) {
    script += "WScript.Echo \"" + std::string(v.name) + " \" & keloHmacSha256(" + bytes(v.key) + ", " + bytes(v.data) + ")\n";
    expected += std::string(v.name) + " " + v.mac + "\n";
  }
  script += "WScript.Echo keloSameText(\"ab\", \"ab\") & keloSameText(\"ab\", \"ac\") & keloSameText(\"ab\", \"abc\")\n";
  expected += "TrueFalseFalse\n";
  const auto output = runVbscript(script + "WScript.Echo \"done\"\n");
  ASSERT_TRUE(output.has_value());
  EXPECT_EQ(*output, expected + "done\n");
}

// Each length where the padding changes shape (the length's 8 bytes in
// the same block or the next, one block or three), and keys shorter than,
// as long as and longer than a block, against PHP's hash_hmac.
TEST(AspHmacTest, TheVbscriptHmacAnswersAsPhpAtEveryBlockEdge) {
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the VBScript HMAC is not run");
  if (!phpInstalled()) KELO_MISSING_PART("PHP is not installed: nothing to compare the HMAC with");
  const int keyLengths[] = {0, 32, 64, 65};
  const int messageLengths[] = {0, 1, 55, 56, 63, 64, 65, 119, 120, 183};
  const auto filled = [](int count, int step) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back((i * step + 3) % 256);
    return out;
  };
  std::string script = hmacFunctions(), php;
  for (std::size_t i = 0; i < std::size(messageLengths); ++i) {
    const auto key = filled(keyLengths[i % std::size(keyLengths)], 11);
    const auto message = filled(messageLengths[i], 7);
    script += "WScript.Echo keloHmacSha256(" + bytes(key) + ", " + bytes(message) + ")\n";
    const auto hex = [](const std::vector<int>& list) {
      std::string out;
      char two[3];
      for (int b : list) {
        std::snprintf(two, sizeof two, "%02x", b);
        out += two;
      }
      return out;
    };
    php += "echo hash_hmac('sha256', hex2bin('" + hex(message) + "'), hex2bin('" + hex(key) + "')), PHP_EOL;";
  }
  FILE* pipe = popen(("php -r \"" + php + "\" 2>&1").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string expected;
  char buffer[256];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) expected.append(buffer, n);
  pclose(pipe);
  ASSERT_EQ(std::count(expected.begin(), expected.end(), '\n'), static_cast<long>(std::size(messageLengths))) << expected;
  const auto output = runVbscript(script + "WScript.Echo \"done\"\n");
  ASSERT_TRUE(output.has_value());
  EXPECT_EQ(*output, expected + "done\n");
}

struct Account {
  const char* key;
  const char* id;
  const char* name;
  const char* password;
  const char* nonce;
  const char* issued;
};

// PHP's keloDeviceMac (kelo_device.php, over kelo_session.php's
// keloLoginPrint) of one account.
std::string phpDeviceMac(const Account& a) {
  const auto root = std::filesystem::path(KELO_EXPECTED_DIR).parent_path().parent_path().parent_path().parent_path();
  const std::string code = "require '" + (root / "media/site/kelo_session.php").string() + "'; require '" +
                           (root / "media/site/kelo_device.php").string() + "'; echo keloDeviceMac('" +
                           phpText(a.key) + "', array('ID' => '" + a.id + "', 'username' => '" + phpText(a.name) +
                           "', 'password' => '" + phpText(a.password) + "'), '" + a.nonce + "', '" + a.issued + "');";
  FILE* pipe = popen(("php -r \"" + code + "\" 2>/dev/null").c_str(), "r");
  if (!pipe) return "";
  std::string output;
  char buffer[256];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  pclose(pipe);
  return output;
}

TEST(AspHmacTest, TheAspDeviceSignatureEqualsThePhpPagesOne) {
  // Texts without quotes, backslashes or dollars: they stand in PHP, VBScript and shell quotes alike.
  const Account accounts[] = {
      {"0123456789abcdef0123456789abcdef", "1", "admin", "secret", "9f86d081884c7d659a2feaa0c55ad015", "123456789"},
      {"k", "42", "ann smith", "pass word", "a", "0"},
      {"0123456789abcdef0123456789abcdef", "7", "", "", "00000000000000000000000000000000", "999999999999"},
      {"another site key of some length, longer than one block of sixty four bytes", "2147483647",
       "a name of fifty characters and more, past a block", "p:w", "abc", "1734200000"},
      // é, € and 😀: a name's length is its UTF-8 bytes, as PHP's strlen counts.
      {"k~y", "3", "Ren~e {}", "^uro", "0a", "5"},
      {"0123456789abcdef0123456789abcdef", "12", "{}{}", "~", "ff", "86400"},
  };
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the VBScript HMAC is not run");
  std::string script = hmacFunctions() + aspSiteScript(aspIncludeFile(AspInclude::Device)), expected;
  for (const auto& a : accounts) {
    script += "WScript.Echo keloDeviceMac(\"" + std::string(a.key) + "\", " + a.id + ", \"" + a.name + "\", \"" +
              a.password + "\", \"" + a.nonce + "\", \"" + a.issued + "\")\n";
    const std::string php = phpDeviceMac(a);
    ASSERT_EQ(php.size(), 64u) << a.id;
    expected += php + "\n";
  }
  const auto output = runVbscript(script + "WScript.Echo \"done\"\n");
  ASSERT_TRUE(output.has_value());
  EXPECT_EQ(*output, expected + "done\n");
}

// The browser's cookies and the clock, as the log-in check's device
// tokens read them (Request.Cookies, kelo_login_store.asp's
// keloUtcSeconds), stood in for.
constexpr std::string_view kDeviceStandIns = R"(
Dim Request, keloTestJar
Set keloTestJar = CreateObject("Scripting.Dictionary")
Class KeloTestRequest
     Public Function Cookies(name)
          Cookies = ""
          If keloTestJar.Exists(name) Then Cookies = keloTestJar(name)
     End Function
End Class
Set Request = New KeloTestRequest
Function keloUtcSeconds()
     keloUtcSeconds = 1734200000
End Function
)";

// One browser's token for account 7 and the row it is read against.
struct TokenCase {
  const char* what;
  const char* cookie;  // the cookie's name
  Account signedFor;   // the token's nonce and issue time, signed by PHP's keloDeviceMac for this row
  const char* id;      // the row read: its ID, name and password
  const char* name;
  const char* password;
  const char* mac;     // "" for the signature PHP made
  bool sound;
};

// The script that writes keloDeviceOf's answer to each case, device the
// site's kelo_device.asp as a script (a fault planted in it, for one), and
// the answers it must write.
std::pair<std::string, std::string> deviceOfScript(const std::vector<TokenCase>& cases, const std::string& device) {
  std::string script = hmacFunctions() + device + std::string(kDeviceStandIns), expected;
  for (const TokenCase& c : cases) {
    const std::string mac = *c.mac ? std::string(c.mac) : phpDeviceMac(c.signedFor);
    script += "keloTestJar.RemoveAll\nkeloTestJar.Add \"" + std::string(c.cookie) + "\", \"" + c.signedFor.nonce + "." +
              c.signedFor.issued + "." + mac + "\"\nWScript.Echo \"[\" & keloDeviceOf(\"k\", \"kd\", 7776000, " + c.id +
              ", \"" + c.name + "\", \"" + c.password + "\") & \"]\"\n";
    expected += "[" + std::string(c.sound ? c.signedFor.nonce : "") + "]\n";
  }
  return {script + "WScript.Echo \"done\"\n", expected + "done\n"};
}

const std::vector<TokenCase>& tokenCases() {
  static const std::vector<TokenCase> cases = {
      {"sound", "kd_7", {"k", "7", "ann", "pw", "abc", "1734100000"}, "7", "ann", "pw", "", true},
      {"a minute ahead of the clock", "kd_7", {"k", "7", "ann", "pw", "abc", "1734200060"}, "7", "ann", "pw", "", true},
      {"past a minute ahead", "kd_7", {"k", "7", "ann", "pw", "abc", "1734200061"}, "7", "ann", "pw", "", false},
      {"a second before its age", "kd_7", {"k", "7", "ann", "pw", "abc", "1726424001"}, "7", "ann", "pw", "", true},
      {"as old as its age", "kd_7", {"k", "7", "ann", "pw", "abc", "1726424000"}, "7", "ann", "pw", "", false},
      {"a new password", "kd_7", {"k", "7", "ann", "pw", "abc", "1734100000"}, "7", "ann", "pw2", "", false},
      {"a new name", "kd_7", {"k", "7", "ann", "pw", "abc", "1734100000"}, "7", "Ann", "pw", "", false},
      {"another account's cookie", "kd_8", {"k", "8", "ann", "pw", "abc", "1734100000"}, "7", "ann", "pw", "", false},
      {"another site's secret", "kd_7", {"k2", "7", "ann", "pw", "abc", "1734100000"}, "7", "ann", "pw", "", false},
      {"a forged signature", "kd_7", {"k", "7", "ann", "pw", "abc", "1734100000"}, "7", "ann", "pw",
       "0000000000000000000000000000000000000000000000000000000000000000", false},
      {"no random part", "kd_7", {"k", "7", "ann", "pw", "", "1734100000"}, "7", "ann", "pw", "", false},
      {"an issue time not of digits", "kd_7", {"k", "7", "ann", "pw", "abc", "1.7e9"}, "7", "ann", "pw", "", false},
  };
  return cases;
}

// keloDeviceOf (kelo_device.asp) takes a browser's token for an account
// only while it is sound: signed by the site for the account's ID, name
// and password, with a random part, issued at most a minute ahead of the
// clock and younger than its age; any other cookie gives "".
TEST(AspHmacTest, TheAspDeviceTokenIsTakenOnlyWhileSound) {
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the VBScript device token is not run");
  if (!phpInstalled()) GTEST_SKIP() << "PHP signs the tokens";
  const auto [script, expected] = deviceOfScript(tokenCases(), aspSiteScript(aspIncludeFile(AspInclude::Device)));
  const auto output = runVbscript(script);
  ASSERT_TRUE(output.has_value());
  EXPECT_EQ(*output, expected);
}

// A fault planted by name in keloDeviceOf: no token taken, or whatever
// cookie the browser holds taken whole.
TEST(AspHmacTest, ADeviceTokenReadPlantedByNameFails) {
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the VBScript device token is not run");
  if (!phpInstalled()) GTEST_SKIP() << "PHP signs the tokens";
  const std::string device = aspSiteScript(aspIncludeFile(AspInclude::Device));
  for (const std::string answer : {R"("")", R"(Request.Cookies(cookie & "_" & id))"}) {
    SCOPED_TRACE(answer);
    const std::string planted = withFunctionAnswering(device, "keloDeviceOf", answer, false);
    ASSERT_NE(planted, device);
    const auto [script, expected] = deviceOfScript(tokenCases(), planted);
    const auto output = runVbscript(script);
    ASSERT_TRUE(output.has_value());
    EXPECT_NE(output->find("done\n"), std::string::npos) << *output;
    EXPECT_NE(*output, expected);
  }
}

}  // namespace
}  // namespace kelo::testing

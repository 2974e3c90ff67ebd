// The ASP pages' HMAC-SHA-256, the site's kelo_hmac.asp, run by Wine's cscript:
// RFC 4231's test vectors, and the device token's signature on a table of
// accounts equal to what kelo_device.php's keloDeviceMac gives. Wine 8's
// VBScript has neither AscW nor ChrW, so the run's AscW is a stand-in: Asc
// for ASCII, and four marks that stand for é, € and the two halves of 😀
// (AscW's negative Integers past 32767 included), which PHP gets as UTF-8.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "generate/asp_hmac.h"
#include "generate/asp_site_includes.h"
#include "generate/line_sink.h"
#include "generate/printer.h"
#include "support/required_part.h"
#include "support/vbscript_runner.h"
#include "writers/scripts/site_files.h"

namespace kelo::testing {
namespace {

// A fragment's lines as a script's.
std::string linesOf(const StringLineSink& sink) {
  std::string text;
  for (const auto& line : sink.lines()) text += line + "\n";
  return text;
}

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
  std::string script = hmacFunctions() + "Dim keloSiteKey, keloPrint\n", expected;
  for (const auto& a : accounts) {
    StringLineSink sink;
    Printer out(sink, {});
    writeAspDeviceMac(out, a.id, "\"" + std::string(a.name) + "\"", "\"" + std::string(a.password) + "\"",
                      "\"" + std::string(a.nonce) + "\"", "\"" + std::string(a.issued) + "\"");
    script += "keloSiteKey = \"" + std::string(a.key) + "\"\n" + linesOf(sink) + "WScript.Echo keloPrint\n";
    const std::string php = phpDeviceMac(a);
    ASSERT_EQ(php.size(), 64u) << a.id;
    expected += php + "\n";
  }
  const auto output = runVbscript(script + "WScript.Echo \"done\"\n");
  ASSERT_TRUE(output.has_value());
  EXPECT_EQ(*output, expected + "done\n");
}

}  // namespace
}  // namespace kelo::testing

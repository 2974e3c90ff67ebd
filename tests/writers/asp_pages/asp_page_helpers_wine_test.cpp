// The ASP pages' small VBScript helpers, run by Wine's cscript on a table
// of inputs beside what PHP does: keloTrim takes off what PHP's trim does,
// and keloExactNumber writes a floating-point value (or a date's Double) in
// full, so the record fingerprint tells apart stored values that
// VBScript's own text rounds to the same 15 digits.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "support/required_part.h"
#include "support/vbscript_runner.h"
#include "writers/support/asp_site_scripts.h"

namespace kelo::testing {
namespace {

std::string shownFunctions() { return aspSiteScript(aspIncludeFile(AspInclude::RecordFingerprint)); }

// The blanks of one byte (Windows-1252, as VBScript's Chr reads it) the
// site's keloTrim takes off both ends, as PHP's does: white space, a form
// feed and a no-break space among them, never a NUL (a value holding one
// is refused).
std::string blankTrim(const std::string& s) {
  const std::string blanks(" \t\n\r\x0B\x0C\xA0");
  const auto first = s.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

std::string codes(const std::string& s) {
  std::string list;
  for (unsigned char c : s) list += (list.empty() ? "" : ",") + std::to_string(c);
  return list;
}

TEST(AspPageHelpersTest, KeloTrimTakesOffTheBlanksOfTheTable) {
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the VBScript helpers are not run");
  const std::vector<std::string> inputs = {
      "",
      "a",
      "  a b  ",
      std::string("\t\r\n a\tb \x0B\0", 10),
      std::string("\0\0", 2),
      " \t \r\n ",
      "\x0C" "a\x0C",  // a form feed is among them
      "\xA0" "a\xA0",  // and a no-break space
      "admin\r\n",
  };
  std::string script = aspConnectionProcedures() + R"(
Function keloFromCodes(list)
     Dim c
     keloFromCodes = ""
     For Each c In list
          keloFromCodes = keloFromCodes & Chr(c)
     Next
End Function
Function keloCodesOf(text)
     Dim i
     keloCodesOf = ""
     For i = 1 To Len(text)
          If i > 1 Then keloCodesOf = keloCodesOf & ","
          keloCodesOf = keloCodesOf & Asc(Mid(text, i, 1))
     Next
End Function
)";
  std::string expected;
  for (const std::string& input : inputs) {
    script += "WScript.Echo \"[\" & keloCodesOf(keloTrim(keloFromCodes(Array(" + codes(input) + ")))) & \"]\"\n";
    expected += "[" + codes(blankTrim(input)) + "]\n";
  }
  script += "WScript.Echo \"[\" & keloTrim(Null) & \"]\"\n";
  expected += "[]\n";
  const auto output = runVbscript(script + "WScript.Echo \"done\"\n");
  ASSERT_TRUE(output.has_value());
  EXPECT_EQ(*output, expected + "done\n");
}

// The text keloExactNumber gives: sign, the mantissa's top and bottom 26
// bits as whole numbers, and the power of two of its last bit.
std::string exactText(double v) {
  if (v == 0) return "0";
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(v), &exponent);
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  return std::string(v < 0 ? "-" : "") + std::to_string(mantissa >> 26) + "." + std::to_string(mantissa & ((1u << 26) - 1)) + "p" +
         std::to_string(exponent - 53);
}

TEST(AspPageHelpersTest, TheFingerprintWritesAFloatingPointValueInFull) {
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the VBScript helpers are not run");
  struct Case {
    const char* vbscript;  // the value as VBScript makes it
    double value;
  };
  const Case cases[] = {
      {"CDbl(1)", 1.0},
      {"1 + 2 ^ -52", 1.0 + std::ldexp(1.0, -52)},  // VBScript writes both as 1
      {"0.1", 0.1},
      {"-2.5", -2.5},
      {"1 / 3", 1.0 / 3.0},
      {"123456789012345678", 123456789012345678.0},
      {"123456789012345680", 123456789012345680.0},  // the same 15 digits
      {"1E-300", 1e-300},
      {"2 ^ 1000 * 3", std::ldexp(3.0, 1000)},
      {"CDbl(0)", 0.0},
      // A date with its time, as days since 30 December 1899.
      {"45293 + 37815.5 / 86400", 45293.0 + 37815.5 / 86400.0},
  };
  std::string script = shownFunctions(), expected;
  for (const Case& c : cases) {
    script += "WScript.Echo keloExactNumber(" + std::string(c.vbscript) + ")\n";
    expected += exactText(c.value) + "\n";
  }
  // The fingerprint's part of a Double and of a date, and of a text, by
  // their types; Null apart.
  script += "WScript.Echo keloShownPart(CDbl(0.5)) & keloShownPart(CSng(0.5)) & keloShownPart(\"0.5\") & keloShownPart(Null)\n";
  const std::string half = exactText(0.5);
  const std::string part = std::to_string(half.size()) + ":" + half + ";";
  expected += part + part + "3:0.5;-;\n";
  script += "WScript.Echo keloShownPart(DateSerial(1899, 12, 31) + TimeSerial(12, 0, 0))\n";
  expected += std::to_string(exactText(1.5).size()) + ":" + exactText(1.5) + ";\n";
  const auto output = runVbscript(script + "WScript.Echo \"done\"\n");
  ASSERT_TRUE(output.has_value());
  EXPECT_EQ(*output, expected + "done\n");
}

}  // namespace
}  // namespace kelo::testing

// keloYesNo (kelo_shown_numbers.asp): a MySQL check box's stored value as
// the ASP pages show it, run by Wine's cscript over a table of stored
// values; and a fault planted in its pattern (the table's) caught there.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/required_part.h"
#include "support/vbscript_runner.h"
#include "writers/common/value_patterns.h"
#include "writers/support/asp_site_scripts.h"

namespace kelo::testing {
namespace {

struct YesNoCase {
  const char* stored;  // the field's value, as VBScript makes it
  const char* shown;
};
// 1 however a number's text spells it is yes; anything else no, Null too.
constexpr YesNoCase kYesNoCases[] = {
    {"1", "yes"},     {"\"1\"", "yes"},   {"\"+1\"", "yes"}, {"\"01\"", "yes"},  {"\"1.0\"", "yes"},
    {"\"1.\"", "yes"}, {"0", "no"},       {"\"0\"", "no"},   {"Null", "no"},    {"\"\"", "no"},
    {"\"2\"", "no"},  {"\"10\"", "no"},   {"\"11\"", "no"},  {"\"1.01\"", "no"}, {"\"-1\"", "no"},
    {"\" 1\"", "no"}, {"\"1 \"", "no"},   {"\"yes\"", "no"},
};

std::optional<std::string> shownYesNo(const std::string& functions) {
  std::string script = functions;
  for (const YesNoCase& c : kYesNoCases) script += "WScript.Echo \"[\" & keloYesNo(" + std::string(c.stored) + ") & \"]\"\n";
  return runVbscript(script + "WScript.Echo \"done\"\n");
}

std::string expectedYesNo() {
  std::string expected;
  for (const YesNoCase& c : kYesNoCases) expected += "[" + std::string(c.shown) + "]\n";
  return expected + "done\n";
}

TEST(AspYesNoTest, AStoredOneIsYesHoweverSpelt) {
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: keloYesNo is not run");
  const auto output = shownYesNo(aspSiteScript("kelo_shown_numbers.asp"));
  ASSERT_TRUE(output.has_value());
  EXPECT_EQ(*output, expectedYesNo());
}

// The pattern planted as a 1 anywhere: 10, 11, 1.01 and -1 read as yes.
TEST(AspYesNoTest, APlantedFaultInTheStoredOneFails) {
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: keloYesNo is not run");
  std::string functions = aspSiteScript("kelo_shown_numbers.asp");
  const std::string sound = "\"^" + valuePatternBody(ValueForm::StoredOne) + "$\"";
  const auto at = functions.find(sound);
  ASSERT_NE(at, std::string::npos) << "keloYesNo reads no stored one by the table's pattern";
  functions.replace(at, sound.size(), "\"1\"");
  const auto output = shownYesNo(functions);
  ASSERT_TRUE(output.has_value());
  EXPECT_NE(*output, expectedYesNo());
  // "2" no, then "10", "11", "1.01" and "-1" yes.
  EXPECT_NE(output->find("[no]\n[yes]\n[yes]\n[yes]\n[yes]\n"), std::string::npos) << *output;
}

}  // namespace
}  // namespace kelo::testing

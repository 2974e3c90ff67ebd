#include "generate/vbscript_names.h"

#include <gtest/gtest.h>

namespace kelo {
namespace {

TEST(VbScriptNamesTest, PlainAndReservedNames) {
  struct Case {
    std::string name;
    bool plain;
    bool reserved;
  };
  const std::vector<Case> cases = {
      {"breed", true, false},  {"Breed_2", true, false}, {"2breed", false, false}, {"unit price", false, false},
      {"prix\xC3\xA9", false, false}, {"_x", false, false}, {"", false, false},   {"Dim", true, true},
      {"REQUEST", true, true}, {"currency", true, true},  {"next", true, true},
      // Functions and constants a column would hide, and the includes' own.
      {"Date", true, true},    {"Len", true, true},       {"MONTH", true, true},   {"vbCrLf", true, true},
      {"mysql_date", true, true}, {"SqlText", true, true}, {"Dated", true, false}, {"Length", true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isPlainVbScriptName(c.name), c.plain) << c.name;
    EXPECT_EQ(isVbScriptReservedName(c.name), c.reserved) << c.name;
  }
  EXPECT_TRUE(isPlainVbScriptName(std::string(255, 'a')));
  EXPECT_FALSE(isPlainVbScriptName(std::string(256, 'a')));
  EXPECT_FALSE(isPlainVbScriptName(std::string(201, 'a'), 200));
}

TEST(VbScriptNamesTest, EachNameIsDeclaredOnceWhateverItsCase) {
  StringLineSink sink;
  Printer out(sink, {});
  VbDeclarations dims(out, {"connect", "itemNumber"});
  for (const char* name : {"breed", "Breed", "ITEMNUMBER", "height", "Connect", "height"}) dims.dim(name);
  EXPECT_EQ(sink.lines(), (std::vector<std::string>{"Dim breed", "Dim height"}));
}

}  // namespace
}  // namespace kelo

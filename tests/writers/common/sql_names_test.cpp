#include "generate/sql_names.h"

#include <gtest/gtest.h>

namespace kelo {
namespace {

TEST(SqlNames, PlainNamesStayOthersAreQuotedForTheirServer) {
  struct Case {
    std::string name;
    std::string mysql;
    std::string access;
  };
  const std::vector<Case> cases = {
      {"price", "price", "price"},
      {"first_name2", "first_name2", "first_name2"},
      {"first name", "`first name`", "[first name]"},
      {"2nd", "`2nd`", "[2nd]"},
      {"key", "`key`", "[key]"},
      {"Order", "`Order`", "[Order]"},
      {"keys2", "keys2", "keys2"},
      {"a`b", "`a``b`", "[a`b]"},
      {"a]b", "`a]b`", "[a]]b]"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sqlName(c.name, true), c.mysql) << c.name;
    EXPECT_EQ(sqlName(c.name, false), c.access) << c.name;
  }
}

}  // namespace
}  // namespace kelo

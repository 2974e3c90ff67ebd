/*
 * Writes the MySQL date include on a fresh fixture and compares it byte for byte with the expected
 * copy.
 */
#include "writers/support/mysql_date_file.h"

#include <gtest/gtest.h>

#include "support/generation_fixture.h"

namespace kelo::testing {
namespace {

TEST(MysqlDateFileTest, WritesTheFunctionWithTheMidnightHourMended) {
  GenerationFixture f;
  writeMysqlDateFile(f.run);
  EXPECT_EQ(f.output("mysql_date.asp"), expectedText(std::string(KELO_EXPECTED_DIR) + "/mysql_date.asp"));
}

}  // namespace
}  // namespace kelo::testing

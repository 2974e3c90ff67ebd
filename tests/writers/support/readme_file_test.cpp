/*
 * Writes the readme over an older one and checks the result equals the expected readme exactly, so
 * none of the old text survives.
 */
#include "writers/support/readme_file.h"

#include <gtest/gtest.h>

#include "support/generation_fixture.h"

namespace kelo::testing {
namespace {

TEST(ReadmeFileTest, OneLineReplacingAnOlderReadme) {
  GenerationFixture f;
  writeFile(f.dir / "dogs_readme.txt", "old notes\r\nmore\r\n");
  writeReadmeFile(f.run);
  EXPECT_EQ(f.output("dogs_readme.txt"), expectedText(std::string(KELO_EXPECTED_DIR) + "/readme.txt"));
}

}  // namespace
}  // namespace kelo::testing

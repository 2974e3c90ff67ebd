#include "base/backslash_escapes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What each escape gives back, as the settings file and the record of what
// was published wrote it, now and before.
TEST(UnescapeBackslashes, GivesBackWhatEachEscapeStandsFor) {
  struct Case {
    const char* written;
    std::string value;
  };
  const Case cases[] = {
      {"", ""},
      {"plain text", "plain text"},
      {"a\\\\b", "a\\b"},
      {"C:\\\\Sites\\\\dogs", "C:\\Sites\\dogs"},
      {"a\\tb", "a\tb"},
      {"one\\ntwo\\r\\n", "one\ntwo\r\n"},
      {"\\spadded\\s", " padded "},
      // An escaped backslash before a letter is a backslash and the letter.
      {"\\\\n\\\\s\\\\t", "\\n\\s\\t"},
      // Any other escaped character is itself; a last lone backslash stays.
      {"\\x\\\"\\=", "x\"="},
      {"end\\", "end\\"},
      {"\\", "\\"},
      // Bytes of UTF-8 pass as they are.
      {"caf\xc3\xa9\\s", "caf\xc3\xa9 "},
  };
  for (const Case& c : cases) EXPECT_EQ(kelo::unescapeBackslashes(c.written), c.value) << c.written;
}

}  // namespace

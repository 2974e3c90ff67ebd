#include "writers/support/literals.h"

#include <gtest/gtest.h>

#include <string>

namespace kelo {
namespace {

// A designer's name in the generated HTML and script strings: each quoting
// keeps the text one value of its own kind.
TEST(LiteralsTest, HtmlAndScriptStringsKeepANameWhole) {
  struct Case {
    std::string text;
    std::string html;
    std::string js;
  } cases[] = {
      {"breed", "breed", "breed"},
      {"first name", "first name", "first name"},
      {"a&b", "a&amp;b", "a&b"},
      {"say \"hi\"", "say &quot;hi&quot;", "say \"hi\""},
      {"dog's", "dog&#39;s", "dog\\'s"},
      {"back\\slash", "back\\slash", "back\\\\slash"},
      {"</script><b>", "&lt;/script&gt;&lt;b&gt;", "\\x3C/script>\\x3Cb>"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(htmlText(c.text), c.html) << c.text;
    EXPECT_EQ(jsSingleQuotedText(c.text), c.js) << c.text;
  }
}

TEST(LiteralsTest, PlainJavaScriptNames) {
  struct Case {
    const char* name;
    bool plain;
  } cases[] = {{"breed", true},  {"_x", true},         {"$price", true},  {"size2", true}, {"2nd", false},
               {"", false},      {"first name", false}, {"a-b", false},    {"a.b", false},  {"Größe", false},
               {"x'y", false}};
  for (const auto& c : cases) EXPECT_EQ(plainJsName(c.name), c.plain) << c.name;
}

}  // namespace
}  // namespace kelo

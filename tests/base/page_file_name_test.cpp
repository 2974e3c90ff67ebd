#include "base/page_file_name.h"

#include <gtest/gtest.h>

#include <string>

namespace kelo {
namespace {

// The pages are named after the table: a name that a file system, an
// address or a page's strings would read as more than a letter is refused,
// with the table and the character named.
TEST(PageFileNameTest, ATableNameThatCannotNameAFileIsRefusedByItsCharacter) {
  struct Case {
    std::string name;
    std::optional<char> refused;
  } cases[] = {
      {"dogs", std::nullopt},      {"dog_list-2.old", std::nullopt}, {"Größe", std::nullopt},
      {"pe'ts", '\''},             {"pe\"ts", '"'},                  {"a/b", '/'},
      {"a\\b", '\\'},              {"a[1]", '['},                    {"a<b>", '<'},
      {"a?b", '?'},                {"a#b", '#'},                     {"a%b", '%'},
      {"a&b", '&'},                {"dog list", ' '},                {std::string("a\tb"), '\t'},
      {"a`b", '`'},                {"a;b", ';'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(unsafePageNameCharacter(c.name), c.refused) << c.name;
    EXPECT_EQ(tableNameRefusal(c.name).has_value(), c.refused.has_value()) << c.name;
  }
  const auto message = tableNameRefusal("pe'ts[1]\"");
  ASSERT_TRUE(message);
  EXPECT_NE(message->find("\"pe'ts[1]\"\""), std::string::npos) << *message;
  EXPECT_NE(message->find("the character '"), std::string::npos) << *message;
  EXPECT_NE(tableNameRefusal("a\x01")->find("a control character (code 1)"), std::string::npos);
  EXPECT_NE(tableNameRefusal("dog list")->find("a blank"), std::string::npos);
  EXPECT_FALSE(pageBaseNameRefusal("dogs"));
  EXPECT_NE(pageBaseNameRefusal("my<dogs>")->find("The project name \"my<dogs>\" holds the character <"),
            std::string::npos);
}

}  // namespace
}  // namespace kelo

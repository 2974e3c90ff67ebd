/*
 * Checks wholeRecordsPerPage against pairs of page text and the whole number it should give, where
 * no value means the text is refused.
 */
#include "generate/records_per_page.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kelo {
namespace {

TEST(RecordsPerPageTest, TheTextReadsAsTheDesignPageConvertsIt) {
  // Halves round to the even neighbour (2.5 gives 2, 3.5 gives 4), so 0.4 rounds to 0 and is
  // refused like 0 and -5; &H and &o read hex and octal, but 0x does not.
  const std::vector<std::pair<std::string, std::optional<int>>> cases = {
      {"10", 10},         {" 25 ", 25},         {"&H10", 16},         {"&o10", 8},          {"1e1", 10},
      {"2.5", 2},         {"3.5", 4},           {"+7", 7},            {"", std::nullopt},   {"0", std::nullopt},
      {"-5", std::nullopt}, {"0.4", std::nullopt}, {"ten", std::nullopt}, {"$10", std::nullopt},
      {"40000", std::nullopt}, {"0x10", std::nullopt}, {"inf", std::nullopt},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(wholeRecordsPerPage(text), value) << "'" << text << "'";
}

}  // namespace
}  // namespace kelo

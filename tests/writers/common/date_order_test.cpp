#include "writers/common/date_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace kelo {
namespace {

// Each known format's hint, MySQL pattern and keloDate's letters name the day, the
// month and the year in the format's own order: a page that split a date
// one way and showed it another would swap days and months.
TEST(DateOrderTest, EachKnownFormatGivesOneOrderEverywhere) {
  struct Part {
    std::string_view inFormat, hint, pattern, letter;
  };
  const std::vector<Part> parts = {
      {"MM", "mm", "%m", "m"}, {"DD", "dd", "%d", "d"}, {"YYYY", "yyyy", "%Y", "y"}};
  for (const std::string format : {"MM/DD/YYYY", "DD/MM/YYYY", "YYYY/MM/DD"}) {
    SCOPED_TRACE(format);
    const auto order = dateOrderOf(format);
    ASSERT_TRUE(order);
    std::string hint = "(", pattern, letters;
    std::size_t start = 0;
    for (bool first = true; start <= format.size(); first = false) {
      const std::size_t end = std::min(format.find('/', start), format.size());
      const std::string_view word = std::string_view(format).substr(start, end - start);
      const auto part = std::find_if(parts.begin(), parts.end(), [&](const Part& p) { return p.inFormat == word; });
      ASSERT_NE(part, parts.end()) << word;
      hint += std::string(first ? "" : "/") + std::string(part->hint);
      pattern += std::string(first ? "" : "/") + std::string(part->pattern);
      letters += std::string(part->letter);
      start = end + 1;
    }
    EXPECT_EQ(order->hint, hint + ")");
    EXPECT_EQ(order->mysqlPattern, pattern);
    EXPECT_EQ(order->letters, letters);
    EXPECT_EQ(mysqlDatePattern(format), pattern);
  }
}

TEST(DateOrderTest, AnyOtherTextLeavesDatesAsTyped) {
  for (const std::string format : {"", "mm/dd/yyyy", "DD.MM.YYYY", "YYYY-MM-DD", " MM/DD/YYYY", "MM/DD/YY"}) {
    EXPECT_FALSE(dateOrderOf(format)) << "'" << format << "'";
    EXPECT_EQ(mysqlDatePattern(format), "") << "'" << format << "'";
  }
}

}  // namespace
}  // namespace kelo

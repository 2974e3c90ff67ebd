#include "writers/common/default_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generate/run_options.h"

namespace kelo {
namespace {

// Every order ends with the table's key, so rows that share the sort
// field's value come back in one order on every page.
TEST(DefaultSearchTest, TheOrderEndsWithTheKey) {
  struct Case {
    const char* what;
    std::string orderBy;
    bool descending;
    std::vector<std::string> key;
    std::string order;
  };
  const std::vector<Case> cases = {
      {"a sort field and a one-column key", "breed", false, {"ID"}, " ORDER BY dogs.breed, dogs.ID"},
      {"descending", "breed", true, {"ID"}, " ORDER BY dogs.breed DESC, dogs.ID DESC"},
      {"the key is the sort field", "ID", false, {"ID"}, " ORDER BY dogs.ID"},
      {"no sort field", "", false, {"ID"}, " ORDER BY dogs.ID"},
      {"a key of two columns, one of them sorted", "emp", false, {"emp", "from"},
       " ORDER BY dogs.emp, dogs.`from`"},
      {"neither", "", false, {}, ""},
      {"no key known", "breed", false, {}, " ORDER BY dogs.breed"},
  };
  for (const auto& c : cases) {
    RunOptions options;
    options.script = Script::Php;
    options.table.name = "dogs";
    options.table.orderBy = c.orderBy;
    options.table.sortDescending = c.descending;
    options.table.keyColumns = namesOf(c.key);
    const DefaultSearch search = defaultSearch(options);
    EXPECT_EQ(search.order, c.order) << c.what;
    // A sort request puts every key column after the column it sorts by.
    EXPECT_EQ(search.tieBreak.size(), c.key.size()) << c.what;
  }
}

}  // namespace
}  // namespace kelo

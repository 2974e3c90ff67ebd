// A number with more decimals than its column keeps, typed into a search
// range's box or an edit form's, on PHP 8.2 and MariaDB: the refusal names
// the box it is about (a range's lower or upper box), says "decimal" for
// one and "decimals" for more, and says it once.
#include <gtest/gtest.h>

#include <string>

#include "e2e_support.h"
#include "generate/form_names.h"
#include "model/project_model.h"
#include "page_forms.h"

namespace kelo::e2e {
namespace {

constexpr const char* kReadingsSql = R"(
CREATE TABLE readings (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, level DECIMAL(4,1) NULL,
  price DECIMAL(8,2) NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO readings (level, price) VALUES (1.5, 10.00), (2.5, 20.00);
)";

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(RangeRefusalsE2eTest, ADecimalTooFineNamesItsBoxAndCountsRightly) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.table = "readings";
  options.extraSql = kReadingsSql;
  options.adjust = [](ProjectModel& m) {
    m.frmFields.searchColumnsList.setItems({"level", "price"});
    m.frmFields.reportColumnsList.setItems({"level", "price"});
    m.frmAdvanced.chosenSearchRangesList.setItems({"level", "price"});
  };
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  HttpClient visitor;
  const SearchForm search = openSearchForm(*site, visitor);

  struct Case {
    const char* box;
    bool upper;
    const char* typed;
    const char* refusal;
  };
  const Case cases[] = {
      {"level", false, "1.25", "level (Lower): at most 1 decimal (2 typed)."},
      {"level", true, "2.125", "level (Upper): at most 1 decimal (3 typed)."},
      {"price", false, "1.005", "price (Lower): at most 2 decimals (3 typed)."},
      {"price", true, "20.5", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + (c.upper ? " upper " : " lower ") + c.typed);
    Form form = search.blank;
    set(form, c.upper ? postedUpperFieldName(c.box) : postedFieldName(c.box), c.typed);
    const auto answer = visitor.post(search.results, form);
    if (*c.refusal == '\0') {
      expectNoFault(answer);
      EXPECT_NE(answer.status, 302) << answer.body.substr(0, 2000);
      continue;
    }
    ASSERT_EQ(answer.status, 302) << answer.body.substr(0, 2000);
    const auto back = visitor.get(site->url(answer.location));
    expectNoFault(back);
    EXPECT_EQ(count(htmlDecoded(back.body), c.refusal), 1u) << back.body.substr(0, 4000);
  }

  // The edit form's box: its field named, the singular for one place.
  std::string action;
  Form edit = postedFields(visitor.get(site->url(site->pageBaseName() + "_edit_detail.php?key=1&itemNumber=0")).body,
                           "edit", action);
  setColumn(edit, "level", "1.25");
  const auto refused = visitor.post(site->url(action), edit);
  expectNoFault(refused);
  EXPECT_EQ(count(htmlDecoded(refused.body), "level: at most 1 decimal (2 typed)."), 1u) << refused.body.substr(0, 4000);
  EXPECT_EQ(site->query("SELECT level FROM readings WHERE id = 1"), "1.5\n");
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e

// The detail page's look-up under a case- and accent-blind collation, on
// PHP 8.2 and MariaDB: rows that differ only in case are equal to the
// database, yet each record shows the text of its own spelling (the stored
// value itself where the display column is the value column), never
// another row's, and a spelling no row holds shows the stored value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"

namespace kelo::e2e {
namespace {

constexpr const char* kSpellingsSql = R"(
CREATE TABLE spellings (word VARCHAR(20) NOT NULL, gloss VARCHAR(40) NOT NULL)
  DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
INSERT INTO spellings VALUES ('Ωmega', 'capital omega'), ('ωmega', 'small omega'), ('Ä', 'capital a'),
  ('ä', 'small a'), ('K1ÉCLAIR', 'loud eclair');
INSERT INTO items (id, name, notes) VALUES (41, 'ωmega', 'ωmega'), (42, 'Ωmega', 'Ωmega'), (43, 'ä', 'ä'),
  (44, 'k1Éclair', 'k1Éclair');
)";

// The value cell of a one-column detail row (none of these values needs
// encoding).
std::string shownCell(const std::string& value) {
  return "<td width=\"78%\" valign=\"top\" class=\"data3\">" + value + "</td>";
}

TEST(LookupSpellingE2eTest, ALookUpShowsTheTextOfTheStoredSpellingItself) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.adjust = [](ProjectModel& m) {
    m.frmDropDown.selectedDropDownList.setItems({"name,spellings,word,word", "notes,spellings,word,gloss"});
  };
  options.extraSql = kSpellingsSql;
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  struct Case {
    const char* key;
    const char* name;
    const char* notes;
    // What another row with the same letters would show.
    std::vector<std::string> others;
  };
  const Case cases[] = {
      {"41", "ωmega", "small omega", {shownCell("Ωmega"), "capital omega"}},
      {"42", "Ωmega", "capital omega", {shownCell("ωmega"), "small omega"}},
      {"43", "ä", "small a", {shownCell("Ä"), "capital a"}},
      {"44", "k1Éclair", "k1Éclair", {shownCell("K1ÉCLAIR"), "loud eclair"}},
  };
  HttpClient visitor;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const auto r = visitor.get(site->url(site->pageBaseName() + "_detail.php?key=" + c.key + "&itemNumber=0"));
    expectNoFault(r);
    ASSERT_EQ(r.status, 200) << r.body;
    EXPECT_TRUE(contains(r.body, shownCell(c.name))) << r.body;
    EXPECT_TRUE(contains(r.body, shownCell(c.notes))) << r.body;
    for (const auto& other : c.others) EXPECT_FALSE(contains(r.body, other)) << other;
  }
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e

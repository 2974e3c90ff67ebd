// What MariaDB's own catalogue cannot spell, on a real stack (PHP 8.2,
// MariaDB): information_schema writes its texts in utf8mb3, so an ENUM or SET
// member or a column default holding a character outside the Basic
// Multilingual Plane (😀 in a utf8mb4 table) reads there as "?". Such a
// member is stored when typed, the database deciding what it does not spell
// (a strict session refuses a value that is not a member, and the page
// names the field); no list the page shows offers "?" for it; the add form
// offers such a default as the table declares it, and stores it so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "generate/form_names.h"
#include "page_forms.h"

namespace kelo::e2e {
namespace {

constexpr const char* kNotUpdated = "<b>ERROR:</b>";
constexpr const char* kNotAdded = "ERROR:  Record was not successfully added!";

// A genuine "?" beside them: in a latin1 ENUM, and in a default.
constexpr const char* kAstralSql = R"(
CREATE TABLE t_mb4 (id INT NOT NULL PRIMARY KEY,
  region ENUM('北','南','東','西','😀') NULL, tags SET('été','😀','x') NULL,
  `名前` VARCHAR(20) NOT NULL DEFAULT '😀 neu', note VARCHAR(10) NULL DEFAULT 'Why?',
  mark ENUM('?','!') CHARACTER SET latin1 NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO t_mb4 (id, region, tags, `名前`, mark) VALUES (11, '北', 'x', 'a', '!');
)";

const std::string kRegionList = "北, 南, 東, 西 and 1 more that the database's catalogue cannot spell";

struct UnspelledCatalogueE2eTest : ::testing::Test {
  void SetUp() override {
    KELO_REQUIRE_E2E();
    SiteOptions options;
    options.table = "t_mb4";
    options.extraSql = kAstralSql;
    site = generateSite(options);
    ASSERT_TRUE(site);
    base = site->pageBaseName();
  }
  std::string rows() const {
    return site->query("SELECT id, HEX(region), HEX(tags), HEX(`名前`), IFNULL(HEX(note), '-'), HEX(mark) FROM t_mb4 ORDER BY id");
  }
  std::unique_ptr<Site> site;
  std::string base;
};

// Each member typed into the edit form of record 11 and into the add form
// (a new record 12): stored as typed, or refused naming the field and the
// members, none of them as "?".
TEST_F(UnspelledCatalogueE2eTest, AMemberTheCatalogueSpellsAsAQuestionMarkIsStoredAndNeverOffered) {
  struct Case {
    std::string column;
    std::string typed;
    // HEX of the stored value, or the refusal.
    std::string stored;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"region", "😀", "F09F9880", ""},
      {"region", "東", "E69DB1", ""},
      {"tags", "été,😀", "C3A974C3A92CF09F9880", ""},
      {"tags", "😀,x", "F09F98802C78", ""},
      // A genuine "?" where the column cannot hold a character past the
      // plane: the catalogue spells it whole.
      {"mark", "?", "3F", ""},
      {"region", "?", "", "region: not one of the values its field takes: " + kRegionList + "."},
      {"region", "Z", "", "region: not one of the values its field takes: " + kRegionList + "."},
      {"tags", "été,?", "",
       "tags: not made of the values its field takes: été, x and 1 more that the database's catalogue cannot spell"
       " (any of them, joined by commas)."},
      {"mark", "x", "", "mark: not one of the values its field takes: ?, !."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column + " \"" + c.typed + "\"");
    const std::string before = rows();
    HttpClient visitor;
    const auto edit = visitor.get(site->url(base + "_edit_detail.php?key=11&itemNumber=0"));
    std::string action;
    Form form = postedFields(edit.body, "edit", action);
    setColumn(form, c.column, c.typed);
    const auto updated = visitor.post(site->url(action), form);
    const auto addForm = visitor.get(site->url(base + "_add_form.php"));
    Form added = postedFields(addForm.body, "add", action);
    setColumn(added, "id", "12");
    setColumn(added, c.column, c.typed);
    const auto add = visitor.post(site->url(action), added);
    if (c.reason.empty()) {
      EXPECT_EQ(updated.status, 302) << updated.body.substr(0, 3000);
      EXPECT_EQ(site->query("SELECT HEX(" + c.column + ") FROM t_mb4 WHERE id = 11"), c.stored + "\n");
      EXPECT_FALSE(contains(add.body, kNotAdded)) << add.body.substr(0, 3000);
      EXPECT_EQ(site->query("SELECT HEX(" + c.column + ") FROM t_mb4 WHERE id = 12"), c.stored + "\n");
    } else {
      EXPECT_TRUE(contains(updated.body, kNotUpdated)) << updated.body.substr(0, 3000);
      EXPECT_TRUE(contains(htmlDecoded(updated.body), c.reason)) << updated.body.substr(0, 3000);
      EXPECT_TRUE(contains(add.body, kNotAdded)) << add.body.substr(0, 3000);
      EXPECT_TRUE(contains(htmlDecoded(add.body), c.reason)) << add.body.substr(0, 3000);
      EXPECT_EQ(rows(), before);
    }
    ASSERT_EQ(site->query("DELETE FROM t_mb4 WHERE id = 12; UPDATE t_mb4 SET region = '北', tags = 'x', mark = '!' WHERE id = 11"), "");
  }
  expectCleanServerLog(*site);
}

// The add form offers each default as the table declares it, one the
// catalogue spells with "?" among them, never as "?"; an add that leaves
// the boxes as offered, or the default's box empty, stores the row a plain
// INSERT of the key stores.
TEST_F(UnspelledCatalogueE2eTest, ADefaultTheCatalogueSpellsWithAQuestionMarkIsOfferedAndStoredAsDeclared) {
  ASSERT_EQ(site->query("INSERT INTO t_mb4 (id) VALUES (601); SELECT HEX(`名前`), HEX(note) FROM t_mb4 WHERE id = 601"),
            "F09F9880206E6575\t5768793F\n");
  const std::string plain = site->query("SELECT HEX(`名前`), IFNULL(HEX(note), '-') FROM t_mb4 WHERE id = 601");
  HttpClient visitor;
  const auto addForm = visitor.get(site->url(base + "_add_form.php"));
  expectNoFault(addForm);
  std::string action;
  const Form shown = postedFields(addForm.body, "add", action);
  EXPECT_EQ(posted(shown, postedFieldName("名前")), "😀 neu");
  EXPECT_EQ(posted(shown, postedFieldName("note")), "Why?");
  EXPECT_FALSE(contains(addForm.body, "? neu")) << addForm.body;
  for (const bool emptied : {false, true}) {
    SCOPED_TRACE(emptied ? "the default's box emptied" : "the boxes as offered");
    Form form = shown;
    setColumn(form, "id", "602");
    if (emptied) setColumn(form, "名前", "");
    const auto added = visitor.post(site->url(action), form);
    EXPECT_FALSE(contains(added.body, kNotAdded)) << added.body.substr(0, 3000);
    EXPECT_EQ(site->query("SELECT HEX(`名前`), IFNULL(HEX(note), '-') FROM t_mb4 WHERE id = 602"), plain);
    ASSERT_EQ(site->query("DELETE FROM t_mb4 WHERE id = 602"), "");
  }
  expectCleanServerLog(*site);
}

// On an empty table the run cannot read a NOT NULL column's default past
// the catalogue's spelling (DEFAULT() needs a row): its box starts empty,
// never as "?", and the database gives the default.
TEST(UnspelledCatalogueDefaultE2eTest, ADefaultOfAnEmptyTableIsLeftToTheDatabase) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.table = "t_bare";
  options.extraSql =
      "CREATE TABLE t_bare (id INT NOT NULL PRIMARY KEY, `名前` VARCHAR(20) NOT NULL DEFAULT '😀 neu')"
      " DEFAULT CHARSET=utf8mb4;";
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  HttpClient visitor;
  const auto addForm = visitor.get(site->url(site->pageBaseName() + "_add_form.php"));
  std::string action;
  Form form = postedFields(addForm.body, "add", action);
  EXPECT_EQ(posted(form, postedFieldName("名前")), "");
  EXPECT_FALSE(contains(addForm.body, "? neu")) << addForm.body;
  setColumn(form, "id", "1");
  const auto added = visitor.post(site->url(action), form);
  EXPECT_FALSE(contains(added.body, kNotAdded)) << added.body.substr(0, 3000);
  EXPECT_EQ(site->query("SELECT HEX(`名前`) FROM t_bare WHERE id = 1"), "F09F9880206E6575\n");
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e

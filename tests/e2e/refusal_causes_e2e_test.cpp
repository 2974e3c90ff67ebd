// What the add and update pages tell a visitor when a record cannot be
// stored, on a real stack (MariaDB, PHP 8.2's server): the cause in the
// visitor's words, each field named by its label as text, from the
// database's error number and its own catalogue (the missing parent, the
// unique index's columns, a view that cannot change), or before any SQL (a
// value outside an ENUM's or a SET's list, an update without the form's
// fingerprint); never the database's own text. The picture's forced size
// typed on the Options page reaches the detail page as one attribute value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"

namespace kelo::e2e {
namespace {

constexpr const char* kVessels = R"(
CREATE TABLE hulls (id INT NOT NULL PRIMARY KEY) ENGINE=InnoDB;
INSERT INTO hulls VALUES (1), (2);
CREATE TABLE vessels (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, name VARCHAR(40) NOT NULL,
  hull_id INT NULL, rating ENUM('G','PG','R') NULL, features SET('Trailers','Commentaries') NULL,
  tonnage DECIMAL(10,2) NULL, yard INT NULL, slip INT NULL, callsign VARCHAR(10) NULL, photo VARCHAR(40) NULL, log TEXT NULL,
  grade ENUM('é', 'ü') NULL,
  UNIQUE KEY berth (yard, slip), UNIQUE KEY sign (callsign),
  CONSTRAINT vessel_hull FOREIGN KEY (hull_id) REFERENCES hulls (id)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
INSERT INTO vessels (name, hull_id, rating, features, tonnage, yard, slip, callsign, photo) VALUES
  ('Nordlys', 1, 'G', 'Trailers', 1200.50, 1, 1, 'LXAB', 'nordlys.jpg'),
  ('Vega', 2, 'PG', '', 80.00, 1, 2, 'LXCD', 'vega.jpg');
)";

// What a forced width typed as a project line may hold.
constexpr const char* kHostileWidth = "150\" onerror=\"alert(1)";

std::unique_ptr<Site> vesselSite() {
  SiteOptions options;
  options.table = "vessels";
  options.extraSql = kVessels;
  options.adjust = [](ProjectModel& m) {
    std::vector<std::string> labels = m.frmFormatting.formattingList.items();
    for (auto& entry : labels) {
      if (entry.rfind("tonnage,", 0) == 0) entry = "tonnage,Gross<br>Tonnage";
      if (entry.rfind("hull_id,", 0) == 0) entry = "hull_id,Hull";
      if (entry.rfind("rating,", 0) == 0) entry = "rating,Rating";
      if (entry.rfind("features,", 0) == 0) entry = "features,Special <i>features</i>";
      if (entry.rfind("callsign,", 0) == 0) entry = "callsign,Call sign";
    }
    m.frmFormatting.formattingList.setItems(labels);
    m.frmOptions.pictureField.setText("photo");
    m.frmOptions.picturesFolder.setText("pics");
    m.frmOptions.picExtCheck.setValue(0);
    m.frmOptions.forcedWidth.setText(kHostileWidth);
    m.frmOptions.forcedHeight.setText("50%");
  };
  return generateSite(options);
}

class RefusalCausesE2eTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!missingService()) site_ = vesselSite().release();
  }
  static void TearDownTestSuite() {
    delete site_;
    site_ = nullptr;
  }
  void SetUp() override {
    KELO_REQUIRE_E2E();
    ASSERT_NE(site_, nullptr);
  }
  std::string url(const std::string& page) const { return site_->url(site_->pageBaseName() + page); }
  std::string idOf(const std::string& name) const {
    const std::string id = site_->query("SELECT id FROM vessels WHERE name = '" + name + "'");
    return id.substr(0, id.find('\n'));
  }

  // The add form as the visitor gets it, a new vessel's name filled in and
  // the given columns set; posted to its action.
  Response add(HttpClient& visitor, const std::vector<std::pair<std::string, std::string>>& columns) const {
    std::string action;
    Form form = postedFields(visitor.get(url("_add_form.php")).body, "add", action);
    setColumn(form, "name", "Sirius");
    for (const auto& [column, value] : columns) setColumn(form, column, value);
    return visitor.post(site_->url(action), form);
  }
  // The edit form of the vessel as the visitor gets it, the given columns
  // changed; posted to its action, without a field when its value is
  // kLeaveOut.
  static constexpr const char* kLeaveOut = "\x01leave out";
  Response edit(HttpClient& visitor, const std::string& vessel,
                const std::vector<std::pair<std::string, std::string>>& columns) const {
    std::string action;
    Form form = postedFields(visitor.get(url("_edit_detail.php?key=" + idOf(vessel) + "&itemNumber=0")).body, "edit",
                             action);
    for (const auto& [column, value] : columns) {
      if (value == kLeaveOut) {
        std::erase_if(form, [&name = column](const auto& field) { return field.first == name; });
      } else {
        setColumn(form, column, value);
      }
    }
    return visitor.post(site_->url(action), form);
  }
  static Site* site_;
};

Site* RefusalCausesE2eTest::site_ = nullptr;

struct RefusalCase {
  const char* what;
  bool update;  // the edit form of Nordlys, else the add form
  std::vector<std::pair<std::string, std::string>> columns;
  const char* reason;
};

// Each refusal names its cause and its fields by their labels as text; the
// record is neither added nor changed, and the database's text is not shown.
TEST_F(RefusalCausesE2eTest, EachRefusalNamesItsCauseAndItsFields) {
  const RefusalCase cases[] = {
      {"a parent that does not exist", false, {{"hull_id", "99"}}, "Hull: no record it refers to has this value."},
      {"a parent that does not exist", true, {{"hull_id", "99"}}, "Hull: no record it refers to has this value."},
      {"a value outside the ENUM's list", false, {{"rating", "XYZ"}},
       "Rating: not one of the values its field takes: G, PG, R."},
      {"a value outside the ENUM's list", true, {{"rating", "XYZ"}},
       "Rating: not one of the values its field takes: G, PG, R."},
      {"a value outside the SET's list", false, {{"features", "Trailers,Bloopers"}},
       "Special features: not made of the values its field takes: Trailers, Commentaries (any of them, joined by "
       "commas)."},
      {"a duplicate of a two-column unique index", false, {{"yard", "1"}, {"slip", "2"}},
       "yard, slip: this combination of values is already taken by another record."},
      {"a duplicate of a two-column unique index", true, {{"yard", "1"}, {"slip", "2"}},
       "yard, slip: this combination of values is already taken by another record."},
      {"a duplicate of another unique column", false, {{"callsign", "LXCD"}},
       "Call sign: this value is already taken by another record."},
      {"a duplicate of another unique column", true, {{"callsign", "LXCD"}},
       "Call sign: this value is already taken by another record."},
      {"a label typed with markup", false, {{"tonnage", "123456789.5"}},
       "Gross Tonnage: too large for its field, at most 8 digits before the point (9 typed)."},
      {"an update without the form's fingerprint", true, {{"keloShown", kLeaveOut}, {"tonnage", "5"}},
       "The form arrived incomplete: open the record again and send it once more."},
  };
  const std::string before = site_->query("SELECT * FROM vessels ORDER BY id");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.update ? "update: " : "add: ") + c.what);
    HttpClient visitor;
    const Response r = c.update ? edit(visitor, "Nordlys", c.columns) : add(visitor, c.columns);
    EXPECT_EQ(r.status, 200) << r.body;
    EXPECT_TRUE(contains(htmlDecoded(r.body), c.reason)) << r.body;
    for (const char* theirs : {"Duplicate entry", "foreign key", "FOREIGN KEY", "Data truncated", "vessel_hull", "berth"})
      EXPECT_FALSE(contains(r.body, theirs)) << theirs;
    EXPECT_FALSE(contains(r.body, "Gross&lt;br&gt;")) << r.body;
    EXPECT_FALSE(contains(r.body, "This record was changed by someone else")) << r.body;
    EXPECT_EQ(site_->query("SELECT * FROM vessels ORDER BY id"), before);
  }

  // The values its lists take are stored, as the database compares them.
  HttpClient visitor;
  EXPECT_TRUE(contains(add(visitor, {{"rating", "pg"}, {"features", "Commentaries,Trailers"}, {"yard", "2"}}).body,
                       "Record successfully added!"));
  EXPECT_EQ(site_->query("SELECT rating, features FROM vessels WHERE name = 'Sirius'"), "PG\tTrailers,Commentaries\n");
  // The form shows the typed label as it was typed: a line broken in two.
  EXPECT_TRUE(contains(visitor.get(url("_add_form.php")).body, "Gross<br>Tonnage"));
  EXPECT_EQ(edit(visitor, "Sirius", {{"features", ""}, {"rating", "R"}}).status, 302);
  EXPECT_EQ(site_->query("SELECT rating, features IS NULL FROM vessels WHERE name = 'Sirius'"), "R\t1\n");
  // A member typed in another case beyond ASCII, which the column's
  // collation holds equal: stored as the member is spelled.
  EXPECT_EQ(edit(visitor, "Sirius", {{"grade", "É"}}).status, 302);
  EXPECT_EQ(site_->query("SELECT HEX(grade) FROM vessels WHERE name = 'Sirius'"), "C3A9\n");
  EXPECT_EQ(edit(visitor, "Sirius", {{"grade", "Ü"}, {"rating", "r"}}).status, 302);
  EXPECT_EQ(site_->query("SELECT HEX(grade), rating FROM vessels WHERE name = 'Sirius'"), "C3BC\tR\n");
  EXPECT_TRUE(contains(edit(visitor, "Sirius", {{"grade", "Ö"}}).body, "grade: not one of the values its field takes: é, ü."));
  EXPECT_EQ(site_->query("SELECT HEX(grade) FROM vessels WHERE name = 'Sirius'"), "C3BC\n");
  expectCleanServerLog(*site_);
}

// The table turned into a view that the database cannot change: an add and
// an edit say so, and nothing changes underneath.
TEST_F(RefusalCausesE2eTest, AViewTheDatabaseCannotChangeIsNamedAsSuch) {
  ASSERT_EQ(site_->query("RENAME TABLE vessels TO vessels_stored;"
                         "CREATE VIEW vessels AS SELECT id, name, hull_id, rating, features, tonnage, yard, slip, callsign,"
                         " photo, log, grade FROM vessels_stored GROUP BY id"),
            "");
  const std::string before = site_->query("SELECT * FROM vessels_stored ORDER BY id");
  const char* const reason =
      "These records are shown through a view that the database does not let change: nothing was stored.";
  HttpClient visitor;
  const Response added = add(visitor, {{"callsign", "NEW1"}});
  EXPECT_TRUE(contains(htmlDecoded(added.body), reason)) << added.body;
  const Response changed = edit(visitor, "Vega", {{"tonnage", "81"}});
  EXPECT_TRUE(contains(htmlDecoded(changed.body), reason)) << changed.body;
  for (const Response* r : {&added, &changed}) EXPECT_FALSE(contains(r->body, "not updatable")) << r->body;
  EXPECT_EQ(site_->query("SELECT * FROM vessels_stored ORDER BY id"), before);
  ASSERT_EQ(site_->query("DROP VIEW vessels; RENAME TABLE vessels_stored TO vessels"), "");
  expectCleanServerLog(*site_);
}

// The forced width typed as a project line is the img's width, escaped: it
// adds no attribute; the height in percent stands as typed.
TEST_F(RefusalCausesE2eTest, TheForcedSizeIsOneAttributeValue) {
  HttpClient visitor;
  const Response detail = visitor.get(url("_detail.php?key=" + idOf("Nordlys") + "&itemNumber=0"));
  ASSERT_EQ(detail.status, 200);
  EXPECT_TRUE(contains(detail.body, "width=\"150&quot; onerror=&quot;alert(1)\" height=\"50%\"")) << detail.body;
  EXPECT_FALSE(contains(detail.body, "onerror=\"")) << detail.body;
}

// A save refused by the database names its cause: a key other records
// still refer to names their table (as the delete page does), a date and
// time the column cannot hold names its field.
TEST(RefusalCausesOfASaveE2eTest, AReferredKeyAndARefusedDateAreNamed) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.table = "countries";
  options.extraSql = R"(
CREATE TABLE countries (code CHAR(3) NOT NULL PRIMARY KEY, name VARCHAR(40) NOT NULL,
  checked TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
INSERT INTO countries VALUES ('NLD', 'Netherlands', '2006-02-15 05:03:42'), ('ABW', 'Aruba', '2006-02-15 05:03:42');
CREATE TABLE cities (id INT NOT NULL PRIMARY KEY, country CHAR(3) NOT NULL,
  CONSTRAINT city_country FOREIGN KEY (country) REFERENCES countries (code)) ENGINE=InnoDB;
INSERT INTO cities VALUES (5, 'NLD');
)";
  options.adjust = [](ProjectModel& m) {
    m.frmTables.uniqueKey.setText("code");
    m.frmTables.keyNumeric.setValue(0);
  };
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  const struct {
    const char* what;
    const char* key;
    const char* column;
    const char* value;
    const char* says;
  } cases[] = {
      {"a key other records refer to", "NLD", "code", "NLX",
       "This record is still used by other records (in cities), so it was not changed."},
      {"a moment the column cannot hold", "ABW", "checked", "01/01/1960 00:00:00", "checked: not a date its field takes."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = site->query("SELECT * FROM countries ORDER BY code");
    HttpClient visitor;
    std::string action;
    Form form = postedFields(
        visitor.get(site->url(site->pageBaseName() + "_edit_detail.php?key=" + c.key + "&itemNumber=0")).body, "edit",
        action);
    setColumn(form, c.column, c.value);
    const Response saved = visitor.post(site->url(action), form);
    EXPECT_EQ(saved.status, 200) << saved.body;
    EXPECT_TRUE(contains(saved.body, c.says)) << saved.body;
    EXPECT_EQ(site->query("SELECT * FROM countries ORDER BY code"), before);
  }
}

}  // namespace
}  // namespace kelo::e2e

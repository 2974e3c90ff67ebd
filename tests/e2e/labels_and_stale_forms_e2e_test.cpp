// Two things a generated PHP application owes its author and its visitors,
// on a real stack (MariaDB, PHP 8.2's server): a label the author typed is
// written into the pages as typed (the author writes the site), while a
// column's own name stays text; and a save from an edit form opened before
// another visitor's save is refused with both values shown, never writing
// the form's older values over the newer ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"

namespace kelo::e2e {
namespace {

constexpr const char* kShips = R"(
CREATE TABLE ships (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, name VARCHAR(40) NOT NULL,
  tonnage DECIMAL(10,2) NULL, note VARCHAR(200) NULL, `<i>x</i>` VARCHAR(20) NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO ships (name, tonnage, note, `<i>x</i>`) VALUES ('Nordlys', 1200.50, 'dry dock', 'a'), ('Vega', 80.00, NULL, 'b');
)";

std::unique_ptr<Site> shipSite() {
  SiteOptions options;
  options.table = "ships";
  options.extraSql = kShips;
  options.adjust = [](ProjectModel& m) {
    // The author's labels: one with markup, one with an entity; the other
    // columns keep their names.
    std::vector<std::string> labels = m.frmFormatting.formattingList.items();
    for (auto& entry : labels) {
      if (entry.rfind("tonnage,", 0) == 0) entry = "tonnage,Gross<br>Tonnage";
      if (entry.rfind("note,", 0) == 0) entry = "note,R&amp;D note";
    }
    m.frmFormatting.formattingList.setItems(labels);
  };
  return generateSite(options);
}

class LabelsAndStaleFormsE2eTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!missingService()) site_ = shipSite().release();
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
  static Site* site_;
};

Site* LabelsAndStaleFormsE2eTest::site_ = nullptr;

// The typed label breaks its line on every page that shows it; the column
// named "<i>x</i>", which has no label of its own, shows its name as text.
TEST_F(LabelsAndStaleFormsE2eTest, ATypedLabelIsWrittenAsTypedAndAColumnNameAsText) {
  HttpClient visitor;
  const std::string id = site_->query("SELECT id FROM ships WHERE name = 'Nordlys'").substr(0, 1);
  const struct {
    const char* page;
    Response response;
  } pages[] = {
      {"search form", visitor.get(url("_search_form.php"))},
      {"results", visitor.post(url("_search_results.php"), {{"name", ""}})},
      {"detail", visitor.get(url("_detail.php?key=" + id + "&itemNumber=0"))},
      {"edit", visitor.get(url("_edit_detail.php?key=" + id + "&itemNumber=0"))},
  };
  for (const auto& p : pages) {
    ASSERT_EQ(p.response.status, 200) << p.page << p.response.body;
    EXPECT_TRUE(contains(p.response.body, "Gross<br>Tonnage")) << p.page;
    EXPECT_FALSE(contains(p.response.body, "Gross&lt;br&gt;Tonnage")) << p.page;
    EXPECT_TRUE(contains(p.response.body, "R&amp;D note")) << p.page;
    EXPECT_FALSE(contains(p.response.body, "R&amp;amp;D")) << p.page;
    EXPECT_TRUE(contains(p.response.body, "&lt;i&gt;x&lt;/i&gt;")) << p.page;
    EXPECT_FALSE(contains(p.response.body, "<i>x</i>")) << p.page;
  }
  expectCleanServerLog(*site_);
}

// Visitors A and B open one record; A saves a new tonnage; B's save of a
// note from the form opened before is refused, both values shown, and the
// record keeps A's tonnage. Opened again, B's form saves.
TEST_F(LabelsAndStaleFormsE2eTest, ASaveFromAFormOpenedBeforeAnotherSaveIsRefused) {
  const std::string id = site_->query("SELECT id FROM ships WHERE name = 'Vega'").substr(0, 1);
  const std::string edit = url("_edit_detail.php?key=" + id + "&itemNumber=0");
  HttpClient a;
  HttpClient b;
  std::string actionA;
  std::string actionB;
  Form formA = postedFields(a.get(edit).body, "edit", actionA);
  Form formB = postedFields(b.get(edit).body, "edit", actionB);
  ASSERT_FALSE(posted(formB, "keloShown").empty());

  set(formA, "tonnage", "95.25");
  const auto savedA = a.post(site_->url(actionA), formA);
  ASSERT_EQ(savedA.status, 302) << savedA.body;

  set(formB, "note", "new sails");
  const auto staleB = b.post(site_->url(actionB), formB);
  EXPECT_EQ(staleB.status, 200);
  EXPECT_TRUE(contains(staleB.body, "This record was changed by someone else after you opened it.")) << staleB.body;
  // Both values: what B typed (and the tonnage B's form still held) and
  // what is stored now, each beside its label as the pages write it.
  EXPECT_TRUE(contains(staleB.body, "<td class=\"fieldname\">R&amp;D note</td><td class=\"data3\">new sails</td><td class=\"data3\"></td>"))
      << staleB.body;
  EXPECT_TRUE(contains(staleB.body, "<td class=\"fieldname\">Gross<br>Tonnage</td><td class=\"data3\">80.00</td><td class=\"data3\">95.25</td>"))
      << staleB.body;
  EXPECT_TRUE(contains(staleB.body, "Open the record as it is now")) << staleB.body;
  EXPECT_EQ(site_->query("SELECT tonnage, note IS NULL FROM ships WHERE id = " + id), "95.25\t1\n");

  // The same stale form sent again, or with its fingerprint taken away or
  // forged, is refused as well.
  set(formB, "keloShown", "");
  EXPECT_EQ(b.post(site_->url(actionB), formB).status, 200);
  set(formB, "keloShown", "' OR 1=1 -- ");
  EXPECT_EQ(b.post(site_->url(actionB), formB).status, 200);
  EXPECT_EQ(site_->query("SELECT tonnage, note IS NULL FROM ships WHERE id = " + id), "95.25\t1\n");

  // Opened again, the form holds A's tonnage and saves B's note.
  Form fresh = postedFields(b.get(edit).body, "edit", actionB);
  EXPECT_EQ(posted(fresh, "tonnage"), "95.25");
  set(fresh, "note", "new sails");
  const auto savedB = b.post(site_->url(actionB), fresh);
  EXPECT_EQ(savedB.status, 302) << savedB.body;
  EXPECT_EQ(site_->query("SELECT tonnage, note FROM ships WHERE id = " + id), "95.25\tnew sails\n");

  // A form sent unchanged, up to date, still goes through (nothing to
  // change is no conflict).
  Form same = postedFields(a.get(edit).body, "edit", actionA);
  EXPECT_EQ(a.post(site_->url(actionA), same).status, 302);
  expectCleanServerLog(*site_);
}

}  // namespace
}  // namespace kelo::e2e

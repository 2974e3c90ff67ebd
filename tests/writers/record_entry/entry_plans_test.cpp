// The add and update pages decide once, for both languages, what each
// field does (the plans); these tables hold the decisions for each shape of
// field, and the pages of both languages print the same plan.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dogs_project.h"
#include "generate/name_escapes.h"
#include "writers/record_entry/add_page.h"
#include "writers/record_entry/add_plan.h"
#include "writers/record_entry/edit_update_facts.h"

namespace kelo {
namespace {

// One plan entry as the tables spell it: the step and the field's name, or
// the refusal's text.
std::string spelled(const AddPlanEntry& e) {
  switch (e.step) {
    case AddStep::Refused:
      return "refused: " + EscapingContexts::noSqlName(e.reason, "vb");
    case AddStep::Written:
      return "written " + EscapingContexts::noSqlName(e.field->name(), "vb");
    case AddStep::WrittenIfGiven:
      return "if given " + EscapingContexts::noSqlName(e.field->name(), "vb");
  }
  return "";
}

struct EntryPlansTest : ::testing::TestWithParam<bool>, testing::DogsProject {
  EntryPlansTest() {
    usePhp(GetParam());
    auto& m = model;
    m.frmDatabase.MySQLCheck.setValue(1);
    addColumn("photo", "binary", "Required");
    addColumn("thumb", "binary", "Nullable");
    addColumn("stamp", "text", "Defaulted");
    // id, name, born, price, breed_id, vaccinated, notes, owner, loginID, colour, photo, thumb, stamp
    m.frmFields.columnSqlTypes.setItems({"", "", "", "", "", "", "", "", "", "", "blob", "blob", ""});
    m.frmFields.columnDefaults.setItems({"numbered", "", "", "literal:0.00", "", "literal:1", "", "", "", "", "", "", ""});
  }
};

INSTANTIATE_TEST_SUITE_P(BothLanguages, EntryPlansTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Php" : "Asp"; });

TEST_P(EntryPlansTest, TheAddPlanTakesEachShapeOfFieldItsOwnWay) {
  // loginID: NOT NULL, no default, part of the key, not on the form.
  model.frmTables.primaryKeyList.setItems({"id", "loginID"});
  setDetailFields({"id", "name", "born", "price", "vaccinated", "photo", "thumb", "stamp", "owner"});
  PageNames names = addPageScriptNames(run).variables(run.dialect());
  const RecordFacts facts = recordFacts(run, names, EntryForm::Add);
  const AddPlan plan = addPlan(run, facts);

  std::vector<std::string> steps;
  for (const auto& e : plan.entries) steps.push_back(spelled(e));
  const std::vector<std::string> expected{
      // A key column no box gives: refused first, before any field.
      "refused: loginID: required (part of the table's key), and this form has no box for it. Add the record "
      "another way.",
      // The auto-numbered key: the database gives it, no entry.
      "written name",   // required text
      "written born",   // optional, no default: an empty box is NULL
      "if given price", // a literal default: an empty box leaves it to the database
      "written vaccinated",  // a check box posts 0 or 1, its default never stands in
      // Required bytes no form can enter: refused by the field's label.
      "refused: photo: required, and holds BLOB data, which this form cannot enter. Add the record another way.",
      // Optional bytes: left to the database, no entry.
      "if given stamp",  // NOT NULL with a default the project recorded no more of
      "written owner",
  };
  EXPECT_EQ(steps, expected);
  EXPECT_TRUE(plan.anyWrittenIfGiven);
  // A form left to the defaults inserts empty lists on MySQL.
  EXPECT_EQ(plan.emptyInsert, EmptyInsert::EmptyLists);
  // A field written only if given is neither refused nor NULL when empty.
  for (const auto& e : plan.entries) {
    if (e.step != AddStep::WrittenIfGiven) continue;
    EXPECT_FALSE(e.field->required);
    EXPECT_TRUE(e.field->emptyLeftOut);
  }
}

TEST_P(EntryPlansTest, AnAddPlanWithEveryFieldWrittenMayNameNoneEmpty) {
  setDetailFields({"id", "name", "owner"});
  PageNames names = addPageScriptNames(run).variables(run.dialect());
  const RecordFacts facts = recordFacts(run, names, EntryForm::Add);
  const AddPlan plan = addPlan(run, facts);
  ASSERT_EQ(plan.entries.size(), 2u);
  EXPECT_FALSE(plan.anyWrittenIfGiven);
  EXPECT_EQ(plan.emptyInsert, EmptyInsert::Refused);
}

// The update writes a field only when the form sent it changed; a part of
// the table's key it writes is kept under its parameter to find the row
// again, and the record is found again by the key as posted when the form
// may change it.
TEST_P(EntryPlansTest, TheUpdatePlanWritesTheFieldsAFormChangesAndKeepsTheKeyParts) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    bool autoNumber;
    std::vector<std::string> written;  // name and the part it is kept under
    const char* newKey;
  };
  const std::vector<Case> cases{
      {"auto-numbered key alone", {"id"}, true, {"name", "born", "price", "vaccinated", "stamp", "owner"}, ""},
      {"typed key alone", {"id"}, false, {"id", "name", "born", "price", "vaccinated", "stamp", "owner"}, "id"},
      {"key of two columns",
       {"id", "owner"},
       false,
       {"id=key", "name", "born", "price", "vaccinated", "stamp", "owner=keloKey1"},
       "id"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    model.frmTables.autoNumberKey.setValue(c.autoNumber ? 1 : 0);
    model.frmTables.primaryKeyList.setItems(c.keys);
    setDetailFields({"id", "name", "born", "price", "vaccinated", "photo", "thumb", "stamp", "owner"});
    const EditUpdateFacts facts = editUpdateFacts(run);
    std::vector<std::string> written;
    for (const UpdatedField& w : facts.plan.written)
      written.push_back(EscapingContexts::noSqlName(w.field->name(), "vb") + (w.rowKeyPart.empty() ? "" : "=" + w.rowKeyPart));
    EXPECT_EQ(written, c.written);
    EXPECT_EQ(facts.plan.newKey ? EscapingContexts::noSqlName(facts.plan.newKey->field->name(), "vb") : "", c.newKey);
  }
}

}  // namespace
}  // namespace kelo

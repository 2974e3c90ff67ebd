// The record pages' fields read their facts and their kind's answers from
// their page's field generators: through the field, after the page's facts
// have been moved and the storage they were built in is gone, and as the
// page built them (the edit form's "loginID" has no look-up there, the add
// form's has).
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "dogs_project.h"
#include "writers/record_entry/add_form_facts.h"
#include "writers/record_entry/add_page.h"
#include "writers/record_entry/edit_detail_facts.h"
#include "writers/record_entry/edit_update_facts.h"
#include "writers/record_entry/record_facts.h"

namespace kelo {
namespace {

struct EntryFieldsTest : ::testing::TestWithParam<bool>, testing::DogsProject {
  EntryFieldsTest() {
    usePhp(GetParam());
    model.frmDatabase.MySQLCheck.setValue(1);
    setDetailFields({"id", "name", "born", "price", "breed_id", "vaccinated", "notes", "owner", "loginID"});
  }

  RecordFacts addPageFacts() {
    PageNames names = addPageScriptNames(run).variables(run.dialect());
    return recordFacts(run, names, EntryForm::Add);
  }
};

// What a field answers, read where its facts were built.
struct Reading {
  DbName name;
  std::string posted;
  bool row = false;
  std::optional<FieldInput> input;
};

Reading readingOf(const RecordField& f) { return {f.name(), f.posted(), f.row(), std::nullopt}; }
Reading readingOf(const FormField& f) { return {f.name(), f.posted(), f.row(), f.input()}; }

// The page's facts built, then moved twice: assigned over another page's
// facts (whose generators go with the assignment), the first storage
// dropped, and moved again. Every field still answers as it did, from a
// generator of the table that now holds them, not from a copy.
template <class Facts>
void expectFieldsOutliveTheirMoves(const std::function<Facts()>& build) {
  std::optional<Facts> built(build());
  std::vector<Reading> before;
  for (const auto& f : built->fields) before.push_back(readingOf(f));
  ASSERT_FALSE(before.empty());

  Facts other = build();
  other = std::move(*built);
  built.reset();
  const Facts moved(std::move(other));

  ASSERT_EQ(moved.fields.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    const auto& f = moved.fields[i];
    SCOPED_TRACE(before[i].posted);
    const Reading now = readingOf(f);
    EXPECT_TRUE(now.name == before[i].name);
    EXPECT_EQ(now.posted, before[i].posted);
    EXPECT_EQ(now.row, before[i].row);
    EXPECT_EQ(now.input, before[i].input);
    const FieldGenerator& generator = moved.generators[f.name()];
    EXPECT_EQ(&f.generator(), &generator);
    EXPECT_EQ(&f.facts(), &generator.facts());
  }
}

// A copy of a page's facts would keep fields that point into the
// original's generators: the facts move, and never copy.
static_assert(!std::is_copy_constructible_v<RecordFacts> && !std::is_copy_assignable_v<RecordFacts>);
static_assert(!std::is_copy_constructible_v<EditDetailFacts> && !std::is_copy_assignable_v<EditDetailFacts>);
static_assert(!std::is_copy_constructible_v<AddFormFacts> && !std::is_copy_assignable_v<AddFormFacts>);
static_assert(!std::is_copy_constructible_v<EditUpdateFacts>);

TEST_P(EntryFieldsTest, EveryPagesFieldsReadTheirGeneratorsAfterTheFactsMove) {
  {
    SCOPED_TRACE("add and update pages");
    expectFieldsOutliveTheirMoves<RecordFacts>([&] { return addPageFacts(); });
  }
  {
    SCOPED_TRACE("edit form");
    expectFieldsOutliveTheirMoves<EditDetailFacts>([&] { return editDetailFacts(run); });
  }
  {
    SCOPED_TRACE("add form");
    expectFieldsOutliveTheirMoves<AddFormFacts>([&] { return addFormFacts(run); });
  }
}

// Each form's field answers from the facts its page gave its generator:
// the edit form gives "loginID" no input and so no look-up (its display
// variable is made for the look-ups it shows, and only for them), the add
// form gives it the look-up list; the auto-numbered key has no input.
TEST_P(EntryFieldsTest, EachFormsFieldsAnswerAsTheirPageBuiltThem) {
  const EditDetailFacts edit = editDetailFacts(run);
  const AddFormFacts add = addFormFacts(run);
  struct Case {
    const char* field;
    FieldInput edit;
    FieldInput add;
    bool editLookups;
  };
  const std::vector<Case> cases = {
      {"id", FieldInput::None, FieldInput::None, false},
      {"name", FieldInput::TextInput, FieldInput::TextInput, false},
      {"breed_id", FieldInput::Lookup, FieldInput::Lookup, true},
      {"notes", FieldInput::TextArea, FieldInput::TextArea, false},
      {"loginID", FieldInput::None, FieldInput::Lookup, false},
  };
  ASSERT_EQ(edit.fields.size(), 9u);
  ASSERT_EQ(add.fields.size(), 9u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    const DbName name{c.field};
    const auto at = [&](const auto& fields) {
      for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name() == name) return i;
      ADD_FAILURE() << "no field";
      return std::size_t{0};
    };
    const EditField& e = edit.fields[at(edit.fields)];
    const AddField& a = add.fields[at(add.fields)];
    EXPECT_EQ(e.input(), c.edit);
    EXPECT_EQ(a.input(), c.add);
    EXPECT_EQ(e.facts().hasLookup(), c.editLookups);
    EXPECT_EQ(e.lookupVar.empty(), c.edit != FieldInput::Lookup);
    EXPECT_EQ(e.autoKey, std::string(c.field) == "id");
  }
  // The update page's "loginID" keeps its look-up: only the edit form
  // drops it.
  const RecordFacts update = addPageFacts();
  bool seen = false;
  for (const auto& f : update.fields) {
    if (!(f.name() == DbName{"loginID"})) continue;
    seen = true;
    EXPECT_TRUE(f.facts().hasLookup());
  }
  EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(Languages, EntryFieldsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Php" : "Asp"; });

}  // namespace
}  // namespace kelo

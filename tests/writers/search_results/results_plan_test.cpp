// The results plan's fields hold their generators: the search fields, the
// result columns and the related columns each read their field's facts and
// their kind's answers from the generator of the plan's own table, wherever
// the plan is moved, and a column searched and shown is one field.
#include "writers/search_results/results_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "support/generation_fixture.h"

namespace kelo {
namespace {

static_assert(!std::is_copy_constructible_v<ResultsPlan>);
static_assert(!std::is_copy_assignable_v<ResultsPlan>);
static_assert(!std::is_default_constructible_v<FieldRef>);
static_assert(!std::is_default_constructible_v<ResultColumn>);

struct ResultsPlanTest : ::testing::Test, testing::GenerationFixture {
  ResultsPlanTest() {
    auto& m = model;
    m.frmLoad.mySqlOption.select();
    m.frmTables.tableName.setText("dogs");
    m.frmTables.uniqueKey.setText("dogID");
    m.frmTables.orderby.setText("name");
    m.frmFields.chooseSearchColumns.setItems({"dogID", "name", "weight", "born", "notes", "price", "photo", "coat"});
    m.frmFields.chooseSearchColumnTypes.setItems(
        {"numeric", "text", "numeric", "date", "memo", "numeric", "text", "text"});
    m.frmFields.searchColumnsList.setItems({"name", "weight", "coat"});
    m.frmFields.reportColumnsList.setItems({"price", "name", "born", "notes"});
    m.frmFormatting.formattingList.setItems({"name,Call Name", "price,Price"});
    m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
    m.frmAdvanced.chosenSearchRangesList.setItems({"weight", "coat"});
    m.frmAdvanced.chosenColumnTotals.setItems({"price"});
    // The coat is searched by its first list alone (searchFieldFacts).
    m.frmDropDown.selectedDropDownList.setItems({"coat,coats,code,wording", "coat,colours,id,name"});
    setDetailFields({"dogID", "name"});
  }
};

std::vector<DbName> namesOf(const std::vector<FieldRef>& fields) {
  std::vector<DbName> names;
  for (const auto& f : fields) names.push_back(f.name());
  return names;
}

std::vector<DbName> names(std::initializer_list<const char*> spellings) {
  std::vector<DbName> list;
  for (const char* s : spellings) list.push_back(DbName{s});
  return list;
}

// Each list of the plan, read after the plan has been moved the ways a
// page's facts are: into a new value, and again as its vector grows.
TEST_F(ResultsPlanTest, EveryFieldReadsItsOwnGeneratorWhereverThePlanIsMoved) {
  for (const bool php : {true, false}) {
    usePhp(php);
    SCOPED_TRACE(php ? "PHP" : "ASP");
    std::vector<ResultsPlan> store;
    store.push_back(planResults(run));
    for (int i = 0; i < 9; ++i) store.push_back(planResults(run));
    const ResultsPlan& plan = store.front();

    const auto own = [&](const FieldRef& f) { return &f.generator() == &plan.fields[f.name()]; };
    ASSERT_EQ(plan.search.size(), 3u);
    EXPECT_EQ(namesOf(plan.search), names({"name", "weight", "coat"}));
    for (const auto& f : plan.search) EXPECT_TRUE(own(f));
    for (const auto& f : plan.related) EXPECT_TRUE(own(f));

    struct Column {
      const char* name;
      bool richText;
      bool totalled;
    };
    const std::vector<Column> columns = {
        {"price", false, true}, {"name", false, false}, {"born", false, false}, {"notes", true, false}};
    ASSERT_EQ(plan.columns.size(), columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const ResultColumn& column = plan.columns[i];
      SCOPED_TRACE(columns[i].name);
      EXPECT_EQ(column.name(), DbName{columns[i].name});
      EXPECT_TRUE(own(column));
      EXPECT_EQ(column.richText(), columns[i].richText);
      EXPECT_EQ(column.totalled, columns[i].totalled);
    }
    EXPECT_EQ(labelHtml(plan.columns[0].facts(), LabelFallback::Unknown), "Price");
    EXPECT_EQ(plan.sortColumns(), names({"price", "name", "born", "notes"}));
    EXPECT_FALSE(plan.totalStem(plan.columns[0].name()).empty());
  }
}

// A column the page both searches and shows is one field: the criterion
// and the column hold one generator (one variable), with the search form's
// facts; a related table may ask for the key and each searched or shown
// column once.
TEST_F(ResultsPlanTest, ASearchedAndShownColumnIsOneField) {
  for (const bool php : {true, false}) {
    usePhp(php);
    SCOPED_TRACE(php ? "PHP" : "ASP");
    const ResultsPlan plan = planResults(run);
    ASSERT_EQ(plan.search.size(), 3u);
    ASSERT_EQ(plan.columns.size(), 4u);
    EXPECT_EQ(&plan.search[0].generator(), &plan.columns[1].generator());
    EXPECT_EQ(plan.search[2].facts().lookups.size(), 1u);
    EXPECT_EQ(plan.search[2].facts().rangeCount, 0);
    EXPECT_EQ(plan.search[1].facts().rangeCount, 1);
    EXPECT_EQ(namesOf(plan.related), names({"dogID", "name", "weight", "coat", "price", "born", "notes"}));
  }
}

}  // namespace
}  // namespace kelo

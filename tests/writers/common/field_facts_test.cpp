#include "writers/common/field_facts.h"

#include <gtest/gtest.h>

#include "generate/run_options.h"
#include "model/project_model.h"

namespace kelo {
namespace {

TEST(FieldFactsTest, TooltipIsTheLastEntryWithATextOfItsOwn) {
  ProjectModel model;
  auto& tips = model.frmFormatting.searchFormattingList;
  struct Case {
    std::vector<std::string> entries;
    std::optional<std::size_t> index;
  } cases[] = {
      {{"breed", "breed,Kind of dog"}, 1},
      {{"x", "breed,Kind", "y", "breed,Type"}, 3},
      {{"breed,Type", "breed"}, 0},  // a later entry without text does not clear it
      {{"Breed,Kind of dog"}, std::nullopt},  // case-sensitive
      {{"breed,breed"}, std::nullopt},
      {{"breed"}, std::nullopt},
      {{}, std::nullopt},
      {{"breed,a,b"}, 0},
  };
  for (const auto& c : cases) {
    tips.setItems(c.entries);
    EXPECT_EQ(fieldFacts(readRunOptions(model), "breed").searchTooltip, c.index) << ::testing::PrintToString(c.entries);
  }
}

TEST(FieldFactsTest, GathersTheFieldsEntriesFromEveryList) {
  ProjectModel model;
  model.frmFields.chooseSearchColumns.setItems({"kind", "price"});
  model.frmFields.chooseSearchColumnTypes.setItems({"numeric", "numeric"});
  model.frmFormatting.formattingList.setItems({"kind,Kind of item"});
  model.frmFormatting.editFormattingList.setItems({"price", "kind,Pick one"});
  model.frmDropDown.selectedDropDownList.setItems({"price,a,b,c", "kind,kinds,kind_id,title", "kind,short"});
  model.frmAdvanced.chosenSearchRangesList.setItems({"kind", "kind"});
  model.frmFields.chosenCurrencyList.setItems({"price"});
  model.frmMySQL.checkboxFieldsList.setItems({"kind"});
  model.frmMySQL.memoFieldsList.setItems({"Kind"});

  const FieldFacts kind = fieldFacts(readRunOptions(model), "kind");
  EXPECT_EQ(kind.typeWord, "numeric");
  EXPECT_TRUE(kind.isNumeric());
  EXPECT_EQ(kind.label, "Kind of item");
  EXPECT_EQ(kind.formTooltip, std::optional<std::size_t>(1));
  EXPECT_EQ(kind.searchTooltip, std::nullopt);
  ASSERT_EQ(kind.lookups.size(), 2u);
  EXPECT_EQ(kind.lookups[0].position, 1u);
  EXPECT_EQ(kind.lookups[0].linkedTable, "kinds");
  EXPECT_EQ(kind.lookups[0].valueField, "kind_id");
  EXPECT_EQ(kind.lookups[0].displayField, "title");
  // A short entry repeats its last item for the missing ones.
  EXPECT_EQ(kind.lookups[1].position, 2u);
  EXPECT_EQ(kind.lookups[1].valueField, "short");
  EXPECT_EQ(kind.lookups[1].displayField, "short");
  EXPECT_EQ(kind.rangeCount, 2);
  EXPECT_FALSE(kind.isCurrency());
  EXPECT_TRUE(kind.inMysqlCheckboxList());
  EXPECT_FALSE(kind.inMysqlMemoList());

  const FieldFacts price = fieldFacts(readRunOptions(model), "price");
  EXPECT_TRUE(price.isCurrency());
  EXPECT_FALSE(price.isRange());

  const FieldFacts missing = fieldFacts(readRunOptions(model), "colour");
  EXPECT_EQ(missing.typeWord, "unknown");
  EXPECT_EQ(missing.label, "unknown");
  EXPECT_FALSE(missing.hasLookup());
}

TEST(FieldFactsTest, FactsOfAListKeepItsOrder) {
  ProjectModel model;
  model.frmFields.searchColumnsList.setItems({"b", "a", "b"});
  const auto all = fieldFactsOf(readRunOptions(model), FieldList::Search);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].name, "b");
  EXPECT_EQ(all[1].name, "a");
  EXPECT_EQ(all[2].name, "b");
}

// The kind comes from the column type once; the check box from the MySQL
// page's list in a MySQL project and from the yes/no type elsewhere, and
// PHP pages ask for the MySQL rule whatever the project's database.
TEST(FieldFactsTest, KindAndCheckBoxFollowTheTypeTheDatabaseAndTheMySqlList) {
  struct Case {
    const char* type;
    bool listed;
    bool mysqlProject;
    FieldKind kind;
    CheckBoxRule checkBox;
    CheckBoxRule forMysql;
  } cases[] = {
      {"text", false, false, FieldKind::Text, CheckBoxRule::None, CheckBoxRule::None},
      {"memo", true, false, FieldKind::Memo, CheckBoxRule::None, CheckBoxRule::Listed},
      {"numeric", true, true, FieldKind::Numeric, CheckBoxRule::Listed, CheckBoxRule::Listed},
      {"date", false, true, FieldKind::Date, CheckBoxRule::None, CheckBoxRule::None},
      {"boolean", false, false, FieldKind::YesNo, CheckBoxRule::YesNo, CheckBoxRule::None},
      {"boolean", false, true, FieldKind::YesNo, CheckBoxRule::None, CheckBoxRule::None},
      {"boolean", true, true, FieldKind::YesNo, CheckBoxRule::Listed, CheckBoxRule::Listed},
      {"11", false, false, FieldKind::Other, CheckBoxRule::None, CheckBoxRule::None},
      {"Text", false, false, FieldKind::Other, CheckBoxRule::None, CheckBoxRule::None},
  };
  for (const auto& c : cases) {
    ProjectModel model;
    model.frmFields.chooseSearchColumns.setItems({"f"});
    model.frmFields.chooseSearchColumnTypes.setItems({c.type});
    if (c.listed) model.frmMySQL.checkboxFieldsList.setItems({"f"});
    if (c.mysqlProject) {
      model.frmLoad.mySqlOption.select();
    } else {
      model.frmLoad.accessOption.select();
    }
    const FieldFacts facts = fieldFacts(readRunOptions(model), "f");
    SCOPED_TRACE(std::string(c.type) + (c.listed ? " listed" : "") + (c.mysqlProject ? " mysql" : ""));
    EXPECT_EQ(facts.kind, c.kind);
    EXPECT_EQ(facts.checkBox, c.checkBox);
    EXPECT_EQ(facts.isCheckBox(), c.checkBox != CheckBoxRule::None);
    EXPECT_EQ(facts.checkBoxIn(true), c.forMysql);
  }
}

}  // namespace
}  // namespace kelo

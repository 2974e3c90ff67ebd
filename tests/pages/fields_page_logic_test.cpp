#include "pages/fields/fields_page_logic.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "pages/wizard/check_list_rules.h"
#include "schema_pages_bench.h"

namespace kelo {
namespace {

using testing::SchemaPagesBench;
using testing::texts;
using testing::ticked;
using V = std::vector<std::string>;

// A bench with the dogs table read and its key chosen.
struct Fields : SchemaPagesBench {
  explicit Fields(int kind = 3, bool autoNumbered = true) : SchemaPagesBench(kind, autoNumbered) {
    chooseTable("dogs");
    table.chooseKey(0);
    fake.windows.change(PageId::Tables, PageId::Fields);
    m.shared.projectChanged = false;
  }
  // The search and results pages need a field each; "name" serves.
  void tickSearchAndReport() {
    f.SearchColumnsCheckList.setChecked(1, true);
    f.ReportColumnsCheckList.setChecked(1, true);
  }
  FieldsPage& f = m.frmFields;
};

TEST(FieldsPageAllNone, AllTicksEveryFieldInColumnOrderAtOnce) {
  Fields b;
  b.f.DetailColumnsCheckList.setListIndex(2);
  b.fields.move(b.f.DetailColumnsCheckList, MoveDirection::Up);
  b.fields.all();
  const V columns{"id", "name", "weight", "born", "notes", "loginID"};
  EXPECT_EQ(ticked(b.f.DetailColumnsCheckList), columns);
  EXPECT_EQ(b.f.fieldNamesList.items(), columns);
  EXPECT_TRUE(b.m.shared.projectChanged);
}

TEST(FieldsPageAllNone, NoneKeepsOnlyAKeyTheDatabaseDoesNotNumberForEveryKind) {
  struct Case {
    int kind;
    bool autoNumbered;
    V left;
  };
  const Case cases[] = {{1, false, {"id"}}, {2, false, {"id"}}, {3, false, {"id"}}, {3, true, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + (c.autoNumbered ? " auto" : ""));
    Fields b(c.kind, c.autoNumbered);
    b.fields.all();
    b.fields.none();
    EXPECT_EQ(ticked(b.f.DetailColumnsCheckList), c.left);
    // The mirror waits for the list's focus loss or Next.
    EXPECT_TRUE(b.f.fieldNamesList.empty());
    EXPECT_TRUE(b.m.shared.projectChanged);
  }
}

TEST(FieldsPageAllNone, TheDetailListKeepsTheKeyForAccessAndMySqlWithoutAutoNumber) {
  struct Case {
    int kind;
    bool autoNumbered;
    bool keptTicked;
  };
  for (const Case& c : {Case{1, false, true}, Case{3, false, true}, Case{2, false, false}, Case{3, true, false}}) {
    Fields b(c.kind, c.autoNumbered);
    b.fields.all();
    b.f.DetailColumnsCheckList.clickItem(0);  // the user unticks the key
    b.m.shared.projectChanged = false;
    b.fields.detailMouseUp();
    EXPECT_EQ(b.f.DetailColumnsCheckList.checked(0), c.keptTicked) << c.kind;
  }
}

TEST(FieldsPageNext, PreparesTheLaterPagesFromFreshMirrors) {
  Fields b(1);
  // Ticked silently, as the None button and the restore do: no focus change
  // refreshed the mirrors.
  auto tick = [](CheckList& list, const V& names) {
    for (std::size_t i = 0; i < list.size(); ++i)
      for (const auto& n : names)
        if (list.items()[i].text == n) list.setChecked(i, true);
  };
  tick(b.f.SearchColumnsCheckList, {"name", "weight", "born", "loginID", "notes"});
  tick(b.f.ReportColumnsCheckList, {"weight", "born", "loginID"});
  tick(b.f.DetailColumnsCheckList, {"name", "notes"});
  b.m.frmFormatting.chosenHTMLareaList.setItems({"notes", "name"});
  b.fields.next();
  EXPECT_EQ(b.f.searchColumnsList.items(), ticked(b.f.SearchColumnsCheckList));
  EXPECT_EQ(b.f.reportColumnsList.items(), ticked(b.f.ReportColumnsCheckList));
  EXPECT_EQ(b.f.fieldNamesList.items(), ticked(b.f.DetailColumnsCheckList));
  // Totals from the numbers among the report columns ("loginID" too);
  // ranges from the numbers (not "loginID") and dates among the search fields.
  EXPECT_EQ(texts(b.m.frmAdvanced.ColumnTotals), (V{"weight", "loginID"}));
  EXPECT_EQ(texts(b.m.frmAdvanced.SearchRangesList), (V{"weight", "born"}));
  EXPECT_EQ(texts(b.m.frmFormatting.htmlAreaList), V{"notes"});
  EXPECT_EQ(ticked(b.m.frmFormatting.htmlAreaList), V{"notes"});
  EXPECT_EQ(b.fake.windows.shownPage(), PageId::Formatting);
  EXPECT_FALSE(b.m.shared.projectChanged);
}

TEST(FieldsPageNext, AMySqlProjectGoesToItsOptionsWithNoRichTextFieldTicked) {
  Fields b(3);
  b.tickSearchAndReport();
  b.f.DetailColumnsCheckList.setChecked(4, true);  // notes
  b.m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
  b.fields.next();
  EXPECT_EQ(texts(b.m.frmFormatting.htmlAreaList), V{"notes"});
  EXPECT_TRUE(ticked(b.m.frmFormatting.htmlAreaList).empty());
  EXPECT_EQ(b.fake.windows.shownPage(), PageId::MySQL);
}

// A key column the insert needs (NOT NULL, no default, not numbered) left
// off the detail list: Next says the add form cannot add a record, naming
// it, and goes on. Not when the database numbers it, the form has it, or no
// add form is generated.
TEST(FieldsPageNext, AKeyTheAddNeedsOffTheDetailListIsNamed) {
  const struct {
    bool autoNumbered;
    bool keyTicked;
    bool addForm;
    bool said;
  } cases[] = {{false, false, true, true}, {false, true, true, false}, {true, false, true, false},
               {false, false, false, false}};
  for (const auto& c : cases) {
    Fields b(3, c.autoNumbered);
    b.tickSearchAndReport();
    b.fields.all();
    if (!c.keyTicked) b.f.DetailColumnsCheckList.setChecked(0, false);
    b.m.frmGenerate.GenAddFormCheck.setValue(c.addForm ? 1 : 0);
    b.fields.next();
    const auto prompts = b.prompts();
    const bool said = std::any_of(prompts.begin(), prompts.end(), [](const std::string& p) {
      return p.find("the key field id needs a value") != std::string::npos;
    });
    EXPECT_EQ(said, c.said) << c.autoNumbered << c.keyTicked << c.addForm;
    EXPECT_EQ(b.fake.windows.shownPage(), PageId::MySQL);
  }
}

// The project file keeps the chosen columns in comma lists, one a line: a
// ticked column whose name holds a comma or a line break is refused by
// name, and the page stays. Unticked, it is in no one's way.
TEST(FieldsPageNext, ATickedColumnTheProjectFileCannotHoldIsRefusedByName) {
  struct Case {
    std::string column;
    std::string said;
  } cases[] = {
      {"price,usd", "The column \"price,usd\" holds a comma"},
      {"two\nlines", "holds a line break"},
      {"two\rlines", "holds a carriage return"},
  };
  for (const auto& c : cases) {
    for (int which = 0; which < 3; ++which) {
      Fields b(3);
      b.f.chooseSearchColumns.addItem(c.column);
      CheckList* lists[] = {&b.f.SearchColumnsCheckList, &b.f.ReportColumnsCheckList, &b.f.DetailColumnsCheckList};
      for (CheckList* list : lists) list->addItem(c.column);
      lists[which]->setChecked(lists[which]->size() - 1, true);
      b.fields.next();
      ASSERT_EQ(b.prompts().size(), 1u) << which;
      EXPECT_NE(b.prompts()[0].find(c.said), std::string::npos) << b.prompts()[0];
      EXPECT_EQ(b.fake.windows.shownPage(), PageId::Fields);
    }
  }
  Fields b(3);
  b.f.chooseSearchColumns.addItem("price,usd");
  b.f.ReportColumnsCheckList.addItem("price,usd");
  b.tickSearchAndReport();
  b.fields.next();
  EXPECT_TRUE(b.prompts().empty());
  EXPECT_EQ(b.fake.windows.shownPage(), PageId::MySQL);
}

TEST(FieldsPageNext, NoDetailFieldLeavesEveryPreparedListEmptyAndStillGoesOn) {
  Fields b(1);
  b.tickSearchAndReport();
  b.fields.next();
  EXPECT_TRUE(b.f.fieldNamesList.empty());
  EXPECT_TRUE(b.m.frmAdvanced.ColumnTotals.items().empty());
  EXPECT_TRUE(b.m.frmAdvanced.SearchRangesList.items().empty());
  EXPECT_TRUE(b.m.frmFormatting.htmlAreaList.items().empty());
  EXPECT_TRUE(b.prompts().empty());
  EXPECT_EQ(b.fake.windows.shownPage(), PageId::Formatting);
}

// The search and results pages are built on their lists: Next refuses either
// left empty, naming it, and the page stays.
TEST(FieldsPageNext, AnEmptySearchOrReportListIsRefusedByName) {
  const struct {
    bool search;
    bool report;
    const char* said;
  } cases[] = {{false, false, "The Search Fields list is empty"},
               {false, true, "The Search Fields list is empty"},
               {true, false, "The Report Fields list is empty"}};
  for (const auto& c : cases) {
    Fields b(1);
    b.f.SearchColumnsCheckList.setChecked(1, c.search);
    b.f.ReportColumnsCheckList.setChecked(1, c.report);
    b.fields.next();
    ASSERT_EQ(b.prompts().size(), 1u) << c.said;
    EXPECT_NE(b.prompts()[0].find(c.said), std::string::npos) << b.prompts()[0];
    EXPECT_EQ(b.fake.windows.shownPage(), PageId::Fields);
  }
}

TEST(FieldsPageLists, MovesCarryTheTickAndFocusLossKeepsTheMirror) {
  Fields b;
  CheckList& search = b.f.SearchColumnsCheckList;
  search.clickItem(2);  // weight
  search.setListIndex(2);
  b.fields.move(search, MoveDirection::Up);
  b.fields.move(search, MoveDirection::Up);
  b.fields.move(search, MoveDirection::Up);  // at the top: nothing moves
  EXPECT_EQ(texts(search), (V{"weight", "id", "name", "born", "notes", "loginID"}));
  EXPECT_EQ(ticked(search), V{"weight"});
  EXPECT_EQ(b.f.searchColumnsList.items(), V{"weight"});
  search.setListIndex(5);
  b.m.shared.projectChanged = false;
  b.fields.move(search, MoveDirection::Down);  // at the bottom: the flag is set anyway
  EXPECT_TRUE(b.m.shared.projectChanged);

  b.f.CurrencyCheckList.addItem("weight", true);
  b.m.shared.projectChanged = false;
  b.fields.listFocusLost(b.f.CurrencyCheckList);
  EXPECT_EQ(b.f.chosenCurrencyList.items(), V{"weight"});
  EXPECT_FALSE(b.m.shared.projectChanged);
  b.fields.listFocusLost(b.f.ReportColumnsCheckList);
  EXPECT_TRUE(b.m.shared.projectChanged);
}

TEST(FieldsPageBackClose, BackRefreshesTheMirrorsAndShowsTheTablePage) {
  Fields b;
  b.f.DetailColumnsCheckList.setChecked(1, true);
  b.fields.back();
  EXPECT_EQ(b.f.fieldNamesList.items(), V{"name"});
  EXPECT_EQ(b.fake.windows.shownPage(), PageId::Tables);
  b.fields.help();
  EXPECT_EQ(b.fake.help.topics, std::vector<int>{400});
  for (FieldsHelp h : {FieldsHelp::Search, FieldsHelp::Report, FieldsHelp::Detail, FieldsHelp::Currency})
    b.fields.explain(h);
  EXPECT_EQ(b.titles(), (V{"Search Fields", "Report Fields", "Detail Fields", "Currency Formatting"}));
  for (const auto& p : b.prompts()) EXPECT_EQ(p.back(), ' ');
}

}  // namespace
}  // namespace kelo

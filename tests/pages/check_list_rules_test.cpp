/*
 * Tests the wizard's shared check-list rules: refreshing a list's mirror of ticked names, moving
 * items, ticking by a saved name, and removing an entry only after a Yes. `Lists` builds a model
 * whose detail-columns list holds id, name and price, with name and price ticked, and clears
 * `projectChanged`. The mirror of `DetailColumnsCheckList` is `fieldNamesList` on the same page.
 * The rules write the ticked names there in list order and set `projectChanged` in the model's
 * shared state.
 */
#include "pages/wizard/check_list_rules.h"

#include <gtest/gtest.h>

#include "model/project_model.h"
#include "support/scripted_dialogs.h"

namespace kelo {
namespace {

struct Lists {
  ProjectModel m;
  CheckList& detail = m.frmFields.DetailColumnsCheckList;
  Lists() {
    for (const char* f : {"id", "name", "price"}) detail.addItem(f);
    detail.setChecked(1, true);
    detail.setChecked(2, true);
    m.shared.projectChanged = false;
  }
};

// The third argument of checkListFocusLost decides the mark. With false the mirror is still
// refreshed but projectChanged stays clear.
TEST(CheckListRules, LeavingAListRefreshesItsMirrorAndMarksTheProjectChangedButTheCurrencyList) {
  for (bool marks : {true, false}) {
    Lists l;
    checkListFocusLost(l.detail, l.m.shared, marks);
    EXPECT_EQ(l.m.frmFields.fieldNamesList.items(), (std::vector<std::string>{"name", "price"}));
    EXPECT_EQ(l.m.shared.projectChanged, marks);
  }
  // Nothing ticked leaves an empty mirror.
  Lists l;
  // A stale name is put in first to show the mirror is rewritten, not appended to.
  l.m.frmFields.fieldNamesList.setItems({"stale"});
  l.detail.setChecked(1, false);
  l.detail.setChecked(2, false);
  checkListFocusLost(l.detail, l.m.shared);
  EXPECT_TRUE(l.m.frmFields.fieldNamesList.empty());
}

// Moving index 2 up or index 1 down swaps name and price in the mirror. At an edge (0 up, 2 down)
// or with nothing chosen (-1) the order stays, yet each case still marks the project.
TEST(CheckListRules, AMoveButtonMovesRefreshesAndMarksTheProjectChangedEvenAtTheEdge) {
  struct Case {
    int current;
    MoveDirection direction;
    std::vector<std::string> mirror;
  };
  const Case cases[] = {
      {2, MoveDirection::Up, {"price", "name"}},   {1, MoveDirection::Down, {"price", "name"}},
      {0, MoveDirection::Up, {"name", "price"}},   {2, MoveDirection::Down, {"name", "price"}},
      {-1, MoveDirection::Up, {"name", "price"}},  {-1, MoveDirection::Down, {"name", "price"}},
      {0, MoveDirection::Down, {"name", "price"}},  // two unticked-ticked swap keeps the order
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current);
    Lists l;
    // The chosen index is the item that moves; -1 means none is chosen.
    l.detail.setListIndex(c.current);
    moveCheckListItem(l.detail, l.m.shared, c.direction);
    EXPECT_EQ(l.m.frmFields.fieldNamesList.items(), c.mirror);
    EXPECT_TRUE(l.m.shared.projectChanged);
  }
}

// A second item named name is added at index 3. tickNamed("id") ticks id, a name not in the list
// ticks nothing, and the ticks already there stay. tickNamed("name") then ticks both items of that
// name.
TEST(CheckListRules, ASavedChoiceTicksEveryItemOfItsNameAndNoOther) {
  Lists l;
  l.detail.addItem("name");
  tickNamed(l.detail, "id");
  tickNamed(l.detail, "gone");
  std::vector<bool> ticks;
  for (const auto& item : l.detail.items()) ticks.push_back(item.checked);
  EXPECT_EQ(ticks, (std::vector<bool>{true, true, true, false}));
  tickNamed(l.detail, "name");
  EXPECT_TRUE(l.detail.items()[3].checked);
}

// A click on a built entry: Yes removes it, No keeps it, a click past the
// entries asks nothing; each marks the project changed.
TEST(CheckListRules, AnEntryGoesOnlyWhenTheUserSaysYes) {
  // Each case gives the clicked index, the queued answers, whether removal is expected, the items
  // left and how many questions were asked.
  struct Case {
    int clicked;
    std::vector<MessageButton> answers;
    bool removed;
    std::vector<std::string> left;
    std::size_t asked;
  };
  const Case cases[] = {
      {1, {MessageButton::Yes}, true, {"a", "c"}, 1},
      {1, {MessageButton::No}, false, {"a", "b", "c"}, 1},
      {3, {}, false, {"a", "b", "c"}, 0},
      {-1, {}, false, {"a", "b", "c"}, 0},
  };
  for (const Case& c : cases) {
    ProjectModel m;
    ListBox& list = m.frmRelations.relatedTablesFieldsList;
    list.setItems({"a", "b", "c"});
    // Index 1 is chosen before each click, so the last check can see a kept entry stay chosen and
    // a removal clear the choice to -1.
    list.setListIndex(1);
    testing::ScriptedDialogs dialogs;
    for (MessageButton a : c.answers) dialogs.answer(a);
    // The title passed in is the one the confirmation box carries.
    EXPECT_EQ(removeEntryWhenConfirmed(list, c.clicked, dialogs, m.shared, "Remove Relation"), c.removed);
    EXPECT_EQ(list.items(), c.left) << c.clicked;
    EXPECT_TRUE(m.shared.projectChanged);
    ASSERT_EQ(dialogs.shown.size(), c.asked);
    if (c.asked) {
      EXPECT_EQ(dialogs.shown[0].prompt, "Are you sure you would like to remove this item?");
      EXPECT_EQ(dialogs.shown[0].title, "Remove Relation");
    }
    EXPECT_EQ(list.listIndex(), c.removed ? -1 : 1) << "a kept entry stays chosen";
  }
}

}  // namespace
}  // namespace kelo

#include "pages/wizard/check_list_rules.h"

#include <gtest/gtest.h>

#include "model/project_model.h"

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

TEST(CheckListRules, LeavingAListRefreshesItsMirrorAndMarksTheProjectChangedButTheCurrencyList) {
  for (bool marks : {true, false}) {
    Lists l;
    checkListFocusLost(l.detail, l.m.shared, marks);
    EXPECT_EQ(l.m.frmFields.fieldNamesList.items(), (std::vector<std::string>{"name", "price"}));
    EXPECT_EQ(l.m.shared.projectChanged, marks);
  }
  // Nothing ticked leaves an empty mirror.
  Lists l;
  l.m.frmFields.fieldNamesList.setItems({"stale"});
  l.detail.setChecked(1, false);
  l.detail.setChecked(2, false);
  checkListFocusLost(l.detail, l.m.shared);
  EXPECT_TRUE(l.m.frmFields.fieldNamesList.empty());
}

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
    l.detail.setListIndex(c.current);
    moveCheckListItem(l.detail, l.m.shared, c.direction);
    EXPECT_EQ(l.m.frmFields.fieldNamesList.items(), c.mirror);
    EXPECT_TRUE(l.m.shared.projectChanged);
  }
}

}  // namespace
}  // namespace kelo

/*
 * Exercises the page-control model through its public calls: text boxes, check boxes, list boxes,
 * grouped option buttons and check lists bound to a mirror list. Each control has two kinds of
 * listener: onChange handlers, which stand for a user's click and fire only when the value really
 * changes, and onUpdate views, which are told of every visible change. Out-of-range values and
 * indices throw KeloError with code 380 and, where the tests check it, leave the old value in
 * place with no handler raised. The later tests build a ProjectModel to check how its pages wire
 * their lists: which are one row high, which check list feeds which mirror, and which toggle on
 * any click.
 */
#include "model/controls.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "model/page.h"
#include "model/project_model.h"

namespace kelo {
namespace {

// Returns the items as a vector so a whole mirror can be compared in one EXPECT_EQ.
std::vector<std::string> itemsOf(const ListBox& list) { return list.items(); }

// One control of each kind that holds a value.
struct Board {
  // Members are built in declaration order, so the page exists before the controls that are given
  // it.
  Page page{"frmTest"};
  TextBox text{page, "text"};
  CheckBox check{page, "check"};
  ListBox list{page, "list"};
  // The group is declared before a, b and c because each option joins it when it is built.
  OptionGroup group;
  OptionButton a{page, "a", group};
  OptionButton b{page, "b", group};
  OptionButton c{page, "c", group};
  // Three items give setListIndex real rows 0 and 1 to choose.
  Board() { list.setItems({"a", "b", "c"}); }
};

struct ValueCase {
  std::string name;
  // The controls whose handlers count.
  std::function<std::vector<Control*>(Board&)> watched;
  // Gives the value numbered v (0, 1, ...) from code.
  std::function<void(Board&, int)> set;
};

TEST(Controls, HandlersRunOncePerRealChangeAndNeverForAnEqualValue) {
  // The CheckBox case maps 0 and 1 to ticked and greyed, and the first set must count as a change
  // from the box's start. The option case selects a for 0 and b for 1 while watching all three
  // buttons, so a handler on a deselected option would also show in the count.
  const std::vector<ValueCase> cases = {
      {"TextBox.setText", [](Board& w) { return std::vector<Control*>{&w.text}; },
       [](Board& w, int v) { w.text.setText("text " + std::to_string(v)); }},
      {"CheckBox.setValue", [](Board& w) { return std::vector<Control*>{&w.check}; },
       [](Board& w, int v) { w.check.setValue(v == 0 ? 1 : 2); }},
      {"ListBox.setListIndex", [](Board& w) { return std::vector<Control*>{&w.list}; },
       [](Board& w, int v) { w.list.setListIndex(v); }},
      {"OptionButton.select", [](Board& w) { return std::vector<Control*>{&w.a, &w.b, &w.c}; },
       [](Board& w, int v) { (v == 0 ? w.a : w.b).select(); }},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    Board w;
    int calls = 0;
    for (Control* ctl : c.watched(w)) ctl->onChange([&calls] { ++calls; });
    // Trace: the first 0 is a change (1 call), the repeated 0 is not, 1 is (2), two more 1s are
    // not, and the return to 0 is (3).
    c.set(w, 0);
    EXPECT_EQ(calls, 1);
    c.set(w, 0);
    EXPECT_EQ(calls, 1) << "an equal value raised the handler";
    c.set(w, 1);
    EXPECT_EQ(calls, 2);
    c.set(w, 1);
    c.set(w, 1);
    EXPECT_EQ(calls, 2);
    c.set(w, 0);
    EXPECT_EQ(calls, 3);
  }
}

TEST(Controls, ViewsAreToldOfEveryChangeButHandlersOnlyOfValueChanges) {
  Page page("frmTest");
  ListBox list(page, "list");
  int handlers = 0;
  int views = 0;
  list.onChange([&] { ++handlers; });
  list.onUpdate([&] { ++views; });
  // addItem tells views but raises no handler, while setListIndex raises both, so views reach 3
  // and handlers 1.
  list.addItem("a");
  list.addItem("b");
  EXPECT_EQ(handlers, 0) << "changing the items is no click";
  EXPECT_EQ(views, 2);
  list.setListIndex(1);
  EXPECT_EQ(handlers, 1);
  EXPECT_EQ(views, 3);
}

TEST(OptionGroup, SelectingRaisesClickOnTheNewOptionOnlyAndDeselectsTheOthersSilently) {
  Page page("frmTest");
  OptionGroup group;
  OptionButton a(page, "a", group);
  OptionButton b(page, "b", group);
  OptionButton c(page, "c", group);
  std::vector<std::string> clicks;
  int aViews = 0;
  // Each handler captures its own button pointer, so a click records the name of the option that
  // raised it.
  for (OptionButton* o : {&a, &b, &c}) o->onChange([&clicks, o] { clicks.push_back(o->name()); });
  a.onUpdate([&] { ++aViews; });

  EXPECT_EQ(group.selected(), nullptr) << "no option is selected at first";

  // The clicks hold only the newly selected a and b. Yet a's view counts 2: once when it is
  // selected, and once when selecting b deselects it.
  a.select();
  b.select();
  EXPECT_EQ(clicks, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(a.value());
  EXPECT_TRUE(b.value());
  EXPECT_FALSE(c.value());
  EXPECT_EQ(group.selected(), &b);
  EXPECT_EQ(aViews, 2) << "the view of the deselected option must repaint";

  // Deselecting from code leaves the group with none selected and raises nothing.
  b.setValue(false);
  // Clearing b empties the group, and clearing the already unselected a changes nothing; neither
  // raises a click.
  a.setValue(false);
  EXPECT_EQ(group.selected(), nullptr);
  EXPECT_EQ(clicks.size(), 2u);

  // Options of another group are not touched.
  OptionGroup other;
  // Selecting c must not deselect x, because only options in the same group exclude each other.
  OptionButton x(page, "x", other);
  x.select();
  c.select();
  EXPECT_TRUE(x.value());
  EXPECT_TRUE(c.value());
}

TEST(CheckBox, RefusesValuesOtherThanZeroOneAndTwo) {
  Page page("frmTest");
  CheckBox box(page, "box", 1);
  int calls = 0;
  box.onChange([&] { ++calls; });
  // Each bad value throws code 380, sourced as the page name, a dot and the control name, and
  // leaves the box at its starting 1 with no handler raised.
  for (int bad : {3, -1, 100}) {
    SCOPED_TRACE(bad);
    try {
      box.setValue(bad);
      ADD_FAILURE() << "value accepted";
    } catch (const KeloError& e) {
      EXPECT_EQ(e.code(), 380);
      EXPECT_EQ(e.source(), "frmTest.box");
    }
    EXPECT_EQ(box.value(), 1);
  }
  EXPECT_EQ(calls, 0);
  box.setValue(2);  // greyed is a value
  EXPECT_EQ(box.value(), 2);
  // Greyed is accepted and raises the handler once, yet ticked() is false for it.
  EXPECT_FALSE(box.ticked());
  EXPECT_EQ(calls, 1);
}

TEST(ListBox, RefusesAnIndexItDoesNotHave) {
  Page page("frmTest");
  ListBox list(page, "list");
  list.setItems({"a", "b"});
  list.setListIndex(1);
  int calls = 0;
  list.onChange([&] { ++calls; });
  // With two items only 0, 1 and -1 are valid; 2, 5 and -2 each throw and keep index 1.
  for (int bad : {2, 5, -2}) {
    SCOPED_TRACE(bad);
    try {
      list.setListIndex(bad);
      ADD_FAILURE() << "index accepted";
    } catch (const KeloError& e) {
      EXPECT_EQ(e.code(), 380);
    }
    EXPECT_EQ(list.listIndex(), 1);
  }
  EXPECT_EQ(calls, 0);
  // -1 means no row chosen: it is accepted, raises the handler and gives empty selectedText.
  list.setListIndex(-1);
  EXPECT_EQ(list.listIndex(), -1);
  EXPECT_EQ(list.selectedText(), "");
  EXPECT_EQ(calls, 1);

  // An empty list has no row 0, but -1 is still valid.
  ListBox empty(page, "empty");
  EXPECT_THROW(empty.setListIndex(0), KeloError);
  EXPECT_NO_THROW(empty.setListIndex(-1));
}

TEST(ListBox, RemovingTheSelectedLastItemClearsTheSelection) {
  Page page("frmTest");
  ListBox list(page, "list");
  list.setItems({"a", "b", "c"});
  list.setListIndex(2);
  // Removing the chosen last row leaves nothing chosen, and index 2 no longer exists to remove.
  list.removeItem(2);
  EXPECT_EQ(list.listIndex(), -1);
  EXPECT_EQ(list.selectedText(), "");
  EXPECT_THROW(list.removeItem(2), KeloError);
}

// A list one row high shows one row: scrolling another into view chooses
// it, raising Click. A taller list keeps its choice while it scrolls. The
// wizard's one-row lists are marked so.
TEST(ListBox, ScrollingAOneRowListChoosesTheRowInView) {
  Page page("frmTest");
  ListBox tall(page, "tall"), oneRow(page, "oneRow");
  int clicks = 0;
  for (ListBox* l : {&tall, &oneRow}) {
    l->setItems({"a", "b", "c"});
    l->setListIndex(0);
  }
  oneRow.setOneRow(true);
  oneRow.onChange([&] { ++clicks; });
  struct Case { int row; int tallIndex; int oneRowIndex; int clicks; };
  // Trace for the one-row list: row 1 chooses b (1 click), the same row again raises none, row 2
  // chooses c (2). Row 3 is past the end and -1 is no row; both are ignored without throwing. The
  // tall list stays at 0 throughout.
  for (const Case c : {Case{1, 0, 1, 1}, Case{1, 0, 1, 1}, Case{2, 0, 2, 2}, Case{3, 0, 2, 2}, Case{-1, 0, 2, 2}}) {
    tall.scrollTo(c.row);
    oneRow.scrollTo(c.row);
    EXPECT_EQ(tall.listIndex(), c.tallIndex) << "row " << c.row;
    EXPECT_EQ(oneRow.listIndex(), c.oneRowIndex) << "row " << c.row;
    EXPECT_EQ(clicks, c.clicks) << "row " << c.row;
  }

  // These wizard lists must be marked one row high, while editFormattingList must not.
  ProjectModel m;
  for (const ListBox* l : {&m.frmFormatting.ttPageList, &m.frmFormatting.tooltipAlignList, &m.frmDesign.templates,
                           &m.frmDesign.FtSize, &m.frmDesign.ResultsList, &m.frmDesign.ReportList})
    EXPECT_TRUE(l->oneRow()) << l->name();
  EXPECT_FALSE(m.frmFormatting.editFormattingList.oneRow());
}

TEST(CheckList, MirrorHoldsTheTickedItemsInListOrder) {
  Page page("frmTest");
  CheckList list(page, "list");
  ListBox mirror(page, "mirror");
  // The mirror is bound before the items exist, and unticked items leave it empty.
  list.bindMirror(mirror);
  for (const char* item : {"a", "b", "c", "d", "e"}) list.addItem(item);
  EXPECT_TRUE(mirror.empty());

  // Ticked in an order other than the list's.
  list.clickItem(4);
  list.clickItem(1);
  list.clickItem(3);
  list.clickItem(0);
  // Ticked in the order e, b, d, a, the mirror still lists a, b, d, e.
  EXPECT_EQ(itemsOf(mirror), (std::vector<std::string>{"a", "b", "d", "e"}));

  list.clickItem(1);  // untick
  EXPECT_EQ(itemsOf(mirror), (std::vector<std::string>{"a", "d", "e"}));

  // A tick set from code raises no Click, so the mirror stays until synced.
  list.setChecked(2, true);
  EXPECT_EQ(itemsOf(mirror), (std::vector<std::string>{"a", "d", "e"}));
  list.syncMirror();
  EXPECT_EQ(itemsOf(mirror), (std::vector<std::string>{"a", "c", "d", "e"}));

  // Five items make index 5 out of range for a click.
  EXPECT_THROW(list.clickItem(5), KeloError);
  list.clear();
  list.syncMirror();
  EXPECT_TRUE(mirror.empty());
}

TEST(CheckList, EveryBoundPageListKeepsItsMirrorAndMarksTheProjectChanged) {
  ProjectModel m;
  struct Pair {
    CheckList& list;
    ListBox& mirror;
  };
  const std::vector<Pair> pairs = {
      {m.frmFields.SearchColumnsCheckList, m.frmFields.searchColumnsList},
      {m.frmFields.ReportColumnsCheckList, m.frmFields.reportColumnsList},
      {m.frmFields.DetailColumnsCheckList, m.frmFields.fieldNamesList},
      {m.frmFields.CurrencyCheckList, m.frmFields.chosenCurrencyList},
      {m.frmMySQL.MySQLmemoCheckList, m.frmMySQL.memoFieldsList},
      {m.frmMySQL.MySQLcheckboxCheckList, m.frmMySQL.checkboxFieldsList},
      {m.frmAdvanced.SearchRangesList, m.frmAdvanced.chosenSearchRangesList},
      {m.frmAdvanced.ColumnTotals, m.frmAdvanced.chosenColumnTotals},
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.list.key());
    for (const char* item : {"id", "name", "price"}) p.list.addItem(item);
    // The flag is reset first so the check below shows that the two clicks set it.
    m.shared.projectChanged = false;
    p.list.clickItem(2);
    p.list.clickItem(0);
    // Clicking price before id still gives the mirror in list order.
    EXPECT_EQ(itemsOf(p.mirror), (std::vector<std::string>{"id", "price"}));
    EXPECT_TRUE(m.shared.projectChanged);
  }
}

}  // namespace
}  // namespace kelo

namespace kelo {
namespace {

// The texts and marks of a check list as "name" / "[x] name".
std::vector<std::string> shown(const CheckList& list) {
  std::vector<std::string> out;
  // A ticked item gets the "[x] " prefix, and an unticked one shows its text alone.
  for (const CheckList::Item& i : list.items()) out.push_back((i.checked ? "[x] " : "") + i.text);
  return out;
}

struct Ordered {
  Page page{"frmTest"};
  CheckList list{page, "list"};
  ListBox mirror{page, "mirror"};
  Ordered() {
    list.bindMirror(mirror);
    // Ticks given by addItem reach no mirror, which stays empty until syncMirror, as the first
    // order test checks.
    list.addItem("id", true);
    list.addItem("name");
    list.addItem("price", true);
    list.addItem("born");
  }
};

TEST(CheckListOrder, MovesCarryTheMarkWithTheItemAndKeepItCurrent) {
  Ordered o;
  o.list.setListIndex(2);
  // price at index 2 rises to 1 and then 0, keeping its tick, and the current index follows it
  // each time.
  EXPECT_TRUE(o.list.moveUp());
  EXPECT_EQ(shown(o.list), (std::vector<std::string>{"[x] id", "[x] price", "name", "born"}));
  EXPECT_EQ(o.list.listIndex(), 1);
  EXPECT_TRUE(o.list.moveUp());
  EXPECT_EQ(shown(o.list), (std::vector<std::string>{"[x] price", "[x] id", "name", "born"}));
  EXPECT_EQ(o.list.listIndex(), 0);
  // At the top nothing more moves.
  EXPECT_FALSE(o.list.moveUp());
  EXPECT_EQ(o.list.listIndex(), 0);

  o.list.setListIndex(1);
  // id at index 1 sinks past name and born to the end, and index 3 becomes current.
  EXPECT_TRUE(o.list.moveDown());
  EXPECT_TRUE(o.list.moveDown());
  EXPECT_EQ(shown(o.list), (std::vector<std::string>{"[x] price", "name", "born", "[x] id"}));
  EXPECT_EQ(o.list.listIndex(), 3);
  EXPECT_FALSE(o.list.moveDown());
  // Moves change no mirror by themselves: a refresh takes the new order.
  EXPECT_TRUE(o.mirror.empty());
  o.list.syncMirror();
  EXPECT_EQ(o.mirror.items(), (std::vector<std::string>{"price", "id"}));
}

TEST(CheckListOrder, ThreeUpsBringTheFourthItemToTheTop) {
  Ordered o;
  o.list.setListIndex(3);
  // born rises from 3 to 0 in three moves while the others each shift down one; a fourth move is
  // refused.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(o.list.moveUp());
  EXPECT_FALSE(o.list.moveUp());
  EXPECT_EQ(shown(o.list), (std::vector<std::string>{"born", "[x] id", "name", "[x] price"}));
}

TEST(CheckListOrder, MovesWithoutACurrentItemOrOnAnEmptyListDoNothing) {
  Ordered o;
  const auto before = shown(o.list);
  // The current index starts at -1, so both moves are refused and the order is unchanged.
  EXPECT_EQ(o.list.listIndex(), -1);
  EXPECT_FALSE(o.list.moveUp());
  EXPECT_FALSE(o.list.moveDown());
  EXPECT_EQ(shown(o.list), before);

  Page page("frmTest");
  CheckList empty(page, "empty");
  EXPECT_FALSE(empty.moveUp());
  EXPECT_FALSE(empty.moveDown());
  // A check list checks indices like a ListBox: 0 on an empty list, and 4 or -2 on four items,
  // throw.
  EXPECT_THROW(empty.setListIndex(0), KeloError);
  EXPECT_THROW(o.list.setListIndex(4), KeloError);
  EXPECT_THROW(o.list.setListIndex(-2), KeloError);
}

TEST(CheckListOrder, TogglingFollowsTheListsMode) {
  struct Case {
    CheckList::ToggleMode mode;
    bool textClickToggles;
    bool doubleClickToggles;
  };
  for (const Case& c : {Case{CheckList::ToggleMode::DoubleClick, false, true},
                        Case{CheckList::ToggleMode::AnyClick, true, false}}) {
    SCOPED_TRACE(c.textClickToggles ? "any click" : "double click");
    Ordered o;
    o.list.setToggleMode(c.mode);
    int clicks = 0;
    o.list.onChange([&] { ++clicks; });

    // clickText makes the row current in either mode but toggles it only in AnyClick;
    // doubleClickItem toggles only in DoubleClick.
    o.list.clickText(1);
    EXPECT_EQ(o.list.listIndex(), 1);
    EXPECT_EQ(o.list.checked(1), c.textClickToggles);
    o.list.doubleClickItem(3);
    EXPECT_EQ(o.list.listIndex(), 3);
    EXPECT_EQ(o.list.checked(3), c.doubleClickToggles);
    // The mark itself toggles in either mode.
    o.list.clickItem(0);
    EXPECT_FALSE(o.list.checked(0));
    // Two in either mode: one toggle by text or double click, plus the mark. So making a row
    // current raised no handler.
    EXPECT_EQ(clicks, 2);
    // Every toggle by the user keeps the mirror in step.
    EXPECT_EQ(o.mirror.items(), o.list.checkedItems());
  }
}

TEST(CheckListOrder, NewTextsKeepTheMarkAndRemovalKeepsTheCurrentItem) {
  Ordered o;
  // setText replaces the text and keeps the tick.
  o.list.setText(0, "key");
  EXPECT_EQ(shown(o.list), (std::vector<std::string>{"[x] key", "name", "[x] price", "born"}));
  o.list.setListIndex(2);
  // Removing a row above the current one shifts the current index down (2 to 1); removing the
  // current row clears it to -1.
  o.list.removeItem(0);
  EXPECT_EQ(o.list.listIndex(), 1);
  EXPECT_EQ(o.list.items()[1].text, "price");
  o.list.removeItem(1);
  EXPECT_EQ(o.list.listIndex(), -1);
  EXPECT_THROW(o.list.removeItem(5), KeloError);
  o.list.setListIndex(0);
  // clear also resets the current index to -1.
  o.list.clear();
  EXPECT_EQ(o.list.listIndex(), -1);
}

TEST(CheckListOrder, OnlyTheCurrencyListTogglesOnAnyClick) {
  ProjectModel m;
  for (CheckList* l : {&m.frmFields.SearchColumnsCheckList, &m.frmFields.ReportColumnsCheckList,
                       &m.frmFields.DetailColumnsCheckList, &m.frmMySQL.MySQLmemoCheckList,
                       &m.frmMySQL.MySQLcheckboxCheckList})
    EXPECT_EQ(l->toggleMode(), CheckList::ToggleMode::DoubleClick) << l->key();
  // The currency list toggles on any click; the five others listed use double click.
  EXPECT_EQ(m.frmFields.CurrencyCheckList.toggleMode(), CheckList::ToggleMode::AnyClick);
}

}  // namespace
}  // namespace kelo

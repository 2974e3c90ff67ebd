// A model check list in its QListWidget, driven by mouse and keys.
#include "ui/check_list_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTest>

#include "check_list_points.h"
#include "desktop_focus.h"
#include "model/controls.h"
#include "model/page.h"

namespace kelo {
namespace {

struct Bound {
  Page page{"frmTest"};
  CheckList list{page, "list"};
  ListBox mirror{page, "mirror"};
  CheckListWidget widget;
  Bound(CheckList::ToggleMode mode) {
    list.setToggleMode(mode);
    list.bindMirror(mirror);
    for (const char* f : {"id", "name", "price"}) list.addItem(f);
    list.setChecked(0, true);
    widget.bind(list);
    widget.resize(200, 120);
    widget.show();
    QApplication::processEvents();
  }
  QPoint textOf(int row) const { return testing::textOf(widget, row); }
  QPoint markOf(int row) { return testing::markOf(widget, row); }
  std::vector<bool> ticks() const {
    std::vector<bool> out;
    for (const auto& i : list.items()) out.push_back(i.checked);
    return out;
  }
};

TEST(CheckListWidget, ShowsTheModelsItemsMarksAndCurrentItemAndFollowsItsChanges) {
  Bound b(CheckList::ToggleMode::DoubleClick);
  ASSERT_EQ(b.widget.count(), 3);
  EXPECT_EQ(b.widget.item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(b.widget.item(1)->checkState(), Qt::Unchecked);
  b.list.setListIndex(0);
  b.list.moveDown();
  EXPECT_EQ(b.widget.item(1)->text(), "id");
  EXPECT_EQ(b.widget.item(1)->checkState(), Qt::Checked);
  EXPECT_EQ(b.widget.currentRow(), 1);
  b.list.clear();
  EXPECT_EQ(b.widget.count(), 0);
}

TEST(CheckListWidget, TextClicksPickAndDoubleClicksToggleOnADoubleClickList) {
  Bound b(CheckList::ToggleMode::DoubleClick);
  QTest::mouseClick(b.widget.viewport(), Qt::LeftButton, Qt::NoModifier, b.textOf(2));
  EXPECT_EQ(b.list.listIndex(), 2);
  EXPECT_EQ(b.ticks(), (std::vector<bool>{true, false, false}));
  // A double click: its first click, then the second press.
  QTest::mouseClick(b.widget.viewport(), Qt::LeftButton, Qt::NoModifier, b.textOf(1));
  QTest::mouseDClick(b.widget.viewport(), Qt::LeftButton, Qt::NoModifier, b.textOf(1));
  EXPECT_EQ(b.ticks(), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(b.list.listIndex(), 1);
  EXPECT_EQ(b.mirror.items(), (std::vector<std::string>{"id", "name"}));
  // The mark toggles on a single click.
  QTest::mouseClick(b.widget.viewport(), Qt::LeftButton, Qt::NoModifier, b.markOf(0));
  EXPECT_EQ(b.ticks(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(b.widget.item(0)->checkState(), Qt::Unchecked);
  // Keys move the current item.
  b.widget.setFocus();
  QTest::keyClick(&b.widget, Qt::Key_Down);
  EXPECT_EQ(b.list.listIndex(), b.widget.currentRow());
}

TEST(CheckListWidget, AnyClickTogglesOnceOnAnAnyClickList) {
  Bound b(CheckList::ToggleMode::AnyClick);
  QTest::mouseClick(b.widget.viewport(), Qt::LeftButton, Qt::NoModifier, b.textOf(2));
  EXPECT_EQ(b.ticks(), (std::vector<bool>{true, false, true}));
  QTest::mouseClick(b.widget.viewport(), Qt::LeftButton, Qt::NoModifier, b.markOf(2));
  EXPECT_EQ(b.ticks(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(b.list.listIndex(), 2);
}

TEST(CheckListWidget, ReportsFocusLossAndMouseReleaseAfterTheModelActed) {
  Bound b(CheckList::ToggleMode::DoubleClick);
  int lost = 0;
  std::vector<bool> atRelease;
  b.widget.onFocusLost([&] { ++lost; });
  b.widget.onMouseUp([&] { atRelease = b.ticks(); });
  QWidget other;
  other.setFocusPolicy(Qt::StrongFocus);
  other.show();
  // Focus passing through the list is no change.
  ASSERT_TRUE(testing::focusOn(b.widget));
  ASSERT_TRUE(testing::focusOn(other));
  QApplication::processEvents();
  EXPECT_EQ(lost, 0);
  ASSERT_TRUE(testing::focusOn(b.widget));
  QTest::mouseClick(b.widget.viewport(), Qt::LeftButton, Qt::NoModifier, b.markOf(1));
  EXPECT_EQ(atRelease, (std::vector<bool>{true, true, false}));
  ASSERT_TRUE(testing::focusOn(other));
  EXPECT_TRUE(testing::settles([&] { return lost == 1; }));
}

// Thirteen fields in a list that shows about five: scrolled with the wheel,
// a tick leaves the list where it is, whichever row the model holds as
// current and wherever the ticked row stands, and the next click ticks the
// row under the pointer.
TEST(CheckListWidget, ATickNeverScrollsTheListAndTheNextClickTicksTheRowUnderThePointer) {
  struct Case {
    const char* what;
    int currentBefore;  // the model's current row before the wheel; -1 none
    bool onLastShownRow;  // tick the row cut by the bottom edge
  };
  const Case cases[] = {{"current row scrolled away, middle row", 0, false},
                        {"no current row, middle row", -1, false},
                        {"current row scrolled away, row at the edge", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Page page{"frmTest"};
    CheckList list{page, "list"};
    list.setToggleMode(CheckList::ToggleMode::DoubleClick);
    for (const char* f : {"film_id", "title", "description", "release_year", "language_id", "rental_duration",
                          "rental_rate", "length", "replacement_cost", "rating", "special_features", "last_update",
                          "fulltext"})
      list.addItem(f);
    list.setListIndex(c.currentBefore);
    CheckListWidget widget;
    widget.bind(list);
    const int rowHeight = widget.sizeHintForRow(0);
    widget.resize(200, rowHeight * 5 + rowHeight / 2 + 2 * widget.frameWidth());
    widget.show();
    QApplication::processEvents();

    // Wheel down, as a user scrolls.
    const QPoint middle = widget.viewport()->rect().center();
    QWheelEvent wheel(QPointF(middle), QPointF(widget.viewport()->mapToGlobal(middle)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget.viewport(), &wheel);
    QApplication::processEvents();
    const int scrolled = widget.verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);

    // The row to tick: one in the middle, or the last one the view shows.
    int target = widget.row(widget.itemAt(middle));
    if (c.onLastShownRow) target = widget.row(widget.itemAt(QPoint(5, widget.viewport()->height() - 2)));
    ASSERT_GE(target, 0);
    QTest::mouseClick(widget.viewport(), Qt::LeftButton, Qt::NoModifier, testing::markOf(widget, target));
    QApplication::processEvents();
    EXPECT_TRUE(list.items()[static_cast<std::size_t>(target)].checked);
    EXPECT_EQ(widget.verticalScrollBar()->value(), scrolled) << "the tick scrolled the list";

    // The next click, on the row above, ticks that row.
    const int next = target - 1;
    QTest::mouseClick(widget.viewport(), Qt::LeftButton, Qt::NoModifier, testing::markOf(widget, next));
    QApplication::processEvents();
    EXPECT_TRUE(list.items()[static_cast<std::size_t>(next)].checked);
    EXPECT_EQ(widget.verticalScrollBar()->value(), scrolled);
    int ticked = 0;
    for (const auto& item : list.items()) ticked += item.checked ? 1 : 0;
    EXPECT_EQ(ticked, 2);
  }
}

}  // namespace
}  // namespace kelo

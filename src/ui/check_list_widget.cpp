#include "ui/check_list_widget.h"
#include "ui/exception_boundary.h"

#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>

#include "model/controls.h"
#include "ui/user_input_watch.h"

namespace kelo {

CheckListWidget::CheckListWidget(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSortingEnabled(false);
  // The view itself never scrolls to the current row (it would on a press
  // at the edge of the visible rows); refill() decides.
  setAutoScroll(false);
  // Long field names scroll sideways instead of being cut.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // The style draws a mark's outline from the window colour: keep it dark
  // enough to show on the light input colours.
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(96, 96, 96));
  setPalette(pal);

  connect(this, &QListWidget::itemChanged, this, guarded([this](QListWidgetItem* item) {
    const int row = rowOf(item);
    if (refilling_ || row < 0) return;
    markToggled_ = true;
    list_->clickItem(static_cast<std::size_t>(row));
    // The model decides the marks; a refusal shows as the old mark again.
    refill();
  }));
  connect(this, &QListWidget::itemClicked, this, guarded([this](QListWidgetItem* item) {
    const int row = rowOf(item);
    const bool onMark = markToggled_;
    markToggled_ = false;
    if (row < 0) return;
    if (onMark)
      list_->setListIndex(row);
    else
      list_->clickText(static_cast<std::size_t>(row));
  }));
  connect(this, &QListWidget::itemDoubleClicked, this, guarded([this](QListWidgetItem* item) {
    const int row = rowOf(item);
    markToggled_ = false;
    if (row >= 0) list_->doubleClickItem(static_cast<std::size_t>(row));
  }));
  // Only the user's click or key moves the model's row, not focus arriving.
  watchUserInput(*this);
  connect(this, &QListWidget::currentRowChanged, this, guarded([this](int row) {
    if (refilling_ || !userIsActing(*this) || !list_ || row < -1 || row >= static_cast<int>(list_->size())) return;
    list_->setListIndex(row);
  }));
}

void CheckListWidget::bind(CheckList& list) {
  list_ = &list;
  refill();
  QPointer<CheckListWidget> guard(this);
  list.onUpdate([guard] {
    if (guard) guard->refill();
  });
}

int CheckListWidget::rowOf(QListWidgetItem* item) const {
  if (!list_ || !item) return -1;
  const int r = row(item);
  return r >= 0 && r < static_cast<int>(list_->size()) ? r : -1;
}

void CheckListWidget::refill() {
  if (!list_) return;
  const QSignalBlocker quiet(this);
  refilling_ = true;
  const auto& items = list_->items();
  if (count() != static_cast<int>(items.size())) {
    clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
      addItem(QString());
      item(static_cast<int>(i))->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    }
  }
  for (int i = 0; i < count(); ++i) {
    const CheckList::Item& from = items[static_cast<std::size_t>(i)];
    QListWidgetItem* row = item(i);
    row->setText(QString::fromStdString(from.text));
    row->setCheckState(from.checked ? Qt::Checked : Qt::Unchecked);
  }
  // A tick or a click keeps the list where the user scrolled it: the next
  // click must find the row it aims at. Only a current row out of sight
  // (set by the program) brings the list to it.
  const int scrolled = verticalScrollBar()->value();
  const int index = list_->listIndex();
  const bool moved = index != shownIndex_;
  shownIndex_ = index;
  setCurrentRow(index);
  verticalScrollBar()->setValue(scrolled);
  if (moved && index >= 0) {
    QListWidgetItem* current = item(index);
    if (!visualItemRect(current).intersects(viewport()->rect())) scrollToItem(current);
  }
  keepNoCurrentRowOnFocus(*this);
  refilling_ = false;
}

void CheckListWidget::focusInEvent(QFocusEvent* event) {
  touched_ = false;
  QListWidget::focusInEvent(event);
}

void CheckListWidget::focusOutEvent(QFocusEvent* event) {
  QListWidget::focusOutEvent(event);
  const bool touched = touched_;
  touched_ = false;
  if (touched && focusLost_) runGuarded(focusLost_);
}

void CheckListWidget::keyPressEvent(QKeyEvent* event) {
  touched_ = true;
  QListWidget::keyPressEvent(event);
}

void CheckListWidget::mousePressEvent(QMouseEvent* event) {
  touched_ = true;
  QListWidget::mousePressEvent(event);
}

void CheckListWidget::mouseReleaseEvent(QMouseEvent* event) {
  QListWidget::mouseReleaseEvent(event);
  if (mouseUp_) runGuarded(mouseUp_);
}

}  // namespace kelo

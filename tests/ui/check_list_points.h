#pragma once

// Where a test's mouse lands on a row of a check list: on its text, or on
// its mark as the style draws it.

#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace kelo::testing {

inline QPoint textOf(const QListWidget& list, int row) {
  return list.visualItemRect(list.item(row)).center() + QPoint(30, 0);
}

inline QPoint markOf(QListWidget& list, int row) {
  QStyleOptionViewItem opt;
  opt.initFrom(&list);
  opt.rect = list.visualItemRect(list.item(row));
  opt.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
  opt.text = list.item(row)->text();
  opt.checkState = list.item(row)->checkState();
  return list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, &list).center();
}

}  // namespace kelo::testing

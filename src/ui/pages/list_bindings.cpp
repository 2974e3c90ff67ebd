#include "ui/pages/list_bindings.h"
#include "ui/exception_boundary.h"

#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>

#include "ui/user_input_watch.h"

namespace kelo {

namespace {

// The row to highlight: the list's position, else the row holding the
// chosen text, else none.
int shownRow(const ListBox& list, const TextBox* chosen) {
  if (list.listIndex() >= 0 || !chosen || chosen->text().empty()) return list.listIndex();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list.item(i) == chosen->text()) return static_cast<int>(i);
  return -1;
}

void refillRows(QListWidget& w, const ListBox& list, const TextBox* chosen) {
  const QSignalBlocker quiet(w);
  bool same = w.count() == static_cast<int>(list.size());
  for (int i = 0; same && i < w.count(); ++i)
    same = w.item(i)->text() == QString::fromStdString(list.item(static_cast<std::size_t>(i)));
  if (!same) {
    w.clear();
    for (const std::string& text : list.items()) w.addItem(QString::fromStdString(text));
  }
  const int row = shownRow(list, chosen);
  w.setCurrentRow(row);
  if (row >= 0) w.scrollToItem(w.item(row));
  keepNoCurrentRowOnFocus(w);
}

void refillChecks(QListWidget& w, const CheckList& list) {
  const QSignalBlocker quiet(w);
  if (w.count() != static_cast<int>(list.size())) {
    w.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
      w.addItem(QString::fromStdString(list.items()[i].text));
      w.item(static_cast<int>(i))->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    }
  }
  for (int i = 0; i < w.count(); ++i) {
    QListWidgetItem* item = w.item(i);
    item->setText(QString::fromStdString(list.items()[static_cast<std::size_t>(i)].text));
    item->setCheckState(list.checked(static_cast<std::size_t>(i)) ? Qt::Checked : Qt::Unchecked);
  }
}

void bindRows(QListWidget& widget, ListBox& list, const TextBox* chosen) {
  watchUserInput(widget);
  refillRows(widget, list, chosen);
  // Only the user's click or key chooses a row: focus, filling and the
  // program move the widget's row without touching the project.
  QObject::connect(&widget, &QListWidget::currentRowChanged, &widget, guarded([&widget, &list](int row) {
    if (!userIsActing(widget)) return;
    if (row >= -1 && row < static_cast<int>(list.size())) list.setListIndex(row);
  }));
  // A click on the widget's current row that the project has not chosen.
  QObject::connect(&widget, &QListWidget::itemPressed, &widget, guarded([&widget, &list](QListWidgetItem* item) {
    const int row = widget.row(item);
    if (row >= 0 && row < static_cast<int>(list.size()) && list.listIndex() != row) list.setListIndex(row);
  }));
  // The user's scrolling (arrows, track, thumb, wheel) tells the list which
  // row is in view once the view has moved; the list decides whether that
  // chooses it.
  QScrollBar* bar = widget.verticalScrollBar();
  QObject::connect(bar, &QAbstractSlider::actionTriggered, &widget, [&widget, &list](int) {
    QPointer<QListWidget> moved(&widget);
    QMetaObject::invokeMethod(
        &widget,
        guarded([moved, &list] {
          if (moved) list.scrollTo(moved->indexAt(QPoint(1, 1)).row());
        }),
        Qt::QueuedConnection);
  });
  QPointer<QListWidget> guard(&widget);
  list.onUpdate([guard, &list, chosen] {
    if (guard) refillRows(*guard, list, chosen);
  });
}

}  // namespace

void bindListRows(QListWidget& widget, ListBox& list) { bindRows(widget, list, nullptr); }

void bindListRows(QListWidget& widget, ListBox& list, TextBox& chosen) {
  bindRows(widget, list, &chosen);
  QPointer<QListWidget> guard(&widget);
  chosen.onUpdate([guard, &list, &chosen] {
    if (guard) refillRows(*guard, list, &chosen);
  });
}

void fitOneRow(QListWidget& widget) {
  const int row = widget.count() > 0 ? widget.sizeHintForRow(0) : widget.fontMetrics().height() + 2;
  widget.setFixedHeight(row + 2 * widget.frameWidth());
}

void bindCheckRows(QListWidget& widget, CheckList& list, std::function<void(int)> clicked) {
  refillChecks(widget, list);
  // The style draws a mark's outline from the window colour: keep it dark
  // enough to show on the light input colours.
  QPalette pal = widget.palette();
  pal.setColor(QPalette::Window, QColor(96, 96, 96));
  widget.setPalette(pal);
  QObject::connect(&widget, &QListWidget::itemChanged, &widget, guarded([&widget, &list, clicked](QListWidgetItem* item) {
    const int row = widget.row(item);
    if (row < 0 || row >= static_cast<int>(list.size())) return;
    clicked(row);
    // The model decides the ticks; a refusal shows as the old tick again.
    refillChecks(widget, list);
  }));
  QPointer<QListWidget> guard(&widget);
  list.onUpdate([guard, &list] {
    if (guard) refillChecks(*guard, list);
  });
}

}  // namespace kelo

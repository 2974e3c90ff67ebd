#include "ui/focus_groups.h"

#include <QAbstractScrollArea>
#include <QEvent>

#include "ui/page_art.h"

namespace kelo {

void FocusGroups::addGroup(std::vector<QWidget*> inputs) {
  std::vector<QPointer<QWidget>> group;
  for (QWidget* w : inputs) {
    w->installEventFilter(this);
    group.emplace_back(w);
  }
  paint(group, false);
  groups_.push_back(std::move(group));
}

void FocusGroups::paint(const std::vector<QPointer<QWidget>>& group, bool focused) {
  const QColor colour = focused ? art::kInputFocused : art::kInputIdle;
  // A page being taken down loses its focus after some inputs are gone.
  for (QWidget* w : group) {
    if (!w) continue;
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, colour);
    w->setPalette(pal);
    if (auto* area = dynamic_cast<QAbstractScrollArea*>(w)) area->viewport()->setPalette(pal);
  }
}

bool FocusGroups::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    for (const auto& group : groups_)
      for (QWidget* w : group)
        if (w == watched) {
          paint(group, event->type() == QEvent::FocusIn);
          return QObject::eventFilter(watched, event);
        }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kelo

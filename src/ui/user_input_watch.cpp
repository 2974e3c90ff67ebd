#include "ui/user_input_watch.h"

#include <QEvent>
#include <QMouseEvent>

namespace kelo {

namespace {

constexpr const char* actingProperty = "keloUserActing";
constexpr const char* watchedProperty = "keloUserInputWatched";

// Marks a view as acting from the moment an input event reaches it (or its
// viewport) until the event loop turns again, i.e. for everything the event
// sets off. One watch serves every view.
class UserInputWatch : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* view = qobject_cast<QAbstractItemView*>(watched);
    if (!view && watched) view = qobject_cast<QAbstractItemView*>(watched->parent());
    if (view && isUserInput(*event)) {
      view->setProperty(actingProperty, true);
      QMetaObject::invokeMethod(view, [view] { view->setProperty(actingProperty, false); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  static bool isUserInput(const QEvent& event) {
    switch (event.type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
        return true;
      case QEvent::MouseMove:
        return static_cast<const QMouseEvent&>(event).buttons() != Qt::NoButton;
      default:
        return false;
    }
  }
};

}  // namespace

void watchUserInput(QAbstractItemView& view) {
  if (view.property(watchedProperty).toBool()) return;
  view.setProperty(watchedProperty, true);
  static UserInputWatch watch;
  view.installEventFilter(&watch);
  view.viewport()->installEventFilter(&watch);
}

bool userIsActing(const QAbstractItemView& view) { return view.property(actingProperty).toBool(); }

void keepNoCurrentRowOnFocus(QAbstractItemView& view) {
  // Setting "no current row" through the view (not its selection model)
  // tells the view its current row was chosen, so focus leaves it alone.
  if (!view.currentIndex().isValid()) view.setCurrentIndex(QModelIndex());
}

}  // namespace kelo

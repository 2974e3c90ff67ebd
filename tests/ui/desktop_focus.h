#pragma once

// What a desktop's window manager does, done the same way on the offscreen
// platform and on an X server with a manager: a window is made active before
// its widgets take the keyboard focus, and a move or a focus change counts
// once the server has answered it.

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <functional>

namespace kelo::testing {

// How long a wait for a state may last before it fails: far longer than the
// state takes on a machine busy with other tests, so that only a state that
// never comes fails, naming what it waited for.
constexpr int kStateBoundMs = 30000;

// Shows the widget's window, raises it and makes it the active window.
inline bool activate(QWidget& widget) {
  QWidget& window = *widget.window();
  window.show();
  window.raise();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window, kStateBoundMs);
}

// The widget takes the keyboard focus in its active window.
inline bool focusOn(QWidget& widget, Qt::FocusReason reason = Qt::OtherFocusReason) {
  if (!activate(widget)) return false;
  widget.setFocus(reason);
  return QTest::qWaitFor([&widget] { return widget.hasFocus(); }, kStateBoundMs);
}

// Waits for the condition (at once true offscreen).
inline bool settles(const std::function<bool()>& done) { return QTest::qWaitFor(done, kStateBoundMs); }

// Nothing of the widget's parent lies over the widget: each corner and its
// middle show the widget (or a child of it).
inline bool shownWhole(const QWidget& widget) {
  const QWidget* parent = widget.parentWidget();
  if (!parent || !widget.isVisible()) return false;
  const QRect r = widget.geometry().adjusted(2, 2, -2, -2);
  for (const QPoint p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(), r.center()}) {
    const QWidget* at = parent->childAt(p);
    if (at != &widget && !widget.isAncestorOf(at)) return false;
  }
  return true;
}

}  // namespace kelo::testing

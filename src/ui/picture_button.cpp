#include "ui/picture_button.h"
#include "ui/exception_boundary.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace kelo {

namespace {
constexpr QPoint kSink(2, 2);  // 30 twips
}

PictureButton::PictureButton(QWidget* parent, const QString& name, const QPixmap& picture, Acts acts,
                             bool doubleClickPresses)
    : QLabel(parent), acts_(acts), doubleClickPresses_(doubleClickPresses) {
  setObjectName(name);
  setPixmap(picture);
  setFixedSize(picture.size() / picture.devicePixelRatio());
  setCursor(Qt::PointingHandCursor);
  // A press takes the focus, so the input being left finishes its edit
  // (a name loses its spaces or its ".sss") before the button acts; Tab
  // reaches it too, for a user without a mouse.
  setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::sink() {
  if (sunk_) return;
  sunk_ = true;
  if (sinks_) move(pos() + kSink);
}

void PictureButton::rise() {
  if (!sunk_) return;
  sunk_ = false;
  if (sinks_) move(pos() - kSink);
}

void PictureButton::act() {
  if (action_) runGuarded(action_);
}

void PictureButton::mousePressEvent(QMouseEvent*) {
  secondPress_ = false;
  sink();
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent*) {
  if (!doubleClickPresses_) return;
  secondPress_ = true;
  sink();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
  if (!sunk_) return;
  rise();
  if (acts_ == Acts::OnClick) {
    // The platform raises no click for the second press of a double click,
    // nor for a release away from the picture.
    if (secondPress_ || !rect().contains(event->position().toPoint())) return;
  }
  act();
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    if (!event->isAutoRepeat()) act();
    return;
  }
  if (plain && event->key() == Qt::Key_Space) {
    if (!event->isAutoRepeat()) {
      spaceHeld_ = true;
      sink();
    }
    return;
  }
  QLabel::keyPressEvent(event);
}

void PictureButton::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && spaceHeld_) {
    spaceHeld_ = false;
    rise();
    act();
    return;
  }
  QLabel::keyReleaseEvent(event);
}

void PictureButton::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);
  update();
}

void PictureButton::focusOutEvent(QFocusEvent* event) {
  // A Space let go elsewhere presses nothing.
  if (spaceHeld_) {
    spaceHeld_ = false;
    rise();
  }
  QLabel::focusOutEvent(event);
  update();
}

void PictureButton::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  // A dotted frame in the picture's edge, dark on the light pictures and
  // light on the dark ones alike.
  QPainter p(this);
  QPen pen(QColor(0, 0, 0), 1, Qt::DotLine);
  p.setPen(pen);
  p.drawRect(rect().adjusted(1, 1, -2, -2));
  pen.setColor(QColor(255, 255, 255));
  pen.setDashOffset(1);
  p.setPen(pen);
  p.drawRect(rect().adjusted(2, 2, -3, -3));
}

}  // namespace kelo

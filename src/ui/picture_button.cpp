#include "ui/picture_button.h"
#include "ui/exception_boundary.h"

#include <QMouseEvent>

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
  // (a name loses its spaces or its ".sss") before the button acts.
  setFocusPolicy(Qt::ClickFocus);
}

void PictureButton::sink() {
  if (sunk_) return;
  sunk_ = true;
  if (sinks_) move(pos() + kSink);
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
  sunk_ = false;
  if (sinks_) move(pos() - kSink);
  if (acts_ == Acts::OnClick) {
    // The platform raises no click for the second press of a double click,
    // nor for a release away from the picture.
    if (secondPress_ || !rect().contains(event->position().toPoint())) return;
  }
  if (action_) runGuarded(action_);
}

}  // namespace kelo

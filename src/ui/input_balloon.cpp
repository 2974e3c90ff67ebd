#include "ui/input_balloon.h"
#include "ui/exception_boundary.h"

#include <QKeyEvent>

#include "ui/balloon_layout.h"

namespace kelo {

using balloon::toPixels;

InputBalloon::InputBalloon(const InputBoxRequest& request, bool multiLine)
    : BalloonBox(colourOf(request.backColor), request.shadowLevel),
      multiLine_(multiLine),
      line_(&frame()),
      area_(&frame()),
      check_(&frame()),
      cancel_("Cancel", &frame()),
      ok_("OK", &frame()) {
  const int messageHeight = setHeading(request.title, request.style, request.prompt, balloon::kInputMessageTop);

  const int textHeight = multiLine ? balloon::kInputAreaHeight : balloon::kInputLineHeight;
  const balloon::InputLayout l = balloon::inputLayout(messageHeight * balloon::kTwipsPerPixel, textHeight);
  frame().setFixedHeight(l.frame);

  QWidget& field = multiLine ? static_cast<QWidget&>(area_) : static_cast<QWidget&>(line_);
  (multiLine ? static_cast<QWidget&>(line_) : static_cast<QWidget&>(area_)).hide();
  field.setGeometry(toPixels(l.textLeft), toPixels(l.textTop), toPixels(l.textWidth), toPixels(textHeight));
  // Tab moves on to the buttons, as in every other box: a tab in the text
  // would be stored in it and shown as is by the pages.
  area_.setTabChangesFocus(true);
  if (multiLine)
    area_.setPlainText(QString::fromStdString(request.defaultText));
  else
    line_.setText(QString::fromStdString(request.defaultText));

  cancel_.setGeometry(toPixels(l.cancelLeft), toPixels(l.buttonTop), toPixels(balloon::kInputButtonWidth),
                      toPixels(balloon::kInputButtonHeight));
  ok_.setGeometry(toPixels(l.okLeft), toPixels(l.buttonTop), toPixels(balloon::kInputButtonWidth),
                  toPixels(balloon::kInputButtonHeight));
  // Enter is handled by keyPressEvent: the focused button, else OK.
  cancel_.setAutoDefault(false);
  ok_.setAutoDefault(false);
  connect(&cancel_, &QPushButton::clicked, this, guarded([this] { done(QDialog::Rejected); }));
  connect(&ok_, &QPushButton::clicked, this, guarded([this] { accept(); }));

  check_.setVisible(!request.checkCaption.empty());
  check_.setText(QString::fromStdString(request.checkCaption));
  check_.setGeometry(toPixels(l.textLeft), toPixels(l.buttonTop), toPixels(l.checkWidth),
                     toPixels(balloon::kInputButtonHeight));

  placeAndShape(l.window, request.noPointer, request.pointerX, request.pointerY);
  field.setFocus();
}

void InputBalloon::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (cancel_.hasFocus())
      done(QDialog::Rejected);
    else
      accept();
    return;
  }
  BalloonBox::keyPressEvent(event);
}

QString InputBalloon::text() const { return multiLine_ ? area_.toPlainText() : line_.text(); }

void InputBalloon::accept() {
  // A one-line box wants something typed before OK closes it.
  if (!multiLine_ && text().isEmpty()) return;
  done(QDialog::Accepted);
}

std::optional<std::string> InputBalloon::run() {
  if (exec() != QDialog::Accepted) return std::nullopt;
  std::string result = text().toStdString();
  if (!check_.isHidden() && check_.isChecked()) result = std::string(kTickedPrefix) + result;
  return result;
}

}  // namespace kelo

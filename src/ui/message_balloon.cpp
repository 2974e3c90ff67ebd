#include "ui/message_balloon.h"
#include "ui/exception_boundary.h"

namespace kelo {

using balloon::toPixels;

namespace {

// A second row of buttons stands below the first, as far below it as the
// first stands from the frame's bottom; the box grows by that much.
constexpr int kSecondRowStep = balloon::kButtonHeight + 100;

}  // namespace

MessageBalloon::MessageBalloon(const MessageBoxRequest& request, int previousDefault)
    : BalloonBox(colourOf(request.backColor), request.shadowLevel),
      check_(&frame()),
      buttons_{QPushButton(&frame()), QPushButton(&frame()), QPushButton(&frame())},
      dismissAnswer_(request.dismissAnswer) {
  const int messageHeight = setHeading(request.title, request.style, request.prompt, balloon::kMessageTop);
  balloon::MessageHeights heights = balloon::messageHeights(messageHeight * balloon::kTwipsPerPixel);
  if (!request.moreButtons.empty()) {
    heights.frame += toPixels(kSecondRowStep);
    heights.window += toPixels(kSecondRowStep);
  }
  frame().setFixedHeight(heights.frame);

  check_.setVisible(!request.checkCaption.empty());
  check_.setText(QString::fromStdString(request.checkCaption));
  check_.setGeometry(toPixels(balloon::kMessageLeft), toPixels(heights.checkTop), toPixels(4470), 17);

  buildButtons(request, heights.buttonTop);
  if (!request.moreButtons.empty()) buildMoreButtons(request, heights.buttonTop + kSecondRowStep);
  defaultButton_ = balloon::defaultButton(request.style, previousDefault);

  placeAndShape(heights.window, request.noPointer, request.pointerX, request.pointerY);
}

// The style's row of one to three buttons.
void MessageBalloon::buildButtons(const MessageBoxRequest& request, int topTwips) {
  row_ = balloon::buttonRow(request.style, request.caption1, request.caption2, request.caption3);
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const balloon::Button& b = row_.buttons[i];
    QPushButton& button = buttons_[i];
    button.setText(QString::fromStdString(b.caption));
    button.setGeometry(toPixels(b.left), toPixels(topTwips), toPixels(balloon::kButtonWidth),
                       toPixels(balloon::kButtonHeight));
    button.setVisible(b.shown);
    // Enter presses the button that has the focus.
    button.setAutoDefault(true);
    const MessageButton code = b.code;
    connect(&button, &QPushButton::clicked, this, guarded([this, code] { finish(code); }));
  }
}

void MessageBalloon::buildMoreButtons(const MessageBoxRequest& request, int topTwips) {
  // Placed as a row of one or two buttons of the usual width.
  const balloon::ButtonRow places = balloon::buttonRow(
      request.moreButtons.size() == 1 ? MessageStyle::OkOnly : MessageStyle::OkCancel);
  for (std::size_t i = 0; i < request.moreButtons.size() && i < 2; ++i) {
    auto button = std::make_unique<QPushButton>(&frame());
    button->setText(QString::fromStdString(request.moreButtons[i].first));
    button->setGeometry(toPixels(places.buttons[i].left), toPixels(topTwips),
                        toPixels(balloon::kButtonWidth), toPixels(balloon::kButtonHeight));
    button->setAutoDefault(true);
    const MessageButton code = request.moreButtons[i].second;
    connect(button.get(), &QPushButton::clicked, this, guarded([this, code] { finish(code); }));
    more_.push_back(std::move(button));
  }
}

void MessageBalloon::showEvent(QShowEvent* event) {
  BalloonBox::showEvent(event);
  if (defaultButton_ >= 1 && defaultButton_ <= 3) {
    QPushButton& b = buttons_[static_cast<std::size_t>(defaultButton_ - 1)];
    if (b.isVisibleTo(this)) b.setFocus();
  }
}

void MessageBalloon::finish(MessageButton code) {
  answer_ = {code, !check_.isHidden() && check_.isChecked()};
  done(QDialog::Accepted);
}

MessageButton MessageBalloon::dismissButton() const {
  return dismissAnswer_ != MessageButton::None ? dismissAnswer_ : balloon::dismissCode(row_);
}

void MessageBalloon::dismiss() { finish(dismissButton()); }

MessageAnswer MessageBalloon::run() {
  // A box that goes without a button or Escape answers as Escape would.
  answer_ = {dismissButton(), false};
  exec();
  return answer_;
}

}  // namespace kelo

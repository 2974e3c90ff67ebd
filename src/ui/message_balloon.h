#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <memory>
#include <vector>

#include "services/dialogs.h"
#include "ui/balloon_box.h"
#include "ui/balloon_layout.h"

namespace kelo {

// The balloon message box: bold title, icon, word-wrapped message, one to
// three buttons (and a second row of up to two
// more when the request has them) and an optional check box. run() returns the pressed
// button and whether the check box is ticked.
class MessageBalloon : public BalloonBox {
 public:
  // `previousDefault`: the focused button of the last box, kept by style 0x300.
  MessageBalloon(const MessageBoxRequest& request, int previousDefault);

  MessageAnswer run();
  int defaultButtonNumber() const { return defaultButton_; }

  QPushButton& button(int index) { return buttons_[static_cast<std::size_t>(index)]; }
  // The buttons of the request's second row, left to right.
  int moreButtonCount() const { return static_cast<int>(more_.size()); }
  QPushButton& moreButton(int index) { return *more_[static_cast<std::size_t>(index)]; }
  QCheckBox& checkBox() { return check_; }

 protected:
  void dismiss() override;
  void showEvent(QShowEvent* event) override;

 private:
  void buildButtons(const MessageBoxRequest& request, int topTwips);
  void buildMoreButtons(const MessageBoxRequest& request, int topTwips);
  void finish(MessageButton code);
  // The answer of a box closed without a button.
  MessageButton dismissButton() const;

  QCheckBox check_;
  std::array<QPushButton, 3> buttons_;
  std::vector<std::unique_ptr<QPushButton>> more_;
  balloon::ButtonRow row_;
  int defaultButton_ = 0;
  MessageButton dismissAnswer_ = MessageButton::None;
  MessageAnswer answer_;
};

}  // namespace kelo

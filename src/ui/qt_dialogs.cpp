#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ui/balloon_layout.h"
#include "ui/input_balloon.h"
#include "ui/message_balloon.h"

namespace kelo {

namespace {

// The answer of a box closed without a button.
MessageButton dismissedAnswer(const MessageBoxRequest& request) {
  if (request.dismissAnswer != MessageButton::None) return request.dismissAnswer;
  return balloon::dismissCode(balloon::buttonRow(request.style, request.caption1, request.caption2, request.caption3));
}

// While a box is open its request's closer closes it; the closer forgets the
// box when it goes.
class OpenBox {
 public:
  OpenBox(const MessageBoxRequest& request, std::function<void()> closeBox) : closer_(request.closer) {
    if (closer_) closer_->whileOpen(std::move(closeBox));
  }
  ~OpenBox() {
    if (closer_) closer_->whileOpen(nullptr);
  }
  OpenBox(const OpenBox&) = delete;
  OpenBox& operator=(const OpenBox&) = delete;

 private:
  std::shared_ptr<BoxCloser> closer_;
};

// The window that had the keyboard when a box opened has it again when the
// box closes: a platform or window manager that activates nothing in its
// place would leave the keys of a user without a mouse going nowhere. A box
// still open under it keeps the keyboard: activating the window beneath
// would raise it over that box.
class KeyboardComesBack {
 public:
  KeyboardComesBack() : window_(QApplication::activeWindow()) {}
  ~KeyboardComesBack() {
    if (!window_ || !window_->isVisible() || QApplication::activeWindow() == window_) return;
    const QWidget* waiting = QApplication::activeModalWidget();
    if (waiting && waiting != window_) return;
    window_->activateWindow();
  }
  KeyboardComesBack(const KeyboardComesBack&) = delete;
  KeyboardComesBack& operator=(const KeyboardComesBack&) = delete;

 private:
  QPointer<QWidget> window_;
};

}  // namespace

MessageAnswer QtDialogs::msgBox(const MessageBoxRequest& request) {
  if (request.closer && request.closer->closed()) return dismissedAnswer(request);
  if (request.plainBox) return plainMessageBox(request);
  const KeyboardComesBack keyboard;
  MessageBalloon box(request, defaultButton_);
  defaultButton_ = box.defaultButtonNumber();
  // Closed as Escape closes it (reject is public on QDialog).
  const OpenBox open(request, [&box] { static_cast<QDialog&>(box).reject(); });
  return box.run();
}

std::string QtDialogs::inputBox(const InputBoxRequest& request) {
  const KeyboardComesBack keyboard;
  InputBalloon box(request, false);
  return box.run().value_or(std::string());
}

std::optional<std::string> QtDialogs::multiLineBox(const InputBoxRequest& request) {
  const KeyboardComesBack keyboard;
  InputBalloon box(request, true);
  return box.run();
}

MessageAnswer plainMessageBox(const MessageBoxRequest& request) {
  if (request.closer && request.closer->closed()) return dismissedAnswer(request);
  const KeyboardComesBack keyboard;
  QMessageBox box;
  box.setWindowTitle(QString::fromStdString(request.title));
  box.setText(QString::fromStdString(request.prompt));
  box.setTextFormat(Qt::PlainText);
  switch (balloon::iconNumber(request.style)) {
    case 1:
      box.setIcon(QMessageBox::Critical);
      break;
    case 2:
      box.setIcon(QMessageBox::Warning);
      break;
    case 3:
      box.setIcon(QMessageBox::Information);
      break;
    case 4:
      box.setIcon(QMessageBox::Question);
      break;
    default:
      box.setIcon(QMessageBox::NoIcon);
      break;
  }
  const balloon::ButtonRow row =
      balloon::buttonRow(request.style, request.caption1, request.caption2, request.caption3);
  std::vector<std::pair<QPushButton*, MessageButton>> codes;
  for (const balloon::Button& b : row.buttons)
    if (b.shown) codes.emplace_back(box.addButton(QString::fromStdString(b.caption), QMessageBox::AcceptRole), b.code);
  for (const auto& [caption, code] : request.moreButtons)
    codes.emplace_back(box.addButton(QString::fromStdString(caption), QMessageBox::AcceptRole), code);
  const int focus = balloon::defaultButton(request.style, 1);
  if (focus >= 1 && static_cast<std::size_t>(focus) <= codes.size())
    box.setDefaultButton(codes[static_cast<std::size_t>(focus - 1)].first);
  const MessageButton dismissed =
      request.dismissAnswer != MessageButton::None ? request.dismissAnswer : balloon::dismissCode(row);
  for (const auto& [button, code] : codes)
    if (code == dismissed) box.setEscapeButton(button);
  {
    // Closed by the program, the box has no clicked button: it answers as dismissed.
    const OpenBox open(request, [&box] { box.done(0); });
    box.exec();
  }
  for (const auto& [button, code] : codes)
    if (box.clickedButton() == button) return code;
  return dismissed;
}

}  // namespace kelo

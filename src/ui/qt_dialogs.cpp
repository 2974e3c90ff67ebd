#include "ui/qt_dialogs.h"

#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

#include "ui/balloon_layout.h"
#include "ui/input_balloon.h"
#include "ui/message_balloon.h"

namespace kelo {

MessageAnswer QtDialogs::msgBox(const MessageBoxRequest& request) {
  if (request.plainBox) return plainMessageBox(request);
  MessageBalloon box(request, defaultButton_);
  defaultButton_ = box.defaultButtonNumber();
  return box.run();
}

std::string QtDialogs::inputBox(const InputBoxRequest& request) {
  InputBalloon box(request, false);
  return box.run().value_or(std::string());
}

std::optional<std::string> QtDialogs::multiLineBox(const InputBoxRequest& request) {
  InputBalloon box(request, true);
  return box.run();
}

MessageAnswer plainMessageBox(const MessageBoxRequest& request) {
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
  const int focus = balloon::defaultButton(request.style, 1);
  if (focus >= 1 && static_cast<std::size_t>(focus) <= codes.size())
    box.setDefaultButton(codes[static_cast<std::size_t>(focus - 1)].first);
  const MessageButton dismissed =
      request.dismissAnswer != MessageButton::None ? request.dismissAnswer : balloon::dismissCode(row);
  for (const auto& [button, code] : codes)
    if (code == dismissed) box.setEscapeButton(button);
  box.exec();
  for (const auto& [button, code] : codes)
    if (box.clickedButton() == button) return code;
  return dismissed;
}

}  // namespace kelo

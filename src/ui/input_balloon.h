#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <optional>
#include <string>

#include "services/input_boxes.h"
#include "ui/balloon_box.h"

namespace kelo {

// The balloon input box: a one-line text (OK stays open while it is empty)
// or a several-line text (OK always closes), with Cancel and OK and an
// optional check box. run() gives the text, "¬" first when the check box was
// ticked, or nothing after Cancel or closing the box.
class InputBalloon : public BalloonBox {
 public:
  InputBalloon(const InputBoxRequest& request, bool multiLine);

  std::optional<std::string> run();

  QPushButton& okButton() { return ok_; }
  QPushButton& cancelButton() { return cancel_; }
  QLineEdit& lineEdit() { return line_; }
  QPlainTextEdit& textArea() { return area_; }
  QCheckBox& checkBox() { return check_; }

 protected:
  void dismiss() override { done(QDialog::Rejected); }
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString text() const;
  void accept() override;

  bool multiLine_;
  QLineEdit line_;
  QPlainTextEdit area_;
  QCheckBox check_;
  QPushButton cancel_;
  QPushButton ok_;
};

}  // namespace kelo

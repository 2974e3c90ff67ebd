#pragma once

#include "services/dialogs.h"
#include "services/input_boxes.h"

namespace kelo {

// The message and input boxes on screen: the program's balloons, or the
// platform's plain box when a request asks for it.
class QtDialogs : public Dialogs, public InputBoxes {
 public:
  MessageAnswer msgBox(const MessageBoxRequest& request) override;
  std::string inputBox(const InputBoxRequest& request) override;
  std::optional<std::string> multiLineBox(const InputBoxRequest& request) override;

 private:
  // The focused button of the last box, which style 0x300 keeps.
  int defaultButton_ = 0;
};

// The platform's own message box with the buttons and icon of a style.
MessageAnswer plainMessageBox(const MessageBoxRequest& request);

}  // namespace kelo

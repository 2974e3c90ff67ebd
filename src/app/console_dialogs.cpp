#include "app/console_dialogs.h"

#include <ostream>

namespace kelo {

int ConsoleDialogs::msgBox(const MessageBoxRequest& request) {
  shown_.push_back(request.prompt);
  err_ << "kelogen: " << (request.title.empty() ? "" : request.title + ": ") << request.prompt << '\n';
  const int buttons = request.buttons & 0x0F;
  if (buttons == kStyleYesNo || buttons == kStyleYesNoCancel) return kButtonYes;
  return kButtonOk;
}

}  // namespace kelo

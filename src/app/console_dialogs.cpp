#include "app/console_dialogs.h"
#include "app/usage.h"

#include <ostream>

namespace kelo {

MessageAnswer ConsoleDialogs::msgBox(const MessageBoxRequest& request) {
  shown_.push_back(request.prompt);
  err_ << programName() << ": " << (request.title.empty() ? "" : request.title + ": ") << request.prompt << '\n';
  const MessageStyle buttons = buttonSetOf(request.style);
  if (buttons == MessageStyle::YesNo || buttons == MessageStyle::YesNoCancel) return MessageButton::Yes;
  return MessageButton::Ok;
}

}  // namespace kelo

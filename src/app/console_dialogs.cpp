/*
 * Answers message boxes without a window: it records each prompt and prints it to the error stream
 * (a question only when asked to), answering questions Yes and other boxes OK.
 */
#include "app/console_dialogs.h"
#include "app/usage.h"

#include <ostream>

namespace kelo {

MessageAnswer ConsoleDialogs::msgBox(const MessageBoxRequest& request) {
  shown_.push_back(request.prompt);
  const MessageStyle buttons = buttonSetOf(request.style);
  const bool question = buttons == MessageStyle::YesNo || buttons == MessageStyle::YesNoCancel;
  if (!question || printQuestions_)
    err_ << programName() << ": " << (request.title.empty() ? "" : request.title + ": ") << request.prompt << '\n';
  if (question) return MessageButton::Yes;
  return MessageButton::Ok;
}

}  // namespace kelo

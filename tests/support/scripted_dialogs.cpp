#include "support/scripted_dialogs.h"

namespace kelo::testing {

MessageAnswer ScriptedDialogs::msgBox(const MessageBoxRequest& request) {
  shown.push_back(request);
  if (answers_.empty()) return MessageButton::Ok;
  const MessageAnswer a = answers_.front();
  answers_.pop_front();
  return a;
}

}  // namespace kelo::testing

#include "support/scripted_dialogs.h"

#include <utility>

namespace kelo::testing {

MessageAnswer ScriptedDialogs::msgBox(const MessageBoxRequest& request) {
  // A box the program closed before it came is not shown; one it closes
  // while open answers as Escape would, leaving the script as it was.
  const auto closed = [&request] { return request.closer && request.closer->closed(); };
  const MessageAnswer dismissed = request.dismissAnswer;
  if (closed()) return dismissed;
  std::size_t beneath = 0;
  for (const auto& box : open_)
    if (!box || !box->closed()) ++beneath;
  shown.push_back(request);
  openBeneath.push_back(beneath);
  if (auto events = std::exchange(whileOpen, nullptr)) {
    open_.push_back(request.closer);
    events(request);
    open_.pop_back();
  }
  if (closed()) return dismissed;
  if (answers_.empty()) return MessageButton::Ok;
  const MessageAnswer a = answers_.front();
  answers_.pop_front();
  return a;
}

}  // namespace kelo::testing

#pragma once

#include <deque>
#include <vector>

#include "services/dialogs.h"

namespace kelo::testing {

// Answers message boxes from a script (OK when the script is empty) and
// records every box shown.
class ScriptedDialogs : public Dialogs {
 public:
  MessageAnswer msgBox(const MessageBoxRequest& request) override;
  void answer(MessageAnswer button) { answers_.push_back(button); }

  std::vector<MessageBoxRequest> shown;

 private:
  std::deque<MessageAnswer> answers_;
};

}  // namespace kelo::testing

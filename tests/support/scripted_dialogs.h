#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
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
  // For each box shown: how many boxes were open beneath it (shown, not yet
  // answered and not closed by the program).
  std::vector<std::size_t> openBeneath;
  // Runs once, while the next box is open (before it is answered), as the
  // window's events would: what happens then may close the box.
  std::function<void(const MessageBoxRequest&)> whileOpen;

 private:
  std::deque<MessageAnswer> answers_;
  std::vector<std::shared_ptr<BoxCloser>> open_;
};

}  // namespace kelo::testing

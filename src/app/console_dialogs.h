#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "services/dialogs.h"

namespace kelo {

// Message boxes of a run without a window: every message goes to the error
// stream, a Yes/No question is answered Yes and every other box OK. A run
// that says it answers every question Yes (a publish) prints no question.
class ConsoleDialogs : public Dialogs {
 public:
  explicit ConsoleDialogs(std::ostream& err, bool printQuestions = true) : err_(err), printQuestions_(printQuestions) {}
  MessageAnswer msgBox(const MessageBoxRequest& request) override;

  // The messages shown, in order.
  const std::vector<std::string>& shown() const { return shown_; }

 private:
  std::ostream& err_;
  bool printQuestions_;
  std::vector<std::string> shown_;
};

}  // namespace kelo

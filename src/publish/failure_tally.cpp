#include "publish/failure_tally.h"

#include <algorithm>

namespace kelo {

void FailureTally::count(std::string name, std::string reason) {
  // A folder neither made nor entered is one failure to the user.
  if (std::find(names_.begin(), names_.end(), name) == names_.end()) names_.push_back(std::move(name));
  lastReason_ = std::move(reason);
}

void FailureTally::clear() {
  names_.clear();
  lastReason_.clear();
}

void FailureTally::connectionLost() {
  ++reported_;
  clear();
}

std::string FailureTally::report() {
  reported_ += names_.size();
  std::string prompt = "These could not be completed on the server:";
  for (const auto& name : names_) prompt += "\r\n" + name;
  if (!lastReason_.empty()) prompt += "\r\n\r\nThe server said: " + lastReason_;
  clear();
  return prompt;
}

}  // namespace kelo

#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "services/file_picker.h"

namespace kelo::testing {

// Answers Open dialogs from a script (Cancel when it is empty) and records
// each request.
class FakeFilePicker : public FilePicker {
 public:
  struct Request {
    std::string title, filter, startFolder;
  };
  std::optional<std::string> pickFile(const std::string& title, const std::string& filter,
                                      const std::string& startFolder) override {
    asked.push_back({title, filter, startFolder});
    if (answers.empty()) return std::nullopt;
    auto a = answers.front();
    answers.pop_front();
    return a;
  }
  std::deque<std::optional<std::string>> answers;
  std::vector<Request> asked;
};

}  // namespace kelo::testing

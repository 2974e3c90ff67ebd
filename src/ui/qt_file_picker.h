#pragma once

#include "services/file_picker.h"

namespace kelo {

// The Open dialog of Qt, over the active window.
class QtFilePicker : public FilePicker {
 public:
  std::optional<std::string> pickFile(const std::string& title, const std::string& filter,
                                      const std::string& startFolder) override;
};

}  // namespace kelo

#pragma once

#include <optional>
#include <string>

namespace kelo {

// The platform's Open dialog. `filter` lists the choices as
// "HTM (*.htm);;HTML (*.html)"; the dialog starts in `startFolder` (or
// wherever it likes when that is empty). Gives the full path of the chosen
// file, or nothing when the user cancelled.
class FilePicker {
 public:
  virtual ~FilePicker() = default;
  virtual std::optional<std::string> pickFile(const std::string& title, const std::string& filter,
                                              const std::string& startFolder) = 0;
};

}  // namespace kelo

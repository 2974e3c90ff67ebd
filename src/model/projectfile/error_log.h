#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "base/app_paths.h"
#include "base/errors.h"

namespace kelo {

// Error.log: six lines appended for every project file that failed to load.
class ErrorLog {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  explicit ErrorLog(std::filesystem::path path, Clock clock = std::chrono::system_clock::now);

  // The log in the user's data folder.
  static ErrorLog inUserDataDir();

  const std::filesystem::path& path() const { return path_; }
  // Appends one record; false when the log could not be written (the load's
  // own failure is what the user needs to hear about, so nothing is thrown).
  bool append(const KeloError& error, const std::string& trace) const;

 private:
  std::filesystem::path path_;
  Clock clock_;
};

// Date and time in the form the log has always used: "12/31/2026 1:05:09 PM".
std::string generalDate(std::chrono::system_clock::time_point when);

}  // namespace kelo

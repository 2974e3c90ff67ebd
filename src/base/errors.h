#pragma once

#include <stdexcept>
#include <string>

namespace kelo {

// Failure numbers as the error log and the messages know them. They keep the
// numbering users of older versions find in their Error.log files.
enum class ErrorNumber : int {
  Overflow = 6,
  TypeMismatch = 13,
  FileNotFound = 53,
  InputPastEnd = 62,
  DeviceUnavailable = 68,
  PathNotFound = 76,
  InvalidPropertyValue = 380,
  InvalidPropertyIndex = 381,
};

// A failure with a number, the component that raised it and a description.
class KeloError : public std::runtime_error {
 public:
  KeloError(ErrorNumber number, std::string source, const std::string& description)
      : std::runtime_error(description), number_(number), source_(std::move(source)) {}

  ErrorNumber number() const { return number_; }
  int code() const { return static_cast<int>(number_); }
  const std::string& source() const { return source_; }
  std::string description() const { return what(); }

 private:
  ErrorNumber number_;
  std::string source_;
};

}  // namespace kelo

#pragma once

#include <string>
#include <vector>

#include "model/projectfile/record_table.h"

namespace kelo {

// The lines of a project file, read front to back. Running past the end is
// the failure an older, shorter file gives.
class RecordCursor {
 public:
  explicit RecordCursor(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  // Reads a whole project file: UTF-8, or Windows-1252 when it is not valid
  // UTF-8; any line end. Throws KeloError when it cannot be opened.
  static RecordCursor open(const std::string& path, const std::string& source);

  const std::string& next();
  // The number of the last line read, counted from 1 as an editor counts.
  int lineNumber() const { return static_cast<int>(pos_); }
  void skipList();
  // Skips records first to last (numbers of the record table).
  void skipRecords(int first, int last);

 private:
  std::vector<std::string> lines_;
  std::size_t pos_ = 0;
};

}  // namespace kelo

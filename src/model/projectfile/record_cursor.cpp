#include "model/projectfile/record_cursor.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "base/errors.h"
#include "base/line_io.h"

namespace kelo {

RecordCursor RecordCursor::open(const std::string& path, const std::string& source) {
  if (path.size() >= 2 && path[1] == ':')
    throw KeloError(ErrorNumber::DeviceUnavailable, source, "Device unavailable");
  std::ifstream in(path, std::ios::binary);
  std::error_code ec;
  if (!in || std::filesystem::is_directory(path, ec)) {
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty() && !std::filesystem::is_directory(parent, ec))
      throw KeloError(ErrorNumber::PathNotFound, source, "Path not found");
    throw KeloError(ErrorNumber::FileNotFound, source, "File not found");
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::istringstream text(decodeProjectText(bytes));
  std::vector<std::string> lines;
  for (std::string line; readLine(text, line);) lines.push_back(line);
  return RecordCursor(std::move(lines));
}

const std::string& RecordCursor::next() {
  if (pos_ >= lines_.size()) throw KeloError(ErrorNumber::InputPastEnd, "kelogen", "Input past end of file");
  return lines_[pos_++];
}

void RecordCursor::skipList() {
  while (next() != kListEnd) {
  }
}

void RecordCursor::skipRecords(int first, int last) {
  for (int n = first; n <= last; ++n) {
    if (isListForm(projectRecord(n).form))
      skipList();
    else
      next();
  }
}

}  // namespace kelo

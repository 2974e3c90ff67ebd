#pragma once

// Project file text taken apart into its records, for tests that write,
// change or cut files line by line.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/projectfile/record_table.h"

namespace kelo::testing {

// Lines of a text in which every line ends with CR LF; a text that does not
// end so fails the calling test.
inline std::vector<std::string> crlfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "text after the last CR LF: " << text.substr(start);
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// A project file as its 153 records: one line each, or the lines of a list
// including the closing "xxx".
class ProjectLines {
 public:
  explicit ProjectLines(const std::string& text) {
    const std::vector<std::string> lines = crlfLines(text);
    std::size_t i = 0;
    for (const RecordSpec& r : projectRecords()) {
      std::vector<std::string> record;
      if (isListForm(r.form)) {
        while (i < lines.size() && lines[i] != kListEnd) record.push_back(lines[i++]);
      }
      if (i < lines.size()) record.push_back(lines[i++]);
      records_.push_back(record);
    }
    EXPECT_EQ(i, lines.size()) << "lines after the last record";
  }

  // The line of a single-line record.
  std::string& line(int record) { return records_.at(static_cast<std::size_t>(record - 1)).at(0); }
  // The entries of a list record, without its "xxx".
  std::vector<std::string> entries(int record) const {
    std::vector<std::string> e = records_.at(static_cast<std::size_t>(record - 1));
    if (!e.empty()) e.pop_back();
    return e;
  }
  void setEntries(int record, std::vector<std::string> entries) {
    entries.emplace_back(kListEnd);
    records_.at(static_cast<std::size_t>(record - 1)) = std::move(entries);
  }

  std::vector<std::string> allLines() const {
    std::vector<std::string> out;
    for (const auto& r : records_) out.insert(out.end(), r.begin(), r.end());
    return out;
  }

  // The file again, each line ended by `eol`; only the first `lineCount`
  // lines when given.
  std::string text(std::string_view eol = "\r\n", std::size_t lineCount = std::string::npos) const {
    std::string out;
    std::size_t n = 0;
    for (const std::string& l : allLines()) {
      if (n++ == lineCount) break;
      out += l;
      out += eol;
    }
    return out;
  }

 private:
  std::vector<std::vector<std::string>> records_;
};

}  // namespace kelo::testing

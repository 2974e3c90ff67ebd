// The records of one example project file, set value by value and written in
// the order of the project file's record table, so that an example file has
// exactly the records every project file has.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/design_colours.h"
#include "model/projectfile/record_table.h"

namespace kelo {

class ExampleRecords {
 public:
  // A single-line record by its control ("frmTables.tableName"). The value is
  // what comes before the suffix: a text, "0"/"1" for check boxes and
  // options, "True"/"False", a list index for choice and alignment records.
  void set(std::string_view control, std::string value);
  // The records that share one control (the two-column choices) by number.
  void setRecord(int number, std::string value);
  void setColour(DesignElement element, RgbTriple colour);
  void setList(std::string_view control, std::vector<std::string> items);

  // The value of a single-line record, or the items of a list; nullopt when
  // the record has not been set.
  std::optional<std::vector<std::string>> values(int number) const;

  // The file text, every line ended by CR LF. Throws std::logic_error when a
  // record has no value or a value would not read back as it was written
  // (a line break anywhere, a comma where the reader stops at the first one,
  // a list entry "xxx").
  std::string encode() const;

 private:
  const RecordSpec& byControl(std::string_view control) const;
  std::array<std::optional<std::vector<std::string>>, kRecordCount> values_;
};

// Writes `text` as the file `path`: a new file beside it replaces the old one
// only once complete, readable by its owner only like every project file.
// Throws std::filesystem::filesystem_error on failure.
void writeProjectText(const std::filesystem::path& path, const std::string& text);

}  // namespace kelo

#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/design_colours.h"

namespace kelo {

// The forms a project file record takes.
enum class RecordForm {
  Text,            // value, suffix; read back as the text before the suffix
  CheckBox,        // 0 or 1, suffix
  Option,          // "1" or "0", suffix
  TrueFalse,       // "True" or "False", suffix
  RGB,             // red,green,blue, suffix
  ListIndex,       // list index, suffix, name of the selected entry
  Alignment,       // one of four fixed alignment lines
  WholeLine,       // the bare value, commas kept
  CheckBoxNumber,  // a check box printed as a number: " 0 " or " 1 "
  Banner,          // the banner line
  ItemList,        // one line per item (item, suffix, position), then "xxx"
  PlainList,       // one line per item as it stands, then "xxx"
};

// How the reader's trace names a record when the read fails there.
enum class TraceStyle {
  Normal,        // "Line n: <label><sep><first item>"
  NoValue,       // the value is left out
  NoLineNumber,  // "<label><sep><first item>"
  Masked,        // a password: the value is shown as "****"
  Unreported,    // read by the location readers, never traced
};

// The records the project reader gives a rule of their own besides setting
// their control, named by their number.
enum class Record : int {
  FieldNames = 11,
  Relations = 29,
  SearchColumns = 12,
  GenerateDrive = 14,
  GeneratePath = 15,
  SaveDrive = 17,
  SavePath = 18,
  DatabaseDrive = 19,
  DatabaseFile = 21,
  SqlServerCheck = 35,
  LoginUserName = 41,
  LoginPassword = 42,
  HyperlinkPopup = 51,
  MySqlCheck = 57,
  DropDowns = 59,
  DatabaseName = 74,
  UseAdvancedQuery = 76,
  TemplateChoice = 95,
  ProjectFileName = 99,
  DatabaseType = 101,
  DisplayFields = 103,
  GenerateAdminPages = 115,
  EditFormTooltips = 152,
  SearchFormTooltips = 153,
};

struct RecordSpec {
  int number;
  RecordForm form;
  std::string_view suffix;   // ", table name"; empty for WholeLine, CheckBoxNumber, Banner, PlainList, Alignment
  std::string_view control;  // "frmTables.tableName"; empty for RGB and Banner
  std::string_view label;    // the trace's name for the record
  std::string_view sep = " - ";
  TraceStyle traceStyle = TraceStyle::Normal;
  int item = -1;  // TrueFalse records of a check list: which item
  std::optional<DesignElement> colour = std::nullopt;

  bool is(Record record) const { return number == static_cast<int>(record); }
  Record record() const { return static_cast<Record>(number); }
};

inline constexpr int kRecordCount = 153;
inline constexpr std::string_view kListEnd = "xxx";

// Every record of a project file, in file order (record n at index n - 1).
const std::array<RecordSpec, kRecordCount>& projectRecords();
const RecordSpec& projectRecord(int number);
bool isListForm(RecordForm form);

// The value of a Text record's line: everything before the record's own
// suffix, so commas, quotes and blanks come back as typed. A line that does
// not end with its suffix (a file edited by hand) gives its first item, as
// such lines were always read.
std::string recordValue(const RecordSpec& r, std::string_view line);

// The sample controls of the Design page that show an RGB record's colour.
enum class SampleRole { Back, Fore };
struct SamplePaint {
  std::string_view element;
  SampleRole role;
};
std::span<const SamplePaint> samplePaintsFor(int record);

// Names written after an I record's index, by index; an index outside the
// table has no name.
std::span<const std::string_view> choiceNames(std::string_view control);

// The fixed lines of the tooltip alignment record, by list index.
const std::array<std::string_view, 4>& alignmentLines();
// The words that start them, which the reader compares.
const std::array<std::string_view, 4>& alignmentWords();

}  // namespace kelo

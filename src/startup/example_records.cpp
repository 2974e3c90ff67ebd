/*
 * Holds one optional value slot per project record and turns the filled slots into project-file
 * text. Every slot is indexed by record number minus one. Each setter looks up the RecordSpec by
 * control name, record number or design colour, and every setter except setColour checks whether
 * the record is a list before replacing its slot. encode walks all records in projectRecords()
 * order, refuses an unset slot or a value holding a line break, and writes each record in its form
 * with CRLF line ends. writeProjectText then writes the text through writeFileAtomically.
 */
#include "startup/example_records.h"

#include <stdexcept>
#include <system_error>

#include "base/atomic_file.h"

namespace kelo {

namespace {

// Ends every written line, list-end lines included.
constexpr std::string_view kEol = "\r\n";

// The message names the record's number and label, as in "example record 12 (label): no value".
[[noreturn]] void refuse(const RecordSpec& r, const std::string& why) {
  throw std::logic_error("example record " + std::to_string(r.number) + " (" + std::string(r.label) + "): " + why);
}

// encode runs this on every item of every record before encodeRecord, so no form can carry a line
// break.
void checkLine(const RecordSpec& r, const std::string& value) {
  if (value.find_first_of("\r\n") != std::string::npos) refuse(r, "a line break would split the record");
}

// The reader takes only the text before the first comma of a list's items.
void checkFirstItem(const RecordSpec& r, const std::string& value) {
  // Checked only for ItemList items, which encodeRecord numbers after the value.
  if (value.find(',') != std::string::npos) refuse(r, "a comma would cut the value \"" + value + "\"");
}

// The whole string must parse to an index below `size`: "1" with size 3 gives 1, while "1x", "-1"
// and "3" are refused. stoi's own exceptions end in the same refusal.
int indexOf(const RecordSpec& r, const std::string& value, std::size_t size) {
  try {
    std::size_t used = 0;
    const int index = std::stoi(value, &used);
    if (used == value.size() && index >= 0 && static_cast<std::size_t>(index) < size) return index;
  } catch (const std::exception&) {
  }
  refuse(r, "no entry " + value);
}

// One record's lines in the record's form, refused where the reader would
// take them otherwise.
void encodeRecord(const RecordSpec& r, const std::vector<std::string>& v, std::string& out) {
  auto line = [&out](std::string_view text) {
    out += text;
    out += kEol;
  };
  const std::string suffix(r.suffix);
  switch (r.form) {
    case RecordForm::Text:
    case RecordForm::CheckBox:
    case RecordForm::Option:
    case RecordForm::TrueFalse:
    // Single-value forms write the first item followed by the record's suffix. set, setRecord and
    // setColour always store exactly one item for these.
    case RecordForm::RGB: line(v[0] + suffix); break;
    case RecordForm::ListIndex: {
      const auto names = choiceNames(r.control);
      const int index = indexOf(r, v[0], names.size());
      // Writes the index, the suffix and the choice name at that index, for example "1" + suffix +
      // names[1].
      line(v[0] + suffix + std::string(names[static_cast<std::size_t>(index)]));
      break;
    }
    // Writes one of four fixed lines picked by the index, not the value itself.
    case RecordForm::Alignment: line(alignmentLines()[static_cast<std::size_t>(indexOf(r, v[0], 4))]); break;
    case RecordForm::WholeLine: line(v[0]); break;
    case RecordForm::CheckBoxNumber: line(" " + v[0] + " "); break;
    case RecordForm::Banner:
      if (v[0] == kListEnd) refuse(r, "the banner would read as a list end");
      line(v[0]);
      break;
    // Numbers the items from 1: "a","b" give "a"+suffix+"1" and "b"+suffix+"2", then the list end.
    // An empty list writes only the list end.
    case RecordForm::ItemList:
      for (std::size_t i = 0; i < v.size(); ++i) {
        checkFirstItem(r, v[i]);
        line(v[i] + suffix + std::to_string(i + 1));
      }
      line(kListEnd);
      break;
    case RecordForm::PlainList:
      for (const std::string& item : v) {
        if (item == kListEnd) refuse(r, "the entry would end the list");
        line(item);
      }
      line(kListEnd);
      break;
  }
}

}  // namespace

// Scans every record, not just up to the first match, so a control shared by several records is
// refused rather than silently picked.
const RecordSpec& ExampleRecords::byControl(std::string_view control) const {
  const RecordSpec* found = nullptr;
  for (const RecordSpec& r : projectRecords()) {
    if (r.control != control) continue;
    if (found) throw std::logic_error("several records hold " + std::string(control) + ": set them by number");
    found = &r;
  }
  if (!found) throw std::logic_error("no project record holds " + std::string(control));
  return *found;
}

void ExampleRecords::set(std::string_view control, std::string value) {
  const RecordSpec& r = byControl(control);
  if (isListForm(r.form)) throw std::logic_error(std::string(control) + " is a list");
  // Replaces the whole slot, so a later set wins over setCommon's.
  values_[static_cast<std::size_t>(r.number - 1)] = std::vector<std::string>{std::move(value)};
}

void ExampleRecords::setRecord(int number, std::string value) {
  // projectRecord checks the number before the slot is indexed.
  if (isListForm(projectRecord(number).form)) throw std::logic_error("record " + std::to_string(number) + " is a list");
  values_[static_cast<std::size_t>(number - 1)] = std::vector<std::string>{std::move(value)};
}

void ExampleRecords::setColour(DesignElement element, RgbTriple colour) {
  for (const RecordSpec& r : projectRecords()) {
    if (r.colour != element) continue;
    // Stores the colour as "r,g,b": {0,0,0} becomes "0,0,0".
    values_[static_cast<std::size_t>(r.number - 1)] = std::vector<std::string>{
        std::to_string(colour.red) + "," + std::to_string(colour.green) + "," + std::to_string(colour.blue)};
    return;
  }
  throw std::logic_error("no project record holds a design colour");
}

void ExampleRecords::setList(std::string_view control, std::vector<std::string> items) {
  const RecordSpec& r = byControl(control);
  if (!isListForm(r.form)) throw std::logic_error(std::string(control) + " is not a list");
  values_[static_cast<std::size_t>(r.number - 1)] = std::move(items);
}

// Returns an empty optional for a record never set.
std::optional<std::vector<std::string>> ExampleRecords::values(int number) const {
  projectRecord(number);  // range check
  return values_[static_cast<std::size_t>(number - 1)];
}

// Throws on the first unset or unencodable record, so no partial text is ever returned.
std::string ExampleRecords::encode() const {
  std::string out;
  for (const RecordSpec& r : projectRecords()) {
    const auto& slot = values_[static_cast<std::size_t>(r.number - 1)];
    if (!slot) refuse(r, "no value");
    for (const std::string& item : *slot) checkLine(r, item);
    encodeRecord(r, *slot, out);
  }
  return out;
}

// A nonzero result from writeFileAtomically is reported as a generic-category error code on the
// path.
void writeProjectText(const std::filesystem::path& path, const std::string& text) {
  if (const int err = writeFileAtomically(path.string(), text))
    throw std::filesystem::filesystem_error("cannot write the project file", path,
                                            std::error_code(err, std::generic_category()));
}

}  // namespace kelo

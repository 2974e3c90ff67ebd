#include "model/projectfile/line_places.h"

#include <algorithm>

namespace kelo {

namespace {

std::string_view trimmedEnd(std::string_view text, std::string_view drop) {
  const auto end = text.find_last_not_of(drop);
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

int itemCount(std::string_view line) { return 1 + static_cast<int>(std::count(line.begin(), line.end(), ',')); }

bool isSingleLabelled(RecordForm form) {
  switch (form) {
    case RecordForm::Text:
    case RecordForm::CheckBox:
    case RecordForm::Option:
    case RecordForm::TrueFalse:
    case RecordForm::RGB:
    case RecordForm::ListIndex: return true;
    default: return false;
  }
}

// An item of a numbered list: the item, the list's label and its place
// (a place left out or miscounted is no matter: the order of the lines is).
bool carriesItemLabel(const RecordSpec& r, std::string_view line) {
  return trimmedEnd(line, " 0123456789").ends_with(trimmedEnd(r.suffix, " "));
}

// The label a line of record `r` is written with.
bool carriesLabel(const RecordSpec& r, std::string_view line) {
  if (r.form == RecordForm::ItemList) return carriesItemLabel(r, line);
  if (r.form == RecordForm::ListIndex) return line.find(r.suffix) != std::string_view::npos;
  return isSingleLabelled(r.form) && line.ends_with(r.suffix);
}

// The first other record whose label the line carries.
const RecordSpec* otherLabelOf(const RecordSpec& r, std::string_view line) {
  for (const RecordSpec& other : projectRecords()) {
    if (other.number == r.number || other.suffix.empty() || other.suffix == r.suffix) continue;
    if ((other.form == RecordForm::ItemList || isSingleLabelled(other.form)) && carriesLabel(other, line))
      return &other;
  }
  return nullptr;
}

std::string labelOf(const RecordSpec& r) {
  const std::string label(trimmedEnd(r.suffix, " "));
  return r.form == RecordForm::ItemList ? label + " N" : label;
}

// The line before a list: where the list starts.
std::string listPlace(const RecordSpec& r) {
  const RecordSpec& before = projectRecord(r.number - 1);
  if (!isListForm(before.form)) return "the list after the line that ends in \"" + labelOf(before) + "\"";
  return "the list after the " + (before.suffix.empty() ? std::string(before.label) : "\"" + labelOf(before) + "\"") +
         " list";
}

std::optional<std::string> misplacedEntry(const RecordSpec& r, std::string_view line) {
  if (r.form == RecordForm::ItemList) {
    if (carriesItemLabel(r, line)) return std::nullopt;
    return "stands in the " + std::string(r.label) + " (" + listPlace(r) + ") without that list's label \"" +
           labelOf(r) + "\", so it is no entry of it";
  }
  const int items = itemCount(line);
  switch (r.number) {
    case 29:
      if (items == 3) return std::nullopt;
      return "stands in the relations list (" + listPlace(r) +
             "), whose lines hold three names: relational field,related table,foreign field";
    case 59:
      if (items == 3 || items == 4) return std::nullopt;
      return "stands in the drop-down list (" + listPlace(r) +
             "), whose lines hold four names: field,linked table,value field,display field";
    case 137:
      if (items == 1) return std::nullopt;
      return "stands in the HTML area list (" + listPlace(r) + "), whose lines hold one field name each";
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> misplacedLine(const RecordSpec& r, std::string_view line) {
  if (isListForm(r.form)) return misplacedEntry(r, line);
  if (!isSingleLabelled(r.form) || r.suffix.empty() || carriesLabel(r, line)) return std::nullopt;
  const std::string own = "the line that ends in \"" + labelOf(r) + "\"";
  if (line == kListEnd)
    return "ends a list where " + own + " belongs: a line was removed above it, so the lines from here on are "
           "read one place early";
  if (const RecordSpec* other = otherLabelOf(r, line))
    return "carries the label \"" + labelOf(*other) + "\" where " + own +
           " belongs: a line was added or removed above it, so the lines from here on are read in other places";
  return std::nullopt;
}

std::string shownLine(const RecordSpec& r, std::string_view line) {
  for (const RecordSpec& secret : projectRecords()) {
    if (secret.traceStyle != TraceStyle::Masked) continue;
    if (line.ends_with(secret.suffix)) return "****" + std::string(secret.suffix);
    if (secret.number == r.number) return "****";
  }
  return std::string(line);
}

std::string misplacedLineText(int lineNumber, const std::string& shown, const std::string& why) {
  return "Line " + std::to_string(lineNumber) + " of the project file, \"" + shown + "\", " + why + ".";
}

}  // namespace kelo

// The rules every field kind shares (the look-up list, the MySQL memo
// list's text area, the check box, bytes that nobody types) around the
// kinds' own.

#include "writers/fields/field_kind_rules.h"

#include "writers/common/date_order.h"

namespace kelo {

bool FieldKindRules::searchChecksNumber(const Dialect& dialect, const SearchRules& rules) const {
  if (!field_.isNumeric() || yesNoSearch(dialect)) return false;
  return !dialect.php() || *rules.database == Database::MySql;
}

bool FieldKindRules::searchChecksText(const Dialect& dialect, const SearchRules& rules) const {
  if (!(field_.isText() || field_.isMemo()) || yesNoSearch(dialect)) return false;
  return !dialect.php() || *rules.database == Database::MySql;
}

bool FieldKindRules::searchChecksFraction(const Dialect& dialect, const SearchRules& rules) const {
  if (*rules.database != Database::MySql || yesNoSearch(dialect)) return false;
  return field_.isTimeOfDay() || (field_.isDateTime() && dateOrderOf(*rules.dateFormat));
}

std::string FieldKindRules::bytesKind() const {
  std::string kind;
  for (const char c : field_.sqlType)
    kind += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : (c == ' ' || (c >= 'A' && c <= 'Z')) ? c : '_';
  return kind.empty() ? "BINARY" : kind;
}

// A field of the MySQL memo list gets a text area even when it is in the
// check-box list too.
// Bytes get no input whatever the lists say: nobody types them.
FieldInput FieldKindRules::entryInput() const {
  if (field_.isBinary()) return FieldInput::None;
  if (field_.hasLookup()) return FieldInput::Lookup;
  if (field_.inMysqlMemoList()) return field_.richText ? FieldInput::RichTextArea : FieldInput::TextArea;
  switch (formCheckBox(field_)) {
    case CheckBoxRule::Listed:
      return FieldInput::ListedCheckBox;
    case CheckBoxRule::YesNo:
      return FieldInput::BooleanCheckBox;
    case CheckBoxRule::None:
      break;
  }
  return kindEntryInput(field_.richText);
}

// A check box is ticked for any default but 0 (or none).
std::optional<std::string> FieldKindRules::shownDefault(const std::string& value, const std::string& dateFormat) const {
  const FieldInput input = entryInput();
  if (input == FieldInput::None) return std::nullopt;
  if (isCheckBox(input)) return std::string(value == "0" || value.empty() ? kCheckBoxOff : kCheckBoxOn);
  return kindShownDefault(value, dateFormat);
}

void FieldKindRules::writeEntryCheck(Printer& out, const EntryCheck& check) const {
  if (!checksEntry()) return;
  const auto inputs = out.withVars({{"input", *check.input}, {"name", *check.name}});
  writeKindEntryCheck(out, *check.required);
}

// The forms' own order: a field of the MySQL memo list is text even when it
// is in the check-box list too. (A ticked item of the check-box list is an
// item of the list: formCheckBox finds it.)
bool FieldKindRules::entryCheckBox() const {
  return !field_.isBinary() && !field_.inMysqlMemoList() && formCheckBox(field_) != CheckBoxRule::None;
}

// Bytes are never written: the stored value stays as it is.
bool FieldKindRules::entryStored() const {
  if (field_.isBinary()) return false;
  return field_.inMysqlMemoList() || entryCheckBox() || kindEntryInput(false) != FieldInput::None;
}

bool FieldKindRules::keepsPostedValue(Database database) const {
  return !field_.inMysqlMemoList() && !entryCheckBox() && kindKeepsPosted(database);
}

}  // namespace kelo

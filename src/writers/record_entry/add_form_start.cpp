#include "writers/record_entry/add_form_start.h"

#include <regex>

#include "writers/common/date_order.h"

namespace kelo {
namespace {

// A stored date ("2000-01-31", "2000-01-31 08:30:00") in the date format's
// order; as stored for a format the pages do not know. nullopt for what is
// not such a date, or the zero date.
std::optional<std::string> shownDate(const FieldFacts& field, const std::string& value, const std::string& dateFormat) {
  if (field.isTimeOfDay()) return value;
  static const std::regex stored(R"((\d{4})-(\d{2})-(\d{2})( (\d{2}:\d{2}:\d{2}))?)");
  std::smatch m;
  if (!std::regex_match(value, m, stored)) return std::nullopt;
  if (m[1] == "0000" || m[2] == "00" || m[3] == "00") return std::nullopt;
  const auto order = dateOrderOf(dateFormat);
  if (!order) return value;
  std::string shown;
  const std::string_view pattern = order->mysqlPattern;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%' || i + 1 == pattern.size()) {
      shown += pattern[i];
      continue;
    }
    const char part = pattern[++i];
    shown += part == 'Y' ? m[1].str() : part == 'm' ? m[2].str() : part == 'd' ? m[3].str() : std::string(1, part);
  }
  if (field.isDateTime()) shown += " " + (m[5].matched ? m[5].str() : std::string("00:00:00"));
  return shown;
}

}  // namespace

std::optional<std::string> addFormStart(const FieldFacts& field, FieldInput input, const std::string& dateFormat) {
  if (field.columnDefault.kind != ColumnDefault::Kind::Literal) return std::nullopt;
  const std::string& value = field.columnDefault.text;
  // A value a script string cannot carry on one line stays the database's.
  for (const char c : value)
    if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
  switch (input) {
    case FieldInput::None:
      return std::nullopt;
    case FieldInput::ListedCheckBox:
    case FieldInput::BooleanCheckBox:
      return std::string(value == "0" || value.empty() ? "0" : "1");
    default:
      break;
  }
  if (field.isDate()) return shownDate(field, value, dateFormat);
  return value;
}

}  // namespace kelo

// What a box of the add form starts with: the column's literal default as
// the form would show it, so the visitor sees what the database would store.
#pragma once

#include <optional>
#include <string>

#include "writers/fields/field_kind_rules.h"
#include "writers/record_entry/field_input.h"

namespace kelo {

// The literal default of the field's column in the project's formats (a
// date in the date format, with its time for a date and time; a check box
// "1" or "0"); nullopt for no default, an expression, a number the database
// gives, a zero date or a field without a box (as its kind rules).
std::optional<std::string> addFormStart(const FieldKindRules& field, const std::string& dateFormat);

}  // namespace kelo

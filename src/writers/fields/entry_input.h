// The inputs of the record forms (add and edit) and the check-box rule they
// follow; the field-kind generators choose among them.
#pragma once

#include <string>
#include <string_view>

#include "writers/common/field_facts.h"

namespace kelo {

enum class FieldInput {
  None,
  Lookup,
  // A memo edited with the rich-text editor.
  RichTextArea,
  TextArea,
  // A field of the MySQL check-box list: ticked when the value is 1.
  ListedCheckBox,
  // A yes/no field: ticked when the value is 1 (or true in VBScript).
  BooleanCheckBox,
  TextInput,
};

// A check box of the forms: ticked when the stored value is 1.
constexpr bool isCheckBox(FieldInput input) {
  return input == FieldInput::ListedCheckBox || input == FieldInput::BooleanCheckBox;
}

// What a check box of the record forms posts: its hidden input before it
// posts kCheckBoxOff, so an unticked box is told from a field the form did
// not send; the box itself posts kCheckBoxOn when ticked, after it. PHP
// reads the last value of a name posted twice; ASP's Request.Form holds
// both, and the pages take the last too (keloPosted).
inline constexpr std::string_view kCheckBoxOff = "0";
inline constexpr std::string_view kCheckBoxOn = "1";

// ASP: the test that a check box's stored value, the VBScript expression
// value, ticks it (a yes/no column may read as True).
std::string aspCheckBoxTicked(FieldInput input, const std::string& value);

// How a posted value is told from the one the form showed: as text (line
// breaks taken as one); a date or time without the blanks around it; a
// number so too, and in any spelling of the same number (5 is 5.00).
enum class SameValue { Text, Moment, Number };

// The letter the pages' keloUnchanged takes for it.
constexpr const char* sameValueCode(SameValue same) {
  return same == SameValue::Number ? "n" : same == SameValue::Moment ? "d" : "";
}

// The record forms' check boxes follow both check-box rules whatever the
// database: a field of the MySQL page's list (Listed) first, else a yes/no
// column (YesNo). The search pages take the project database's rule only.
CheckBoxRule formCheckBox(const FieldFacts& field);

}  // namespace kelo

// The record forms' check-box rules, the same for every kind.

#include "writers/fields/entry_input.h"

namespace kelo {

CheckBoxRule formCheckBox(const FieldFacts& field) {
  const CheckBoxRule listed = field.checkBoxIn(true);
  return listed != CheckBoxRule::None ? listed : field.checkBoxIn(false);
}

std::string aspCheckBoxTicked(FieldInput input, const std::string& value) {
  return input == FieldInput::BooleanCheckBox ? value + " = 1 or " + value + " = true" : value + " = 1";
}

}  // namespace kelo

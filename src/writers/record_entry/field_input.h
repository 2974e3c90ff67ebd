// Which input a field of a record form gets, and how the form writes it.
// Both forms choose in the same order (FieldKindRules::entryInput): a
// look-up list when the drop-down page has an entry for the field, then the
// MySQL memo and check-box lists, then the field's kind.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "generate/printer.h"
#include "generate/run_options.h"
#include "writers/common/field_facts.h"
#include "writers/fields/entry_input.h"
#include "writers/fields/field_kind_rules.h"

namespace kelo {

enum class EntryForm { Edit, Add };

// The edit form gives "loginID" no input of its own: its value travels in
// the hidden input after the rows, and one form name never carries two
// values. Only the first look-up entry of a field is used, for the same
// reason.
FieldInput chooseFieldInput(const FieldKindRules& field, EntryForm form);

// The inputs each form writes its own way.
struct FormInputParts {
  std::function<void()> lookup;
  std::function<void()> checkBox;
};

// The field's input, with the record's value (the edit form, an encoded
// expression of the page's script) or without (the add form): the parts'
// look-up list or check box, a text area (with the rich-text editor on it,
// its size as the run sets it) or a text box. In a text area the value
// starts on the next line: a browser drops the line break right after the
// tag, so a value's own first line break is kept.
void writeFieldInput(Printer& out, const RichTextOptions& editor, FieldInput input, const std::string& field,
                     const std::optional<std::string>& value, const FormInputParts& parts);

}  // namespace kelo

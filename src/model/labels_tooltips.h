#pragma once

// The Formatting page's field labels and tooltips as typed values. The
// project file and the page's lists keep each one as a comma-joined line
// ("field,label", "field,tooltip"); these are the only routines that split
// or join those lines, so every reader names the part it wants.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelo {

class ListBox;

// The name the pages show for a field. Stored as "field,label"; the label
// is read up to its own first comma (the Formatting page refuses a comma
// in one), and a line without a comma labels the field with its own name.
struct FieldLabel {
  std::string field;
  std::string label;

  bool operator==(const FieldLabel&) const = default;
};

// The tooltip a form shows for a field. Stored as the field alone (no
// tooltip) or as "field,text" with the text's own commas kept. A line whose
// text up to its first comma is the field's name holds no tooltip either,
// as the project file reads it back.
struct FieldTooltip {
  std::string field;
  // None: the field has no tooltip. An empty text is a tooltip of its own
  // (a "field," line).
  std::optional<std::string> text;

  bool operator==(const FieldTooltip&) const = default;
};

// An entry read back from its line.
FieldLabel fieldLabelOf(std::string_view entry);
FieldTooltip fieldTooltipOf(std::string_view entry);

// The line an entry is stored as.
std::string entryOf(const FieldLabel& label);
std::string entryOf(const FieldTooltip& tooltip);

// The text a line holds after its field, commas kept: what the Formatting
// page offers for editing, so that what was typed is shown whole (a label a
// comma would cut can be mended). A tooltip line's text is "" when it is
// the field alone or its text is the field's name.
std::string storedLabelText(std::string_view entry);
std::string storedTooltipText(std::string_view entry);

// Every entry of a list, in list order.
std::vector<FieldLabel> fieldLabelsOf(const ListBox& entries);
std::vector<FieldTooltip> fieldTooltipsOf(const ListBox& entries);

}  // namespace kelo

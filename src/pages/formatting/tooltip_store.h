#pragma once

#include <string>

namespace kelo {

struct FormattingPage;

// Writes a tooltip into entry `index` of the tooltip list the Formatting page
// has chosen (edit/add forms or search form): "field,text", or the field alone
// when the text is empty. Line breaks become blanks, since a project file keeps
// one entry per line. False, with nothing changed, when no list is chosen or
// the list has no such entry. Like any refill, it clears the list's selection.
bool storeTooltip(FormattingPage& page, int index, const std::string& text);

// The text after the field name of a tooltip entry ("" when it has none, or
// when that text is the field name).
std::string tooltipOf(const std::string& entry);

}  // namespace kelo

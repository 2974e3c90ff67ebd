#pragma once

#include <string>
#include <string_view>

namespace kelo {

// The box a page shows a stored rich-text value in: the value's markup (a
// script expression that writes it cleaned) inside a block that contains
// and clips what it holds. It is its own stacking context and the box of
// anything fixed or absolute inside it, so no style or class the cleaner
// keeps, today or later, draws outside it over the page's own controls; a
// value wider than the window scrolls inside it. The rules stand in the
// box's own style attribute, so they hold on pages that link no stylesheet
// or a shared one.
std::string richTextBox(std::string_view shownValue);

// The class of that box.
inline constexpr std::string_view kRichTextBoxClass = "richtext";

}  // namespace kelo

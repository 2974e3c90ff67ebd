#pragma once

#include <string>
#include <string_view>

namespace kelo {

// The box a page shows a stored rich-text value in: the value's markup (a
// script expression that writes it cleaned) inside a block that contains
// and clips what it holds. It is its own stacking context and the box of
// anything fixed or absolute inside it, so no style or class the cleaner
// keeps, today or later, draws outside it over the page's own controls; a
// value wider than the window, or taller than part of it, scrolls inside
// it, so no value fills the reader's view. The rules stand in the box's own
// style attribute, so they hold on pages that link no stylesheet or a
// shared one; the stylesheets keep its pictures within its width. On a
// detail page or an edit form the box's width is its cell's: what the
// value asks for never widens the page's table over its label cells.
// A results row's box is lower than the detail page's: a page of rows
// still shows its controls.
enum class RichTextPlace { Detail, ResultsRow };
std::string richTextBox(std::string_view shownValue, RichTextPlace place = RichTextPlace::Detail);

// The class of that box.
inline constexpr std::string_view kRichTextBoxClass = "richtext";

}  // namespace kelo

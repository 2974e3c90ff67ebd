// Boxes that hold a number. An empty box keeps the page's default; anything
// else must be a whole number, so that letters never reach a project file or
// a generated page.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelo {

class TextBox;

// Digits only, blanks around them allowed; empty is acceptable.
bool holdsWholeNumber(std::string_view text);
// A whole number that may end in "%" (a frame's width); empty is acceptable.
bool holdsNumberOrPercent(std::string_view text);

struct NumberBox {
  const TextBox& box;
  const char* caption;  // the box's caption on its page
  bool percentAllowed = false;
};

// "Please enter a number in the <caption> field and try again." for the first
// box that holds something else; nullopt when every box is acceptable.
std::optional<std::string> numberBoxRefusal(const std::vector<NumberBox>& boxes);

}  // namespace kelo

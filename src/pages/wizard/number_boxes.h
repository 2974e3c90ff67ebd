// Boxes that hold a number. An empty box keeps the page's default; anything
// else must be a whole number, so that letters never reach a project file or
// a generated page.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelo {

class Dialogs;
class TextBox;

// Digits only, blanks around them allowed; empty is acceptable.
bool holdsWholeNumber(std::string_view text);
// A whole number that may end in "%" (a frame's width); empty is acceptable.
bool holdsNumberOrPercent(std::string_view text);

// Records / Page: a whole number from 1 to 32767 (blanks around it
// allowed); empty is refused. The generated paging works with nothing else.
bool acceptableRecordsPerPage(std::string_view text);

// What a box takes besides nothing at all.
enum class NumberRule {
  Whole,           // holdsWholeNumber
  WholeOrPercent,  // holdsNumberOrPercent
  RecordsPerPage,  // acceptableRecordsPerPage
};

struct NumberBox {
  const TextBox& box;
  const char* caption;  // the box's caption on its page
  NumberRule rule = NumberRule::Whole;
};

// The first box (its place in `boxes`) that holds something its rule does
// not take; nullopt when every box is acceptable.
std::optional<std::size_t> firstRefusedBox(const std::vector<NumberBox>& boxes);

// "Please enter a number in the <caption> field and try again." for the first
// box that holds something else; nullopt when every box is acceptable.
std::optional<std::string> numberBoxRefusal(const std::vector<NumberBox>& boxes);

// Tells the first refusal in an information balloon under `title`; true
// when every box is acceptable.
bool numberBoxesAccepted(Dialogs& dialogs, const std::vector<NumberBox>& boxes, std::string title);

}  // namespace kelo

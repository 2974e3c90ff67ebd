#pragma once

// VBScript's tokens, read exactly where the names check needs them (a
// Select Case over the posted names): strings with their "" doubled,
// comments (' and Rem), a statement's end (a line's end or ":"), a line
// continued by " _", and words in any letter case.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kelo::testing {

enum class VbToken { Word, String, Number, Date, Symbol, End };

struct VbTokenAt {
  VbToken kind;
  // A word as written, a string's value (its "" as one "), a number, a
  // date's or a symbol's text; "" for a statement's end.
  std::string text;
  // A word's text in lower case (VBScript's words are the same in any case).
  std::string lower;
  // Where it starts in the code.
  std::size_t at;
};

// The code's tokens, comments left out; each statement ended by one End.
// Throws std::invalid_argument on a string left open at a line's end.
std::vector<VbTokenAt> vbScriptTokens(std::string_view code);

// The VBScript code of an .asp or .inc file: each <% ... %> block's
// (<%= ... %>'s too; the @ directive's not) start and end.
std::vector<std::pair<std::size_t, std::size_t>> vbScriptBlocks(std::string_view page);

}  // namespace kelo::testing

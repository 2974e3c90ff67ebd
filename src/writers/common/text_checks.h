// What a text a visitor types must be on every page that takes one (the
// add and update pages, the search, the administration's forms): valid
// UTF-8 (PHP reads bytes) and no control character but a tab or a line
// end; one home for the pattern, the checks and their reasons.
#pragma once

#include <string_view>

#include "generate/printer.h"

namespace kelo {

// The control characters a text may not hold, as a regular expression's
// class (PCRE's and VBScript's alike).
inline constexpr std::string_view kControlCharacters = R"([\x00-\x08\x0B\x0C\x0E-\x1F\x7F])";

// The reasons, in the visitor's words.
inline constexpr std::string_view kNotUtf8Reason =
    "holds bytes that are not text (not UTF-8): type it again, or paste it from another program.";
inline constexpr std::string_view kControlCharacterReason =
    "holds a control character (a NUL byte, say), which a text may not hold.";

// PHP: the two checks of the text $value in a function that returns the
// reason it is refused.
void writePhpTextChecks(Printer& out);

// ASP: keloControl, a RegExp that finds a control character.
void writeAspControlPattern(Printer& out);

}  // namespace kelo

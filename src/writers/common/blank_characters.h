// The blank characters, in one table every reading of blanks on a page
// takes them from, in both languages: a required field of blanks only
// (keloBlank, and the browser's check before the form posts), the ends a typed value is trimmed of (keloTrim) and the gap
// between a date and its time (keloMoment). Any white space, a
// non-breaking space among them; a NUL is no blank (a value holding one is
// refused, never trimmed).
#pragma once

#include <string>

#include "generate/run_options.h"

namespace kelo {

// The class's members, to stand between a pattern's own brackets ("[...]"
// or "[^...]"), in the file's language: PCRE's \x{HHHH} (read with /u) or
// VBScript's \uHHHH.
std::string blankCharacters(Script language);
// The same for the browser's check of a box: JavaScript reads VBScript's
// \uHHHH alike.
std::string jsBlankCharacters();
// Blanks only, unanchored: "[...]*".
std::string blankPatternBody(Script language);

}  // namespace kelo

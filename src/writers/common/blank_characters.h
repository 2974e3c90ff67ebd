// The characters a required field of blanks only is made of, in one table
// both languages' keloBlank take their pattern from (kelo_value_rules.php,
// kelo_blank.asp): any white space, a non-breaking space among them.
#pragma once

#include <string>

#include "generate/run_options.h"

namespace kelo {

// The class of those characters, unanchored, "[...]*", in the file's
// language: PCRE's \x{HHHH} (read with /u) or VBScript's \uHHHH.
std::string blankPatternBody(Script language);

}  // namespace kelo

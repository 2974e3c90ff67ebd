// What a text a visitor types must be on every page that takes one (the
// add and update pages, the search, the administration's forms): valid
// UTF-8 (PHP reads bytes) and no control character but a tab or a line
// end; one home for the pattern, the checks and their reasons.
#pragma once

#include <string>
#include <string_view>

#include "generate/run_options.h"
#include "generate/printer.h"

namespace kelo {

// The reasons, in the visitor's words.
inline constexpr std::string_view kNotUtf8Reason =
    "holds bytes that are not text (not UTF-8): type it again, or paste it from another program.";
inline constexpr std::string_view kControlCharacterReason =
    "holds a control character (a NUL byte, say), which a text may not hold.";

// A rich text's line ends as one (LF): a browser posts a text area's as
// CR LF, the markup means the same either way, and the stored text, its
// cleaning and the edit form's comparison of it count on LF alone. An
// expression of the language over the expression `value`. A plain text
// (a memo) is stored as posted.
std::string richTextLineEnds(Script script, const std::string& value);

// PHP: the two checks of the text $value in a function that returns the
// reason it is refused; in a site file, where a line
// "// kelo:text-checks" marks it (kelo_column_checks.php's keloUnfit).
void writePhpTextChecks(Printer& out);
bool phpTextChecksMarkedBy(std::string_view line);

// ASP: keloControl, a RegExp that finds a control character.
void writeAspControlPattern(Printer& out);

}  // namespace kelo

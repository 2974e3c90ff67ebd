#pragma once

// Whether a line of a project file stands where it belongs. Records are
// found by their place alone, so a line typed into the wrong list (a
// relation among the fixed search conditions) or a line added or removed
// (every later line read as the one before it) still reads; the labels the
// program writes beside the values tell. A line whose value cannot stand
// where it is read is named, and a list leaves it out, instead of its first
// item going into a page.

#include <optional>
#include <string>
#include <string_view>

#include "model/projectfile/record_table.h"

namespace kelo {

// Why the line read for record `r` is not that record's; nullopt when it
// is, or when nothing tells (a value without its label, which hand-edited
// files have always had). A list's closing "xxx" is no entry and never
// asked about.
std::optional<std::string> misplacedLine(const RecordSpec& r, std::string_view line);

// Whether a list leaves a misplaced entry out: an entry of a numbered list
// without that list's label would give only its first item, cut at a
// comma. A single line is taken as ever (its place is its only address),
// and an entry of a list of whole lines is kept as it stands: the check of
// the project's names finds what it names, and the wizard saves it back.
inline bool leftOutWhenMisplaced(const RecordSpec& r) { return r.form == RecordForm::ItemList; }

// The line as a message may show it: a password's line (of a password
// record, or carrying a password's label) with its value as "****".
std::string shownLine(const RecordSpec& r, std::string_view line);

// The sentence that names one: "Line 160 of the project file, "a,b,c", ..."
std::string misplacedLineText(int lineNumber, const std::string& shown, const std::string& why);

}  // namespace kelo

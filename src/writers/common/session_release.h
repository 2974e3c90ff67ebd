// The release of a PHP page's session once the page has stored everything
// it keeps there. PHP locks a visitor's session from session_start() to the
// end of the page; released early, the visitor's other tabs and the frames
// of a detail page run beside the page's queries instead of after them.
#pragma once

#include "generate/printer.h"

namespace kelo {

// The comment and session_write_close() line. Written after the page's
// last session write (values registered with session_register() are saved
// as their globals stand then) and before the page's slow part; the page
// still reads its session values afterwards, and calls no session_register().
void writePhpSessionRelease(Printer& out);

}  // namespace kelo

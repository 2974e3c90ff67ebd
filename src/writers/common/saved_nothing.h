// A save of the edit form in which the visitor changed no field writes
// nothing; the page it goes to (the detail page, else the edit form) says
// so, told by a parameter of its address («savedNothingParam»).
#pragma once

#include "generate/dialect.h"
#include "generate/page_names.h"
#include "generate/printer.h"

namespace kelo {

// The line that says nothing was stored, on a page reached with the
// parameter.
void writeSavedNothingNote(Printer& out, const Dialect& dialect);

}  // namespace kelo

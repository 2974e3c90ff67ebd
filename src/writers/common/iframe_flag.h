// Whether a record page is shown inside an inline frame of another.
#pragma once

#include "generate/dialect.h"
#include "generate/printer.h"

namespace kelo {

// keloIfr: set when this request asks for the page inside an inline frame
// (the related tables of the detail page); such a page leaves out its link
// back to the results.
void writeIframeFlag(Printer& out, const Dialect& d);

}  // namespace kelo

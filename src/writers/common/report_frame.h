// The end of the centred table a record page's content stands in.
#pragma once

#include "generate/printer.h"

namespace kelo {

class RunContext;

// Closes the cell, row, table and centring the content opened, then adds
// the generated-by banner.
void writeReportFrameEnd(Printer& out, const RunContext& run);

}  // namespace kelo

// The end of the centred table a page's content stands in.
#pragma once

#include "generate/printer.h"

namespace kelo {

class RunContext;

// How the closing cell and row tags stand: flush with the table's, or in
// from it as the cell and row were opened (the menu and login pages).
enum class FrameIndent { Flush, Nested };

// Closes the cell, row, table and centring the content opened, then adds
// the generated-by banner.
void writeReportFrameEnd(Printer& out, const RunContext& run, FrameIndent indent = FrameIndent::Flush);

}  // namespace kelo

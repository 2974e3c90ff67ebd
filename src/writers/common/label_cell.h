#pragma once

#include <cstddef>

#include "generate/printer.h"

namespace kelo {

// The right-aligned label cell of a one-column row (the search form, the
// record forms and the detail page) and the narrow gap after it, written
// `indent` columns in. label writes the label's own cell; under, when
// given, what stands under the label inside the cell (the search form's
// hint), at the caller's own indent.
void writeRightAlignedLabelCell(Printer& out, std::size_t indent, const Printer::Callback& label,
                                const Printer::Callback& under = {});

}  // namespace kelo

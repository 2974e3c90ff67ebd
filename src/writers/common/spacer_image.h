// The spacer picture the pages name for a narrow empty cell (the
// administration forms' column widths, the cell after a currency amount on
// the results pages): a transparent 1 x 1 GIF under fixed_pages::kSpacer,
// written by every run whose pages name it.
#pragma once

#include <string>

namespace kelo {

class RunContext;

// Writes it into the run's folder.
void writeSpacerImage(RunContext& run);

// The picture's address, as the pages name it (beside them).
std::string spacerImage();

}  // namespace kelo

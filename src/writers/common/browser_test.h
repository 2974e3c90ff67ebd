// The script block at the top of the search and record forms' heads that
// gives their input boxes (class "fields") a thin black border in every
// browser but Netscape, and the spacing those forms' head scripts keep.
#pragma once

#include <string_view>

#include "generate/printer.h"

namespace kelo {

// The search and add forms keep the blank lines their head scripts have
// always had; the edit form's have none.
enum class ScriptSpacing { Blank, Compact };

// The lines of block exactly as given, its empty lines left out when
// compact.
void writeSpacedLines(Printer& out, std::string_view block, ScriptSpacing spacing);

void writeBrowserTest(Printer& out, ScriptSpacing spacing);

}  // namespace kelo

#pragma once

#include "writers/common/page_script_names.h"

namespace kelo {

class RunContext;

// Writes «base»_add«ext»: inserts the record the add form posts and says
// whether it was added.
void writeAddPage(RunContext& run);

// The script names the add page uses itself.
PageScriptNames addPageScriptNames(const RunContext& run);

}  // namespace kelo

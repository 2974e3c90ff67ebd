#pragma once

namespace kelo {

class RunContext;

// Writes «base»_add«ext»: inserts the record the add form posts and says
// whether it was added.
void writeAddPage(RunContext& run);

}  // namespace kelo

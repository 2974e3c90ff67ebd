#pragma once

namespace kelo {

class RunContext;

// Writes «base»_edit_detail«ext»: the form in which a visitor with the
// Modify privilege changes one record of the stored search.
void writeEditDetailPage(RunContext& run);

}  // namespace kelo

#pragma once

namespace kelo {

class RunContext;

// Writes «base»_edit_update«ext»: stores what the edit form posts and sends
// the visitor to the record's detail page, or shows why it could not.
void writeEditUpdatePage(RunContext& run);

}  // namespace kelo

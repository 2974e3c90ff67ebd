#pragma once

namespace kelo {

class RunContext;

// Writes «base»_delete«ext»: deletes the record the edit form's delete
// button names, reports the outcome and leads back to the results page.
void writeDeletePage(RunContext& run);

}  // namespace kelo

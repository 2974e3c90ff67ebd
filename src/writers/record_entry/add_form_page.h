#pragma once

namespace kelo {

class RunContext;

// Writes «base»_add_form«ext»: the empty form in which a visitor with the
// Add privilege enters a new record.
void writeAddFormPage(RunContext& run);

}  // namespace kelo

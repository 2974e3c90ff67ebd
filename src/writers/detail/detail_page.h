#pragma once

namespace kelo {

class RunContext;

// The record detail page «base»_detail: one record of the visitor's stored
// search with its hyperlink, picture and related records, PREVIOUS and NEXT
// through the search, and the way to the edit form and back to the results.
void writeDetailPage(RunContext& run);

}  // namespace kelo

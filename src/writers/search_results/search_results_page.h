#pragma once

namespace kelo {

class RunContext;

// The search results page «pageBaseName»_search_results (also in its report form
// without links to the detail page): runs the visitor's search, keeps it in
// the session, and lists it page by page with sorting, totals and links.
void writeSearchResultsPage(RunContext& run);

}  // namespace kelo

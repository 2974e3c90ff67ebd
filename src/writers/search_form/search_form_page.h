#pragma once

namespace kelo {

class RunContext;

// The search form page «base»_search_form: the form "search" with one
// labelled entry per search field, posting to the search results page.
void writeSearchFormPage(RunContext& run);

}  // namespace kelo

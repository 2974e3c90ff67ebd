#pragma once

// The search fields as the search form and the results page take them: one
// control under each posted name, so that what a visitor chooses is what the
// results page reads. The lists of the project may give a field more than
// that; what they give beyond it is left out, and the run says so.

#include <string>
#include <vector>

#include "generate/run_message.h"

#include "generate/dialect.h"
#include "writers/common/field_facts.h"

namespace kelo {

struct RunOptions;

// The search list's fields in list order, each with its one kind of
// control: the Any/Yes/No list of a yes/no field; else the first look-up
// list of a field the drop-down page names (its value is matched exactly);
// else one lower and upper box however often the range list names it.
std::vector<FieldFacts> searchFieldFacts(const RunOptions& options, const Dialect& dialect);

// One sentence for each search field whose choices the search form leaves
// out, in list order; none when the form takes them all.
std::vector<RunMessage> searchControlNotices(const RunOptions& options, const Dialect& dialect);

}  // namespace kelo

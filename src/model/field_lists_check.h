#pragma once

// The Fields page's lists as a run needs them: the search and report lists
// the pages are built on hold a field, and no list names a column the table
// does not have (a project file can name one the database has since lost).
// The Fields page's Next, the Generate page and `kelogen --generate` ask the
// same question.

#include <optional>
#include <string>

namespace kelo {

class ProjectModel;

// The refusal naming the first list left empty, or the list and the column
// the table lacks; nothing when the lists can make working pages. A table
// whose columns were not read yet is not checked for missing ones.
std::optional<std::string> fieldListsRefusal(const ProjectModel& model);

}  // namespace kelo

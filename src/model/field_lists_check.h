#pragma once

// The Fields page's lists as a run needs them: the search and report lists
// the pages are built on hold a field. The Fields page's Next, the Generate
// page and `kelogen --generate` ask the same question. Whether the lists
// name columns the table has is asked with every other name of the project
// (project_names_check.h).

#include <optional>
#include <string>

namespace kelo {

class ProjectModel;

// The refusal naming every required list left empty (with its project file
// label); nothing when the lists can make working pages.
std::optional<std::string> fieldListsRefusal(const ProjectModel& model);

}  // namespace kelo

#pragma once

// Which log-in, log-out and administration pages the project's run writes,
// as its current choices stand: the log-in pages when "Generate Login Pages"
// is ticked, the administration pages when "Generate Admin Pages" is ticked
// too and at least one of the Options page's View, Modify, Add and Delete
// boxes asks for a log-in (the run unticks it otherwise).

#include "base/page_file_name.h"

namespace kelo {

class ProjectModel;

FixedPagesWritten fixedPagesWrittenBy(const ProjectModel& model);

}  // namespace kelo

#pragma once

namespace kelo {

class ProjectModel;

// Starting a new project: empties the connection, table, field, look-up,
// relation and design text settings of the pages. The Formatting, Options,
// Generate, FTP and Save settings, the design colours, the field mirrors and
// the table's field lists stay.
void resetForNewProject(ProjectModel& model);

}  // namespace kelo

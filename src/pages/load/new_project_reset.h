#pragma once

namespace kelo {

class ProjectModel;

// Starting a new project: empties the connection, table, field, look-up,
// relation and design text settings of the pages. The Formatting, Options,
// Generate, FTP and Save settings, the design colours, the field mirrors and
// the table's field lists stay.
void resetForNewProject(ProjectModel& model);

// A new project's pages go into the folder "site" beside its project file
// (the Save page's folder, else the Load page's), made when missing: the
// project file holds the database password and must not be served with the
// pages. Where the folder cannot be made the Generate page keeps its folder
// (and a run into a folder that holds a project file warns).
void placeNewProjectSite(ProjectModel& model);

}  // namespace kelo

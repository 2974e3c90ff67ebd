#pragma once

namespace kelo {

class ProjectModel;
class Dialogs;

// Puts the project name of the project file named in the Relations page's
// relatedTable box in place of the file's path.
void readRelatedProjectName(ProjectModel& model, Dialogs& dialogs);

// Takes over the design of the project file named in the Design page's
// globalFile box: colours, background image, theme, font size, page width
// units and the menu bar switch.
void loadStylesFromProject(ProjectModel& model, Dialogs& dialogs);

}  // namespace kelo

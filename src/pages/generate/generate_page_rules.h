#pragma once

namespace kelo {

class ProjectModel;
class Dialogs;

// The release of a mouse button on "Generate Admin Pages": administration
// pages need a login option on the Options page. Without one the box is
// unticked and the user is told why.
void loginOptionCheck(ProjectModel& model, Dialogs& dialogs);

// NEXT of the Generate page: reminds once per program run when nothing was
// generated, then leaves the page.
void leaveGeneratePage(ProjectModel& model, Dialogs& dialogs);

}  // namespace kelo

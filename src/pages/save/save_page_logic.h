#pragma once

#include <string>
#include <string_view>
#include "pages/wizard/page_logic.h"

namespace kelo {

class ProjectModel;
class Dialogs;
class ExitWizard;
struct WizardServices;

// The project name without one ".sss" at its end (exactly these four
// characters, lower case).
std::string stripProjectExtension(std::string_view name);

// The generated menu page under the Save page's base address: the base
// address, "/", the page base name (the Load page's project name, else the
// table name) and "_menu.php" or "_menu.asp".
std::string menuPageAddress(const ProjectModel& model);

// Saves the project file the Save page names. A name that is empty or holds
// "/", "\", ".." or a control character is refused with a message; a failed
// write is reported and the project stays changed. True when saved.
bool saveProjectFile(ProjectModel& model, Dialogs& dialogs);

// The Save page's handlers beyond the page chrome.
class SavePageLogic : public PageLogic {
 public:
  SavePageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit);

  void activate();
  void projectNameFocusLost();
  // The drive list: its folder follows the chosen drive.
  void changeDrive(const std::string& drive);
  void changeFolder(const std::string& folder);
  // "New Folder": a folder made inside the chosen one becomes the chosen one.
  void newFolder();
  // "Go Online": the menu page in the user's browser, web addresses only.
  void goOnline();
  void explainAddress();
  bool save();
  void back();
};

}  // namespace kelo

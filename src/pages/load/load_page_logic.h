#pragma once

#include <string>
#include <vector>

#include "model/projectfile/error_log.h"
#include "pages/wizard/page_logic.h"

namespace kelo {

class ProjectModel;
class ExitWizard;
struct WizardServices;

// The Load / New project page's handlers beyond the page chrome. Built once;
// it wires the page's own change handling into the model.
class LoadPageLogic : public PageLogic {
 public:
  LoadPageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit, ErrorLog log);

  void activate();
  // Mouse-up on the file list: loads the picked project file, then brings
  // the database type in line with what was read.
  void pickFile();
  // The project file named on the command line, which start-up picked in the
  // file list: loaded as a pick with the mouse loads it, so that the list's
  // highlight is the project Next goes on with.
  void chooseOfferedFile();
  void pressNewProject();
  void pressLoadProject();
  // The pictures above the database type options (1 Access, 2 SQL Server, 3 MySQL).
  void choosePicture(int option);
  void projectNameFocusLost();
  void changeDrive(const std::string& drive);
  void changeFolder(const std::string& folder);
  // True when it went on to the Database page.
  bool next();
  void explainProjectName();
  void explainProjectFile();
  void showWelcome();

  // The Database page's tab order as the last Next chose it for the type.
  const std::vector<std::string>& databaseTabOrder() const { return tabOrder_; }

 private:
  void switchMode();
  void reconcileDatabaseType();
  void takeWelcomeConnection();
  void tellMisplacedLines();

  ErrorLog log_;
  std::vector<std::string> tabOrder_;
  // The project name as the last project read left it: New Project clears
  // that one, but keeps a name the user typed.
  std::string loadedName_;
};

}  // namespace kelo

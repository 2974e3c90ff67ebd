#pragma once

#include <functional>
#include <string>
#include "pages/wizard/page_logic.h"

namespace kelo {

class ProjectModel;
class ExitWizard;
struct WizardServices;

// The Generate page's handlers beyond the page chrome and the change rules
// of its boxes (those live in the model, so a project load runs them too).
// GENERATE itself is handed in: the run belongs to the generation layer.
class GeneratePageLogic : public PageLogic {
 public:
  GeneratePageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit);

  // What a press of GENERATE runs.
  void onGenerate(std::function<void()> run) { run_ = std::move(run); }

  // Each time the page becomes the active window: the after-run page shows
  // while a run was started since the page was last left by NEXT.
  void activate();
  void generate();
  void changeDrive(const std::string& drive);
  void changeFolder(const std::string& folder);
  // "New Folder": a folder made inside the chosen one becomes the chosen one.
  void newFolder();
  // A click on a file of the output folder.
  void pickFile();
  // Release of a mouse button on "Generate Admin Pages".
  void adminReleased();
  void openPageChoices();
  void closePageChoices();
  void explainSelections();
  void explainOptions();
  void back();
  void next();

 private:
  std::function<void()> run_;
};

}  // namespace kelo

#pragma once

#include <iosfwd>

namespace kelo {

class ProjectModel;
struct WizardServices;

// The program's way out, run by the Close button of every page after it has
// set shared.currentPage: stores where the user was, offers to save
// unsaved changes, closes the help and ends the program.
class ExitWizard {
 public:
  enum class Outcome {
    Ended,           // the program was asked to end
    StayedOpen,      // the user goes on working: no name to save under, a
                     // failed save, or the question closed without an answer
    AlreadyExiting,  // a second Close while the first is still ending
  };

  ExitWizard(ProjectModel& model, WizardServices& services) : m_(model), services_(services) {}

  Outcome run();

 private:
  void storeSettings();
  bool changesSettled();

  ProjectModel& m_;
  WizardServices& services_;
  bool exiting_ = false;
};

std::ostream& operator<<(std::ostream& out, ExitWizard::Outcome outcome);  // by name

}  // namespace kelo

#pragma once

namespace kelo {

class CheckList;
class ExitWizard;
class ProjectModel;
struct WizardServices;

// The MySQL options page's handlers: the memo and check-box fields, their
// help balloons, and the row, whose Next hands the memo fields to the Field
// display page as its HTML-editor candidates.
class MySQLPageLogic {
 public:
  enum class Help { Memo, Checkbox };

  MySQLPageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit);

  // A check list of the page lost the focus: its mirror follows its ticks.
  void listLostFocus(CheckList& list);
  void explain(Help help);

  void next();
  void back();
  void help();
  void close();

 private:
  // The mirrors as the user left the ticks, before anything reads them.
  void refreshMirrors();

  ProjectModel& m_;
  WizardServices& services_;
  ExitWizard& exit_;
};

}  // namespace kelo

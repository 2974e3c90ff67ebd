#pragma once

#include "pages/wizard/page_logic.h"

namespace kelo {

class CheckList;
class ExitWizard;
class ProjectModel;
struct WizardServices;

// The MySQL options page's handlers: the memo and check-box fields, their
// help balloons, and the row, whose Next hands the memo fields to the Field
// display page as its HTML-editor candidates.
class MySQLPageLogic : public PageLogic {
 public:
  enum class Help { Memo, Checkbox };

  MySQLPageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit);

  // A check list of the page lost the focus: its mirror follows its ticks.
  void listLostFocus(CheckList& list);
  void explain(Help help);

  void next();
  void back();

 private:
  bool settleBeforeClose() override;
  // The mirrors as the user left the ticks, before anything reads them.
  void refreshMirrors();
};

}  // namespace kelo

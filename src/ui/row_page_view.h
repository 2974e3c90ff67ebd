#pragma once

#include "pages/wizard/row_navigation.h"
#include "ui/wizard_page.h"

namespace kelo {

class ProjectModel;
class ExitWizard;
class HelpViewer;

// A page shown with its chrome only: its row buttons go to the core's row
// navigation and Help shows its topic. Pages get their own view as their
// controls are built.
class RowPageView : public WizardPage {
 public:
  RowPageView(const PageChrome& chrome, ProjectModel& model, PageWindows& windows, ExitWizard& exit, HelpViewer& help);

 private:
  RowNavigation navigation_;
};

}  // namespace kelo

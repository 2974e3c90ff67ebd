#pragma once

#include <QCheckBox>
#include <memory>

#include "ui/wizard_page.h"

namespace kelo {

class ProjectModel;
class ExitWizard;
class HelpViewer;

// A page shown with its chrome only: Back and Next walk the wizard row,
// Help shows its topic and Close runs the exit routine. Pages get their own
// view as their controls are built; the welcome page keeps its "Do not show
// this at startup" box here until then.
class RowPageView : public WizardPage {
 public:
  RowPageView(const PageChrome& chrome, ProjectModel& model, PageWindows& windows, ExitWizard& exit, HelpViewer& help);

  QCheckBox* dontShowBox() const { return dontShow_.get(); }

 private:
  std::unique_ptr<QCheckBox> dontShow_;
};

}  // namespace kelo

#pragma once

#include "model/page_id.h"

namespace kelo {

class ExitWizard;
class ProjectModel;
struct WizardServices;

// What every wizard page's logic shares: the model, the services, the way
// out, and which page it is. Help shows the page's help topic; Close settles
// what the page must settle, records the page as the one the user was on and
// runs the exit routine. Back and Next are each page's own.
class PageLogic {
 public:
  PageLogic(const PageLogic&) = delete;
  PageLogic& operator=(const PageLogic&) = delete;

  void help();
  void close();

  PageId page() const { return page_; }

 protected:
  PageLogic(PageId page, ProjectModel& model, WizardServices& services, ExitWizard& exit)
      : m_(model), services_(services), page_(page), exit_(exit) {}
  virtual ~PageLogic() = default;

  // Runs first on Close. False when the page goes on leaving by itself
  // later (it then calls leaveWizard) or stays open.
  virtual bool settleBeforeClose() { return true; }
  // Records this page as the user's and runs the exit routine.
  void leaveWizard();
  // This page makes way for `target`, shown where this page stood.
  void showPage(PageId target);

  ProjectModel& m_;
  WizardServices& services_;

 private:
  PageId page_;
  ExitWizard& exit_;
};

}  // namespace kelo

#pragma once

#include "model/page_id.h"

namespace kelo {

class ExitWizard;
class PageWindows;
class ProjectModel;

// Back, Next and Close of a page with no rules of its own: Back and Next
// walk the wizard row (the MySQL page only for MySQL projects) and show the
// neighbour where the page stood; Close runs the exit routine.
class RowNavigation {
 public:
  RowNavigation(ProjectModel& model, PageWindows& windows, ExitWizard& exit)
      : model_(model), windows_(windows), exit_(exit) {}

  void back(PageId page);
  void next(PageId page);
  void close(PageId page);

 private:
  ProjectModel& model_;
  PageWindows& windows_;
  ExitWizard& exit_;
};

}  // namespace kelo

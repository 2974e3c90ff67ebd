#pragma once

#include <QCheckBox>

#include "ui/row_page_view.h"

namespace kelo {

// The welcome page: the row buttons and the "Do not show this at startup"
// box, until its tabs are built.
class StartView : public RowPageView {
 public:
  StartView(const PageChrome& chrome, ProjectModel& model, PageWindows& windows, ExitWizard& exit, HelpViewer& help);

 private:
  QCheckBox dontShow_;
};

}  // namespace kelo

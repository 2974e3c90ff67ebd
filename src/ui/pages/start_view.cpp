#include "ui/pages/start_view.h"

#include "model/project_model.h"
#include "ui/control_bindings.h"

namespace kelo {

StartView::StartView(const PageChrome& chrome, ProjectModel& model, PageWindows& windows, ExitWizard& exit,
                     HelpViewer& help)
    : RowPageView(chrome, model, windows, exit, help), dontShow_("Do not show this at startup", &content()) {
  dontShow_.setObjectName("dontShow");
  dontShow_.setGeometry(16, 350, 220, 22);
  bindCheck(dontShow_, model.frmStart.dontShow);
}

}  // namespace kelo

#include "pages/wizard/page_logic.h"

#include "model/project_model.h"
#include "pages/wizard/exit_wizard.h"
#include "model/help_topics.h"
#include "pages/wizard/page_windows.h"
#include "pages/wizard/wizard_services.h"
#include "services/help_viewer.h"

namespace kelo {

void PageLogic::help() { services_.help.showTopic(helpTopic(page_)); }

void PageLogic::close() {
  if (settleBeforeClose()) leaveWizard();
}

void PageLogic::leaveWizard() {
  m_.shared.currentPage = page_;
  exit_.run();
}

void PageLogic::showPage(PageId target) { services_.windows.change(page_, target); }

}  // namespace kelo

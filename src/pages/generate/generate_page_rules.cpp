#include "pages/generate/generate_page_rules.h"

#include "services/dialogs.h"
#include "model/project_model.h"

namespace kelo {
namespace {

void inform(Dialogs& dialogs, const char* prompt, const char* title) {
  dialogs.msgBox(messageBox(prompt, MessageStyle::Information, title, ShadowLevel::Darker));
}

}  // namespace

void loginOptionCheck(ProjectModel& model, Dialogs& dialogs) {
  const auto& o = model.frmOptions;
  auto& admin = model.frmGenerate.generateAdminCheck;
  if (o.loginSearchView.ticked() || o.loginAdd.ticked() || o.loginSearchModify.ticked() || o.loginDelete.ticked()) {
    model.shared.adminPagesWanted = admin.ticked();
    return;
  }
  admin.setValue(0);
  model.shared.adminPagesWanted = false;
  inform(dialogs,
         "No login options were checked on the Options page.  Go back to the Options page to add login options "
         "first.",
         "Login Options");
}

void leaveGeneratePage(ProjectModel& model, Dialogs& dialogs) {
  auto& page = model.frmGenerate;
  if (!page.generatedThisVisit && !model.shared.generateReminderShown) {
    inform(dialogs, "You did not generate any pages.  To do so, click BACK and then click GENERATE.",
           "Generating Reminder");
    model.shared.generateReminderShown = true;
  }
  page.generatedThisVisit = false;
}

}  // namespace kelo

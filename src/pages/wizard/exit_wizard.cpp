#include "pages/wizard/exit_wizard.h"

#include "services/dialogs.h"
#include "services/help_viewer.h"
#include "pages/wizard/page_jobs.h"
#include "pages/wizard/page_windows.h"
#include "model/project_model.h"
#include "pages/save/save_page_logic.h"
#include "pages/wizard/wizard_services.h"
#include "services/settings_store.h"
#include "base/enum_names.h"

namespace kelo {

void ExitWizard::storeSettings() {
  SettingsStore& s = services_.settings;
  const PageWindows::State& load = services_.windows.state(PageId::Load);
  s.set("load", "drive", m_.frmLoad.LoadDrive.drive());
  s.set("load", "dir", m_.frmLoad.LoadDir.path());
  s.set("load", "file", m_.frmLoad.loadFile.fileName());
  s.set("position", "top", std::to_string(load.top * kTwipsPerPixel));
  s.set("position", "left", std::to_string(load.left * kTwipsPerPixel));
  s.set("defaults", "welcome", std::to_string(m_.frmStart.dontShow.value()));
}

ExitWizard::Outcome ExitWizard::run() {
  // Close pressed again while the program is ending (it waits with the
  // window events running) must not ask or save twice.
  if (exiting_) return Outcome::AlreadyExiting;
  // Close while a page waits for the database offers to stop waiting
  // rather than to end the program.
  if (stopWaitingOnClose(services_)) return Outcome::StayedOpen;
  exiting_ = true;

  const std::optional<PageId> page = m_.shared.currentPage;
  if (page) services_.windows.setBusy(*page, true);
  auto stay = [&] {
    if (page) services_.windows.setBusy(*page, false);
    exiting_ = false;
    return Outcome::StayedOpen;
  };

  storeSettings();

  if (!changesSettled()) return stay();

  services_.windows.hide(PageId::Load);
  services_.windows.hide(PageId::Options);
  services_.help.closeAll();
  services_.pause(2.0);
  services_.quit();
  return Outcome::Ended;
}

// A changed project is saved, or its changes dropped, as the user answers;
// false when the program stays open: Cancel, a save with no place named yet,
// or a save that failed.
bool ExitWizard::changesSettled() {
  if (!m_.shared.projectChanged) return true;
  MessageBoxRequest ask;
  ask.prompt = "Would you like to save changes to your project at this time?";
  // Cancel is shown, since Escape and the close box keep the program running.
  ask.style = MessageStyle::Question | MessageStyle::YesNoCancel;
  ask.title = "Save Changes";
  ask.shadowLevel = ShadowLevel::Darkest;
  ask.dismissAnswer = MessageButton::Cancel;
  const MessageAnswer answer = services_.dialogs.msgBox(ask);
  if (answer == MessageButton::No) {
    m_.shared.projectChanged = false;
    return true;
  }
  if (answer != MessageButton::Yes) return false;
  if (m_.frmSave.projectName.text().empty()) {
    MessageBoxRequest tell;
    tell.prompt = "Please advance to the 'Save Page' and specify where you'd like to save your project.";
    tell.style = MessageStyle::Exclamation;
    tell.title = "Save Changes";
    tell.noPointer = true;
    tell.shadowLevel = ShadowLevel::Darkest;
    services_.dialogs.msgBox(tell);
    return false;
  }
  services_.pause(0.5);
  return saveProjectFile(m_, services_.dialogs);
}

std::ostream& operator<<(std::ostream& out, ExitWizard::Outcome outcome) {
  return writeEnumName(out, outcome, std::array<std::string_view, 3>{"Ended", "StayedOpen", "AlreadyExiting"});
}

}  // namespace kelo

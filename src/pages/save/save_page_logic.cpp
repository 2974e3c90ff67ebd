#include "pages/save/save_page_logic.h"

#include "pages/wizard/device_errors.h"
#include "pages/wizard/new_folder.h"
#include "services/dialogs.h"
#include "services/help_viewer.h"
#include "pages/wizard/help_texts.h"
#include "pages/wizard/page_windows.h"
#include "model/design_samples.h"
#include "model/project_model.h"
#include "model/projectfile/project_writer.h"
#include "base/web_address.h"
#include "pages/wizard/wizard_services.h"

namespace kelo {

namespace {

constexpr std::string_view kExtension = ".sss";

// The help marks' balloons.
constexpr HelpText kAddressHelp{
    "Simply type in the path to the files you have uploaded here.  Example: domain name/subfolder and then "
    "click on the 'Go Online' button. Make sure you have uploaded your pages first.  This will open your "
    "Browser to your DATA ONLINE! ",
    "View Project on Web", MessageStyle::OkOnly, ShadowLevel::Standard};

}  // namespace

std::string stripProjectExtension(std::string_view name) {
  if (name.size() >= kExtension.size() && name.substr(name.size() - kExtension.size()) == kExtension)
    name.remove_suffix(kExtension.size());
  return std::string(name);
}

std::string menuPageAddress(const ProjectModel& model) {
  const std::string suffix = model.frmGenerate.PHP.value() == 1 ? "_menu.php" : "_menu.asp";
  const std::string& project = model.frmLoad.projectFile.text();
  const std::string& base = project.empty() ? model.frmTables.tableName.text() : project;
  return model.frmSave.yoursite.text() + "/" + base + suffix;
}

bool saveProjectFile(ProjectModel& model, Dialogs& dialogs) {
  // A name may come from a project file or the command line; ".." never names
  // a project, and the writer refuses the rest of what could leave the folder.
  if (model.frmSave.projectName.text().find("..") != std::string::npos) {
    dialogs.msgBox(
        messageBox("A project name cannot hold \"..\".", MessageStyle::Critical, "Save Project", ShadowLevel::Light));
    return false;
  }
  // The sample page holds the colours the user has picked since the Design
  // page's last Next; saving takes them, whichever way the save was reached.
  readDesignColors(model.frmDesign, model.designRgb);
  return saveProject(model, dialogs);
}

SavePageLogic::SavePageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit)
    : PageLogic(PageId::Save, model, services, exit) {
  SavePage& page = m_.frmSave;
  page.yoursite.onChange([&page] { page.saved.setVisible(false); });
  page.saveDir.onChange([&page] { page.saved.setVisible(false); });
}

void SavePageLogic::activate() {
  SavePage& page = m_.frmSave;
  page.saved.setVisible(false);
  // The name proposed is the project's own, typed on the Load page, and
  // else the table's.
  const std::string& typed = m_.frmLoad.projectFile.text();
  const std::string& proposed = typed.empty() ? m_.frmTables.tableName.text() : typed;
  if (page.projectName.text().empty() && !proposed.empty()) page.projectName.setText(proposed);
}

void SavePageLogic::projectNameFocusLost() {
  TextBox& name = m_.frmSave.projectName;
  name.setText(stripProjectExtension(name.text()));
}

void SavePageLogic::changeDrive(const std::string& drive) {
  SavePage& page = m_.frmSave;
  m_.shared.projectChanged = true;
  try {
    page.saveDrive.setDrive(drive);
    page.saveDir.setPath(drive);
  } catch (const KeloError& e) {
    tellWhenDeviceUnavailable(services_.dialogs, e, "Save Error", ShadowLevel::Standard);
    return;
  }
  page.saved.setVisible(false);
}

void SavePageLogic::newFolder() {
  if (const auto made = makeNewFolder(services_, m_.frmSave.saveDir.path())) changeFolder(*made);
}

void SavePageLogic::changeFolder(const std::string& folder) {
  try {
    m_.frmSave.saveDir.setPath(folder);
  } catch (const KeloError&) {
    // The folder chooser offers existing folders only; one that went away
    // meanwhile leaves the page as it was.
  }
}

void SavePageLogic::goOnline() {
  const std::string typed = menuPageAddress(m_);
  if (auto address = webAddress(typed)) {
    services_.urls.openUrl(*address);
    return;
  }
  services_.dialogs.msgBox(
      messageBox("Only web addresses (http:// or https://) can be opened in your Browser: " + typed,
                 MessageStyle::Exclamation, "View Project on Web", ShadowLevel::Standard));
}

void SavePageLogic::explainAddress() { showHelpText(services_.dialogs, kAddressHelp); }

bool SavePageLogic::save() { return saveProjectFile(m_, services_.dialogs); }

void SavePageLogic::back() { showPage(PageId::FTP); }

}  // namespace kelo

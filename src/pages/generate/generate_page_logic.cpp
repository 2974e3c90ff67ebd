#include "pages/generate/generate_page_logic.h"

#include "pages/wizard/device_errors.h"
#include "pages/wizard/new_folder.h"
#include "base/errors.h"
#include "model/project_model.h"
#include "pages/generate/generate_page_rules.h"
#include "pages/wizard/help_texts.h"
#include "pages/wizard/page_windows.h"
#include "services/dialogs.h"
#include "services/help_viewer.h"
#include "pages/wizard/wizard_services.h"

namespace kelo {

namespace {

// The help marks' balloons.
constexpr HelpText kSelectionsHelp{
    "This gives you the option to generate only those pages needed.  The default choices are already "
    "pre-selected but you can change these as you wish.  'Header Reflects Choices' will alter the header file as "
    "needed to reflect the choices you make. ",
    "Generate Selections", MessageStyle::Information, ShadowLevel::Dark};

constexpr HelpText kOptionsHelp{
    "This will allow you to specify if you would like to have raw pages generated or not which are not "
    "embellished with the color choices.   In the case of generating PHP pages you have the choice of generating "
    "PHP that for version 2.1 or higher as the newer PHP version uses different syntax.",
    "Generate Options", MessageStyle::Information, ShadowLevel::Dark};

}  // namespace

GeneratePageLogic::GeneratePageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit)
    : PageLogic(PageId::Generate, model, services, exit) {
  GeneratePage& page = m_.frmGenerate;
  // The file list shows the output folder's files. A folder chosen
  // replaces the project's missing one.
  page.generateDir.onChange([&page] {
    page.missingFolder.clear();
    try {
      page.generatedFiles.setPath(page.generateDir.path());
    } catch (const KeloError&) {
    }
  });
}

void GeneratePageLogic::activate() {
  // The display of a run shows until Next leaves the page (or another table
  // is chosen); an activation never brings back one that a new run hid.
  GeneratePage& page = m_.frmGenerate;
  if (!page.generatedThisVisit) page.WebBrowser1.setVisible(false);
}

void GeneratePageLogic::generate() {
  if (m_.frmGenerate.generating || !run_) return;
  run_();
}

void GeneratePageLogic::changeDrive(const std::string& drive) {
  GeneratePage& page = m_.frmGenerate;
  try {
    page.generateDrive.setDrive(drive);
  } catch (const KeloError& e) {
    tellWhenDeviceUnavailable(services_.dialogs, e, "Drive Change", ShadowLevel::Darker);
    return;
  }
  changeFolder(drive);
}

void GeneratePageLogic::newFolder() {
  if (const auto made = makeNewFolder(services_, m_.frmGenerate.generateDir.path())) changeFolder(*made);
}

void GeneratePageLogic::changeFolder(const std::string& folder) {
  try {
    m_.frmGenerate.generateDir.setPath(folder);
    m_.frmGenerate.missingFolder.clear();
  } catch (const KeloError& e) {
    // The lists keep their folder.
    tellWhenDeviceUnavailable(services_.dialogs, e, "Directory Change", ShadowLevel::Darker);
  }
}

void GeneratePageLogic::pickFile() { m_.shared.projectChanged = true; }

void GeneratePageLogic::adminReleased() { loginOptionCheck(m_, services_.dialogs); }

void GeneratePageLogic::openPageChoices() {
  GeneratePage& page = m_.frmGenerate;
  page.GenPagesFrame.setVisible(true);
  page.genSelectOff.setVisible(true);
  page.genSelectOn.setVisible(false);
}

void GeneratePageLogic::closePageChoices() {
  GeneratePage& page = m_.frmGenerate;
  page.GenPagesFrame.setVisible(false);
  page.genSelectOn.setVisible(true);
  page.genSelectOff.setVisible(false);
}

void GeneratePageLogic::explainSelections() { showHelpText(services_.dialogs, kSelectionsHelp); }

void GeneratePageLogic::explainOptions() { showHelpText(services_.dialogs, kOptionsHelp); }

void GeneratePageLogic::back() { showPage(PageId::Options); }

void GeneratePageLogic::next() {
  leaveGeneratePage(m_, services_.dialogs);
  showPage(PageId::FTP);
}

}  // namespace kelo

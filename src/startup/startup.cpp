/*
 * Gives a fresh wizard its start state in a fixed order. Shared values and page controls come
 * first, then the folder lists and the window position (defaults, then stored settings), the
 * Design sample colours and a project named on the command line. The welcome choice and the first
 * page shown come last. Control setters may throw KeloError; each helper catches it, so one
 * unusable folder never stops start-up.
 */
#include "startup/startup.h"

#include "services/dialogs.h"
#include "pages/wizard/page_windows.h"
#include "model/project_model.h"
#include "pages/wizard/wizard_services.h"
#include "startup/reserved_words.h"
#include "services/settings_store.h"
#include "services/version.h"

namespace kelo {

namespace {

constexpr std::string_view kRoot = "/";

void writeVersions(ProjectModel& m) {
  const std::string version(versionString());
  // Every page carries its own label named "<page name>.latestVersion", and each page in
  // allPages() gets the same version text.
  for (PageId page : allPages()) m.get<Label>(std::string(pageName(page)) + ".latestVersion").setCaption(version);
}

// Drive and folder of a page's location lists; a folder that cannot be shown
// leaves the list where it was.
void pointAt(DriveList& drive, FolderList& folder, const std::string& path) {
  // The drive is set to the root before the folder; a KeloError from either leaves the lists as
  // far as the calls before it got.
  try {
    drive.setDrive(std::string(kRoot));
    folder.setPath(path);
  } catch (const KeloError&) {
  }
}

void restoreFromSettings(ProjectModel& m, WizardServices& s, const StartupEnv& env) {
  // A stored value that cannot be applied ends the restore there.
  try {
    m.frmLoad.LoadDrive.setDrive(getSetting(s.settings, "load", "drive", kRoot));
    m.frmLoad.LoadDir.setPath(getSetting(s.settings, "load", "dir", env.startFolder));
  } catch (const KeloError&) {
    return;
  }
  // Positions are stored in twips. A missing entry reads as "0", while text that is not a whole
  // number leaves the Load page where initializeWizard put it, at the desktop's top-left.
  const auto top = parseStoredPosition(getSetting(s.settings, "position", "top", "0"));
  const auto left = parseStoredPosition(getSetting(s.settings, "position", "left", "0"));
  if (!top || !left) return;
  const WindowPlace place = restoredPlace(*left, *top, env.desktop, kPageWidth, kPageHeight);
  s.windows.move(PageId::Load, place.left, place.top);
}

// Start colours of the Design page's sample page.
void paintSamplePage(DesignPage& d) {
  const ColorValue white = makeColor(255, 255, 255);
  const ColorValue navy = makeColor(0, 52, 101);
  const ColorValue black = makeColor(0, 0, 0);
  const ColorValue cream = makeColor(255, 247, 206);
  const ColorValue pale = makeColor(210, 223, 234);
  const ColorValue steel = makeColor(157, 181, 209);
  auto back = [&d](ColorValue c, std::initializer_list<const char*> names) {
    for (const char* n : names) d.sample(n).setBackColor(c);
  };
  auto fore = [&d](ColorValue c, std::initializer_list<const char*> names) {
    for (const char* n : names) d.sample(n).setForeColor(c);
  };
  // Later calls override earlier ones for the same element and side, so detailBack ends pale, and
  // detailFieldname1 keeps a navy back with cream text.
  back(white, {"mockpagebackgroundcolor", "detailPage", "ghostButton", "mockmenubuttoncolor"});
  back(navy, {"mockmenucolor", "datafillborder", "detailBack", "detailFieldname1", "detailFieldname2"});
  fore(navy, {"mockmenuhyperlink", "mockpagehyperlink", "mockmenuhyperlinkhovercolor", "datalink1", "datalink2"});
  back(navy, {"datalink1hoverback", "datalink2hoverback"});
  fore(navy, {"detailfieldText1", "detailfieldText2"});
  back(navy, {"detailfillborder"});
  fore(navy, {"ghostHyperlink", "ghostdatalink1text", "ghostdatalink2text"});
  back(black, {"mocktablebordercolor"});
  fore(black, {"mockpagefont"});
  fore(cream, {"mockMenuFont", "detailFieldname1", "detailFieldname2", "datalink1hovertext", "datalink2hovertext"});
  back(pale, {"mockmenubuttonhovercolor", "data1", "datalink1back", "ghostdatalink1back", "detailBack"});
  back(steel, {"data2", "datalink2back", "ghostdatalink2back"});
}

std::optional<CommandLineProject> applyCommandLine(ProjectModel& m, WizardServices& s, const StartupEnv& env) {
  // Only the first argument is read; none, or an empty one, means no project was named.
  if (env.arguments.empty() || env.arguments.front().empty()) return std::nullopt;
  const auto parsed = parseProjectArgument(env.arguments.front());
  if (const auto* bad = std::get_if<UnusableArgument>(&parsed)) {
    MessageBoxRequest box;
    box.prompt = bad->message;
    box.style = MessageStyle::Exclamation;
    box.title = "Kelo!";
    box.noPointer = true;
    box.shadowLevel = ShadowLevel::Standard;
    s.dialogs.msgBox(box);
    return std::nullopt;
  }
  // Load and Save both point at the project's folder. A KeloError stops the remaining setters, but
  // the parsed project is still returned.
  const CommandLineProject& p = std::get<CommandLineProject>(parsed);
  try {
    m.frmLoad.LoadDrive.setDrive(std::string(kRoot));
    m.frmLoad.LoadDir.setPath(p.folder);
    m.frmSave.saveDrive.setDrive(std::string(kRoot));
    m.frmSave.saveDir.setPath(p.folder);
    m.frmSave.projectName.setText(p.name);
    // The file is offered ready to load: a pick in the file list loads it.
    if (p.exists) {
      m.frmLoad.loadFile.setPath(p.folder);
      m.frmLoad.loadFile.setFileName(p.fileName);
    }
  } catch (const KeloError&) {
  }
  return p;
}

}  // namespace

StartupResult initializeWizard(ProjectModel& m, WizardServices& s, const StartupEnv& env) {
  SharedState& shared = m.shared;
  shared.quoteChar = "\"";
  m.frmDesign.resultsColumnsOption.select();
  writeVersions(m);
  for (std::string_view word : kReservedFieldNames) m.frmLoad.reservedFieldNames.addItem(std::string(word));
  shared.generateReminderShown = false;
  shared.crlf = "\r\n";

  pointAt(m.frmLoad.LoadDrive, m.frmLoad.LoadDir, env.startFolder);
  pointAt(m.frmGenerate.generateDrive, m.frmGenerate.generateDir, env.startFolder);
  pointAt(m.frmSave.saveDrive, m.frmSave.saveDir, env.startFolder);
  pointAt(m.frmStart.Drive1, m.frmStart.Dir1, env.startFolder);
  // The Load page starts at the desktop's top-left; restoreFromSettings may then move it to a
  // stored place.
  s.windows.move(PageId::Load, env.desktop.left, env.desktop.top);
  restoreFromSettings(m, s, env);

  shared.exprOpen = "<%=";
  shared.scriptOpen = "<%";
  shared.scriptClose = "%>";
  m.frmOptions.normalHyperlink.select();
  paintSamplePage(m.frmDesign);
  m.designRgb.resetToStart();

  StartupResult result;
  result.commandLineProject = applyCommandLine(m, s, env);
  // Nothing has been loaded or edited yet, whatever the handlers above did.
  shared.projectChanged = false;

  // A missing setting is written back as "0", so the store holds the key from the first start on.
  // Any other value than "" or "0", such as "1", opens the Load page first with dontShow ticked.
  const std::string welcome = getSetting(s.settings, "defaults", "welcome");
  if (welcome.empty()) s.settings.set("defaults", "welcome", "0");
  const bool showWelcome = welcome.empty() || welcome == "0";
  // The box is ticked only by the user: the welcome page keeps showing, the
  // very first start included, until the user asks it not to.
  m.frmStart.dontShow.setValue(showWelcome ? 0 : 1);
  result.firstPage = showWelcome ? PageId::Start : PageId::Load;
  // The welcome page appears where the Load page was placed, restored position included.
  if (showWelcome) {
    const PageWindows::State& load = s.windows.state(PageId::Load);
    s.windows.move(PageId::Start, load.left, load.top);
  }
  s.windows.show(result.firstPage);
  return result;
}

}  // namespace kelo

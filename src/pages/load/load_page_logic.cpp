#include "pages/load/load_page_logic.h"

#include "base/page_file_name.h"
#include "services/dialogs.h"
#include "services/help_viewer.h"
#include "pages/wizard/device_errors.h"
#include "pages/wizard/help_texts.h"
#include "pages/wizard/page_windows.h"
#include "model/project_model.h"
#include "model/projectfile/project_reader.h"
#include "base/page_file_name.h"
#include "base/text.h"
#include "pages/wizard/wizard_services.h"
#include "pages/load/new_project_reset.h"

namespace kelo {

namespace {

// The help marks' balloons.
constexpr HelpText kProjectNameHelp{
    "This is optional.  Specify the base file name that will be used when generating your pages.  Spaces will be "
    "removed.  This will prepend the file name of each page generated.  If you don't enter anything here, then the "
    "table name will be used instead.",
    "Project File Name", MessageStyle::Information, ShadowLevel::Faintest};

constexpr HelpText kProjectFileHelp{
    "This field will show all available project files within any directory.  Simply click on the project file of "
    "choice to load any previously saved jprojects.  You will skip this field when starting a new project.",
    "Select Project File", MessageStyle::Information, ShadowLevel::Soft};

}  // namespace

LoadPageLogic::LoadPageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit, ErrorLog log)
    : PageLogic(PageId::Load, model, services, exit), log_(std::move(log)) {
  LoadPage& page = m_.frmLoad;
  page.newProjectCheck.onChange([this] { switchMode(); });
  // The file list shows the "*.sss" files of the chosen folder.
  page.LoadDir.onChange([&page] {
    try {
      page.loadFile.setPath(page.LoadDir.path());
    } catch (const KeloError&) {
    }
  });
}

// Each time the Load page becomes the active window.
void LoadPageLogic::activate() {
  m_.shared.loadOk = true;
  m_.shared.colorChooserMode = true;
  m_.shared.colorPickerMode = false;
  m_.shared.currentPage = page();
}

void LoadPageLogic::switchMode() {
  LoadPage& page = m_.frmLoad;
  if (!page.newProjectCheck.ticked()) {
    page.Frame2.setVisible(true);
    page.projectType.setVisible(false);
    page.loadProjectButton.setVisible(true);
    return;
  }
  page.Frame2.setVisible(false);
  page.projectType.setVisible(true);
  page.loadProjectButton.setVisible(false);
  // A name typed before New Project was pressed names the new project; a
  // loaded project's own name goes with the rest of that project.
  const std::string typed = removeSpaces(page.projectFile.text());
  const std::string keep = typed != loadedName_ ? typed : std::string();
  page.loadDocument.setCaption("");
  page.projectFile.setText("");
  resetForNewProject(m_);
  loadedName_.clear();
  page.projectFile.setText(keep);
  page.loadDocument.setCaption(keep);
  placeNewProjectSite(m_);
}

void LoadPageLogic::pressNewProject() {
  LoadPage& page = m_.frmLoad;
  page.newProjectCheck.setValue(1);
  page.loadProjectButton.setVisible(true);
  page.newProjectButton.setVisible(false);
}

void LoadPageLogic::pressLoadProject() {
  LoadPage& page = m_.frmLoad;
  page.newProjectCheck.setValue(0);
  page.loadProjectButton.setVisible(false);
  page.newProjectButton.setVisible(true);
}

void LoadPageLogic::choosePicture(int option) {
  LoadPage& page = m_.frmLoad;
  if (option == 1) page.accessOption.select();
  if (option == 2) page.sqlServerOption.select();
  if (option == 3) page.mySqlOption.select();
}

void LoadPageLogic::pickFile() {
  LoadPage& page = m_.frmLoad;
  page.projectFile.setText("");
  const std::string& file = page.loadFile.fileName();
  if (!file.empty()) {
    m_.shared.loadOk = false;
    std::string path = page.LoadDir.path();
    if (path.empty() || path.back() != '/') path += '/';
    loadProject(m_, path + file, services_.dialogs, log_);
    tellMisplacedLines();
    // A file that could not be read is not the project: it stays unpicked,
    // so the list shows no choice that Next would refuse.
    if (!m_.shared.loadOk) page.loadFile.clearFileName();
    loadedName_ = page.projectFile.text();
    reconcileDatabaseType();
    takeWelcomeConnection();
    return;
  }
  reconcileDatabaseType();
}

// Lines of the file that stood where they do not belong are named; the
// project as the pages now hold it is not the file, so Close asks to save.
void LoadPageLogic::tellMisplacedLines() {
  const auto& misplaced = m_.shared.misplacedLines;
  if (misplaced.empty()) return;
  std::string text = "The project file holds lines that stand where they do not belong:\r\n";
  for (const std::string& line : misplaced) text += "\r\n- " + line;
  text += "\r\n\r\nA numbered list leaves such a line out. Please check the pages it concerns; saving writes every line "
          "in its place.";
  services_.dialogs.msgBox(messageBox(text, MessageStyle::Exclamation, "Project File", ShadowLevel::Soft));
  m_.shared.projectChanged = true;
}

void LoadPageLogic::chooseOfferedFile() {
  if (!m_.frmLoad.loadFile.fileName().empty()) pickFile();
}

// A MySQL project that names no server (the examples as installed or copied)
// takes the connection the user typed on the welcome page's Load MySQL tab,
// box by box where the project leaves one empty, instead of opening the
// Database page with the boxes emptied.
void LoadPageLogic::takeWelcomeConnection() {
  DatabasePage& db = m_.frmDatabase;
  const StartPage& start = m_.frmStart;
  if (!m_.frmLoad.mySqlOption.value() || !db.dbserverName.text().empty()) return;
  const std::pair<TextBox*, const TextBox*> boxes[] = {{&db.dbserverName, &start.dbserverName},
                                                       {&db.dbName, &start.dbName},
                                                       {&db.userID, &start.userID},
                                                       {&db.password, &start.password}};
  for (const auto& [project, typed] : boxes)
    if (project->text().empty() && !typed->text().empty()) project->setText(typed->text());
}

void LoadPageLogic::reconcileDatabaseType() {
  LoadPage& page = m_.frmLoad;
  DatabasePage& db = m_.frmDatabase;
  if (page.accessOption.value() && !db.dsnCheck.ticked()) {
    page.databaseType.setText("access");
    db.accessState.setCaption("DSNless");
  }
  if (page.databaseType.text() == "access" && db.dsnCheck.ticked()) db.accessState.setCaption("DSN");
  if (db.sqlServerCheck.ticked()) page.databaseType.setText("sql");
  const std::string& type = page.databaseType.text();
  if (type == "access") page.accessOption.select();
  if (type == "sql") page.sqlServerOption.select();
  if (type == "mysql") page.mySqlOption.select();
}

void LoadPageLogic::projectNameFocusLost() {
  LoadPage& page = m_.frmLoad;
  page.projectFile.setText(removeSpaces(page.projectFile.text()));
  page.loadDocument.setCaption(page.projectFile.text());
}

void LoadPageLogic::changeDrive(const std::string& drive) {
  LoadPage& page = m_.frmLoad;
  try {
    page.LoadDrive.setDrive(drive);
    page.LoadDir.setPath(drive);
  } catch (const KeloError& e) {
    tellWhenDeviceUnavailable(services_.dialogs, e, "Load Error", ShadowLevel::Softer);
  }
}

void LoadPageLogic::changeFolder(const std::string& folder) {
  try {
    m_.frmLoad.LoadDir.setPath(folder);
  } catch (const KeloError&) {
  }
}

bool LoadPageLogic::next() {
  LoadPage& page = m_.frmLoad;
  const std::string& project = page.projectFile.text();
  m_.shared.pageBaseName = pageBaseNameOf(project, m_.frmTables.tableName.text());

  if (!page.databaseTypeGroup.selected()) {
    if (page.newProjectCheck.ticked())
      services_.dialogs.msgBox(messageBox("You must select a database type first.", MessageStyle::Exclamation,
                                          "Database", ShadowLevel::Softer));
    else
      services_.dialogs.msgBox(messageBox("You must select a project file or click on 'New Project'.",
                                          MessageStyle::Exclamation, "Project", ShadowLevel::Softer));
    return false;
  }

  GeneratePage& gen = m_.frmGenerate;
  auto accessOrSqlServer = [&gen] {
    // PHP pages are for MySQL projects only; the choice stays hidden for
    // the rest of the run.
    gen.PHP.setVisible(false);
    gen.phpDirectSessionCheck.setVisible(false);
    gen.Line6.setVisible(false);
    gen.Line7.setVisible(false);
    gen.rawPagesCheck.setPlace(RawPagesPlace::InPhpPlace);
  };
  if (page.accessOption.value()) {
    tabOrder_ = {"databaseDrive", "databaseDir", "databaseFile", "dbPath", "dsnCheck",
                 "databaseName",  "userID",      "password",     "dbName"};
    accessOrSqlServer();
  } else if (page.sqlServerOption.value()) {
    tabOrder_ = {"dsnCheck",        "databaseName", "userID",      "password",
                 "sqlDSNlessCheck", "dbName",       "sqlDBServer", "sqlServerCheck"};
    accessOrSqlServer();
  } else {
    tabOrder_ = {"dsnCheck", "databaseName", "userID", "password", "dbName", "MySQLCheck", "dbserverName"};
  }

  if (!m_.shared.loadOk) return false;
  showPage(PageId::Database);
  return true;
}

void LoadPageLogic::explainProjectName() { showHelpText(services_.dialogs, kProjectNameHelp); }

void LoadPageLogic::explainProjectFile() { showHelpText(services_.dialogs, kProjectFileHelp); }

void LoadPageLogic::showWelcome() { showPage(PageId::Start); }

}  // namespace kelo

/*
 * Runs the welcome page's example tools: importing the dogs or painters sample SQL script into a
 * MySQL server named on the page, copying an example project to a chosen folder, and the drive and
 * folder choosers for that copy. loadData checks that the example folder exists, fills the page's
 * statement list through readExampleScript and runs the statements through runExampleScript. Each
 * step reports its own failure in a message and as an ImportOutcome. The copy buttons' colours are
 * state kept here: a successful copy turns one of them to kCopyDoneColour, a new target turns both
 * back to kCopyIdleColour, and coloursChanged_ is told each time.
 */
#include "pages/start/welcome_page_logic.h"

#include <system_error>

#include "model/project_model.h"
#include "pages/wizard/page_windows.h"
#include "schema/sql_script.h"
#include "services/dialogs.h"
#include "services/help_viewer.h"
#include "pages/wizard/wizard_services.h"
#include "base/web_address.h"
#include "base/enum_names.h"

namespace kelo {

namespace {

namespace fs = std::filesystem;

// folder is relative to env_.examplesRoot, script is a file inside that folder, download is
// appended to env_.siteRoot, and missing is the prompt shown when the folder is absent.
struct ExampleTexts {
  const char* folder;
  const char* script;
  const char* download;
  const char* missing;
};

constexpr ExampleTexts kDogs{
    "dogs", "dogs.sql", "downloads/install_dogs.zip",
    "The dogs example project is not currently installed.   Would you like to download it from our website? If "
    "yes then once downloaded, close Kelo, unzip the project and run the project install file."};
constexpr ExampleTexts kPainters{
    "painters", "painters.sql", "downloads/install_painters.zip",
    "The painters example project is not currently installed.   Would you like to download it from our website? "
    "If yes then once downloaded, close Kelo, unzip the project and run the project install file."};

// Any value other than Dogs selects the painters texts.
const ExampleTexts& textsOf(WelcomeExample example) { return example == WelcomeExample::Dogs ? kDogs : kPainters; }

}  // namespace

WelcomePageLogic::WelcomePageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit, WelcomeEnv env)
    : PageLogic(PageId::Start, model, services, exit), env_(std::move(env)) {
  StartPage& page = m_.frmStart;
  // A new target makes the last copy's green button stale.
  page.Dir1.onChange([this] { greyCopyButtons(); });
  page.newDir.onChange([this] { greyCopyButtons(); });
  // The same names in the same order as hostTestFiles.
  page.hostTestList.setItems(
      {"host_test.htm", "host_test_main.htm", "host_test_menu.htm", "host_test_asp.asp", "host_test_php.php"});
}

fs::path WelcomePageLogic::welcomeDocument() const { return env_.mediaDir / "Welcome.htm"; }

void WelcomePageLogic::tellImport(const std::string& prompt, MessageStyle style) {
  services_.dialogs.msgBox(messageBox(prompt, style, kWelcomeImportTitle, ShadowLevel::Pale));
}

void WelcomePageLogic::offerDownload(WelcomeExample example) {
  const ExampleTexts& t = textsOf(example);
  MessageBoxRequest box = messageBox(t.missing, MessageStyle::Information | MessageStyle::YesNo,
                                     "Project Folder Not Installed", ShadowLevel::Faint);
  box.noPointer = true;
  // The download opens only on a Yes; any other answer leaves the page as it was.
  if (services_.dialogs.msgBox(box) == MessageButton::Yes) services_.urls.openUrl(env_.siteRoot + t.download);
}

ImportOutcome WelcomePageLogic::loadData(WelcomeExample example) {
  const ExampleTexts& t = textsOf(example);
  std::error_code ec;
  const fs::path folder = env_.examplesRoot / t.folder;
  // The error_code overload keeps a folder that cannot be checked from throwing; such a folder
  // counts as not installed, and the download is offered.
  if (!fs::is_directory(folder, ec)) {
    offerDownload(example);
    return ImportOutcome::NotInstalled;
  }
  std::vector<schema::ScriptStatement> statements;
  if (!readExampleScript(folder / t.script, statements)) return ImportOutcome::Unreadable;
  // A script that reads but yields no statement is reported, and no connection is made.
  if (statements.empty()) {
    tellImport(kWelcomeImportFailed, MessageStyle::Information);
    return ImportOutcome::NothingToRun;
  }
  return runExampleScript(statements);
}

// The statement list is read afresh from the script on every press; false
// (after saying so) when the script can't be read.
bool WelcomePageLogic::readExampleScript(const fs::path& script,
                                         std::vector<schema::ScriptStatement>& statements) {
  StartPage& page = m_.frmStart;
  // The path goes into the page's box and is read back from it, so the box shows which script was
  // tried; the list is cleared first, so a failed read leaves it empty.
  page.scriptPath.setText(script.string());
  page.scriptStatements.clear();
  try {
    statements = schema::readSqlScript(page.scriptPath.text());
  } catch (const schema::SchemaError& e) {
    if (env_.diagnostic) env_.diagnostic(e.what());
    tellImport(
        std::string(kWelcomeImportFailed) + "\r\n\r\nThe script " + page.scriptPath.text() + " could not be read.",
        MessageStyle::Critical);
    return false;
  }
  // On success the page lists each statement's text in script order.
  for (const schema::ScriptStatement& s : statements) page.scriptStatements.addItem(s.text);
  return true;
}

// Runs the statements on the server the page's own four boxes name, whatever
// the Database page holds.
ImportOutcome WelcomePageLogic::runExampleScript(const std::vector<schema::ScriptStatement>& statements) {
  const StartPage& page = m_.frmStart;
  schema::ConnectionSettings settings;
  // Always MySQL here, whatever database kind is chosen on other pages.
  settings.kind = schema::DatabaseKind::MySql;
  settings.mysqlServer = page.dbserverName.text();
  settings.mysqlDatabase = page.dbName.text();
  settings.userId = page.userID.text();
  settings.password = page.password.text();

  schema::ImportResult result;
  try {
    // Opening and running share one catch, so a SchemaError from either is reported as the server
    // not being reached and returns NoConnection.
    auto backend = env_.open(schema::ConnectionRecipe::forScriptImport(settings));
    result = schema::runSqlScript(*backend, statements);
  } catch (const schema::SchemaError& e) {
    if (env_.diagnostic) env_.diagnostic(e.what());
    tellImport(std::string(kWelcomeImportFailed) +
                   "\r\n\r\nThe MySQL server could not be reached.  Please check the database server, database "
                   "name, user ID and password and try again.",
               MessageStyle::Critical);
    return ImportOutcome::NoConnection;
  }
  // Example: with failedStatement 7 and executed 6, the message names statement 7, its line and
  // the server's message, and says 6 statements before it were imported.
  if (!result.ok()) {
    // What ran before the refused statement stays in the database.
    tellImport(std::string(kWelcomeImportFailed) + "\r\n\r\nStatement " + std::to_string(result.failedStatement) +
                   " (line " + std::to_string(result.failedLine) + ") was refused: " + result.serverMessage + "\r\n" +
                   std::to_string(result.executed) + " statements before it were imported.",
               MessageStyle::Critical);
    return ImportOutcome::Refused;
  }
  tellImport(kWelcomeImportDone, MessageStyle::Information);
  return ImportOutcome::Finished;
}

void WelcomePageLogic::copy(WelcomeExample example) {
  const StartPage& page = m_.frmStart;
  // An unset copier or a failed copy leaves both colours untouched; env_.copy gets the chosen
  // folder and the new folder name typed on the page.
  if (!env_.copy || !env_.copy(example, page.Dir1.path(), page.newDir.text())) return;
  (example == WelcomeExample::Dogs ? dogsColour_ : artistsColour_) = kCopyDoneColour;
  if (coloursChanged_) coloursChanged_();
}

ColorValue WelcomePageLogic::copyColour(WelcomeExample example) const {
  return example == WelcomeExample::Dogs ? dogsColour_ : artistsColour_;
}

void WelcomePageLogic::greyCopyButtons() {
  // The early return when both are already idle means coloursChanged_ fires only on a real change.
  if (dogsColour_ == kCopyIdleColour && artistsColour_ == kCopyIdleColour) return;
  dogsColour_ = artistsColour_ = kCopyIdleColour;
  if (coloursChanged_) coloursChanged_();
}

void WelcomePageLogic::changeDrive(const std::string& drive) {
  StartPage& page = m_.frmStart;
  try {
    page.Drive1.setDrive(drive);
    page.Dir1.setPath(drive);
  } catch (const KeloError&) {
    // A drive that cannot be read changes nothing, and says nothing.
  }
  // Runs whether or not the drive could be set, so both buttons go idle after any drive choice.
  greyCopyButtons();
}

void WelcomePageLogic::changeFolder(const std::string& folder) {
  try {
    // A folder that cannot be set leaves Dir1 unchanged and shows no message.
    m_.frmStart.Dir1.setPath(folder);
  } catch (const KeloError&) {
  }
}

void WelcomePageLogic::next() { showPage(PageId::Load); }

std::ostream& operator<<(std::ostream& out, WelcomeExample example) {
  return writeEnumName(out, example, std::array<std::string_view, 2>{"Dogs", "Painters"});
}

std::ostream& operator<<(std::ostream& out, ImportOutcome outcome) {
  // The six names cover the six outcomes loadData can return, from NotInstalled through Finished.
  return writeEnumName(out, outcome,
                       std::array<std::string_view, 6>{"NotInstalled", "NothingToRun", "Unreadable", "NoConnection",
                                                       "Refused", "Finished"});
}

}  // namespace kelo

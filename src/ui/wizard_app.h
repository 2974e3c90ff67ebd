#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pages/wizard/exit_wizard.h"
#include "pages/wizard/page_windows.h"
#include "model/project_model.h"
#include "pages/save/save_page_logic.h"
#include "pages/wizard/wizard_services.h"
#include "services/ini_settings_store.h"
#include "pages/load/load_page_logic.h"
#include "pages/design/colour_tools.h"
#include "pages/design/design_page_logic.h"
#include "pages/formatting/formatting_page_logic.h"
#include "pages/options/options_page_logic.h"
#include "pages/ftp/ftp_page_logic.h"
#include "pages/start/host_test.h"
#include "publish/curl_transfer.h"
#include "pages/advanced/advanced_page_logic.h"
#include "pages/dropdown/dropdown_page_logic.h"
#include "pages/mysql/mysql_page_logic.h"
#include "pages/relations/relations_page_logic.h"
#include "pages/database/database_page_logic.h"
#include "pages/fields/fields_page_logic.h"
#include "pages/tables/table_page_logic.h"
#include "pages/start/welcome_page_logic.h"
#include "pages/generate/generate_page_logic.h"
#include "run/generation_run.h"
#include "startup/startup.h"
#include "ui/colour_tools/qt_colour_tools.h"
#include "startup/update_check.h"
#include "ui/desktop_services.h"
#include "ui/help_window.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_file_picker.h"
#include "ui/thread_jobs.h"
#include "ui/transfer_events.h"

namespace kelo {

class WizardPage;
class LoadView;
class SaveView;
class DesignView;
class FormattingView;
class OptionsView;
class FtpView;
class MySQLView;
class AdvancedView;
class DropDownView;
class RelationsView;
class DatabaseView;
class TableView;
class FieldsView;
class StartView;
class GenerateView;

// Where the wizard keeps and finds things, and how it waits and ends;
// every value has the program's own default.
struct WizardOptions {
  std::filesystem::path settingsFile = IniSettingsStore::defaultPath();
  std::filesystem::path helpFolder;  // default: the installed help pages
  std::filesystem::path errorLog;    // default: Error.log in the user's data folder
  std::vector<std::string> arguments;
  std::filesystem::path dataDir;   // default: the installed files (welcome page, examples)
  std::filesystem::path cacheDir;  // default: the user's cache folder (the version file)
  std::string startFolder;                    // default: the user's home folder
  std::optional<ScreenArea> desktop;          // default: the screens' available area
  std::function<void(double seconds)> pause;  // default: waits with the window events running
  std::function<void()> quit;                 // default: leaves the event loop
  schema::BackendOpener openDatabase;         // default: the real databases
  BackgroundJobs* jobs = nullptr;             // default: each database job on a thread of its own
  // The FTP page's and the host test's transfers (default: FTP over
  // libcurl) and the browser the host test opens its page in.
  InternetTransfer* ftpTransfer = nullptr;
  InternetTransfer* hostTestTransfer = nullptr;
  UrlOpener* urls = nullptr;
  std::filesystem::path ftpLogFile;      // default: ftp.log in the user's data folder
  std::filesystem::path hostTestFolder;  // default: the installed test pages
  std::optional<UserPaletteFiles> userPalette;  // default: usercolors.cps in the user's data folder
  ColourSampler::PixelReader screenPixels;      // default: the screen's own pixels
};

// The whole wizard: the project, the page logic, the boxes, the help and
// every page window. Needs a QApplication.
class Wizard {
 public:
  explicit Wizard(WizardOptions options = {});
  ~Wizard();
  Wizard(const Wizard&) = delete;
  Wizard& operator=(const Wizard&) = delete;

  // Start-up: restores the settings, applies the command line, shows the
  // first page.
  StartupResult start();

  ProjectModel& model() { return model_; }
  PageWindows& windows() { return windows_; }
  SettingsStore& settings() { return settings_; }
  HelpWindow& help() { return help_; }
  LoadPageLogic& loadLogic() { return load_; }
  SavePageLogic& saveLogic() { return save_; }
  ExitWizard& exitRoutine() { return exit_; }
  WizardPage& page(PageId page);
  LoadView& loadView();
  StartView& startView();
  WelcomePageLogic& welcomeLogic() { return welcome_; }
  GenerateView& generateView();
  GeneratePageLogic& generateLogic() { return generate_; }
  // A press of GENERATE: the run is settled here, then writes into the
  // page's output folder on a worker while the window runs.
  void generate();
  // A run is under way (settled and not yet finished).
  bool generating() const { return model_.frmGenerate.generating; }
  // How the last run ended.
  const RunResult& lastRun() const { return lastRun_; }
  // The Load page's update button.
  UpdateOutcome checkForUpdate();
  // The fetcher of the update check; tests put their own in place.
  void setDocumentFetcher(DocumentFetcher& fetcher) { fetcher_ = &fetcher; }
  SaveView& saveView();
  DesignView& designView();
  FormattingView& formattingView();
  OptionsView& optionsView();
  FtpView& ftpView();
  FtpPageLogic& ftpLogic() { return *ftp_; }
  // The welcome page's Host Test tab logic; its view is a HostTestTab.
  HostTest& hostTest() { return *hostTest_; }
  DatabaseView& databaseView();
  TableView& tableView();
  FieldsView& fieldsView();
  DatabasePageLogic& databaseLogic() { return database_; }
  TablePageLogic& tableLogic() { return tables_; }
  FieldsPageLogic& fieldsLogic() { return fields_; }
  DesignPageLogic& designLogic() { return design_; }
  QtColourTools& colourTools() { return *colourTools_; }
  FormattingPageLogic& formattingLogic() { return formatting_; }
  OptionsPageLogic& optionsLogic() { return optionsPage_; }
  MySQLView& mysqlView();
  AdvancedView& advancedView();
  DropDownView& dropDownView();
  RelationsView& relationsView();
  MySQLPageLogic& mysqlLogic() { return mysql_; }
  AdvancedPageLogic& advancedLogic() { return advanced_; }
  DropDownPageLogic& dropDownLogic() { return dropDown_; }
  RelationsPageLogic& relationsLogic() { return relations_; }
  // The Open dialog the pages use; tests put their own in place.
  void setFilePicker(FilePicker& files) { files_ = &files; }

 private:
  // One view per page, over its page's handlers.
  void makeViews();

  WelcomeEnv welcomeEnv();

  WizardOptions options_;
  ProjectModel model_;
  QtDialogs dialogs_;
  HelpWindow help_;
  BrowserOpener browser_;
  IniSettingsStore settings_;
  PageWindows windows_;
  ThreadJobs ownJobs_;
  WizardServices services_;
  ExitWizard exit_;
  QtFilePicker qtFiles_;
  FilePicker* files_ = &qtFiles_;
  // Forwards to whichever file picker is in place.
  struct PickerSwitch : FilePicker {
    explicit PickerSwitch(FilePicker*& to) : to_(to) {}
    std::optional<std::string> pickFile(const std::string& title, const std::string& filter,
                                        const std::string& startFolder) override {
      return to_->pickFile(title, filter, startFolder);
    }
    FilePicker*& to_;
  } pickers_{files_};
  LoadPageLogic load_;
  SavePageLogic save_;
  DatabasePageLogic database_;
  TablePageLogic tables_;
  FieldsPageLogic fields_;
  std::unique_ptr<DocumentFetcher> httpFetcher_;
  DocumentFetcher* fetcher_ = nullptr;
  WelcomePageLogic welcome_;
  GeneratePageLogic generate_;
  NoColourTools noColourTools_;
  DesignPageLogic design_;
  FormattingPageLogic formatting_;
  OptionsPageLogic optionsPage_;
  CurlTransfer ownFtpTransfer_;
  CurlTransfer ownHostTestTransfer_;
  InternetTransfer& ftpTransfer_;
  InternetTransfer& hostTestTransfer_;
  TransferEvents ftpEvents_;
  TransferEvents hostTestEvents_;
  std::unique_ptr<FtpPageLogic> ftp_;
  std::unique_ptr<HostTest> hostTest_;
  MySQLPageLogic mysql_;
  AdvancedPageLogic advanced_;
  DropDownPageLogic dropDown_;
  RelationsPageLogic relations_;
  std::map<PageId, std::unique_ptr<WizardPage>> views_;
  std::unique_ptr<QtColourTools> colourTools_;
  RunResult lastRun_;
};

// The wizard as a program: runs until the exit routine ends it.
int runWizard(int argc, char** argv);

}  // namespace kelo

/*
 * Builds and runs the whole wizard. Options left empty get their defaults. The constructor then
 * builds the shared services, each page's logic, the transfers and their event bridges, and one
 * view per page. start() runs the startup routine and opens a project named on the command line.
 * The destructor stops the worker and transfer threads before any member they may reach is
 * destroyed. runWizard checks for a display, makes the QApplication, builds the wizard and runs
 * the event loop until the quit routine exits it.
 */
#include "ui/wizard_app.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <iostream>

#include "base/app_paths.h"
#include "model/projectfile/error_log.h"
#include "ui/pages/load_view.h"
#include "ui/exception_boundary.h"
#include "ui/page_art.h"
#include "ui/page_chrome.h"
#include "ui/row_page_view.h"
#include "ui/pages/save_view.h"
#include "ui/pages/design_view.h"
#include "ui/pages/formatting_view.h"
#include "ui/pages/options_view.h"
#include "ui/pages/database_view.h"
#include "ui/pages/fields_view.h"
#include "ui/pages/table_view.h"
#include "ui/pages/start_view.h"
#include "ui/pages/ftp_view.h"
#include "writers/scripts/html_area_file_set.h"
#include "ui/pages/advanced_view.h"
#include "ui/pages/dropdown_view.h"
#include "ui/pages/mysql_view.h"
#include "ui/pages/relations_view.h"
#include "ui/pages/generate_view.h"
#include "run/folder_upload_list.h"
#include "run/generation_job.h"
#include "run/run_checks.h"
#include "pages/wizard/page_jobs.h"
#include "run/writer_table.h"
#include "services/version.h"
#include "startup/example_copy.h"
#include "startup/http_fetch.h"

namespace kelo {

namespace {

// Fills each option the caller left empty and keeps every option the caller gave.
WizardOptions withDefaults(WizardOptions o) {
  if (o.dataDir.empty()) o.dataDir = installedDataDir();
  if (o.cacheDir.empty()) o.cacheDir = userCacheDir();
  // This comes after dataDir is filled, so a caller-given dataDir also moves the help folder, for
  // example to dataDir/help; hostTestFolder below follows dataDir the same way.
  if (o.helpFolder.empty()) o.helpFolder = o.dataDir / "help";
  if (o.errorLog.empty()) o.errorLog = ErrorLog::inUserDataDir().path();
  if (o.startFolder.empty()) o.startFolder = QDir::homePath().toStdString();
  if (!o.pause) o.pause = pauseWithEvents;
  if (!o.userPalette) o.userPalette = UserPaletteFiles::standard();
  if (!o.quit) o.quit = [] { QCoreApplication::exit(0); };
  if (!o.openDatabase) o.openDatabase = schema::realBackendOpener();
  if (o.ftpLogFile.empty()) o.ftpLogFile = userDataDir() / "ftp.log";
  if (o.hostTestFolder.empty()) o.hostTestFolder = o.dataDir / "host_test";
  // With no primary screen, the desktop is taken as 1024 by 768 at the origin.
  if (!o.desktop) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableVirtualGeometry() : QRect(0, 0, 1024, 768);
    o.desktop = ScreenArea{area.x(), area.y(), area.width(), area.height()};
  }
  return o;
}

}  // namespace

// Members below read options_ after withDefaults has filled it, so options_ must come first in the
// class. dialogs_ serves as both the message boxes and the input boxes. The jobs come from the
// caller when given, otherwise from ownJobs_.
Wizard::Wizard(WizardOptions options)
    : options_(withDefaults(std::move(options))),
      help_(dialogs_, options_.helpFolder),
      settings_(options_.settingsFile),
      services_{dialogs_, dialogs_, help_, browser_, settings_, windows_, options_.pause, options_.quit,
                &(options_.jobs ? *options_.jobs : ownJobs_)},
      exit_(model_, services_),
      load_(model_, services_, exit_, ErrorLog(options_.errorLog)),
      save_(model_, services_, exit_),
      database_(model_, services_, exit_, pickers_, options_.openDatabase),
      tables_(model_, services_, exit_, database_, options_.openDatabase),
      fields_(model_, services_, exit_),
      httpFetcher_(std::make_unique<HttpFetcher>()),
      fetcher_(httpFetcher_.get()),
      welcome_(model_, services_, exit_, welcomeEnv()),
      generate_(model_, services_, exit_),
      design_(model_, services_, exit_, pickers_, noColourTools_),
      formatting_(model_, services_, exit_),
      optionsPage_(model_, services_, exit_, options_.openDatabase),
      ftpTransfer_(options_.ftpTransfer ? *options_.ftpTransfer : ownFtpTransfer_),
      hostTestTransfer_(options_.hostTestTransfer ? *options_.hostTestTransfer : ownHostTestTransfer_),
      ftpEvents_(ftpTransfer_),
      hostTestEvents_(hostTestTransfer_),
      mysql_(model_, services_, exit_),
      advanced_(model_, services_, exit_),
      dropDown_(model_, services_, exit_, options_.openDatabase),
      relations_(model_, services_, exit_, pickers_, options_.openDatabase) {
  // Built here rather than in the list because makeViews dereferences ftp_ and hostTest_, so both
  // must exist before it runs.
  ftp_ = std::make_unique<FtpPageLogic>(model_, services_, exit_, ftpTransfer_,
                                        FtpPageOptions{options_.ftpLogFile, htmlAreaManifest(),
                                                       [this](const std::string& folder) {
                                                         return uploadListInFolder(model_, dialogs_, folder);
                                                       }});
  // Links go to the caller's URL opener when one is given, otherwise to browser_.
  hostTest_ = std::make_unique<HostTest>(model_, dialogs_, dialogs_, options_.urls ? *options_.urls : browser_,
                                         hostTestTransfer_,
                                         HostTestOptions{options_.ftpLogFile, options_.hostTestFolder});
  makeViews();

  // Made after makeViews because setAnchor needs the design view. The design logic was built with
  // noColourTools_ and switches to these tools here.
  colourTools_ = std::make_unique<QtColourTools>(model_, dialogs_, *options_.userPalette, options_.screenPixels);
  colourTools_->setAnchor(&designView());
  design_.setColourTools(*colourTools_);
  // Points the exception boundary's dialogs and model at this wizard; the destructor clears them
  // only if they still point here.
  setBoundaryDialogs(&dialogs_);
  setBoundaryModel(&model_);
}

// Gives each page a view. A page with a specific view below keeps it, because the final loop skips
// any page already in views_. Every other page in allPageChrome gets a RowPageView.
void Wizard::makeViews() {
  views_.emplace(PageId::Load, std::make_unique<LoadView>(model_, load_, windows_));
  views_.emplace(PageId::Save, std::make_unique<SaveView>(model_, save_, windows_));
  views_.emplace(PageId::Database, std::make_unique<DatabaseView>(model_, database_, windows_));
  views_.emplace(PageId::Tables, std::make_unique<TableView>(model_, tables_, windows_));
  views_.emplace(PageId::Fields, std::make_unique<FieldsView>(model_, fields_, windows_));
  views_.emplace(PageId::Design, std::make_unique<DesignView>(model_, design_, windows_));
  views_.emplace(PageId::Formatting, std::make_unique<FormattingView>(model_, formatting_, windows_));
  views_.emplace(PageId::Options, std::make_unique<OptionsView>(model_, optionsPage_, windows_));
  views_.emplace(PageId::FTP, std::make_unique<FtpView>(model_, *ftp_, windows_));
  views_.emplace(PageId::MySQL, std::make_unique<MySQLView>(model_, mysql_, windows_));
  views_.emplace(PageId::Advanced, std::make_unique<AdvancedView>(model_, advanced_, windows_));
  views_.emplace(PageId::DropDown, std::make_unique<DropDownView>(model_, dropDown_, windows_));
  views_.emplace(PageId::Relations, std::make_unique<RelationsView>(model_, relations_, windows_));
  views_.emplace(PageId::Start, std::make_unique<StartView>(model_, welcome_, *hostTest_, windows_));
  // The load page's update-check request runs checkForUpdate.
  loadView().onUpdateCheck([this] { checkForUpdate(); });
  views_.emplace(PageId::Generate,
                 std::make_unique<GenerateView>(model_, generate_, windows_, options_.dataDir / "flash.htm"));
  // The generate logic's request starts generate().
  generate_.onGenerate([this] { generate(); });
  for (const PageChrome& chrome : allPageChrome()) {
    if (views_.contains(chrome.page)) continue;
    views_.emplace(chrome.page, std::make_unique<RowPageView>(chrome, model_, windows_, exit_, help_));
  }
}

Wizard::~Wizard() {
  // The threads go first, while everything they may reach still lives:
  // the jobs' workers are joined (a stopped run finishes its file, a
  // question waiting for the window is dropped), and the transfers' threads
  // end before their wake-ups are detached.
  ownJobs_.shutdown();
  // A jobs object supplied by the caller is not owned here, so only its awaited job is abandoned,
  // with nothing run at its end.
  if (services_.jobs != &ownJobs_) services_.jobs->abandon(nullptr);
  // Only the transfers this wizard owns are stopped; a caller's transfers are left to the caller.
  ownFtpTransfer_.stop();
  ownHostTestTransfer_.stop();
  // A boundary registered later by another owner is left alone.
  if (boundaryDialogs() == &dialogs_) setBoundaryDialogs(nullptr);
  if (boundaryModel() == &model_) setBoundaryModel(nullptr);
}

// Copies the desktop, arguments and start folder into the startup environment and returns the
// startup routine's result to the caller.
StartupResult Wizard::start() {
  StartupEnv env;
  env.desktop = *options_.desktop;
  env.arguments = options_.arguments;
  env.startFolder = options_.startFolder;
  StartupResult result = initializeWizard(model_, services_, env);
  // A project named on the command line is opened, not only pointed at.
  if (result.commandLineProject && result.commandLineProject->exists) load_.chooseOfferedFile();
  return result;
}

// at throws std::out_of_range for a page with no view; makeViews gives a view to every page in
// allPageChrome.
WizardPage& Wizard::page(PageId page) { return *views_.at(page); }

// Called from the initializer list while welcome_ is being built. The copy function reads model_,
// dialogs_, browser_ and options_ only when it is called.
WelcomeEnv Wizard::welcomeEnv() {
  WelcomeEnv env;
  env.mediaDir = options_.dataDir;
  env.examplesRoot = options_.dataDir / "examples";
  env.siteRoot = std::string(kMakerSiteRoot);
  env.open = options_.openDatabase;
  env.copy = [this](WelcomeExample example, const std::string& folder, const std::string& newDir) {
    const ExampleCopyContext context{model_, dialogs_, browser_, options_.pause, options_.dataDir / "examples"};
    // Any example other than Dogs copies the Painters set.
    const ExampleSet set = example == WelcomeExample::Dogs ? ExampleSet::Dogs : ExampleSet::Painters;
    // Only the Copied outcome counts as success; every other outcome gives false.
    return copyExampleSamples(set, folder, newDir, context) == ExampleCopyOutcome::Copied;
  };
  return env;
}

// Uses the update site from the settings, the cache folder and this build's version string, and
// returns the outcome of the check.
UpdateOutcome Wizard::checkForUpdate() {
  const UpdateCheckEnv env{dialogs_,          browser_, *fetcher_, updateSite(settings_), options_.cacheDir,
                           std::string(versionString()), options_.pause};
  return kelo::checkForUpdate(env);
}

// Gathers what a generation run needs. Progress callbacks capture the view by reference, and the
// view lives in views_ as long as the wizard.
void Wizard::generate() {
  GenerateView& view = generateView();
  GenerationServices run;
  // Output goes to the generate page's folder, and the project folder is taken from the save
  // page's folder.
  run.outputDir = model_.frmGenerate.generateDir.path();
  run.dataDir = options_.dataDir;
  run.view = &view;
  run.progress = [&view](const std::string& fileName) { view.writing(fileName); };
  run.finishing = [&view] { view.finishing(); };
  // Table and database names are read from the model when the run asks for them, not now. The
  // output folder is captured by value.
  run.tablesNow = [this] { return tableNamesNow(options_.openDatabase, model_); };
  run.projectFolder = model_.frmSave.saveDir.path();
  run.databaseNamesNow = [this, outputDir = run.outputDir] {
    return kelo::databaseNamesNow(options_.openDatabase, model_, outputDir);
  };
  // At the run's end the view is told it ended and the result is kept in lastRun_.
  startGenerationJob(model_, services_.dialogs, talkingPageJob(services_, PageId::Generate), installedWriters(), run, [this, &view](const RunResult& result) {
    view.runEnded();
    lastRun_ = result;
  });
}

// Each of these casts relies on makeViews having stored that exact view type under the page id.
GenerateView& Wizard::generateView() { return static_cast<GenerateView&>(page(PageId::Generate)); }

StartView& Wizard::startView() { return static_cast<StartView&>(page(PageId::Start)); }

LoadView& Wizard::loadView() { return static_cast<LoadView&>(page(PageId::Load)); }

SaveView& Wizard::saveView() { return static_cast<SaveView&>(page(PageId::Save)); }

DesignView& Wizard::designView() { return static_cast<DesignView&>(page(PageId::Design)); }

FormattingView& Wizard::formattingView() { return static_cast<FormattingView&>(page(PageId::Formatting)); }

OptionsView& Wizard::optionsView() { return static_cast<OptionsView&>(page(PageId::Options)); }
MySQLView& Wizard::mysqlView() { return static_cast<MySQLView&>(page(PageId::MySQL)); }

AdvancedView& Wizard::advancedView() { return static_cast<AdvancedView&>(page(PageId::Advanced)); }

DropDownView& Wizard::dropDownView() { return static_cast<DropDownView&>(page(PageId::DropDown)); }

RelationsView& Wizard::relationsView() { return static_cast<RelationsView&>(page(PageId::Relations)); }

FtpView& Wizard::ftpView() { return static_cast<FtpView&>(page(PageId::FTP)); }

DatabaseView& Wizard::databaseView() { return static_cast<DatabaseView&>(page(PageId::Database)); }

TableView& Wizard::tableView() { return static_cast<TableView&>(page(PageId::Tables)); }

FieldsView& Wizard::fieldsView() { return static_cast<FieldsView&>(page(PageId::Fields)); }

// Returns 2 when none of DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM is set. Otherwise it returns
// the code the event loop ends with, which is 0 under the default quit.
int runWizard(int argc, char** argv) {
  // Without a display Qt would abort; say what is wrong instead.
  auto set = [](const char* name) { return !qEnvironmentVariableIsEmpty(name); };
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("QT_QPA_PLATFORM")) {
    std::cerr << "kelogen: no display to show the wizard on (kelogen --generate PROJECT.sss runs without one)\n";
    return 2;
  }
  QApplication app(argc, argv);
  app.setApplicationName("kelo");
  app.setWindowIcon(art::programIcon());
  // Pages are hidden and shown, never closed: only the exit routine ends.
  app.setQuitOnLastWindowClosed(false);
  WizardOptions options;
  const QStringList args = app.arguments();
  // Starts at 1 to skip the program's own name.
  for (qsizetype i = 1; i < args.size(); ++i) options.arguments.push_back(args[i].toStdString());
  Wizard wizard(std::move(options));
  // The startup result is not used here; a project named on the command line is already opened
  // inside start().
  wizard.start();
  return app.exec();
}

}  // namespace kelo

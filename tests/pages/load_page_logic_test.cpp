/*
 * Tests LoadPageLogic, which either opens a saved project or starts a new one, against a
 * ProjectModel and fake wizard services. The fixture points the page's folder at a temp directory,
 * places and shows the Load window, then activates the logic. writeProject saves real project
 * files there through saveProject, and pick feeds them back through pickFile. The cases cover
 * activation flags, Next's checks and its move to the Database page, and how a pick reconciles the
 * database type and the welcome-page connection. They also cover what New Project resets and
 * keeps, the site folder, the type pictures, name clean-up, folder browsing, help and close.
 */
#include "pages/load/load_page_logic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "pages/wizard/exit_wizard.h"
#include "model/project_model.h"
#include "model/projectfile/project_writer.h"
#include "startup/startup.h"
#include "support/temp_dir.h"
#include "support/wizard_fakes.h"

namespace kelo {
namespace {

using testing::FakeWizardServices;
using testing::TempDir;

class LoadPage_ : public ::testing::Test {
 protected:
  LoadPage_() {
    m.frmLoad.LoadDir.setPath(dir.path().string());
    // The window is moved before it is shown, so later checks can expect the Database and Start
    // pages at the same left 200 and top 150.
    fake.windows.move(PageId::Load, 200, 150);
    fake.windows.show(PageId::Load);
    logic.activate();
  }

  // Writes a project file named `name` into the test folder.
  void writeProject(const std::string& name, const std::function<void(ProjectModel&)>& fill) {
    // A separate model is filled and saved, so the file on disk is what saveProject writes; the
    // quiet dialogs keep its boxes out of fake.dialogs.
    ProjectModel other;
    fill(other);
    other.frmSave.saveDir.setPath(dir.path().string());
    other.frmSave.projectName.setText(name);
    testing::ScriptedDialogs quiet;
    // An ASSERT inside a void helper only leaves the helper, but gtest still records the failure
    // against the test.
    ASSERT_TRUE(saveProject(other, quiet));
  }

  // A mouse-up on the file list with `file` picked ("" for none).
  void pick(const std::string& file) {
    // An empty name leaves loadFile's selection as it was, so pick("") runs the mouse-up path
    // without a new choice.
    if (!file.empty()) m.frmLoad.loadFile.setFileName(file);
    logic.pickFile();
  }

  TempDir dir;
  TempDir logDir;
  ProjectModel m;
  FakeWizardServices fake;
  // exit and logic take m and fake by reference, so they are declared after them and built later.
  ExitWizard exit{m, fake.services};
  // The error log sits in a second TempDir, which keeps it out of the project folder the page
  // lists.
  LoadPageLogic logic{m, fake.services, exit, ErrorLog(logDir / "Error.log")};
};

TEST_F(LoadPage_, ActivationRearmsTheSharedFlags) {
  // loadOk and colorPickerMode are set opposite to what activate should leave. colorChooserMode is
  // only checked to be on afterwards.
  m.shared.loadOk = false;
  m.shared.colorPickerMode = true;
  m.shared.currentPage = PageId::Save;
  logic.activate();
  EXPECT_TRUE(m.shared.loadOk);
  EXPECT_TRUE(m.shared.colorChooserMode);
  EXPECT_FALSE(m.shared.colorPickerMode);
  EXPECT_EQ(m.shared.currentPage, PageId::Load);
}

TEST_F(LoadPage_, NextWithoutADatabaseTypeExplainsPerModeAndStays) {
  m.frmTables.tableName.setText("dogs");
  // In Load Project mode, Next with no type fails and asks for a file or New Project, but
  // pageBaseName is still taken from the table name first.
  EXPECT_FALSE(logic.next());
  EXPECT_EQ(m.shared.pageBaseName, "dogs");
  ASSERT_EQ(fake.dialogs.shown.size(), 1u);
  EXPECT_EQ(fake.dialogs.shown[0].prompt, "You must select a project file or click on 'New Project'.");
  EXPECT_EQ(fake.dialogs.shown[0].title, "Project");
  EXPECT_EQ(fake.dialogs.shown[0].style, MessageStyle::Exclamation);
  EXPECT_EQ(fake.dialogs.shown[0].shadowLevel, ShadowLevel::Softer);

  // After New Project the message asks for a database type instead, and pageBaseName now comes
  // from the project name box.
  logic.pressNewProject();
  m.frmLoad.projectFile.setText("site");
  EXPECT_FALSE(logic.next());
  EXPECT_EQ(m.shared.pageBaseName, "site");
  EXPECT_EQ(fake.dialogs.shown.back().prompt, "You must select a database type first.");
  EXPECT_EQ(fake.dialogs.shown.back().title, "Database");
  EXPECT_TRUE(fake.windows.state(PageId::Load).shown);
}

TEST_F(LoadPage_, NextGoesToTheDatabasePageInPlaceAndHidesPhpForAccessForGood) {
  // For Access, Next shows the Database page where the Load page was and hides PHP and its related
  // controls. It also moves rawPagesCheck into the PHP slot.
  m.frmLoad.accessOption.select();
  EXPECT_TRUE(logic.next());
  EXPECT_TRUE(fake.windows.state(PageId::Database).shown);
  EXPECT_FALSE(fake.windows.state(PageId::Load).shown);
  EXPECT_EQ(fake.windows.state(PageId::Database).left, 200);
  EXPECT_EQ(fake.windows.state(PageId::Database).top, 150);
  EXPECT_EQ(logic.databaseTabOrder().front(), "databaseDrive");
  GeneratePage& g = m.frmGenerate;
  EXPECT_FALSE(g.PHP.visible());
  EXPECT_FALSE(g.phpDirectSessionCheck.visible());
  EXPECT_FALSE(g.Line6.visible());
  EXPECT_FALSE(g.Line7.visible());
  EXPECT_EQ(g.rawPagesCheck.place(), RawPagesPlace::InPhpPlace);

  // change puts Load back on screen so Next can run again. With MySQL chosen next, PHP stays
  // hidden, which is what "for good" means here.
  fake.windows.change(PageId::Database, PageId::Load);
  m.frmLoad.mySqlOption.select();
  EXPECT_TRUE(logic.next());
  // For MySQL the tab order starts at dsnCheck and holds these seven boxes.
  EXPECT_EQ(logic.databaseTabOrder(), (std::vector<std::string>{"dsnCheck", "databaseName", "userID", "password",
                                                                "dbName", "MySQLCheck", "dbserverName"}));
  EXPECT_FALSE(g.PHP.visible());
  EXPECT_EQ(g.rawPagesCheck.place(), RawPagesPlace::InPhpPlace);
}

// Without an earlier Access run, MySQL leaves PHP visible and rawPagesCheck under the PHP choices.
TEST_F(LoadPage_, NextForMySqlLeavesTheGeneratePageAlone) {
  m.frmLoad.mySqlOption.select();
  EXPECT_TRUE(logic.next());
  EXPECT_TRUE(m.frmGenerate.PHP.visible());
  EXPECT_EQ(m.frmGenerate.rawPagesCheck.place(), RawPagesPlace::UnderPhpChoices);
}

TEST_F(LoadPage_, NextAfterAFailedReadStaysSilently) {
  m.frmLoad.sqlServerOption.select();
  // loadOk false stands for a failed project read. Next returns false with no box and stays put,
  // yet the SQL Server tab order of 8 is already built.
  m.shared.loadOk = false;
  EXPECT_FALSE(logic.next());
  EXPECT_TRUE(fake.dialogs.shown.empty());
  EXPECT_TRUE(fake.windows.state(PageId::Load).shown);
  EXPECT_EQ(logic.databaseTabOrder().size(), 8u);
  EXPECT_FALSE(m.frmGenerate.PHP.visible());
}

TEST_F(LoadPage_, APickLoadsThePickedProjectAndReconcilesTheType) {
  // A file with the SQL Server box ticked but no type word.
  writeProject("dogs", [](ProjectModel& p) {
    p.frmTables.tableName.setText("dogs");
    p.frmDatabase.sqlServerCheck.setValue(1);
  });
  writeProject("cats", [](ProjectModel& p) {
    p.frmLoad.mySqlOption.select();
    p.frmTables.tableName.setText("cats");
  });
  m.frmLoad.projectFile.setText("typed");
  pick("dogs.sss");
  EXPECT_TRUE(m.shared.loadOk);
  EXPECT_EQ(m.frmTables.tableName.text(), "dogs");
  // The SQL Server box ticked in the file is turned into the type word sql, and the matching
  // option is selected.
  EXPECT_EQ(m.frmLoad.databaseType.text(), "sql");
  EXPECT_TRUE(m.frmLoad.sqlServerOption.value());

  // A second pick replaces the first project's table and type with the file's own mysql.
  pick("cats.sss");
  EXPECT_EQ(m.frmTables.tableName.text(), "cats");
  EXPECT_EQ(m.frmLoad.databaseType.text(), "mysql");
  EXPECT_TRUE(m.frmLoad.mySqlOption.value());
}

// A project named on the command line: start-up picks it in the file list
// and the page opens it, so the highlight is the project Next goes on with.
// A file that cannot be read is not left highlighted.
TEST_F(LoadPage_, AProjectFromTheCommandLineIsHighlightedOnlyWhenItIsTheChoice) {
  writeProject("shop", [](ProjectModel& p) {
    p.frmLoad.mySqlOption.select();
    p.frmTables.tableName.setText("items");
    p.frmDatabase.dbName.setText("store");
  });
  testing::writeFile(dir.path() / "broken.sss", "not a project\r\n");
  struct Case {
    const char* file;
    bool chosen;
  };
  // Each case builds its own model, services and logic, so one file's start-up run cannot leak
  // into the other.
  for (const Case c : {Case{"shop.sss", true}, Case{"broken.sss", false}}) {
    SCOPED_TRACE(c.file);
    ProjectModel model;
    FakeWizardServices services;
    ExitWizard quit{model, services.services};
    LoadPageLogic load{model, services.services, quit, ErrorLog(logDir / "Error.log")};
    StartupEnv env;
    env.desktop = ScreenArea{0, 0, 1280, 1024};
    env.startFolder = logDir.path().string();
    env.arguments = {(dir.path() / c.file).string()};
    services.settings.values[{"defaults", "welcome"}] = "1";
    // initializeWizard takes the path in env.arguments as a command-line project.
    // chooseOfferedFile then lets the page open it, and activate brings the page up.
    const StartupResult started = initializeWizard(model, services.services, env);
    ASSERT_TRUE(started.commandLineProject);
    load.chooseOfferedFile();
    load.activate();  // the page comes up (any box shown meanwhile has gone)

    // A non-empty fileName in loadFile counts as highlighted; broken.sss cannot be read, so it
    // must be left empty.
    const bool highlighted = !model.frmLoad.loadFile.fileName().empty();
    EXPECT_EQ(highlighted, c.chosen);
    // Opening a project at start-up is not an edit, so projectChanged stays false in both cases.
    EXPECT_FALSE(model.shared.projectChanged);
    if (highlighted) {
      // Counting the boxes before Next separates anything shown during start-up from a refusal by
      // Next.
      const std::size_t boxesBefore = services.dialogs.shown.size();
      EXPECT_TRUE(load.next());
      EXPECT_EQ(model.frmTables.tableName.text(), "items");
      EXPECT_EQ(services.windows.shownPage(), PageId::Database);
      EXPECT_EQ(services.dialogs.shown.size(), boxesBefore) << "Next refused a highlighted project";
    }
  }
}

// The connection typed on the welcome page's Load MySQL tab fills a MySQL
// project that names no server, box by box; a project with its own server,
// or of another kind, keeps what it holds.
TEST_F(LoadPage_, AMySqlProjectWithoutAServerTakesTheConnectionTypedOnTheWelcomePage) {
  writeProject("dogsMySQL", [](ProjectModel& p) {
    p.frmLoad.mySqlOption.select();
    p.frmTables.tableName.setText("dogs");
    p.frmDatabase.dbName.setText("kennel");
  });
  writeProject("served", [](ProjectModel& p) {
    p.frmLoad.mySqlOption.select();
    p.frmDatabase.dbserverName.setText("db.example.org");
    p.frmDatabase.userID.setText("owner");
  });
  writeProject("access", [](ProjectModel& p) { p.frmLoad.accessOption.select(); });
  StartPage& welcome = m.frmStart;
  // This is the welcome page's MySQL connection. The password holds a semicolon and must arrive
  // unchanged.
  welcome.dbserverName.setText("127.0.0.1:3307");
  welcome.dbName.setText("dogs");
  welcome.userID.setText("kelo");
  welcome.password.setText("s;cret");

  // dogsMySQL names no server, so it takes the server, user and password from the welcome page but
  // keeps its own dbName.
  pick("dogsMySQL.sss");
  EXPECT_EQ(m.frmTables.tableName.text(), "dogs");
  EXPECT_EQ(m.frmDatabase.dbserverName.text(), "127.0.0.1:3307");
  EXPECT_EQ(m.frmDatabase.dbName.text(), "kennel") << "the project's own database stays";
  EXPECT_EQ(m.frmDatabase.userID.text(), "kelo");
  EXPECT_EQ(m.frmDatabase.password.text(), "s;cret");

  // served names a server, so it keeps its server and user and its empty password; no welcome
  // value is mixed in.
  pick("served.sss");
  EXPECT_EQ(m.frmDatabase.dbserverName.text(), "db.example.org");
  EXPECT_EQ(m.frmDatabase.userID.text(), "owner");
  EXPECT_EQ(m.frmDatabase.password.text(), "");

  // An Access project takes none of the connection, the previous pick's server and user are gone,
  // and none of the three picks shows a box.
  pick("access.sss");
  EXPECT_EQ(m.frmDatabase.dbserverName.text(), "");
  EXPECT_EQ(m.frmDatabase.userID.text(), "");
  EXPECT_TRUE(fake.dialogs.shown.empty());
}

TEST_F(LoadPage_, AMouseUpWithoutAPickOnlyReconciles) {
  m.frmLoad.projectFile.setText("typed");
  m.frmLoad.accessOption.select();
  m.frmLoad.databaseType.setText("");
  // With no file picked, the mouse-up clears the typed name and its caption. It also fills
  // databaseType from the selected Access option, and accessState reads DSNless while dsnCheck is
  // off.
  pick("");
  EXPECT_EQ(m.frmLoad.projectFile.text(), "");
  EXPECT_EQ(m.frmLoad.loadDocument.caption(), "");
  EXPECT_EQ(m.frmLoad.databaseType.text(), "access");
  EXPECT_EQ(m.frmDatabase.accessState.caption(), "DSNless");
  EXPECT_TRUE(m.shared.loadOk);
}

TEST_F(LoadPage_, AccessWithADataSourceShowsDsn) {
  m.frmLoad.accessOption.select();
  m.frmDatabase.dsnCheck.setValue(1);
  // The same reconcile with dsnCheck ticked gives DSN.
  pick("");
  EXPECT_EQ(m.frmDatabase.accessState.caption(), "DSN");
}

TEST_F(LoadPage_, NewProjectResetsTheProjectButKeepsPageSettings) {
  // Many pages are filled before New Project, so the checks can split what it resets from what it
  // keeps.
  m.frmLoad.mySqlOption.select();
  m.frmDatabase.dbName.setText("shop");
  m.frmDatabase.dbserverName.setText("db.example.org");
  m.frmTables.tableName.setText("dogs");
  m.frmTables.keyNumeric.setValue(1);
  m.frmFields.chooseSearchColumns.setItems({"a", "b"});
  m.frmFields.SearchColumnsCheckList.addItem("a", true);
  m.frmFields.searchColumnsList.setItems({"a"});
  m.frmFields.chosenCurrencyList.setItems({"b"});
  m.frmAdvanced.AdvancedQueryList.setItems({"a,=,1"});
  m.frmDesign.companyName.setText("Acme");
  m.frmDesign.FtSize.setListIndex(2);
  m.frmFormatting.colSize.setText("80");
  m.frmSave.projectName.setText("shop");
  m.frmGenerate.PHP.setValue(1);
  m.designRgb[DesignElement::menuRgb] = {9, 9, 9};

  logic.pressNewProject();
  EXPECT_TRUE(m.frmLoad.newProjectCheck.ticked());
  EXPECT_FALSE(m.frmLoad.Frame2.visible());
  EXPECT_TRUE(m.frmLoad.projectType.visible());
  EXPECT_TRUE(m.frmLoad.loadProjectButton.visible());
  EXPECT_FALSE(m.frmLoad.newProjectButton.visible());

  // The option group ends with no selection, yet the databaseType word keeps mysql, as the later
  // check shows.
  EXPECT_EQ(m.frmLoad.databaseTypeGroup.selected(), nullptr);
  EXPECT_EQ(m.frmDatabase.dbName.text(), "");
  EXPECT_EQ(m.frmDatabase.dbserverName.text(), "");
  EXPECT_EQ(m.frmDatabase.MySQLCheck.value(), 0);
  EXPECT_EQ(m.frmTables.tableName.text(), "");
  EXPECT_EQ(m.frmTables.keyNumeric.value(), 0);
  EXPECT_EQ(m.frmFields.SearchColumnsCheckList.size(), 0u);
  EXPECT_TRUE(m.frmFields.chosenCurrencyList.empty());
  EXPECT_TRUE(m.frmAdvanced.AdvancedQueryList.empty());
  EXPECT_EQ(m.frmDesign.companyName.text(), "");
  // Font size returns to list index 1 and the template list to 0.
  EXPECT_EQ(m.frmDesign.FtSize.listIndex(), 1);
  EXPECT_EQ(m.frmDesign.templates.listIndex(), 0);

  EXPECT_EQ(m.frmLoad.databaseType.text(), "mysql");
  EXPECT_EQ(m.frmFields.chooseSearchColumns.items(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(m.frmFields.searchColumnsList.items(), std::vector<std::string>{"a"});
  EXPECT_EQ(m.frmFormatting.colSize.text(), "80");
  EXPECT_EQ(m.frmSave.projectName.text(), "shop");
  EXPECT_EQ(m.frmGenerate.PHP.value(), 1);
  // Choosing "Cool Blue" applies its colours over the old ones.
  EXPECT_EQ(m.designRgb[DesignElement::menuRgb], (RgbTriple{0, 52, 101}));
  EXPECT_EQ(m.frmDesign.mockmenucolor.backColor(), makeColor(0, 52, 101));
}

TEST_F(LoadPage_, NewProjectKeepsANameTypedBeforeItButNotALoadedProjectsName) {
  writeProject("shop", [](ProjectModel& p) {
    p.frmLoad.mySqlOption.select();
    p.frmLoad.projectFile.setText("shop");
    p.frmTables.tableName.setText("books");
  });
  struct Case {
    const char* what;
    const char* load;   // project file read first, or ""
    const char* typed;  // typed afterwards, or nullptr for none
    const char* kept;
  };
  // A typed name is kept with its spaces removed, so My Site 2 gives MySite2. A name that came
  // from loading shop.sss is dropped, and a name typed over it is kept.
  const Case cases[] = {
      {"typed on a fresh page", "", "My Site 2", "MySite2"},
      {"a loaded project's name", "shop.sss", nullptr, ""},
      {"typed over a loaded project's name", "shop.sss", "films", "films"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProjectModel fresh;
    FakeWizardServices services;
    ExitWizard leave{fresh, services.services};
    LoadPageLogic page{fresh, services.services, leave, ErrorLog(logDir / "Error.log")};
    fresh.frmLoad.LoadDir.setPath(dir.path().string());
    page.activate();
    // *c.load is false for an empty string, so only the loading cases pick shop.sss first.
    if (*c.load) {
      fresh.frmLoad.loadFile.setFileName(c.load);
      page.pickFile();
      // Loading fills projectFile with the stored name shop, which the second case expects New
      // Project to clear.
      ASSERT_EQ(fresh.frmLoad.projectFile.text(), "shop");
    }
    if (c.typed) fresh.frmLoad.projectFile.setText(c.typed);
    page.pressNewProject();
    EXPECT_EQ(fresh.frmLoad.projectFile.text(), c.kept);
    EXPECT_EQ(fresh.frmLoad.loadDocument.caption(), c.kept);
    EXPECT_EQ(fresh.frmTables.tableName.text(), "") << "the rest of the project is reset";
  }
}

TEST_F(LoadPage_, TheModeButtonsOnlySwapWhenTheModeIsAlreadySet) {
  // The first press switches to New Project; the second, made while already in that mode, must not
  // reset, as the kept table name shows.
  logic.pressNewProject();
  m.frmTables.tableName.setText("kept");
  logic.pressNewProject();
  EXPECT_EQ(m.frmTables.tableName.text(), "kept");
  EXPECT_TRUE(m.frmLoad.loadProjectButton.visible());

  // Load Project swaps the controls back and leaves the project as it was.
  logic.pressLoadProject();
  EXPECT_FALSE(m.frmLoad.newProjectCheck.ticked());
  EXPECT_TRUE(m.frmLoad.Frame2.visible());
  EXPECT_FALSE(m.frmLoad.projectType.visible());
  EXPECT_TRUE(m.frmLoad.newProjectButton.visible());
  EXPECT_FALSE(m.frmLoad.loadProjectButton.visible());
  EXPECT_EQ(m.frmTables.tableName.text(), "kept");
}

// The project file holds the database password: a new project's pages go
// into "site" beside it, never into the folder that holds the file.
TEST_F(LoadPage_, ANewProjectGeneratesIntoASiteFolderBesideItsProjectFile) {
  TempDir projects;
  const auto site = projects.path() / "site";
  // generateDir starts in the save folder, and New Project creates site there and moves
  // generateDir into it.
  m.frmSave.saveDir.setPath(projects.path().string());
  m.frmGenerate.generateDir.setPath(projects.path().string());
  logic.pressNewProject();
  EXPECT_TRUE(std::filesystem::is_directory(site));
  EXPECT_EQ(m.frmGenerate.generateDir.path(), site.string());

  // A site folder there already is taken as it stands.
  { std::ofstream(site / "kept.php") << "kept"; }
  // Load Project leaves generateDir where it was set. The next New Project reuses the existing
  // site folder, and kept.php survives.
  m.frmGenerate.generateDir.setPath(projects.path().string());
  logic.pressLoadProject();
  EXPECT_EQ(m.frmGenerate.generateDir.path(), projects.path().string());
  logic.pressNewProject();
  EXPECT_EQ(m.frmGenerate.generateDir.path(), site.string());
  EXPECT_TRUE(std::filesystem::exists(site / "kept.php"));

  // Where "site" cannot be a folder (a file of that name), the Generate page
  // keeps its folder.
  TempDir other;
  { std::ofstream(other.path() / "site") << "a file"; }
  // With the save folder holding a file named site, generateDir stays on the earlier site path.
  m.frmSave.saveDir.setPath(other.path().string());
  logic.pressLoadProject();
  logic.pressNewProject();
  EXPECT_EQ(m.frmGenerate.generateDir.path(), site.string());
}

TEST_F(LoadPage_, TheTypePicturesChooseTheirOption) {
  // Picture 2 selects SQL Server, writes sql, ticks dsnCheck and marks the project changed.
  logic.choosePicture(2);
  EXPECT_TRUE(m.frmLoad.sqlServerOption.value());
  EXPECT_EQ(m.frmLoad.databaseType.text(), "sql");
  EXPECT_EQ(m.frmDatabase.dsnCheck.value(), 1);
  EXPECT_TRUE(m.shared.projectChanged);
  // With the SQL DSN-less box on, the name frame sits under that box; picture 3 shows it and moves
  // it under the server name.
  m.frmDatabase.sqlDSNlessCheck.setValue(1);
  ASSERT_EQ(m.frmDatabase.dbnameLabelFrame.place(), DatabaseNamePlace::UnderDsnlessBox);
  logic.choosePicture(3);
  EXPECT_TRUE(m.frmDatabase.dbnameLabelFrame.visible());
  EXPECT_EQ(m.frmDatabase.dbnameLabelFrame.place(), DatabaseNamePlace::UnderServerName);
}

TEST_F(LoadPage_, TheProjectNameLosesItsSpacesOnLeaving) {
  // Only spaces are removed: the tab stays, and the caption follows the box.
  m.frmLoad.projectFile.setText("My Site\t2");
  logic.projectNameFocusLost();
  EXPECT_EQ(m.frmLoad.projectFile.text(), "MySite\t2");
  EXPECT_EQ(m.frmLoad.loadDocument.caption(), "MySite\t2");
}

TEST_F(LoadPage_, TheFileListFollowsTheFolderAndAnUnreachableDriveIsReported) {
  TempDir other;
  testing::writeFile(other / "x.sss", "");
  // changeFolder relists loadFile from the new folder, where x.sss is the only file.
  logic.changeFolder(other.path().string());
  EXPECT_EQ(m.frmLoad.loadFile.files(), std::vector<std::string>{"x.sss"});

  logic.changeDrive("E:\\");
  ASSERT_EQ(fake.dialogs.shown.size(), 1u);
  EXPECT_EQ(fake.dialogs.shown[0].prompt, "Device is unavailable. Please choose another one or try again!");
  EXPECT_EQ(fake.dialogs.shown[0].title, "Load Error");
  EXPECT_EQ(fake.dialogs.shown[0].style, MessageStyle::Critical);
  EXPECT_EQ(m.frmLoad.LoadDir.path(), other.path().string());

  // / is a reachable root, so the folder does change.
  logic.changeDrive("/");
  EXPECT_EQ(m.frmLoad.LoadDir.path(), "/");
}

TEST_F(LoadPage_, HelpTextsWelcomeAndClose) {
  logic.explainProjectFile();
  EXPECT_EQ(fake.dialogs.shown.back().prompt,
            "This field will show all available project files within any directory.  Simply click on the project file "
            "of choice to load any previously saved jprojects.  You will skip this field when starting a new project.");
  EXPECT_EQ(fake.dialogs.shown.back().shadowLevel, ShadowLevel::Soft);
  logic.explainProjectName();
  EXPECT_EQ(fake.dialogs.shown.back().title, "Project File Name");
  EXPECT_EQ(fake.dialogs.shown.back().style, MessageStyle::Information);
  EXPECT_EQ(fake.dialogs.shown.back().shadowLevel, ShadowLevel::Faintest);
  // help opens topic 100 through the fake help service.
  logic.help();
  EXPECT_EQ(fake.help.topics, std::vector<int>{100});

  logic.showWelcome();
  EXPECT_TRUE(fake.windows.state(PageId::Start).shown);
  EXPECT_EQ(fake.windows.state(PageId::Start).left, 200);

  // close first records Load as the current page, then asks the wizard to quit once.
  m.shared.currentPage = PageId::Tables;
  logic.close();
  EXPECT_EQ(m.shared.currentPage, PageId::Load);
  EXPECT_EQ(fake.quits, 1);
}

}  // namespace
}  // namespace kelo

/*
 * Tests the logic of the wizard's welcome page: importing sample SQL scripts into a MySQL server
 * named by the page's own four boxes, offering a download when an example script is missing,
 * copying example projects and colouring their copy buttons, and moving on, showing help or
 * closing. The Welcome fixture wires the logic to a ProjectModel, fake wizard services, a fake
 * database and callbacks that record their calls, all passed in through a WelcomeEnv.
 * WelcomeMariaDb keeps those fakes but swaps in the real backend opener against a live server,
 * which checks the shipped scripts and a failing statement.
 */
#include "pages/start/welcome_page_logic.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "model/project_model.h"
#include "pages/wizard/exit_wizard.h"
#include "schema/fake_backend.h"
#include "schema/test_services.h"
#include "support/temp_dir.h"
#include "support/wizard_fakes.h"

namespace kelo {
namespace {

using testing::FakeWizardServices;
using testing::TempDir;
using testing::writeFile;

// Records one call to the copy callback, so tests can check the example, the target folder and the
// new folder's name it was given.
struct CopyCall {
  WelcomeExample example;
  std::string folder;
  std::string newDir;
};

class Welcome : public ::testing::Test {
 protected:
  // Points the start page's folder box at the target directory and shows the start window at 120,
  // 80. NextHelpAndClose checks that the Load page takes over this position.
  Welcome() {
    m.frmStart.Dir1.setPath(target.path().string());
    fake.windows.move(PageId::Start, 120, 80);
    fake.windows.show(PageId::Start);
  }

  // Both the media and examples roots are the examples directory, so scripts written by
  // writeScript and the expected Welcome.htm are looked for there. The copy lambda reads
  // copySucceeds only when it is called, so a test can change it after the logic is built.
  WelcomeEnv env() {
    WelcomeEnv e;
    e.mediaDir = examples.path();
    e.examplesRoot = examples.path();
    e.siteRoot = "https://kelo.example.org/";
    e.open = db.opener();
    e.copy = [this](WelcomeExample example, const std::string& folder, const std::string& newDir) {
      copies.push_back({example, folder, newDir});
      return copySucceeds;
    };
    e.diagnostic = [this](const std::string& d) { diagnostics.push_back(d); };
    return e;
  }

  // Creates the example's folder under the examples root, then writes the script into it, for
  // example dogs/dogs.sql.
  void writeScript(const std::string& folder, const std::string& script, const std::string& text) {
    std::filesystem::create_directories(examples / folder);
    writeFile(examples / folder / script, text);
  }

  // Collects the prompt of every message box shown so far, in the order shown.
  std::vector<std::string> prompts() const {
    std::vector<std::string> out;
    for (const auto& box : fake.dialogs.shown) out.push_back(box.prompt);
    return out;
  }

  // The members are built in declaration order. `logic` comes last because its initializer calls
  // env(), which uses `examples` and `db` and captures `this` for `copies`, `diagnostics` and
  // `copySucceeds`. Moving it above them would have env() read members not yet built.
  TempDir examples;
  TempDir target;
  ProjectModel m;
  FakeWizardServices fake;
  ExitWizard exit{m, fake.services};
  schema::test::FakeDatabase db;
  std::vector<CopyCall> copies;
  std::vector<std::string> diagnostics;
  bool copySucceeds = true;
  WelcomePageLogic logic{m, fake.services, exit, env()};
};

// The Load MySQL boxes name the server that receives the sample data; they
// stay apart from the project: typing there changes no Database page box
// and leaves the project unchanged (a MySQL project that names no server
// takes them when it is picked on the Load page).
TEST_F(Welcome, TheFourMySqlBoxesLeaveTheProjectAlone) {
  // Pairs a welcome page box with the Database page box of the same meaning and the project's own
  // value for it.
  struct Box {
    TextBox& welcome;
    TextBox& database;
    std::string projects;  // the project's own value
  };
  // A project that names no MySQL server (its MySQL box unticked), its
  // other boxes filled.
  const Box boxes[] = {{m.frmStart.dbserverName, m.frmDatabase.dbserverName, ""},
                       {m.frmStart.dbName, m.frmDatabase.dbName, "kennel"},
                       {m.frmStart.userID, m.frmDatabase.userID, "webu"},
                       {m.frmStart.password, m.frmDatabase.password, "s3cret"}};
  // The project values are filled in before projectChanged is reset, so only the typing on the
  // welcome page is measured.
  for (const Box& b : boxes) b.database.setText(b.projects);
  ASSERT_FALSE(m.frmDatabase.MySQLCheck.ticked());
  m.shared.projectChanged = false;
  // Each welcome box gets text, and its Database counterpart must still hold the project's value
  // afterwards.
  for (const Box& b : boxes) {
    b.welcome.setText("typed;{x}");
    EXPECT_EQ(b.database.text(), b.projects) << b.welcome.name();
  }
  EXPECT_FALSE(m.shared.projectChanged);
  EXPECT_FALSE(m.frmDatabase.MySQLCheck.ticked()) << "a server typed on the welcome page ticks nothing";
}

// With no script on disk, loadData returns NotInstalled and shows one Yes/No box naming the
// example. Yes opens that example's download under siteRoot, and No opens nothing.
TEST_F(Welcome, AMissingExampleOffersItsDownloadAndImportsNothing) {
  struct Case {
    WelcomeExample example;
    MessageButton answer;
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {WelcomeExample::Dogs, MessageButton::Yes, {"https://kelo.example.org/downloads/install_dogs.zip"}},
      {WelcomeExample::Painters, MessageButton::Yes, {"https://kelo.example.org/downloads/install_painters.zip"}},
      {WelcomeExample::Dogs, MessageButton::No, {}},
  };
  for (const Case& c : cases) {
    fake.dialogs.shown.clear();
    fake.urls.opened.clear();
    fake.dialogs.answer(c.answer);
    EXPECT_EQ(logic.loadData(c.example), ImportOutcome::NotInstalled);
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    const MessageBoxRequest& box = fake.dialogs.shown[0];
    EXPECT_EQ(box.title, "Project Folder Not Installed");
    EXPECT_EQ(box.style, MessageStyle::YesNo | MessageStyle::Information);
    EXPECT_TRUE(box.noPointer);
    EXPECT_EQ(box.shadowLevel, ShadowLevel::Faint);
    const std::string name = c.example == WelcomeExample::Dogs ? "dogs" : "painters";
    EXPECT_EQ(box.prompt, "The " + name +
                              " example project is not currently installed.   Would you like to download it from "
                              "our website? If yes then once downloaded, close Kelo, unzip the project and run the "
                              "project install file.");
    EXPECT_EQ(fake.urls.opened, c.opened);
  }
  // No case connects to a database.
  EXPECT_TRUE(db.opened.empty());
}

// A script holding only a comment and a blank line has no statements. The generic error is shown
// and nothing connects.
TEST_F(Welcome, AScriptWithoutStatementsSaysSoWithoutConnecting) {
  writeScript("dogs", "dogs.sql", "# only a comment\n\n");
  EXPECT_EQ(logic.loadDogsData(), ImportOutcome::NothingToRun);
  EXPECT_EQ(prompts(), std::vector<std::string>{"There was an error importing data."});
  EXPECT_EQ(fake.dialogs.shown[0].title, "MySQL Data Import");
  EXPECT_EQ(fake.dialogs.shown[0].style, MessageStyle::Information);
  EXPECT_EQ(fake.dialogs.shown[0].shadowLevel, ShadowLevel::Pale);
  EXPECT_FALSE(fake.dialogs.shown[0].noPointer);
  EXPECT_TRUE(db.opened.empty());
}

// The script holds two statements, the second over two lines. Two presses connect twice and run 4
// statements, yet scriptStatements holds 2, so each press reads the file again and replaces the
// list rather than adding to it.
TEST_F(Welcome, TheImportUsesTheWelcomeBoxesAndReadsTheScriptAfreshOnEveryPress) {
  writeScript("painters", "painters.sql", "DELETE FROM a;\nINSERT INTO a\n  VALUES (1);\n");
  m.frmStart.dbserverName.setText("db.example:3307");
  m.frmStart.dbName.setText("art");
  m.frmStart.userID.setText("me");
  m.frmStart.password.setText("p;w}");
  // A project loaded afterwards names another server: the import keeps to the page's own boxes.
  m.frmDatabase.dbserverName.setText("elsewhere");

  // The connection takes the server with its port, the database, the user and the password exactly
  // as typed on the welcome page, and ignores the Database page's server.
  EXPECT_EQ(logic.loadPaintersData(), ImportOutcome::Finished);
  EXPECT_EQ(logic.loadPaintersData(), ImportOutcome::Finished);
  ASSERT_EQ(db.opened.size(), 2u);
  EXPECT_EQ(db.opened[0].kind, schema::ConnectionRecipe::Kind::MySql);
  EXPECT_EQ(db.opened[0].server, "db.example:3307");
  EXPECT_EQ(db.opened[0].database, "art");
  EXPECT_EQ(db.opened[0].user, "me");
  EXPECT_EQ(db.opened[0].password, "p;w}");
  EXPECT_EQ(db.executed.size(), 4u);
  EXPECT_EQ(m.frmStart.scriptStatements.size(), 2u);
  EXPECT_EQ(m.frmStart.scriptPath.text(), (examples / "painters" / "painters.sql").string());
  EXPECT_EQ(prompts(), (std::vector<std::string>{"Finished Importing Data", "Finished Importing Data"}));
}

// A refused connection returns NoConnection and shows a Critical box starting with the generic
// error. No statement is executed.
TEST_F(Welcome, AFailedConnectionIsReportedAndNothingRuns) {
  writeScript("dogs", "dogs.sql", "CREATE TABLE a (x INT);\n");
  db.refuseConnection = true;
  EXPECT_EQ(logic.loadDogsData(), ImportOutcome::NoConnection);
  ASSERT_EQ(fake.dialogs.shown.size(), 1u);
  EXPECT_EQ(fake.dialogs.shown[0].prompt.rfind("There was an error importing data.", 0), 0u);
  EXPECT_EQ(fake.dialogs.shown[0].style, MessageStyle::Critical);
  EXPECT_TRUE(db.executed.empty());
}

// copyDogs passes the Dogs example, the folder from Dir1 and the new folder's text to the
// callback, and only that example's button turns to the done colour.
TEST_F(Welcome, CopyButtonsTurnGreenAfterACopyAndGreyWhenTheTargetChanges) {
  m.frmStart.newDir.setText("examples");
  logic.copyDogs();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].example, WelcomeExample::Dogs);
  EXPECT_EQ(copies[0].folder, target.path().string());
  EXPECT_EQ(copies[0].newDir, "examples");
  EXPECT_EQ(logic.copyColour(WelcomeExample::Dogs), kCopyDoneColour);
  EXPECT_EQ(logic.copyColour(WelcomeExample::Painters), kCopyIdleColour);

  logic.copyArtists();
  EXPECT_EQ(copies.back().example, WelcomeExample::Painters);
  EXPECT_EQ(logic.copyColour(WelcomeExample::Painters), kCopyDoneColour);
  // Any change to the new folder's text greys both buttons, since the earlier copies no longer
  // match the target.
  m.frmStart.newDir.setText("other");
  EXPECT_EQ(logic.copyColour(WelcomeExample::Dogs), kCopyIdleColour);
  EXPECT_EQ(logic.copyColour(WelcomeExample::Painters), kCopyIdleColour);

  logic.copyDogs();
  std::filesystem::create_directories(target / "sub");
  // Choosing another folder greys the button in the same way.
  logic.changeFolder((target / "sub").string());
  EXPECT_EQ(logic.copyColour(WelcomeExample::Dogs), kCopyIdleColour) << "a folder change greys them too";

  // With the callback reporting failure, the button stays idle.
  copySucceeds = false;
  logic.copyDogs();
  EXPECT_EQ(logic.copyColour(WelcomeExample::Dogs), kCopyIdleColour) << "a failed copy never turns green";
}

// next hides the start page and shows the Load page at the start page's position. help opens topic
// 1300. close records the start page as current, quits once and saves dontShow as a decimal string
// under defaults/welcome.
TEST_F(Welcome, NextHelpAndClose) {
  logic.next();
  EXPECT_TRUE(fake.windows.state(PageId::Load).shown);
  EXPECT_FALSE(fake.windows.state(PageId::Start).shown);
  EXPECT_EQ(fake.windows.state(PageId::Load).left, 120);
  EXPECT_EQ(fake.windows.state(PageId::Load).top, 80);
  logic.help();
  EXPECT_EQ(fake.help.topics, std::vector<int>{1300});
  logic.close();
  EXPECT_EQ(m.shared.currentPage, PageId::Start);
  EXPECT_EQ(fake.quits, 1);
  EXPECT_EQ(fake.settings.values.at({"defaults", "welcome"}), std::to_string(m.frmStart.dontShow.value()));
}

TEST_F(Welcome, TheHostTestFilesAreListedAndTheWelcomeDocumentIsOurs) {
  EXPECT_EQ(m.frmStart.hostTestList.items(),
            (std::vector<std::string>{"host_test.htm", "host_test_main.htm", "host_test_menu.htm", "host_test_asp.asp",
                                      "host_test_php.php"}));
  EXPECT_EQ(logic.welcomeDocument(), examples / "Welcome.htm");
  const std::string installed = testing::readFile(std::filesystem::path(KELO_SOURCE_MEDIA_DIR) / "Welcome.htm");
  EXPECT_NE(installed.find("Welcome to Kelo!"), std::string::npos);
  EXPECT_EQ(installed.find("<script"), std::string::npos) << "a static page without scripts";
}

// Against the real server: the shipped dogs and painters data land, and a
// broken script stops at its statement with the number shown.
class WelcomeMariaDb : public Welcome {
 protected:
  // The test database's name ends in the process id, so runs side by side do not share it. It is
  // dropped and created afresh, and the welcome boxes are then pointed at it with the host and
  // port joined by a colon.
  void SetUp() override {
    env_ = schema::test::serviceEnv();
    KELO_REQUIRE_MARIADB(env_);
    database_ = "kelo_welcome_" + std::to_string(::getpid());
    schema::test::mysqlQuery(*env_, env_->at("KELO_TEST_MYSQL_DATABASE"),
                             "DROP DATABASE IF EXISTS " + database_ + "; CREATE DATABASE " + database_);
    m.frmStart.dbserverName.setText(env_->at("KELO_TEST_MYSQL_HOST") + ":" + env_->at("KELO_TEST_MYSQL_PORT"));
    m.frmStart.dbName.setText(database_);
    m.frmStart.userID.setText(env_->at("KELO_TEST_MYSQL_USER"));
    m.frmStart.password.setText(env_->at("KELO_TEST_MYSQL_PASSWORD"));
  }
  // The database is dropped only when SetUp read a service environment.
  void TearDown() override {
    if (env_) schema::test::mysqlQuery(*env_, env_->at("KELO_TEST_MYSQL_DATABASE"), "DROP DATABASE " + database_);
  }
  // Builds logic with the fixture's callbacks but another examples root and the real backend
  // opener, using the ODBC driver named in the environment. It shares the fixture's model and
  // fakes, so prompts() still sees its boxes.
  WelcomePageLogic realLogic(std::filesystem::path examplesRoot) {
    WelcomeEnv e = env();
    e.examplesRoot = std::move(examplesRoot);
    schema::BackendOptions options;
    options.mysqlDriver = env_->at("KELO_TEST_MYSQL_ODBC_DRIVER");
    e.open = schema::realBackendOpener(options);
    return WelcomePageLogic(m, fake.services, exit, e);
  }
  // Runs SQL on the test database and returns the result as text. The tests compare it with "0\n",
  // so each result line ends in a newline.
  std::string query(const std::string& sql) { return schema::test::mysqlQuery(*env_, database_, sql); }

  std::optional<schema::test::ServiceEnv> env_;
  std::string database_;
};

// The shipped scripts come from the source tree's examples. Both imports finish and fill the dogs,
// painters and photos tables, and importing dogs a second time leaves its row count unchanged.
TEST_F(WelcomeMariaDb, TheDogsAndPaintersSampleDataLand) {
  WelcomePageLogic real = realLogic(std::filesystem::path(KELO_SOURCE_MEDIA_DIR) / "examples");
  EXPECT_EQ(real.loadDogsData(), ImportOutcome::Finished) << ::testing::PrintToString(prompts());
  EXPECT_EQ(real.loadPaintersData(), ImportOutcome::Finished) << ::testing::PrintToString(prompts());
  EXPECT_EQ(prompts(), (std::vector<std::string>{"Finished Importing Data", "Finished Importing Data"}));
  EXPECT_NE(query("SELECT COUNT(*) FROM dogs"), "0\n");
  EXPECT_NE(query("SELECT COUNT(*) FROM painters"), "0\n");
  EXPECT_NE(query("SELECT COUNT(*) FROM photos"), "0\n");
  EXPECT_EQ(query("SELECT HEX(breed) FROM dogs WHERE ID = 18"), "4CC3B6776368656E\n") << "Löwchen, in UTF-8";
  // Pressed again: the scripts keep what is there.
  const std::string dogs = query("SELECT COUNT(*) FROM dogs");
  EXPECT_EQ(real.loadDogsData(), ImportOutcome::Finished);
  EXPECT_EQ(query("SELECT COUNT(*) FROM dogs"), dogs);
}

TEST_F(WelcomeMariaDb, ABrokenScriptStopsAtItsStatementAndKeepsWhatRan) {
  writeScript("dogs", "dogs.sql",
              "# a table, a row, then a statement the server refuses\n"
              "CREATE TABLE kept (id INT);\n"
              "INSERT INTO kept VALUES (1);\n"
              "INSERT INTO no_such_table VALUES (2);\n"
              "INSERT INTO kept VALUES (3);\n");
  WelcomePageLogic real = realLogic(examples.path());
  EXPECT_EQ(real.loadDogsData(), ImportOutcome::Refused);
  ASSERT_EQ(fake.dialogs.shown.size(), 1u);
  const std::string& prompt = fake.dialogs.shown[0].prompt;
  EXPECT_EQ(prompt.rfind("There was an error importing data.", 0), 0u) << prompt;
  EXPECT_NE(prompt.find("Statement 3 (line 4)"), std::string::npos) << prompt;
  EXPECT_NE(prompt.find("2 statements before it were imported"), std::string::npos) << prompt;
  EXPECT_EQ(query("SELECT id FROM kept"), "1\n");
}

}  // namespace
}  // namespace kelo

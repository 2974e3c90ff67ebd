#include "run/run_spelling.h"
#include "run/generation_run.h"

#include <gtest/gtest.h>

#include <optional>

#include <algorithm>
#include <functional>
#include <regex>
#include <set>

#include "generate/generation_error.h"
#include "generate/run_context.h"
#include "generate/run_options.h"
#include "run/page_owners.h"
#include "run/writer_table.h"
#include "support/generation_fixture.h"

namespace kelo {
namespace {

using testing::GenerationFixture;
using testing::writeFile;

// Writers that create their real file names, so the upload list can be
// checked against what a run wrote.
WriterTable fileWriters(const std::vector<std::pair<WriterId, std::string>>& files) {
  WriterTable table;
  for (const auto& [id, name] : files) {
    table.install(id, [name = name](RunContext& run) {
      const std::string file = name == "*page" ? run.pageBaseName() + "_menu" + run.pageExt() : name;
      auto sink = run.create(file);
      sink->writeLine("x");
      sink->close();
    });
  }
  return table;
}

class GenerationRunTest : public ::testing::Test, public GenerationFixture {
 protected:
  GenerationRunTest() {
    model.frmDatabase.dbName.setText("kennel");
    model.frmTables.tableName.setText("dogs");
    model.frmTables.uniqueKey.setText("id");
    model.frmFields.fieldNamesList.setItems({"id", "name"});
    model.frmFields.searchColumnsList.setItems({"id", "name"});
    model.frmFields.reportColumnsList.setItems({"id", "name"});
    services.outputDir = dir.path();
  }
  GenerationServices services;
};

// The token is the application's: the same for two runs of one project
// into one folder, another for any other database, table, choice of fields
// or folder (the clock no longer takes part, so no two applications share
// one by the minute and second of their runs).
TEST(RunTokenTest, TheApplicationsIdentityMakesTheToken) {
  RunOptions o;
  o.setDatabase(Database::MySql, false, false, false);
  o.connection.server = "db.example:3306";
  o.connection.database = "kennel";
  o.table.name = "dogs";
  o.fields = {"id", "name"};
  o.searchFields = {"name"};
  const std::string token = runToken(o, "/srv/www/dogs");
  EXPECT_TRUE(std::regex_match(token, std::regex("dogs_[0-9a-f]{8}"))) << token;
  EXPECT_EQ(runToken(o, "/srv/www/dogs"), token);
  EXPECT_EQ(runToken(o, "/srv/www/../www/dogs"), token);

  std::set<std::string> tokens{token};
  const auto other = [&](const std::function<void(RunOptions&)>& change, const std::string& folder) {
    RunOptions changed = o;
    change(changed);
    const std::string t = runToken(changed, folder);
    EXPECT_TRUE(tokens.insert(t).second) << t;
  };
  other([](RunOptions&) {}, "/srv/www/dogs2");
  other([](RunOptions& c) { c.connection.database = "kennel2"; }, "/srv/www/dogs");
  other([](RunOptions& c) { c.connection.server = "other:3306"; }, "/srv/www/dogs");
  other([](RunOptions& c) { c.table.name = "cats"; }, "/srv/www/dogs");
  // Names that share a slug still make tokens of their own.
  other([](RunOptions& c) { c.table.name = "dog-list"; }, "/srv/www/dogs");
  other([](RunOptions& c) { c.table.name = "dog_list"; }, "/srv/www/dogs");
  other([](RunOptions& c) { c.table.name = "dog list"; }, "/srv/www/dogs");
  other([](RunOptions& c) { c.fields.push_back("breed"); }, "/srv/www/dogs");
  other([](RunOptions& c) { c.searchFields.clear(); }, "/srv/www/dogs");
  other([](RunOptions& c) { c.setDatabase(Database::SqlServer, false, false, false); }, "/srv/www/dogs");
  // Only letters, digits and "_": the token stands in script variables.
  for (const std::string table : {"dog-list", "a.b", "Order Details", "ünï", "x'y$z"}) {
    RunOptions named = o;
    named.table.name = table;
    EXPECT_TRUE(std::regex_match(runToken(named, "/srv/www/dogs"), std::regex("[A-Za-z0-9_]+_[0-9a-f]{8}"))) << table;
  }
}

TEST_F(GenerationRunTest, CompletedRunSetsTokenAndListsTheFilesItWrote) {
  model.frmFTP.ftpUploadList.setItems({"old.asp"});
  const auto writers = fileWriters({{WriterId::TooltipScript, "main.js"},
                                    {WriterId::ConnectFile, "dogs_connect.asp"},
                                    {WriterId::ProjectStyles, "dogs_styles.css"},
                                    {WriterId::HeaderInclude, "dogs_header.inc"},
                                    {WriterId::ReadmeFile, "dogs_readme.txt"},
                                    {WriterId::MenuPage, "*page"}});
  const auto result = startGeneration(model, dialogs, writers, services);
  EXPECT_EQ(result.outcome, RunOutcome::Completed);
  EXPECT_EQ(model.shared.sessionKeySuffix, runToken(readRunOptions(model), dir.path()));
  EXPECT_TRUE(std::regex_match(model.shared.sessionKeySuffix, std::regex("dogs_[0-9a-f]{8}")));
  EXPECT_TRUE(model.frmGenerate.generatedThisVisit);
  // In upload order; the readme is never listed; pages not written are not
  // named.
  EXPECT_EQ(model.frmFTP.ftpUploadList.items(),
            (std::vector<std::string>{"dogs_styles.css", "dogs_connect.asp", "main.js", "dogs_menu.asp",
                                      "dogs_header.inc"}));
  EXPECT_EQ(result.written.size(), 6u);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(GenerationRunTest, GlobalStylesheetIsListedWhenItIsTheOneWritten) {
  model.frmDesign.globalStyleCheck.setValue(1);
  const auto writers = fileWriters({{WriterId::GlobalStyles, "styles.css"}});
  startGeneration(model, dialogs, writers, services);
  EXPECT_EQ(model.frmFTP.ftpUploadList.items(), std::vector<std::string>{"styles.css"});
}

TEST_F(GenerationRunTest, AdminChoiceNeedsALoginOption) {
  model.frmGenerate.generateAdminCheck.setValue(1);
  model.shared.adminPagesWanted = true;
  startGeneration(model, dialogs, WriterTable{}, services);
  EXPECT_EQ(model.frmGenerate.generateAdminCheck.value(), 0);
  EXPECT_FALSE(model.shared.adminPagesWanted);
  EXPECT_TRUE(dialogs.shown.empty());

  model.frmOptions.loginAdd.setValue(1);
  model.frmGenerate.generateAdminCheck.setValue(1);
  startGeneration(model, dialogs, WriterTable{}, services);
  EXPECT_TRUE(model.shared.adminPagesWanted);
}

// The administration files go onto the server only from a run that writes
// them, which takes the login pages as well as the administration choice.
TEST_F(GenerationRunTest, AdministrationFilesAreListedOnlyWithTheLoginPages) {
  const auto writers = fileWriters({{WriterId::AdminMenu, "admin_menu.asp"}, {WriterId::MenuPage, "*page"}});
  for (const int loginPages : {0, 1}) {
    SCOPED_TRACE(loginPages);
    model.frmOptions.loginAdd.setValue(1);
    model.frmOptions.loginGenerateLoginPages.setValue(loginPages);
    model.frmGenerate.generateAdminCheck.setValue(1);
    ASSERT_EQ(startGeneration(model, dialogs, writers, services).outcome, RunOutcome::Completed);
    const auto& list = model.frmFTP.ftpUploadList.items();
    const bool listed = std::find(list.begin(), list.end(), "admin_menu.asp") != list.end();
    EXPECT_EQ(listed, loginPages == 1);
    EXPECT_NE(std::find(list.begin(), list.end(), "dogs_menu.asp"), list.end());
  }
}

TEST_F(GenerationRunTest, TemplateChecks) {
  struct Case {
    std::string content;  // empty: no file at all
    std::vector<std::string> prompts;
  };
  const std::string path = (dir / "frame.htm").string();
  const std::vector<Case> cases = {
      {"", {"Error: Template file [" + path + "] does not exist in this location."}},
      {"<title>x</title>\n<body></body>\n",
       {"Error: Template file [" + path + "] does not contain a {data} indicator.",
        "There was an error generating files."}},
      {"<body>{data}</body>\n",
       {"Error: Template file [" + path + "] does not contain <title> and </title> before its {data} indicator.",
        "There was an error generating files."}},
  };
  for (const auto& c : cases) {
    GenerationFixture f;
    // A project that passes the input checks, which come first.
    f.model.frmDatabase.dbName.setText("kennel");
    f.model.frmTables.tableName.setText("dogs");
    f.model.frmTables.uniqueKey.setText("id");
    f.model.frmFields.fieldNamesList.setItems({"id", "notes"});
    f.model.frmFields.searchColumnsList.setItems({"id"});
    f.model.frmFields.reportColumnsList.setItems({"id"});
    f.model.frmFormatting.chosenHTMLareaList.setItems({"notes"});
    std::filesystem::remove(path);
    if (!c.content.empty()) writeFile(path, c.content);
    f.model.frmDesign.PageTemplate.setText(path);
    f.model.frmFTP.ftpUploadList.setItems({"kept.asp"});
    WriterTable writers;
    bool editorWritten = false;
    writers.installEditorFiles([&](RunContext&) { editorWritten = true; });
    writers.install(WriterId::ReadmeFile, [](RunContext&) { FAIL() << "the driver ran"; });
    const auto result = startGeneration(f.model, f.dialogs, writers, services);
    EXPECT_EQ(result.outcome, RunOutcome::TemplateRefused);
    std::vector<std::string> prompts;
    for (const auto& box : f.dialogs.shown) prompts.push_back(box.prompt);
    EXPECT_EQ(prompts, c.prompts);
    EXPECT_EQ(f.dialogs.shown[0].title, "Template Error");
    EXPECT_EQ(f.dialogs.shown[0].style, MessageStyle::Exclamation);
    EXPECT_TRUE(editorWritten);  // before the check
    EXPECT_TRUE(f.model.frmGenerate.generatedThisVisit);
    EXPECT_EQ(f.model.frmFTP.ftpUploadList.items(), std::vector<std::string>{"kept.asp"});
  }
}

TEST_F(GenerationRunTest, MarkerInCapitalsMidLinePassesTheCheck) {
  writeFile(dir / "frame.htm", "<TITLE>t</TITLE>\n<td>x{DATA}y</td>\n");
  model.frmDesign.PageTemplate.setText((dir / "frame.htm").string());
  EXPECT_EQ(startGeneration(model, dialogs, WriterTable{}, services).outcome, RunOutcome::Completed);
}

TEST_F(GenerationRunTest, WriterFailureKeepsEarlierFilesAndThePreviousUploadList) {
  model.frmFTP.ftpUploadList.setItems({"previous.asp"});
  WriterTable writers = fileWriters({{WriterId::TooltipScript, "main.js"}});
  writers.install(WriterId::HeaderInclude, [](RunContext&) { throw GenerationError("disk full"); });
  const auto result = startGeneration(model, dialogs, writers, services);
  EXPECT_EQ(result.outcome, RunOutcome::Failed);
  EXPECT_EQ(result.failure, "disk full");
  EXPECT_TRUE(std::filesystem::exists(dir / "main.js"));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt, "There was an error generating files.\r\n\r\nDisk full.");
  EXPECT_EQ(dialogs.shown[0].title, "Generating Error");
  EXPECT_EQ(dialogs.shown[0].style, MessageStyle::Critical);
  EXPECT_EQ(model.frmFTP.ftpUploadList.items(), std::vector<std::string>{"previous.asp"});
}

// A file the system will not let the run write is named with the system's
// reason (here a folder stands where the page goes).
TEST_F(GenerationRunTest, AFileThatCannotBeWrittenIsNamedWithTheSystemsReason) {
  std::filesystem::create_directories(dir / "dogs_header.inc");
  const auto writers = fileWriters({{WriterId::TooltipScript, "main.js"}, {WriterId::HeaderInclude, "dogs_header.inc"}});
  const auto result = startGeneration(model, dialogs, writers, services);
  EXPECT_EQ(result.outcome, RunOutcome::Failed);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt, "There was an error generating files.\r\n\r\nCannot create " +
                                         (dir / "dogs_header.inc").string() + ": Is a directory.");
}

TEST_F(GenerationRunTest, FailedInputCheckKeepsThePreviousUploadList) {
  model.frmTables.tableName.setText("");
  model.frmFTP.ftpUploadList.setItems({"previous.asp"});
  EXPECT_EQ(startGeneration(model, dialogs, WriterTable{}, services).outcome, RunOutcome::InputCheckFailed);
  EXPECT_EQ(model.frmFTP.ftpUploadList.items(), std::vector<std::string>{"previous.asp"});
}

TEST_F(GenerationRunTest, ARefusedRunLeavesThePageAsItWasAndWritesNothing) {
  model.frmFields.fieldNamesList.clear();
  model.frmFormatting.chosenHTMLareaList.setItems({"notes"});
  model.frmGenerate.GenPagesFrame.setVisible(true);
  model.frmGenerate.genSelectOff.setVisible(true);
  model.frmGenerate.genSelectOn.setVisible(false);
  WriterTable writers;
  bool editorWritten = false;
  writers.installEditorFiles([&](RunContext&) { editorWritten = true; });
  const auto result = startGeneration(model, dialogs, writers, services);
  EXPECT_EQ(result.outcome, RunOutcome::InputCheckFailed);
  EXPECT_TRUE(result.written.empty());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt, "Please supply at least one field name on the Fields page.");
  EXPECT_FALSE(editorWritten);
  EXPECT_TRUE(model.frmGenerate.GenPagesFrame.visible()) << "FILE OPTIONS stays open";
  EXPECT_TRUE(model.frmGenerate.genSelectOff.visible());
  EXPECT_FALSE(model.frmGenerate.WebBrowser1.visible());
  EXPECT_FALSE(model.frmGenerate.generatedThisVisit);
}

// Two tables' runs into one folder: "t_edit"'s detail page is "t"'s edit
// form, and the tables "a b" and "a_b" name all their pages alike. A run
// that would replace a page another table's run wrote is refused with both
// tables named, before it writes anything; the pages' own table runs again
// as often as it likes, and so does a table whose pages take no other's.
TEST_F(GenerationRunTest, ARunNeverReplacesAPageAnotherTablesRunWrote) {
  model.frmGenerate.GenDetailCheck.setValue(1);
  model.frmGenerate.GenEditDetailCheck.setValue(1);
  WriterTable writers;
  for (const auto& [id, suffix] : {std::pair{WriterId::DetailPage, "_detail"}, {WriterId::EditDetailPage, "_edit_detail"}}) {
    writers.install(id, [suffix = std::string(suffix)](RunContext& run) {
      auto sink = run.create(run.pageBaseName() + suffix + run.pageExt());
      sink->writeLine(RunSpelling::spelled(run.options().table.name) + suffix);
      sink->close();
    });
  }
  const auto generate = [&](const std::string& table) {
    dialogs.shown.clear();
    model.frmTables.tableName.setText(table);
    return startGeneration(model, dialogs, writers, services);
  };
  struct Case {
    std::string table;
    std::string other;  // empty: generates
  } cases[] = {
      {"t", ""}, {"t", ""}, {"t_edit", "t"}, {"T_edit", "t"}, {"u", ""}, {"a b", ""}, {"a_b", "a b"}, {"a b", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    const std::string before = output("t_edit_detail.asp") + output("a_b_detail.asp");
    const auto result = generate(c.table);
    if (c.other.empty()) {
      EXPECT_EQ(result.outcome, RunOutcome::Completed) << result.failure;
      for (const auto& box : dialogs.shown) EXPECT_EQ(box.prompt.find("would replace"), std::string::npos) << box.prompt;
      continue;
    }
    EXPECT_EQ(result.outcome, RunOutcome::InputCheckFailed);
    EXPECT_TRUE(result.written.empty());
    EXPECT_EQ(output("t_edit_detail.asp") + output("a_b_detail.asp"), before);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].prompt, result.failure);
    for (const std::string& said : {"the table \"" + c.other + "\"", "the pages of the table \"" + c.table + "\"",
                                    std::string("Nothing was written")})
      EXPECT_NE(result.failure.find(said), std::string::npos) << result.failure;
    EXPECT_FALSE(model.frmGenerate.generating);
  }
  EXPECT_EQ(output("t_edit_detail.asp"), "t_edit_detail\r\n");
  // A page the record does not name is no other table's.
  std::filesystem::remove(dir.path() / kPageOwnersFile);
  EXPECT_EQ(generate("t_edit").outcome, RunOutcome::Completed);
}

// The log-in pages are shared by the projects of a folder that log in on
// one login table; a project on another database's is not let replace
// them. Each project's tooltips are its own files, recorded as its pages.
TEST_F(GenerationRunTest, TheLogInPagesAreSharedOnlyByTheProjectsOnTheirLoginTable) {
  model.frmOptions.loginGenerateLoginPages.setValue(1);
  model.frmOptions.loginAdd.setValue(1);
  const auto writers = fileWriters({{WriterId::LoginFormPage, "login_form.asp"}, {WriterId::MenuPage, "*page"}});
  const auto generate = [&](const std::string& table, const std::string& database) {
    dialogs.shown.clear();
    model.frmTables.tableName.setText(table);
    model.frmDatabase.dbName.setText(database);
    return startGeneration(model, dialogs, writers, services);
  };
  struct Case {
    std::string table;
    std::string database;
    std::string other;  // empty: generates
  } cases[] = {
      {"countries", "world", ""}, {"cities", "world", ""}, {"items", "shop", "cities"},
      // Nor may a project of the folder move to another: the others still
      // log in on theirs.
      {"cities", "world2", "countries"}, {"countries", "world", ""}, {"cities", "world", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table + " on " + c.database);
    const auto result = generate(c.table, c.database);
    if (c.other.empty()) {
      EXPECT_EQ(result.outcome, RunOutcome::Completed) << result.failure;
      continue;
    }
    EXPECT_EQ(result.outcome, RunOutcome::InputCheckFailed);
    EXPECT_TRUE(result.written.empty());
    for (const std::string& said : {std::string("The page \"login_form.asp\""), "the table \"" + c.other + "\"",
                                    "the log-in pages of the table \"" + c.table + "\"",
                                    std::string("login table of another database"), std::string("Nothing was written")})
      EXPECT_NE(result.failure.find(said), std::string::npos) << result.failure;
  }
  const std::string owners = output(kPageOwnersFile);
  EXPECT_NE(owners.find("login_form.asp\tcities\tlogin-table "), std::string::npos) << owners;
  EXPECT_NE(owners.find("countries_menu.asp\tcountries\tlogin-table "), std::string::npos) << owners;
}

// A project loaded from a file may name any table and carry any project
// name: a table that leaves the pages no name, the login table and a project
// name that cannot name a file are refused by name, and nothing is written.
// A name whose pages would take an administration page's file is refused
// only by a run that writes the administration pages.
TEST_F(GenerationRunTest, ABaseNameThatCannotNameThePagesAndTheLoginTableAreRefusedByName) {
  struct Case {
    std::string table;
    std::string project;
    bool adminPages;
    std::string said;
  } cases[] = {
      {"..", "", false, "The table name \"..\" starts with the character ."},
      {"-x", "", false, "The table name \"-x\" starts with the character -"},
      {"admin", "", true, "The table name \"admin\" would name the generated pages \"admin_...\""},
      {"admin_edit", "", true, "give the project a name of its own"},
      {"pets", "admin", true, "The project name \"admin\" would name the generated pages"},
      {"login", "", false, "The table \"login\" is the login table"},
      {"login", "users", false, "The table \"login\" is the login table"},
      {"pets", "my<pets>", false, "The project name \"my<pets>\" holds the character <"},
  };
  for (const auto& c : cases) {
    dialogs.shown.clear();
    model.frmTables.tableName.setText(c.table);
    model.frmLoad.projectFile.setText(c.project);
    model.frmOptions.loginGenerateLoginPages.setValue(c.adminPages ? 1 : 0);
    model.frmOptions.loginSearchView.setValue(c.adminPages ? 1 : 0);
    model.frmGenerate.generateAdminCheck.setValue(c.adminPages ? 1 : 0);
    bool written = false;
    WriterTable writers;
    writers.installEditorFiles([&](RunContext&) { written = true; });
    const auto result = startGeneration(model, dialogs, writers, services);
    EXPECT_EQ(result.outcome, RunOutcome::InputCheckFailed) << c.table;
    EXPECT_NE(result.failure.find(c.said), std::string::npos) << result.failure;
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].prompt, result.failure);
    EXPECT_TRUE(result.written.empty());
    EXPECT_FALSE(written);
    EXPECT_FALSE(model.frmGenerate.generating);
  }
}

// The table's name reaches no file name when a project name names the
// pages; without one the pages take its slug, and the run says so. The run
// token is a plain word whatever the table is called.
TEST_F(GenerationRunTest, ThePagesAreNamedAfterTheProjectOrASlugOfTheTable) {
  struct Case {
    std::string table;
    std::string project;
    std::string base;
    bool told;
  } cases[] = {
      {"Asset Items", "assets", "assets", false},
      {"Order Details", "", "Order_Details", true},
      {"dog-list", "", "dog-list", false},
      {"a.b", "", "a.b", false},
      // No administration pages: nothing takes their files.
      {"admin", "", "admin", false},
      {"admin_edit", "", "admin_edit", false},
  };
  for (const auto& c : cases) {
    dialogs.shown.clear();
    model.frmTables.tableName.setText(c.table);
    model.frmLoad.projectFile.setText(c.project);
    const auto result = startGeneration(model, dialogs, WriterTable{}, services);
    EXPECT_EQ(result.outcome, RunOutcome::Completed) << c.table << ": " << result.failure;
    EXPECT_EQ(model.shared.pageBaseName, c.base);
    const bool told = std::any_of(dialogs.shown.begin(), dialogs.shown.end(), [&](const auto& box) {
      return box.prompt.find("The pages of the table \"" + c.table + "\" are named") != std::string::npos;
    });
    EXPECT_EQ(told, c.told) << c.table;
    EXPECT_TRUE(std::regex_match(model.shared.sessionKeySuffix, std::regex("[A-Za-z0-9_]+_[0-9a-f]{8}")))
        << model.shared.sessionKeySuffix;
  }
}

// A chosen column whose name the project file would split is refused by
// name, whether the model holds it whole or as the file gave it back.
TEST_F(GenerationRunTest, AChosenColumnTheProjectFileCannotHoldIsRefusedByName) {
  model.frmFields.chooseSearchColumns.setItems({"id", "price,usd", "name"});
  for (const std::string chosen : {"price,usd", "price"}) {
    dialogs.shown.clear();
    model.frmFields.reportColumnsList.setItems({"name", chosen});
    const auto result = startGeneration(model, dialogs, WriterTable{}, services);
    EXPECT_EQ(result.outcome, RunOutcome::InputCheckFailed) << chosen;
    EXPECT_NE(result.failure.find("The column \"price,usd\" holds a comma"), std::string::npos) << result.failure;
  }
  // Left out of every list, it stands in no one's way.
  model.frmFields.reportColumnsList.setItems({"name"});
  EXPECT_EQ(startGeneration(model, dialogs, WriterTable{}, services).outcome, RunOutcome::Completed);
}

TEST_F(GenerationRunTest, ASecondPressDuringARunIsRefused) {
  WriterTable writers;
  RunOutcome nested = RunOutcome::Completed;
  writers.install(WriterId::ReadmeFile, [&](RunContext&) {
    nested = startGeneration(model, dialogs, WriterTable{}, services).outcome;
  });
  EXPECT_EQ(startGeneration(model, dialogs, writers, services).outcome, RunOutcome::Completed);
  EXPECT_EQ(nested, RunOutcome::Busy);
  EXPECT_FALSE(model.frmGenerate.generating);
}

// A project file in the output folder would be served with the pages: the
// Generate page says so, names the file and a folder of its own, and the
// run goes on; the pages it writes never include the project file.
TEST_F(GenerationRunTest, ARunIntoAFolderHoldingAProjectFileWarns) {
  writeFile(dir.path() / "kennel.SSS", "project");
  const auto writers = fileWriters({{WriterId::ConnectFile, "dogs_connect.asp"}});
  const auto result = startGeneration(model, dialogs, writers, services);
  EXPECT_EQ(result.outcome, RunOutcome::Completed);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "Project File in the Output Folder");
  EXPECT_EQ(dialogs.shown[0].style, MessageStyle::Exclamation);
  EXPECT_NE(dialogs.shown[0].prompt.find("holds the project file kennel.SSS"), std::string::npos) << dialogs.shown[0].prompt;
  EXPECT_NE(dialogs.shown[0].prompt.find((dir.path() / "site").string()), std::string::npos) << dialogs.shown[0].prompt;
  for (const auto& file : result.written) EXPECT_EQ(file.find(".SSS"), std::string::npos) << file;

  // A folder without one: no word about it.
  GenerationFixture clean;
  GenerationServices cleanServices = services;
  cleanServices.outputDir = clean.dir.path();
  clean.model.frmDatabase.dbName.setText("kennel");
  clean.model.frmTables.tableName.setText("dogs");
  clean.model.frmTables.uniqueKey.setText("id");
  clean.model.frmFields.fieldNamesList.setItems({"id", "name"});
  clean.model.frmFields.searchColumnsList.setItems({"id", "name"});
  clean.model.frmFields.reportColumnsList.setItems({"id", "name"});
  EXPECT_EQ(startGeneration(clean.model, clean.dialogs, writers, cleanServices).outcome, RunOutcome::Completed);
  EXPECT_TRUE(clean.dialogs.shown.empty());
}

// A run closes the page choices and hides the last run's display while it
// writes; afterwards FILE OPTIONS is the button that opens the panel, so one
// click opens it, however the run started.
TEST_F(GenerationRunTest, RunClosesThePageChoicesAndHidesTheLastRunsDisplayWhileItWrites) {
  for (const bool panelOpen : {true, false}) {
    SCOPED_TRACE(panelOpen ? "panel open" : "panel closed");
    GeneratePage& page = model.frmGenerate;
    page.GenPagesFrame.setVisible(panelOpen);
    page.genSelectOff.setVisible(panelOpen);
    page.genSelectOn.setVisible(!panelOpen);
    page.WebBrowser1.setVisible(true);  // the last run's display
    model.frmFormatting.chosenHTMLareaList.setItems({"notes"});
    WriterTable writers;
    std::optional<bool> shownWhileWriting;
    writers.installEditorFiles([&](RunContext&) { shownWhileWriting = page.WebBrowser1.visible(); });
    EXPECT_EQ(startGeneration(model, dialogs, writers, services).outcome, RunOutcome::Completed);
    ASSERT_TRUE(shownWhileWriting.has_value());
    EXPECT_FALSE(*shownWhileWriting) << "the last run's display showed during the run";
    EXPECT_FALSE(page.GenPagesFrame.visible());
    EXPECT_TRUE(page.genSelectOn.visible());
    EXPECT_FALSE(page.genSelectOff.visible());
  }
}

// The checks a run makes before it writes are the same for the Generate
// page and the command line, which both settle their runs here: a Generate
// Path that does not exist is named and refused (never a run into another
// folder), so is a date format the pages do not know, naming the three
// offered; log-in pages without a `login` table are warned about, and the
// run goes on.
TEST_F(GenerationRunTest, TheRunsOwnChecksRefuseOrWarnBeforeAnythingIsWritten) {
  const WriterTable writers = fileWriters({{WriterId::MenuPage, "*page"}});
  auto promptsHold = [this](const std::string& part) {
    for (const auto& box : dialogs.shown)
      if (box.prompt.find(part) != std::string::npos) return true;
    return false;
  };
  {
    SCOPED_TRACE("a Generate Path missing when the project was read");
    model.frmGenerate.missingFolder = (dir.path() / "gone" / "site").string();
    const auto result = startGeneration(model, dialogs, writers, services);
    EXPECT_EQ(result.outcome, RunOutcome::InputCheckFailed);
    EXPECT_TRUE(promptsHold("The output folder (Generate Path) " + model.frmGenerate.missingFolder + " does not exist"))
        << result.failure;
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "nothing is written into another folder";
    model.frmGenerate.missingFolder.clear();
    dialogs.shown.clear();
  }
  {
    SCOPED_TRACE("an output folder that is gone");
    GenerationServices gone = services;
    gone.outputDir = dir.path() / "removed";
    EXPECT_EQ(startGeneration(model, dialogs, writers, gone).outcome, RunOutcome::InputCheckFailed);
    EXPECT_TRUE(promptsHold((dir.path() / "removed").string() + " does not exist"));
    dialogs.shown.clear();
  }
  for (const std::string format : {"YYYY-MM-DD", "mm/dd/yyyy", "DD.MM.YYYY"}) {
    SCOPED_TRACE(format);
    model.frmFormatting.chosenDateFormat.setText(format);
    EXPECT_EQ(startGeneration(model, dialogs, writers, services).outcome, RunOutcome::InputCheckFailed);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].prompt,
              "The date format \"" + format +
                  "\" is not one the pages can show or read: every date would be left empty. Please choose "
                  "MM/DD/YYYY, DD/MM/YYYY or YYYY/MM/DD on the Field Display/Notes page.");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    dialogs.shown.clear();
  }
  {
    SCOPED_TRACE("no date format");
    model.frmFormatting.chosenDateFormat.setText("");
    EXPECT_EQ(startGeneration(model, dialogs, writers, services).outcome, RunOutcome::InputCheckFailed);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].prompt,
              "The date format is empty (project file line \", Date Formatting Choice\"): the pages would have no "
              "one way to read a typed date. Please choose MM/DD/YYYY, DD/MM/YYYY or YYYY/MM/DD on the Field "
              "Display/Notes page.");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    dialogs.shown.clear();
  }
  for (const std::string format : {"MM/DD/YYYY", "DD/MM/YYYY", "YYYY/MM/DD"}) {
    SCOPED_TRACE("offered: [" + format + "]");
    model.frmFormatting.chosenDateFormat.setText(format);
    EXPECT_EQ(startGeneration(model, dialogs, writers, services).outcome, RunOutcome::Completed);
    EXPECT_TRUE(dialogs.shown.empty());
  }
  {
    SCOPED_TRACE("log-in pages without a login table");
    model.frmOptions.loginSearchView.setValue(1);
    model.frmOptions.loginGenerateLoginPages.setValue(1);
    model.frmTables.tables.setItems({"dogs", "owners"});
    EXPECT_EQ(startGeneration(model, dialogs, writers, services).outcome, RunOutcome::Completed);
    EXPECT_TRUE(promptsHold("has no login table, so every log-in on the generated pages will fail"));
    dialogs.shown.clear();
    model.frmTables.tables.setItems({"dogs", "Login"});
    EXPECT_EQ(startGeneration(model, dialogs, writers, services).outcome, RunOutcome::Completed);
    EXPECT_FALSE(promptsHold("login table"));
  }
  {
    // A key of bytes on ASP pages off MySQL, which carry it in no link; a
    // drop-down of bytes, which the forms leave out. PHP pages and ASP pages
    // on MySQL carry such a key.
    SCOPED_TRACE("a key the pages cannot carry, a drop-down left off the forms");
    model.frmFields.chooseSearchColumns.setItems({"uuid", "owner", "name"});
    for (ListBox* list : {&model.frmFields.searchColumnsList, &model.frmFields.reportColumnsList, &model.frmFields.fieldNamesList})
      list->setItems({"uuid", "name"});
    model.frmFields.columnSqlTypes.setItems({"binary", "varbinary", "varchar"});
    model.frmTables.uniqueKey.setText("uuid");
    model.frmDropDown.selectedDropDownList.setItems({"owner,owners,id,name", "name,owners,name,name"});
    model.frmTables.tables.setItems({"dogs", "Login", "owners"});
    for (const auto& [php, mysql] : {std::pair{false, false}, std::pair{false, true}, std::pair{true, true}}) {
      dialogs.shown.clear();
      model.frmGenerate.PHP.setValue(php ? 1 : 0);
      model.frmDatabase.MySQLCheck.setValue(mysql ? 1 : 0);
      EXPECT_EQ(startGeneration(model, dialogs, writers, services).outcome, RunOutcome::Completed);
      EXPECT_EQ(promptsHold("Warning: the key field \"uuid\" holds bytes, which the ASP pages cannot carry"), !mysql);
      EXPECT_TRUE(promptsHold("Note: the drop-down of \"owner\" is left off the edit and add forms"));
      EXPECT_FALSE(promptsHold("\"owner\", \"name\""));
    }
  }
}

}  // namespace
}  // namespace kelo

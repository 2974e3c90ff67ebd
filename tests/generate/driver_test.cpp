/*
 * Tests generatePages, the step that checks the project and then calls each writer of a
 * WriterTable. Here every writer only records its name, so a test sees which writers ran and in
 * what order. Other tests check the shared values the driver sets, the PHP include files the run
 * writes itself, and the runs that stop early. A stop comes either from a failed input check,
 * which shows one Critical dialog, or from more than 255 field names, which throws GenerationError
 * before any writer runs.
 */
#include "run/driver.h"

#include <gtest/gtest.h>

#include "generate/generation_error.h"
#include "run/writer_table.h"
#include "support/generation_fixture.h"

namespace kelo {
namespace {

using testing::GenerationFixture;

// Every writer installed, each recording its call.
struct RecordingWriters {
  // Each lambda captures this, so calls land in this object's vector; a copy or move of a
  // RecordingWriters would leave its table recording into the original.
  RecordingWriters() {
    for (std::size_t i = 0; i < kWriterCount; ++i) {
      const auto id = static_cast<WriterId>(i);
      table.install(id, [this, id](RunContext&) { calls.emplace_back(writerName(id)); });
    }
  }
  WriterTable table;
  std::vector<std::string> calls;
};

class DriverTest : public ::testing::Test, public GenerationFixture {
 protected:
  // A project that passes every input check, so each test changes only the choice it is about.
  DriverTest() {
    model.frmDatabase.dbName.setText("kennel");
    model.frmTables.tableName.setText("dogs");
    model.frmTables.uniqueKey.setText("id");
    model.frmFields.fieldNamesList.setItems({"id", "name"});
  }
  RecordingWriters writers;
};

TEST_F(DriverTest, InputChecksStopTheRunWithTheFirstFailingWarning) {
  struct Case {
    std::function<void(ProjectModel&)> breakIt;
    const char* warning;
  };
  const std::vector<Case> cases = {
      {[](ProjectModel& m) { m.frmDatabase.dbName.setText(""); }, kNoDatabaseWarning},
      {[](ProjectModel& m) { m.frmTables.tableName.setText(""); }, kNoTableWarning},
      {[](ProjectModel& m) { m.frmTables.uniqueKey.setText(""); }, kNoKeyWarning},
      {[](ProjectModel& m) { m.frmFields.fieldNamesList.clear(); }, kNoFieldWarning},
      // Several missing: only the first is told.
      {[](ProjectModel& m) {
         m.frmTables.uniqueKey.setText("");
         m.frmFields.fieldNamesList.clear();
       },
       kNoKeyWarning},
  };
  for (const auto& c : cases) {
    // A fresh fixture for each case, so the dialogs of earlier cases do not pile up in shown and
    // break the single-dialog check.
    GenerationFixture f;
    f.model.frmDatabase.dbName.setText("kennel");
    f.model.frmTables.tableName.setText("dogs");
    f.model.frmTables.uniqueKey.setText("id");
    f.model.frmFields.fieldNamesList.setItems({"id"});
    // The case breaks its field or fields only after the valid setup.
    c.breakIt(f.model);
    RecordingWriters w;
    EXPECT_EQ(generatePages(f.run, w.table, nullptr), DriverOutcome::InputCheckFailed);
    EXPECT_TRUE(w.calls.empty());
    // ASSERT, not EXPECT, so the shown[0] reads below never index an empty list.
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].prompt, c.warning);
    EXPECT_EQ(f.dialogs.shown[0].style, MessageStyle::Critical);
    EXPECT_EQ(f.dialogs.shown[0].title, "File Generate Warning");
    EXPECT_EQ(f.dialogs.shown[0].shadowLevel, ShadowLevel::Light);
  }
}

TEST_F(DriverTest, AnyOfDsnOrDatabaseNamePassesTheFirstCheck) {
  // With dbName empty, a DSN in databaseName alone still passes the first check.
  model.frmDatabase.dbName.setText("");
  model.frmDatabase.databaseName.setText("kennelDSN");
  EXPECT_EQ(generatePages(run, writers.table, nullptr), DriverOutcome::Completed);
}

TEST_F(DriverTest, AllWritersInTheirFixedOrderWithDefaultChoices) {
  // Login pages, admin pages, a personal header and footer, and MySQL are all ticked, so every
  // writer this test expects appears in the list.
  model.frmOptions.loginGenerateLoginPages.setValue(1);
  model.frmGenerate.generateAdminCheck.setValue(1);
  model.frmDesign.personalheader.setText("h.htm");
  model.frmDesign.personalfooter.setText("f.htm");
  model.frmDatabase.MySQLCheck.setValue(1);
  ASSERT_EQ(generatePages(run, writers.table, nullptr), DriverOutcome::Completed);
  const std::vector<std::string> expected = {
      "writeTooltipScript", "writeTooltipStyles", "writeSearchTooltipStyles", "writeAddPage", "writeAddFormPage",
      "writeDetailPage", "writeEditDetailPage", "writeEditUpdatePage", "writeHeaderInclude", "writeMenuPage",
      "writeSearchFormPage", "writeSearchResultsPage", "writePersonalHeader", "writePersonalFooter",
      "writeDeletePage", "writeReadmeFile", "writeConnectFile", "writeProjectStyles", "writeMysqlDateFile",
      "writeLoginFormPage", "writeLoginCheckPage", "writeLoginInvalidPage", "writeLogoutPage",
      "writeAdminLoginForm", "writeAdminLogin", "writeAdminLoginInvalid", "writeAdminMenu", "writeAdminHeader",
      "writeAdminAddForm", "writeAdminAdd", "writeAdminSearchForm", "writeAdminSearchResults",
      "writeAdminEditDetail", "writeAdminEditUpdate", "writeAdminDelete", "writeAdminStyles",
      "writeAdminConnectFile"};
  EXPECT_EQ(writers.calls, expected);
  EXPECT_EQ(model.shared.pageExt, ".asp");
  // fieldNames counts from 1: for {"id", "name"}, fieldCount is 2, fieldNames[1] is "id" and
  // fieldNames[2] is "name".
  EXPECT_EQ(model.shared.fieldCount, 2);
  EXPECT_EQ(model.shared.fieldNames[1], "id");
  EXPECT_EQ(model.shared.fieldNames[2], "name");
}

TEST_F(DriverTest, EveryPageUntickedStillWritesTheSupportFiles) {
  auto& g = model.frmGenerate;
  for (CheckBox* box : {&g.GenMenuCheck, &g.GenSearchFormCheck, &g.GenSearchResultsCheck, &g.GenDetailCheck,
                        &g.GenEditDetailCheck, &g.GenAddFormCheck, &g.GenDeleteCheck})
    box->setValue(0);
  // The global stylesheet takes the place of the project stylesheet in the expected list.
  model.frmDesign.globalStyleCheck.setValue(1);
  // Admin pages need the login pages too.
  g.generateAdminCheck.setValue(1);
  generatePages(run, writers.table, nullptr);
  EXPECT_EQ(writers.calls, (std::vector<std::string>{"writeTooltipScript", "writeTooltipStyles",
                                                      "writeSearchTooltipStyles", "writeHeaderInclude",
                                                      "writeReadmeFile", "writeConnectFile", "writeGlobalStyles"}));
}

TEST_F(DriverTest, ReportOnlyWritesTheResultsPage) {
  model.frmGenerate.GenSearchResultsCheck.setValue(0);
  model.frmGenerate.GenReportCheck.setValue(1);  // ticks Search Results again by its rule
  // Unticking Search Results after Report still writes the results page, so Report alone asks for
  // it.
  model.frmGenerate.GenSearchResultsCheck.setValue(0);
  generatePages(run, writers.table, nullptr);
  EXPECT_NE(std::find(writers.calls.begin(), writers.calls.end(), "writeSearchResultsPage"), writers.calls.end());
}

TEST_F(DriverTest, PhpRunOnMySqlWritesTheSiteIncludesAndNoDateInclude) {
  model.frmDatabase.MySQLCheck.setValue(1);
  model.frmGenerate.PHP.setValue(1);
  generatePages(run, writers.table, nullptr);
  EXPECT_EQ(model.shared.scriptOpen, "<?php");
  EXPECT_EQ(model.shared.exprOpen, "<?=$");
  EXPECT_EQ(model.shared.scriptClose, "?>");
  EXPECT_EQ(model.shared.pageExt, ".php");
  EXPECT_EQ(std::find(writers.calls.begin(), writers.calls.end(), "writeMysqlDateFile"), writers.calls.end());
  ASSERT_FALSE(run.written().empty());
  // kelo_page.php comes from the run itself, not from the writer table, and it is the first file
  // written.
  EXPECT_EQ(run.written().front(), "kelo_page.php");
  EXPECT_NE(output("kelo_page.php").find("/kelo_compat.php');"), std::string::npos);
  EXPECT_NE(output("kelo_compat.php").find("function session_register()"), std::string::npos);
}

TEST_F(DriverTest, PhpBoxLeftTickedOnAnAccessProjectGivesAspPages) {
  model.frmLoad.accessOption.select();
  model.frmGenerate.PHP.setValue(1);
  generatePages(run, writers.table, nullptr);
  EXPECT_EQ(model.shared.pageExt, ".asp");
  // The Access choice outweighs the PHP box: ASP pages, and no PHP include files.
  EXPECT_TRUE(run.written().empty());
}

TEST_F(DriverTest, FieldTableHoldsAtMost255Names) {
  std::vector<std::string> names;
  for (int i = 1; i <= 255; ++i) names.push_back("f" + std::to_string(i));
  model.frmFields.fieldNamesList.setItems(names);
  EXPECT_EQ(generatePages(run, writers.table, nullptr), DriverOutcome::Completed);
  // Exactly 255 names fill the table up to fieldNames[255].
  EXPECT_EQ(model.shared.fieldNames[255], "f255");

  names.push_back("f256");
  model.frmFields.fieldNamesList.setItems(names);
  // Cleared, so the empty check below covers only the run with 256 names, which throws before any
  // writer.
  writers.calls.clear();
  EXPECT_THROW(generatePages(run, writers.table, nullptr), GenerationError);
  EXPECT_TRUE(writers.calls.empty());
}

TEST_F(DriverTest, AWriterNotInstalledIsLeftOutSilently) {
  WriterTable few;
  std::vector<std::string> calls;
  few.install(WriterId::ReadmeFile, [&](RunContext&) { calls.push_back("readme"); });
  // Only the ReadmeFile writer is installed; every other writer is skipped, the run still
  // completes and no dialog is shown.
  EXPECT_EQ(generatePages(run, few, nullptr), DriverOutcome::Completed);
  EXPECT_EQ(calls, std::vector<std::string>{"readme"});
  EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace kelo

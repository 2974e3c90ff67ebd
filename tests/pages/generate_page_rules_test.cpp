/*
 * Tests the Generate page's rules, which react as values are set on the model's check boxes and
 * flags. Ticking Report unticks the detail, edit, add and delete boxes and ticks search results,
 * menu and search form. Ticking Detail Only ticks Detail. Admin pages need a login option, and
 * leaving the page reminds at most once.
 */
#include "pages/generate/generate_page_rules.h"

#include <gtest/gtest.h>

#include "model/project_model.h"
#include "support/scripted_dialogs.h"

namespace kelo {
namespace {

TEST(GeneratePageRulesTest, ReportOnlyUnticksTheLinkedPagesAndTicksResults) {
  ProjectModel m;
  auto& g = m.frmGenerate;
  // Search results starts unticked, so the later check shows that the Report rule ticked it.
  g.GenSearchResultsCheck.setValue(0);
  // Detail Only is ticked first, so the test can see the Report rule untick it.
  g.GenDetailOnly.setValue(1);
  g.GenReportCheck.setValue(1);
  EXPECT_EQ(g.GenSearchResultsCheck.value(), 1);
  for (CheckBox* box : {&g.GenDetailCheck, &g.GenDetailOnly, &g.GenEditDetailCheck, &g.GenAddFormCheck,
                        &g.GenDeleteCheck})
    EXPECT_EQ(box->value(), 0) << box->name();
  EXPECT_EQ(g.GenMenuCheck.value(), 1);
  EXPECT_EQ(g.GenSearchFormCheck.value(), 1);
  // No rule runs the other way.
  g.GenDetailCheck.setValue(1);
  EXPECT_EQ(g.GenReportCheck.value(), 1);
  g.GenReportCheck.setValue(0);
  EXPECT_EQ(g.GenDetailCheck.value(), 1);
}

TEST(GeneratePageRulesTest, DetailOnlyTicksDetail) {
  ProjectModel m;
  auto& g = m.frmGenerate;
  g.GenDetailCheck.setValue(0);
  g.GenDetailOnly.setValue(1);
  EXPECT_EQ(g.GenDetailCheck.value(), 1);
  // Unticking Detail Only leaves Detail ticked.
  g.GenDetailOnly.setValue(0);
  EXPECT_EQ(g.GenDetailCheck.value(), 1);
}

TEST(GeneratePageRulesTest, AdminPagesNeedALoginOption) {
  ProjectModel m;
  testing::ScriptedDialogs dialogs;
  m.frmGenerate.generateAdminCheck.setValue(1);
  // With no login option ticked, the check unticks admin, clears adminPagesWanted and explains why
  // in one Information box.
  loginOptionCheck(m, dialogs);
  EXPECT_EQ(m.frmGenerate.generateAdminCheck.value(), 0);
  EXPECT_FALSE(m.shared.adminPagesWanted);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt,
            "No login options were checked on the Options page.  Go back to the Options page to add login options "
            "first.");
  EXPECT_EQ(dialogs.shown[0].title, "Login Options");
  EXPECT_EQ(dialogs.shown[0].style, MessageStyle::Information);

  // Ticking any one login option is enough, and no second box is shown.
  m.frmOptions.loginDelete.setValue(1);
  m.frmGenerate.generateAdminCheck.setValue(1);
  loginOptionCheck(m, dialogs);
  EXPECT_TRUE(m.shared.adminPagesWanted);
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST(GeneratePageRulesTest, NextRemindsOncePerProgramRun) {
  ProjectModel m;
  testing::ScriptedDialogs dialogs;
  leaveGeneratePage(m, dialogs);
  // The second call shows no box even though nothing was generated.
  leaveGeneratePage(m, dialogs);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt, "You did not generate any pages.  To do so, click BACK and then click GENERATE.");
  // After a run, leaving clears the flag, so the next visit starts as not yet generated.
  m.frmGenerate.generatedThisVisit = true;
  leaveGeneratePage(m, dialogs);
  EXPECT_FALSE(m.frmGenerate.generatedThisVisit);
}

TEST(GeneratePageRulesTest, PageSettingsMarkTheProjectChanged) {
  ProjectModel m;
  // The flag is cleared first, so the check below shows that the setting itself marked the project
  // changed.
  m.shared.projectChanged = false;
  m.frmGenerate.rawPagesCheck.setValue(1);
  EXPECT_TRUE(m.shared.projectChanged);
}

}  // namespace
}  // namespace kelo

/*
 * Tests ExitWizard::run, which stores six settings, asks whether to save when the project has
 * changed, and then ends the program or returns to it. The fixture points the Load and Save
 * folders at a temporary folder, places the Load window, and shows Tables as the current page.
 * Each test scripts the dialog answer and then checks the run's outcome, the settings written, any
 * saved file, the pauses and the quit count.
 */
#include "pages/wizard/exit_wizard.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/project_model.h"
#include "support/temp_dir.h"
#include "support/wizard_fakes.h"

namespace kelo {
namespace {

using testing::FakeWizardServices;
using testing::TempDir;
using Outcome = ExitWizard::Outcome;

// The constructor body runs after all members are built, so dir already exists when its path is
// stored.
class ExitWizard_ : public ::testing::Test {
 protected:
  ExitWizard_() {
    m.frmLoad.LoadDir.setPath(dir.path().string());
    m.frmSave.saveDir.setPath(dir.path().string());
    fake.windows.move(PageId::Load, 40, 30);
    fake.windows.show(PageId::Tables);
    m.shared.currentPage = PageId::Tables;
    m.shared.projectChanged = false;
  }

  // The file a save is expected to write for the project name "shop".
  std::filesystem::path projectFile() const { return dir / "shop.sss"; }

  TempDir dir;
  ProjectModel m;
  FakeWizardServices fake;
  ExitWizard exit{m, fake.services};
};

// With nothing changed, run writes the six settings in this exact order and asks nothing. It
// pauses 2 seconds, closes help, sets the busy hourglass on Tables and quits once; load/file stays
// empty.
TEST_F(ExitWizard_, WithoutChangesItStoresTheSixSettingsAndEndsWithoutAsking) {
  fake.windows.move(PageId::Tables, 500, 400);  // a dragged page; the Load page's place is kept
  EXPECT_EQ(exit.run(), Outcome::Ended);
  const std::vector<std::string> expected{"load/drive=/",      "load/dir=" + dir.path().string(),
                                          "load/file=",        "position/top=450",
                                          "position/left=600", "defaults/welcome=0"};
  EXPECT_EQ(fake.settings.writes, expected);
  EXPECT_TRUE(fake.dialogs.shown.empty());
  EXPECT_EQ(fake.quits, 1);
  EXPECT_EQ(fake.pauses, std::vector<double>{2.0});
  EXPECT_EQ(fake.help.closed, 1);
  EXPECT_TRUE(fake.windows.state(PageId::Tables).busy);
  EXPECT_FALSE(fake.windows.state(PageId::Load).shown);
}

TEST_F(ExitWizard_, TheWelcomeSwitchIsStored) {
  m.frmStart.dontShow.setValue(1);
  exit.run();
  EXPECT_EQ(fake.settings.get("defaults", "welcome"), "1");
}

// No ends the program without writing shop.sss and clears projectChanged. Closing the question
// counts as Cancel.
TEST_F(ExitWizard_, ChangesAnsweredNoEndWithoutWritingTheProject) {
  m.frmSave.projectName.setText("shop");
  m.shared.projectChanged = true;
  fake.dialogs.answer(MessageButton::No);
  EXPECT_EQ(exit.run(), Outcome::Ended);
  ASSERT_EQ(fake.dialogs.shown.size(), 1u);
  const MessageBoxRequest& ask = fake.dialogs.shown[0];
  EXPECT_EQ(ask.prompt, "Would you like to save changes to your project at this time?");
  EXPECT_EQ(ask.style, MessageStyle::Question | MessageStyle::YesNoCancel) << "Yes, No and Cancel";
  EXPECT_EQ(ask.dismissAnswer, MessageButton::Cancel);
  EXPECT_EQ(ask.title, "Save Changes");
  EXPECT_EQ(ask.shadowLevel, ShadowLevel::Darkest);
  EXPECT_FALSE(ask.noPointer);
  EXPECT_FALSE(m.shared.projectChanged);
  EXPECT_FALSE(std::filesystem::exists(projectFile()));
  EXPECT_EQ(fake.quits, 1);
}

// Yes with a name saves shop.sss first, which adds a 0.5-second pause before the 2-second one.
TEST_F(ExitWizard_, ChangesAnsweredYesWithANameSaveThenEnd) {
  m.frmSave.projectName.setText("shop");
  m.shared.projectChanged = true;
  fake.dialogs.answer(MessageButton::Yes);
  EXPECT_EQ(exit.run(), Outcome::Ended);
  EXPECT_TRUE(std::filesystem::exists(projectFile()));
  EXPECT_EQ(fake.pauses, (std::vector<double>{0.5, 2.0}));
  EXPECT_EQ(fake.quits, 1);
}

// Yes without a name sends the user to the Save page instead and keeps the changes. The six
// settings are already written, the program stays open and the hourglass is off. A later run asks
// the question again.
TEST_F(ExitWizard_, YesWithoutANameSendsTheUserToTheSavePageAndKeepsRunning) {
  m.shared.projectChanged = true;
  fake.dialogs.answer(MessageButton::Yes);
  EXPECT_EQ(exit.run(), Outcome::StayedOpen);
  ASSERT_EQ(fake.dialogs.shown.size(), 2u);
  const MessageBoxRequest& tell = fake.dialogs.shown[1];
  EXPECT_EQ(tell.prompt, "Please advance to the 'Save Page' and specify where you'd like to save your project.");
  EXPECT_EQ(tell.style, MessageStyle::Exclamation);
  EXPECT_TRUE(tell.noPointer);
  EXPECT_EQ(fake.settings.writes.size(), 6u);
  EXPECT_TRUE(m.shared.projectChanged);
  EXPECT_EQ(fake.quits, 0);
  EXPECT_FALSE(fake.windows.state(PageId::Tables).busy);
  EXPECT_TRUE(fake.windows.state(PageId::Tables).shown);

  // Closing again asks again.
  fake.dialogs.answer(MessageButton::No);
  EXPECT_EQ(exit.run(), Outcome::Ended);
  EXPECT_EQ(fake.dialogs.shown.size(), 3u);
}

// Removing the folder makes the save fail, so the failure is the second dialog and the program
// stays open.
TEST_F(ExitWizard_, AFailedSaveKeepsTheProgramOpenWithTheChanges) {
  m.frmSave.projectName.setText("shop");
  std::filesystem::remove_all(dir.path());  // the folder went away
  m.shared.projectChanged = true;
  fake.dialogs.answer(MessageButton::Yes);
  EXPECT_EQ(exit.run(), Outcome::StayedOpen);
  EXPECT_EQ(fake.dialogs.shown.size(), 2u);  // the question, then the save's failure
  EXPECT_TRUE(m.shared.projectChanged);
  EXPECT_EQ(fake.quits, 0);
}

// Cancel returns to the program without saving or clearing the changes.
TEST_F(ExitWizard_, AQuestionClosedWithoutAnAnswerReturnsToTheProgram) {
  m.frmSave.projectName.setText("shop");
  m.shared.projectChanged = true;
  fake.dialogs.answer(MessageButton::Cancel);
  EXPECT_EQ(exit.run(), Outcome::StayedOpen);
  EXPECT_EQ(fake.dialogs.shown[0].dismissAnswer, MessageButton::Cancel);
  EXPECT_TRUE(m.shared.projectChanged);
  EXPECT_FALSE(std::filesystem::exists(projectFile()));
  EXPECT_EQ(fake.quits, 0);
}

TEST_F(ExitWizard_, ASecondCloseWhileEndingIsIgnored) {
  std::vector<Outcome> inner;
  // The pause hook runs a second close in the middle of the first one. That inner run returns
  // AlreadyExiting, and the settings are written only once.
  fake.services.pause = [&](double) { inner.push_back(exit.run()); };
  EXPECT_EQ(exit.run(), Outcome::Ended);
  EXPECT_EQ(inner, std::vector<Outcome>{Outcome::AlreadyExiting});
  EXPECT_EQ(fake.settings.writes.size(), 6u);
}

// With no current page, no page is marked busy.
TEST_F(ExitWizard_, NoClosingPageGetsNoHourglass) {
  m.shared.currentPage.reset();
  EXPECT_EQ(exit.run(), Outcome::Ended);
  for (PageId page : allPages()) EXPECT_FALSE(fake.windows.state(page).busy) << pageName(page);
}

}  // namespace
}  // namespace kelo

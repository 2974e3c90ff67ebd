/*
 * Tests the Generate page's logic against fake wizard services, one fresh fixture per test. It
 * covers changing the output folder and drive, opening and closing the page-choice frame, and when
 * the after-run display (WebBrowser1) shows or hides across activations, BACK and NEXT. It also
 * checks that a press during a run is refused and what the help and explanation boxes show. The
 * fixture registers a generate callback that counts runs and leaves the page as a finished run
 * would, so tests can call generate() and then look at what activate() and next() do with that
 * state.
 */
#include "pages/generate/generate_page_logic.h"

#include <gtest/gtest.h>

#include "model/project_model.h"
#include "pages/wizard/exit_wizard.h"
#include "support/temp_dir.h"
#include "support/wizard_fakes.h"

namespace kelo {
namespace {

using testing::FakeWizardServices;
using testing::TempDir;

class GeneratePage_ : public ::testing::Test {
 protected:
  GeneratePage_() {
    // The window is placed at left 40 so a later test can check that BACK opens the Options window
    // at this window's position.
    fake.windows.move(PageId::Generate, 40, 30);
    fake.windows.show(PageId::Generate);
    logic.onGenerate([this] {
      ++runs;
      // As a completed run leaves the page.
      m.frmGenerate.generatedThisVisit = true;
      m.frmGenerate.WebBrowser1.setVisible(true);
    });
  }
  // Titles of every box shown so far, in the order they were shown.
  std::vector<std::string> titles() const {
    std::vector<std::string> out;
    for (const auto& box : fake.dialogs.shown) out.push_back(box.title);
    return out;
  }

  // Declaration order matters: members are built in this order, and exit and logic take m and
  // fake.services by reference, so moving them above those members would hand them objects not yet
  // constructed.
  ProjectModel m;
  FakeWizardServices fake;
  ExitWizard exit{m, fake.services};
  GeneratePageLogic logic{m, fake.services, exit};
  int runs = 0;
};

TEST_F(GeneratePage_, TheOutputFolderMovesTheFileListAndAMissingOneIsRefused) {
  TempDir out;
  testing::writeFile(out / "old.php", "x");
  // An existing folder is taken, its files are listed and the project is marked changed.
  logic.changeFolder(out.path().string());
  EXPECT_EQ(m.frmGenerate.generateDir.path(), out.path().string());
  EXPECT_EQ(m.frmGenerate.generatedFiles.files(), std::vector<std::string>{"old.php"});
  EXPECT_TRUE(m.shared.projectChanged);

  // A folder that does not exist is ignored without any box, unlike the drive-style paths below,
  // which each raise a Critical box.
  logic.changeFolder((out / "gone").string());
  EXPECT_EQ(m.frmGenerate.generateDir.path(), out.path().string()) << "a folder that went away changes nothing";
  EXPECT_TRUE(fake.dialogs.shown.empty());
  // A Windows drive from a project made elsewhere is a device that is not there.
  logic.changeDrive("E:\\");
  logic.changeFolder("C:\\Inetpub");
  EXPECT_EQ(m.frmGenerate.generateDir.path(), out.path().string());
  EXPECT_EQ(titles(), (std::vector<std::string>{"Drive Change", "Directory Change"}));
  for (const auto& box : fake.dialogs.shown) {
    EXPECT_EQ(box.prompt, "Device is unavailable. Please choose another one or try again!");
    EXPECT_EQ(box.style, MessageStyle::Critical);
    EXPECT_EQ(box.shadowLevel, ShadowLevel::Darker);
  }
}

TEST_F(GeneratePage_, FileOptionsOpensAndClosesThePageChoices) {
  GeneratePage& g = m.frmGenerate;
  EXPECT_FALSE(g.GenPagesFrame.visible());
  // Opening shows the frame and swaps the selector buttons: Off shows, On hides. Closing swaps
  // them back.
  logic.openPageChoices();
  EXPECT_TRUE(g.GenPagesFrame.visible());
  EXPECT_TRUE(g.genSelectOff.visible());
  EXPECT_FALSE(g.genSelectOn.visible());
  logic.closePageChoices();
  EXPECT_FALSE(g.GenPagesFrame.visible());
  EXPECT_TRUE(g.genSelectOn.visible());
  EXPECT_FALSE(g.genSelectOff.visible());
}

TEST_F(GeneratePage_, TheAfterRunPageShowsUntilNextLeavesThePage) {
  logic.activate();
  EXPECT_FALSE(m.frmGenerate.WebBrowser1.visible());
  logic.generate();
  EXPECT_EQ(runs, 1);
  logic.activate();
  EXPECT_TRUE(m.frmGenerate.WebBrowser1.visible());
  // BACK shows the Options window at left 40, which is the Generate window's position set in the
  // fixture.
  logic.back();
  EXPECT_TRUE(fake.windows.state(PageId::Options).shown);
  EXPECT_EQ(fake.windows.state(PageId::Options).left, 40);
  // Returning from Options to this page, as the wizard would.
  fake.windows.change(PageId::Options, PageId::Generate);
  logic.activate();
  EXPECT_TRUE(m.frmGenerate.WebBrowser1.visible()) << "BACK keeps the run's display";
  // After a run, NEXT moves on to FTP without the reminder and clears the run, so the activation
  // that follows hides the display.
  logic.next();
  EXPECT_TRUE(fake.dialogs.shown.empty()) << "no reminder after a run";
  EXPECT_TRUE(fake.windows.state(PageId::FTP).shown);
  logic.activate();
  EXPECT_FALSE(m.frmGenerate.WebBrowser1.visible());
}

TEST_F(GeneratePage_, TheAfterRunPageBelongsToItsTableAndAnActivationNeverBringsItBack) {
  m.frmTables.tableName.setText("film");
  logic.generate();
  logic.activate();
  EXPECT_TRUE(m.frmGenerate.WebBrowser1.visible());
  // A run that has not shown its own display yet (it writes, or it was
  // stopped): a box closing over the page leaves the display hidden.
  m.frmGenerate.WebBrowser1.setVisible(false);
  logic.activate();
  EXPECT_FALSE(m.frmGenerate.WebBrowser1.visible());
  // Back to the Table page for another table: the display of film's run is
  // gone when the page shows again, and Next reminds that nothing was made.
  logic.generate();
  // The second run was made for film, and the table is changed to actor before the page shows
  // again. The display is therefore hidden, and NEXT treats the page as having produced nothing.
  logic.back();
  m.frmTables.tableName.setText("actor");
  fake.windows.change(PageId::Options, PageId::Generate);
  logic.activate();
  EXPECT_FALSE(m.frmGenerate.WebBrowser1.visible());
  logic.next();
  ASSERT_EQ(fake.dialogs.shown.size(), 1u);
  EXPECT_EQ(fake.dialogs.shown[0].title, "Generating Reminder");
}

TEST_F(GeneratePage_, APressDuringARunIsRefused) {
  // With the generating flag already set, generate() returns without calling the callback.
  m.frmGenerate.generating = true;
  logic.generate();
  EXPECT_EQ(runs, 0);
}

TEST_F(GeneratePage_, HelpAndTheExplanations) {
  logic.explainSelections();
  logic.explainOptions();
  ASSERT_EQ(fake.dialogs.shown.size(), 2u);
  EXPECT_EQ(fake.dialogs.shown[0].prompt,
            "This gives you the option to generate only those pages needed.  The default choices are already "
            "pre-selected but you can change these as you wish.  'Header Reflects Choices' will alter the header "
            "file as needed to reflect the choices you make. ");
  EXPECT_EQ(fake.dialogs.shown[1].prompt,
            "This will allow you to specify if you would like to have raw pages generated or not which are not "
            "embellished with the color choices.   In the case of generating PHP pages you have the choice of "
            "generating PHP that for version 2.1 or higher as the newer PHP version uses different syntax.");
  EXPECT_EQ(titles(), (std::vector<std::string>{"Generate Selections", "Generate Options"}));
  EXPECT_EQ(fake.dialogs.shown[0].shadowLevel, ShadowLevel::Dark);
  logic.help();
  // help() opens topic 1500.
  EXPECT_EQ(fake.help.topics, std::vector<int>{1500});
  // close() leaves the current page at Generate.
  logic.close();
  EXPECT_EQ(m.shared.currentPage, PageId::Generate);
}

}  // namespace
}  // namespace kelo

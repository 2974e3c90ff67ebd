/*
 * Checks the Save page's pure rules (stripping the project extension, building the menu page
 * address, turning typed text into a browser address) and what the page logic does to the model
 * and the fake services on activation, Go Online, save, drive change and the buttons. The rules
 * are tested with plain TEST cases. The fixture ties one ProjectModel to SavePageLogic through the
 * exit wizard and gives each test a fresh temporary folder.
 */
#include "pages/save/save_page_logic.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "pages/wizard/exit_wizard.h"
#include "model/project_model.h"
#include "base/web_address.h"
#include "support/temp_dir.h"
#include "support/wizard_fakes.h"

namespace kelo {
namespace {

using testing::FakeWizardServices;
using testing::TempDir;

TEST(SavePageRules, ProjectExtensionIsStrippedOnceAndOnlyInLowerCase) {
  // Only a lowercase ".sss" is stripped, and only once: "dogs.sss.sss" becomes "dogs.sss", ".sss"
  // becomes empty, and "sss" without a dot is kept.
  const std::pair<const char*, const char*> cases[] = {
      {"dogs.sss", "dogs"}, {"dogs.SSS", "dogs.SSS"}, {"dogs.sss.sss", "dogs.sss"},
      {".sss", ""},         {"dogs", "dogs"},         {"sss", "sss"}};
  for (const auto& [typed, kept] : cases) EXPECT_EQ(stripProjectExtension(typed), kept) << typed;
}

// The address is site, "/", the base name and "_menu." with the extension. The base is the Load
// page's project file, or the table name when that is empty; PHP set to 1 gives .php, otherwise
// .asp.
TEST(SavePageRules, MenuPageAddressFollowsThePageBaseNameRule) {
  ProjectModel m;
  m.frmSave.yoursite.setText("myserver/dogs");
  m.frmLoad.projectFile.setText("dogs2000");
  EXPECT_EQ(menuPageAddress(m), "myserver/dogs/dogs2000_menu.asp");
  m.frmSave.yoursite.setText("");
  EXPECT_EQ(menuPageAddress(m), "/dogs2000_menu.asp");
  m.frmSave.yoursite.setText("myserver/");
  // A trailing slash on the site is not collapsed: "myserver/" plus "/" gives a double slash.
  EXPECT_EQ(menuPageAddress(m), "myserver//dogs2000_menu.asp");

  m.frmLoad.projectFile.setText("");
  m.frmTables.tableName.setText("painters");
  m.frmGenerate.PHP.setValue(1);
  m.frmSave.yoursite.setText("example.org");
  EXPECT_EQ(menuPageAddress(m), "example.org/painters_menu.php");
}

TEST(SavePageRules, OnlyWebAddressesReachTheBrowser) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"myserver/dogs/x_menu.asp", "http://myserver/dogs/x_menu.asp"},
      {"https://example.org/a_menu.php", "https://example.org/a_menu.php"},
      {"HTTP://example.org/a", "HTTP://example.org/a"},
      {"localhost:8080/a_menu.php", "http://localhost:8080/a_menu.php"},
      {"  example.org/a  ", "http://example.org/a"},
      {"file:///etc/passwd/x_menu.asp", std::nullopt},
      {"javascript:alert(1)/x_menu.asp", std::nullopt},
      {"/x_menu.asp", std::nullopt},
      {"ftp://example.org/x", std::nullopt},
      {"http:///x", std::nullopt},
      {"exa mple.org/x", std::nullopt},
      {"example.org/x\n", "http://example.org/x"},
      {"example.org/\x01x", std::nullopt},
  };
  for (const auto& [typed, wanted] : cases) EXPECT_EQ(webAddress(typed), wanted) << typed;
}

class SavePage_ : public ::testing::Test {
 protected:
  ProjectModel m;
  FakeWizardServices fake;
  ExitWizard exit{m, fake.services};
  // exit is declared before logic because logic is built from it.
  SavePageLogic logic{m, fake.services, exit};
  TempDir dir;
};

// Activation copies the table name into an empty project name, marks the project changed and hides
// the saved mark; a name already typed is kept.
TEST_F(SavePage_, ActivationFillsAnEmptyNameFromTheTableAndHidesTheSavedMark) {
  m.frmSave.saved.setVisible(true);
  m.frmTables.tableName.setText("dogs");
  m.shared.projectChanged = false;
  logic.activate();
  EXPECT_EQ(m.frmSave.projectName.text(), "dogs");
  EXPECT_TRUE(m.shared.projectChanged);
  EXPECT_FALSE(m.frmSave.saved.visible());

  m.frmSave.projectName.setText("mine");
  logic.activate();
  EXPECT_EQ(m.frmSave.projectName.text(), "mine");
}

// A project file name typed on the Load page takes precedence over the table name.
TEST_F(SavePage_, ActivationProposesTheProjectNameTypedOnTheLoadPage) {
  m.frmTables.tableName.setText("countrylanguage");
  m.frmLoad.projectFile.setText("languages");
  logic.activate();
  EXPECT_EQ(m.frmSave.projectName.text(), "languages");
}

// The opened URL is the menu address passed through webAddress; an address refused there opens
// nothing and shows one box.
TEST_F(SavePage_, GoOnlineOpensTheMenuPageOrRefusesWithAMessage) {
  m.frmSave.yoursite.setText("example.org/dogs");
  m.frmTables.tableName.setText("dogs");
  logic.goOnline();
  ASSERT_EQ(fake.urls.opened.size(), 1u);
  EXPECT_EQ(fake.urls.opened[0], "http://example.org/dogs/dogs_menu.asp");
  EXPECT_TRUE(fake.dialogs.shown.empty());

  m.frmSave.yoursite.setText("file:///home/me");
  logic.goOnline();
  EXPECT_EQ(fake.urls.opened.size(), 1u);
  ASSERT_EQ(fake.dialogs.shown.size(), 1u);
  EXPECT_EQ(fake.dialogs.shown[0].title, "View Project on Web");
}

TEST_F(SavePage_, AddressHelpShowsItsTextWithTheDoubleBlanks) {
  logic.explainAddress();
  ASSERT_EQ(fake.dialogs.shown.size(), 1u);
  const MessageBoxRequest& box = fake.dialogs.shown[0];
  // Compared exactly, including the double spaces after sentences and the trailing blank.
  EXPECT_EQ(box.prompt,
            "Simply type in the path to the files you have uploaded here.  Example: domain name/subfolder and then "
            "click on the 'Go Online' button. Make sure you have uploaded your pages first.  This will open your "
            "Browser to your DATA ONLINE! ");
  EXPECT_EQ(box.style, MessageStyle::OkOnly);
  EXPECT_EQ(box.shadowLevel, ShadowLevel::Standard);
}

TEST_F(SavePage_, NamesThatCouldLeaveTheFolderAreRefusedAndTheProjectStaysChanged) {
  m.frmSave.saveDir.setPath(dir.path().string());
  // An empty name, parent references, either slash, a tab and ".." are each refused with one box;
  // save returns false and the project stays changed.
  for (const char* name : {"", "../dogs", "a/b", "a..b", "tab\there", "..", "a\\b"}) {
    fake.dialogs.shown.clear();
    m.frmSave.projectName.setText(name);
    m.shared.projectChanged = true;
    EXPECT_FALSE(logic.save()) << name;
    EXPECT_EQ(fake.dialogs.shown.size(), 1u) << name;
    EXPECT_TRUE(m.shared.projectChanged) << name;
  }
  // Nothing was written inside the folder or beside it.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "dogs.sss"));
}

TEST_F(SavePage_, SaveWritesTheNamedFileAndShowsTheSavedMark) {
  m.frmSave.saveDir.setPath(dir.path().string());
  m.frmSave.projectName.setText("shop");
  EXPECT_TRUE(logic.save());
  EXPECT_TRUE(std::filesystem::exists(dir / "shop.sss"));
  EXPECT_FALSE(m.shared.projectChanged);
  EXPECT_TRUE(m.frmSave.saved.visible());
  // Editing the site hides the saved mark again, with no logic call needed.
  m.frmSave.yoursite.setText("example.org");
  EXPECT_FALSE(m.frmSave.saved.visible());
}

TEST_F(SavePage_, AnUnreachableDriveIsReportedAndTheFolderStays) {
  m.frmSave.saveDir.setPath(dir.path().string());
  logic.changeDrive("D:\\");
  ASSERT_EQ(fake.dialogs.shown.size(), 1u);
  EXPECT_EQ(fake.dialogs.shown[0].prompt, "Device is unavailable. Please choose another one or try again!");
  EXPECT_EQ(fake.dialogs.shown[0].title, "Save Error");
  EXPECT_EQ(fake.dialogs.shown[0].style, MessageStyle::Critical);
  EXPECT_EQ(m.frmSave.saveDir.path(), dir.path().string());
}

TEST_F(SavePage_, ButtonsLeadBackToTheFtpPageAndToHelp) {
  fake.windows.move(PageId::Save, 120, 80);
  fake.windows.show(PageId::Save);
  // Back shows the FTP page at the Save page's left edge (120) and hides Save; help opens topic
  // 1200.
  logic.back();
  EXPECT_TRUE(fake.windows.state(PageId::FTP).shown);
  EXPECT_FALSE(fake.windows.state(PageId::Save).shown);
  EXPECT_EQ(fake.windows.state(PageId::FTP).left, 120);
  logic.help();
  EXPECT_EQ(fake.help.topics, std::vector<int>{1200});
}

}  // namespace
}  // namespace kelo

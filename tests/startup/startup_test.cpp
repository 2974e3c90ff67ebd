/*
 * Runs initializeWizard through one start against fake services. The fixture gives each test a
 * fresh ProjectModel, fake settings, windows and dialogs, and a 1280 by 1024 desktop whose start
 * folder is a temporary home directory. A test first seeds stored settings or command-line
 * arguments, then calls start once. It then reads both the model and the fakes: which page was
 * shown and where, which settings were written, which folders and values the pages hold, and
 * whether any dialog appeared.
 */
#include "startup/startup.h"

#include <gtest/gtest.h>

#include "model/project_model.h"
#include "startup/reserved_words.h"
#include "support/temp_dir.h"
#include "support/wizard_fakes.h"

namespace kelo {
namespace {

using testing::FakeWizardServices;
using testing::TempDir;
using testing::writeFile;

class Startup : public ::testing::Test {
 protected:
  Startup() {
    env.desktop = {0, 0, 1280, 1024};
    // The start folder is what the load, generate and save folders fall back to when nothing is
    // stored.
    env.startFolder = home.path().string();
  }

  // Runs the start once, so anything a test wants it to see must be stored or set on env before
  // this call.
  StartupResult start() { return initializeWizard(m, fake.services, env); }
  void store(const char* section, const char* key, const std::string& value) {
    // Writes straight into the fake's values, so these seeds never appear in fake.settings.writes;
    // only what start-up itself writes does.
    fake.settings.values[{section, key}] = value;
  }

  TempDir home;
  TempDir projects;
  ProjectModel m;
  FakeWizardServices fake;
  StartupEnv env;
};

// With no stored settings the welcome page opens at 0,0, and defaults/welcome=0 is the one write.
TEST_F(Startup, FirstStartShowsTheWelcomePageAtTheTopLeftAndRemembersIt) {
  const StartupResult r = start();
  EXPECT_EQ(r.firstPage, PageId::Start);
  EXPECT_TRUE(fake.windows.state(PageId::Start).shown);
  EXPECT_FALSE(fake.windows.state(PageId::Load).shown);
  EXPECT_EQ(fake.windows.state(PageId::Start).left, 0);
  EXPECT_EQ(fake.windows.state(PageId::Start).top, 0);
  EXPECT_EQ(fake.settings.writes, std::vector<std::string>{"defaults/welcome=0"});
  EXPECT_EQ(m.frmLoad.LoadDir.path(), home.path().string());
  EXPECT_EQ(m.frmGenerate.generateDir.path(), home.path().string());
  EXPECT_EQ(m.frmSave.saveDir.path(), home.path().string());
  // The box is the user's to tick: clear at the first start, so the page
  // comes back at the next start unless the user ticks it.
  EXPECT_EQ(m.frmStart.dontShow.value(), 0);
  EXPECT_FALSE(m.shared.projectChanged);
  EXPECT_TRUE(fake.dialogs.shown.empty());
}

TEST_F(Startup, EveryPageShowsTheVersionAndTheSharedValuesStartOver) {
  // Values set before the start are overwritten, so initializeWizard resets them rather than
  // keeping what the model held.
  m.shared.exprOpen = "<?=$";
  m.designRgb[DesignElement::menuRgb] = {1, 2, 3};
  start();
  // Each page carries its own latestVersion label, found by the page's name plus .latestVersion.
  for (const Page* p : m.pages()) EXPECT_EQ(m.get<Label>(p->name() + ".latestVersion").caption(), "3.2.6");
  EXPECT_EQ(m.shared.exprOpen, "<%=");
  EXPECT_EQ(m.shared.scriptOpen, "<%");
  EXPECT_EQ(m.shared.scriptClose, "%>");
  EXPECT_EQ(m.shared.quoteChar, "\"");
  EXPECT_EQ(m.shared.crlf, "\r\n");
  EXPECT_EQ(m.designRgb, DesignColours());
  EXPECT_TRUE(m.frmDesign.resultsColumnsOption.value());
  EXPECT_EQ(m.frmDesign.SearchResultsVerticalCheck.value(), 0);
  EXPECT_TRUE(m.frmOptions.normalHyperlink.value());

  const auto& words = m.frmLoad.reservedFieldNames.items();
  // The reserved names keep a fixed order and exact text, trailing space included, so the count
  // and entries are pinned by index.
  ASSERT_EQ(words.size(), 118u);
  for (const std::string& w : words) EXPECT_FALSE(w.empty());
  EXPECT_EQ(words.front(), "NAME");
  EXPECT_EQ(words[14], "AVA ");
  EXPECT_EQ(words[19], "BY CREATE");
  EXPECT_EQ(words.back(), "YESNO");
}

TEST_F(Startup, TheSamplePageGetsItsStartColours) {
  start();
  DesignPage& d = m.frmDesign;
  EXPECT_EQ(d.mockpagebackgroundcolor.backColor(), makeColor(255, 255, 255));
  EXPECT_EQ(d.mockmenucolor.backColor(), makeColor(0, 52, 101));
  EXPECT_EQ(d.detailFieldname1.backColor(), makeColor(0, 52, 101));
  EXPECT_EQ(d.detailFieldname1.foreColor(), makeColor(255, 247, 206));
  EXPECT_EQ(d.ghostdatalink2text.foreColor(), makeColor(0, 52, 101));
  EXPECT_EQ(d.mockpagefont.foreColor(), makeColor(0, 0, 0));
  EXPECT_EQ(d.detailBack.backColor(), makeColor(210, 223, 234));  // set twice, the second wins
  EXPECT_EQ(d.ghostdatalink2back.backColor(), makeColor(157, 181, 209));
}

// welcome=1 sends the wizard straight to the Load page; 4500,1500 twips divided by 15 place it at
// 300,100. The stored dir feeds only the load folder, and nothing is written back because welcome
// is already stored.
TEST_F(Startup, StoredFoldersAndPlaceAreRestoredAndTheWelcomeSwitchIsHonoured) {
  store("load", "drive", "/");
  store("load", "dir", projects.path().string());
  store("position", "top", "1500");
  store("position", "left", "4500");
  store("defaults", "welcome", "1");
  const StartupResult r = start();
  EXPECT_EQ(r.firstPage, PageId::Load);
  EXPECT_TRUE(fake.windows.state(PageId::Load).shown);
  EXPECT_FALSE(fake.windows.state(PageId::Start).shown);
  EXPECT_EQ(fake.windows.state(PageId::Load).left, 300);
  EXPECT_EQ(fake.windows.state(PageId::Load).top, 100);
  EXPECT_EQ(m.frmLoad.LoadDir.path(), projects.path().string());
  EXPECT_EQ(m.frmSave.saveDir.path(), home.path().string());
  // The box mirrors the stored switch, so 1 leaves it ticked.
  EXPECT_EQ(m.frmStart.dontShow.value(), 1);
  EXPECT_TRUE(fake.settings.writes.empty());
}

// Only the switch differs from the test above: 0 brings the welcome page back, at the same
// restored 300,100.
TEST_F(Startup, WelcomeZeroShowsTheWelcomePageAtTheRestoredPlace) {
  store("position", "top", "1500");
  store("position", "left", "4500");
  store("defaults", "welcome", "0");
  start();
  EXPECT_TRUE(fake.windows.state(PageId::Start).shown);
  EXPECT_EQ(m.frmStart.dontShow.value(), 0) << "the user cleared the box: it stays clear";
  EXPECT_EQ(fake.windows.state(PageId::Start).left, 300);
  EXPECT_EQ(fake.windows.state(PageId::Start).top, 100);
}

// Restoring stops at the first stored value that fails: the missing folder leaves the load folder
// at home, and the valid left of 4500 stored after it is never applied.
TEST_F(Startup, AStoredValueThatCannotBeAppliedEndsTheRestoreThere) {
  store("load", "dir", (projects / "gone").string());
  store("position", "left", "4500");
  start();
  EXPECT_EQ(m.frmLoad.LoadDir.path(), home.path().string());
  EXPECT_EQ(fake.windows.state(PageId::Start).left, 0);

  // A second model and set of fakes are needed because the fixture's start has already run. Here
  // the folder is applied, but top=high is not a whole number, so left stays 0.
  ProjectModel other;
  testing::FakeWizardServices fake2;
  fake2.settings.values[{"load", "dir"}] = projects.path().string();
  fake2.settings.values[{"position", "top"}] = "high";
  fake2.settings.values[{"position", "left"}] = "4500";
  initializeWizard(other, fake2.services, env);
  EXPECT_EQ(other.frmLoad.LoadDir.path(), projects.path().string());
  EXPECT_EQ(fake2.windows.state(PageId::Load).left, 0);
}

TEST_F(Startup, ACommandLineProjectIsOfferedWithoutCountingAsAChange) {
  writeFile(projects / "shop.sss", "");
  // The quoted argument points both the load and save folders at the project's folder and fills in
  // its name and file name.
  env.arguments = {"\"" + (projects / "shop.sss").string() + "\""};
  const StartupResult r = start();
  ASSERT_TRUE(r.commandLineProject);
  EXPECT_EQ(m.frmLoad.LoadDir.path(), projects.path().string());
  EXPECT_EQ(m.frmSave.saveDir.path(), projects.path().string());
  EXPECT_EQ(m.frmSave.projectName.text(), "shop");
  EXPECT_EQ(m.frmLoad.loadFile.fileName(), "shop.sss");
  // Nothing was loaded: closing now must not offer to overwrite shop.sss.
  EXPECT_FALSE(m.shared.projectChanged);
  EXPECT_TRUE(fake.dialogs.shown.empty());
}

TEST_F(Startup, AnUnusableCommandLineIsReportedAndIgnored) {
  // The folder does not exist, so the argument is refused and the reason is shown in one dialog;
  // nothing from it reaches the model, and the folders keep their defaults.
  env.arguments = {(projects / "missing" / "shop.sss").string()};
  const StartupResult r = start();
  EXPECT_FALSE(r.commandLineProject);
  ASSERT_EQ(fake.dialogs.shown.size(), 1u);
  EXPECT_NE(fake.dialogs.shown[0].prompt.find("its folder does not exist"), std::string::npos);
  EXPECT_EQ(m.frmSave.projectName.text(), "");
  EXPECT_EQ(m.frmLoad.LoadDir.path(), home.path().string());
  EXPECT_FALSE(m.shared.projectChanged);
}

}  // namespace
}  // namespace kelo

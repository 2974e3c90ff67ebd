// "New Folder" on the Generate and Save pages: the name asked for, the folder
// made inside the chosen one, which then becomes the chosen one.
#include "pages/wizard/new_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/project_model.h"
#include "pages/generate/generate_page_logic.h"
#include "pages/save/save_page_logic.h"
#include "pages/wizard/exit_wizard.h"
#include "support/temp_dir.h"
#include "support/wizard_fakes.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;
using testing::FakeWizardServices;
using testing::TempDir;

// Each case gives one answer to the name question inside a fresh parent that holds only taken.
// Surrounding blanks are trimmed, and cancel or all blanks end quietly. A slash, a control
// character, . or .., or an existing name gives a message, while a comma is allowed.
TEST(NewFolder, MakesTheNamedFolderOrSaysWhyNot) {
  const struct {
    std::optional<std::string> typed;  // nothing: Cancel
    const char* made;                  // the folder made, "" for none
    const char* told;                  // the start of the message, "" for none
  } cases[] = {
      {"site", "site", ""},
      {"  my site  ", "my site", ""},
      {std::nullopt, "", ""},
      {"   ", "", ""},
      {"a/b", "", "A folder name cannot hold \"/\""},
      {"..", "", "Please type the name of a new folder."},
      {".", "", "Please type the name of a new folder."},
      {"one,two", "one,two", ""},
      {"tab\there", "", "A folder name cannot hold control characters."},
      {"taken", "", "There is already a folder or file named taken in "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.value_or("(cancel)"));
    TempDir parent;
    fs::create_directory(parent / "taken");
    FakeWizardServices fake;
    fake.inputs.answers = {c.typed};
    const auto made = makeNewFolder(fake.services, parent.path().string());
    ASSERT_EQ(fake.inputs.asked.size(), 1u);
    EXPECT_EQ(fake.inputs.asked[0].title, "New Folder");
    // The prompt names the parent folder, so the user sees where the new folder will go.
    EXPECT_EQ(fake.inputs.asked[0].prompt, "Name of the new folder in " + parent.path().string() + ":");
    if (*c.made) {
      ASSERT_TRUE(made);
      EXPECT_EQ(*made, (parent / c.made).string());
      EXPECT_TRUE(fs::is_directory(parent / c.made));
    } else {
      EXPECT_FALSE(made);
    }
    if (*c.told) {
      ASSERT_EQ(fake.dialogs.shown.size(), 1u);
      EXPECT_EQ(fake.dialogs.shown[0].title, "New Folder");
      // rfind with position 0 is a starts-with test, because the taken message goes on with the
      // parent path.
      EXPECT_EQ(fake.dialogs.shown[0].prompt.rfind(c.told, 0), 0u) << fake.dialogs.shown[0].prompt;
    } else {
      EXPECT_TRUE(fake.dialogs.shown.empty());
    }
    // Nothing but the folder asked for is made.
    std::size_t entries = 0;
    // With taken already there, the count shows one extra entry only when a folder was made and
    // none otherwise.
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(parent.path())) ++entries;
    EXPECT_EQ(entries, *c.made ? 2u : 1u);
  }
}

TEST(NewFolder, TheGenerateAndSavePagesMoveIntoTheFolderTheyMake) {
  TempDir parent;
  ProjectModel m;
  FakeWizardServices fake;
  ExitWizard exit{m, fake.services};
  GeneratePageLogic generate{m, fake.services, exit};
  SavePageLogic save{m, fake.services, exit};
  m.frmGenerate.generateDir.setPath(parent.path().string());
  m.frmSave.saveDir.setPath(parent.path().string());
  // Three answers are queued in order: one for the Generate page, one for the Save page, then a
  // cancel for the second Save call.
  fake.inputs.answers = {"out", "projects", std::nullopt};
  generate.newFolder();
  EXPECT_EQ(m.frmGenerate.generateDir.path(), (parent / "out").string());
  save.newFolder();
  EXPECT_EQ(m.frmSave.saveDir.path(), (parent / "projects").string());
  save.newFolder();  // cancelled
  // The cancel leaves saveDir on the folder made before it.
  EXPECT_EQ(m.frmSave.saveDir.path(), (parent / "projects").string());
  EXPECT_TRUE(fs::is_directory(parent / "out"));
  EXPECT_TRUE(fs::is_directory(parent / "projects"));
}

}  // namespace
}  // namespace kelo

/*
 * Tests copyExampleSamples against an examples tree built in a temporary folder, whose files are
 * read-only, with a home folder as the copy's destination. Each test queues answers on
 * ScriptedDialogs, calls copy(), then checks the outcome, the files below the target, the exact
 * dialog texts and styles, the model's Load and Generate folders and the recorded pause calls.
 * Copies are also loaded back with loadProject to show that their project files point at the copy.
 * The last test checks how exampleCopyTarget joins a folder and a new folder name.
 */
#include "startup/example_copy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "services/dialogs.h"
#include "model/project_model.h"
#include "model/projectfile/error_log.h"
#include "model/projectfile/project_reader.h"
#include "base/web_address.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::ScriptedDialogs;
using testing::TempDir;
using testing::writeFile;

// Records each address asked for and reports success, so a test can compare the download addresses
// with its expected list.
class RecordingUrls : public UrlOpener {
 public:
  bool openUrl(const std::string& address) override {
    opened.push_back(address);
    return true;
  }
  std::vector<std::string> opened;
};

// Dialog prompts separate their parts with carriage return and line feed pairs.
const std::string kCrLf = "\r\n";

// An installed examples folder and a home folder to copy into.
class ExampleCopyTest : public ::testing::Test {
 protected:
  // Builds a dogs example with a script, a picture and a thumbnail, and a painters example with a
  // script, a page template and an artwork picture, without any project files.
  ExampleCopyTest() {
    fs::create_directories(installed() / "dogs" / "images");
    fs::create_directories(installed() / "dogs" / "thumbs");
    writeFile(installed() / "dogs" / "dogs.sql", "CREATE TABLE IF NOT EXISTS dogs (ID INT);\n");
    writeFile(installed() / "dogs" / "images" / "beagle.jpg", "picture");
    writeFile(installed() / "dogs" / "thumbs" / "beagle.jpg", "thumb");
    fs::create_directories(installed() / "painters" / "artwork");
    writeFile(installed() / "painters" / "painters.sql", "CREATE TABLE IF NOT EXISTS painters (id INT);\n");
    writeFile(installed() / "painters" / "trial_frame.htm", "<title>x</title>\n{data}\n");
    writeFile(installed() / "painters" / "artwork" / "vermeer.jpg", "picture");
    // Installed files are read-only.
    for (const auto& e : fs::recursive_directory_iterator(installed()))
      if (e.is_regular_file()) fs::permissions(e.path(), fs::perms::owner_read | fs::perms::group_read);
    // The home folder starts empty, so any file found in it afterwards came from the copy.
    fs::create_directories(home());
  }

  fs::path installed() const { return dir / "share" / "examples"; }
  fs::path home() const { return dir / "home"; }

  // Passes the model, the scripted dialogs, the recording URL opener, a pause callback that stores
  // its seconds and the installed root; an empty folder means the copy lands under home().
  ExampleCopyOutcome copy(ExampleSet set, const std::string& newDir, const fs::path& folder = {}) {
    const ExampleCopyContext context{model, dialogs, urls, [this](double s) { paused.push_back(s); }, installed()};
    return copyExampleSamples(set, (folder.empty() ? home() : folder).string(), newDir, context);
  }

  // Every file below a folder, relative to it.
  static std::vector<std::string> filesBelow(const fs::path& folder) {
    std::vector<std::string> out;
    if (!fs::exists(folder)) return out;
    for (const auto& e : fs::recursive_directory_iterator(folder))
      if (e.is_regular_file()) out.push_back(e.path().lexically_relative(folder).string());
    std::sort(out.begin(), out.end());
    return out;
  }

  TempDir dir;
  ProjectModel model;
  ScriptedDialogs dialogs;
  RecordingUrls urls;
  std::vector<double> paused;
};

TEST_F(ExampleCopyTest, CopyPutsDataAndProjectFilesTogether) {
  // One Yes answers the confirmation question, the only dialog this copy shows.
  dialogs.answer(MessageButton::Yes);
  ASSERT_EQ(copy(ExampleSet::Dogs, "mydogs"), ExampleCopyOutcome::Copied);
  const fs::path target = home() / "mydogs";
  // The three project files are written into the copy alongside the installed files, which keep
  // their subfolders.
  EXPECT_EQ(filesBelow(target), (std::vector<std::string>{"dogs.sql", "dogs2000.sss", "dogs97.sss", "dogsMySQL.sss",
                                                           "images/beagle.jpg", "thumbs/beagle.jpg"}));
  EXPECT_EQ(readFile(target / "images" / "beagle.jpg"), "picture");
  // The copies stay the user's to change and to replace.
  EXPECT_NE(fs::status(target / "dogs.sql").permissions() & fs::perms::owner_write, fs::perms::none);

  // Exactly one dialog: the confirmation, with no message after a successful copy.
  ASSERT_EQ(dialogs.shown.size(), 1u);
  const MessageBoxRequest& ask = dialogs.shown[0];
  EXPECT_EQ(ask.prompt, "This will copy the dogs project including database and images folder to the following "
                        "location." + kCrLf + kCrLf + target.string() + kCrLf + kCrLf + "  Do you want to continue?");
  EXPECT_EQ(ask.style, MessageStyle::YesNo | MessageStyle::Information);
  EXPECT_EQ(ask.title, "Copy Files");
  EXPECT_FALSE(ask.noPointer);
  EXPECT_EQ(ask.shadowLevel, ShadowLevel::Light);

  // The Load and Generate pages show the copy; the button may turn green.
  EXPECT_EQ(model.frmLoad.LoadDir.path(), target.string());
  // The pages go to "site" beside the project files, which are not served.
  EXPECT_EQ(model.frmGenerate.generateDir.path(), (target / "site").string());
  EXPECT_TRUE(fs::is_directory(target / "site"));
  // One pause of half a second, made only after a confirmed copy.
  EXPECT_EQ(paused, std::vector<double>{0.5});

  // The project files point at the copy.
  ProjectModel loaded;
  // Loading uses its own dialogs so nothing it shows mixes with the copy's record.
  ScriptedDialogs quiet;
  loadProject(loaded, (target / "dogs97.sss").string(), quiet, ErrorLog(dir / "Error.log"));
  ASSERT_TRUE(loaded.shared.loadOk);
  EXPECT_EQ(loaded.frmGenerate.generateDir.path(), (target / "site").string());
  // The database folder read back is the copy's folder, while the file name stays the one the
  // project names.
  EXPECT_EQ(loaded.frmDatabase.dirText.text(), target.string());
  EXPECT_EQ(loaded.frmDatabase.fileText.text(), "dogs97.mdb");
}

// The empty new-folder name puts the copy directly into home(), as exampleCopyTarget returns the
// folder unchanged for an empty name.
TEST_F(ExampleCopyTest, PaintersTemplateIsTheCopiedOne) {
  dialogs.answer(MessageButton::Yes);
  model.frmDesign.companyName.setText("Atelier");
  ASSERT_EQ(copy(ExampleSet::Painters, ""), ExampleCopyOutcome::Copied);
  for (const char* name : {"painters.sss", "painters_mysql.sss", "photos.sss", "photos_mysql.sss", "trial_frame.htm",
                           "painters.sql", "artwork/vermeer.jpg"})
    EXPECT_TRUE(fs::is_regular_file(home() / name)) << name;
  // The painters prompt has different wording and spacing from the dogs one: its two spaces come
  // before the first line break rather than before the question.
  EXPECT_EQ(dialogs.shown.at(0).prompt,
            "This will copy the artists project including database and images folder to the following location.  " +
                kCrLf + kCrLf + home().string() + kCrLf + kCrLf + "Do you want to continue?");

  ProjectModel loaded;
  ScriptedDialogs quiet;
  loadProject(loaded, (home() / "painters.sss").string(), quiet, ErrorLog(dir / "Error.log"));
  ASSERT_TRUE(loaded.shared.loadOk);
  // The template path names the copied trial_frame.htm in home(), not the installed one.
  EXPECT_EQ(loaded.frmDesign.PageTemplate.text(), (home() / "trial_frame.htm").string());
  // The company name set on the model before copying ends up in the loaded project's version text.
  EXPECT_NE(loaded.frmLoad.loadedVersion.text().find("Atelier"), std::string::npos);
}

TEST_F(ExampleCopyTest, CopyingAgainReplacesTheFormerCopy) {
  // Two Yes answers, one for each confirmation.
  dialogs.answer(MessageButton::Yes);
  dialogs.answer(MessageButton::Yes);
  ASSERT_EQ(copy(ExampleSet::Dogs, "again"), ExampleCopyOutcome::Copied);
  writeFile(home() / "again" / "dogs97.sss", "edited");
  writeFile(home() / "again" / "mine.txt", "kept");
  ASSERT_EQ(copy(ExampleSet::Dogs, "again"), ExampleCopyOutcome::Copied);
  // The project file is rewritten, while the user's extra file survives, so copying again does not
  // empty the folder first.
  EXPECT_NE(readFile(home() / "again" / "dogs97.sss"), "edited");
  EXPECT_EQ(readFile(home() / "again" / "mine.txt"), "kept");
}

TEST_F(ExampleCopyTest, NoMeansNothingHappens) {
  // Answering No stops before any file, folder, model change or pause.
  dialogs.answer(MessageButton::No);
  EXPECT_EQ(copy(ExampleSet::Dogs, "mydogs"), ExampleCopyOutcome::Declined);
  EXPECT_FALSE(fs::exists(home() / "mydogs"));
  EXPECT_TRUE(model.frmLoad.LoadDir.path().empty());
  EXPECT_TRUE(paused.empty());
}

// One not-installed case; an empty message skips the prompt check, and opened is the address list
// expected after the answer.
struct MissingCase {
  ExampleSet set;
  MessageButton downloadAnswer;
  std::string message;
  std::vector<std::string> opened;
};

TEST_F(ExampleCopyTest, MissingExampleAsksTheDownloadQuestionAndWritesNothing) {
  const std::vector<MissingCase> cases{
      {ExampleSet::Dogs, MessageButton::Yes,
       "The dogs example project is not currently installed.   Would you like to download it from our website? If "
       "yes then once downloaded, close Kelo, unzip the project and run the project install file.",
       {std::string(kMakerSiteRoot) + "downloads/install_dogs.zip"}},
      {ExampleSet::Painters, MessageButton::Yes,
       "The painters example project is not currently installed.   Would you like to download it from our "
       "website? If yes then once downloaded, close Kelo, unzip the project and run the project install file.",
       {std::string(kMakerSiteRoot) + "downloads/install_painters.zip"}},
      {ExampleSet::Dogs, MessageButton::No, "", {}},
  };
  // With the installed tree gone, every case reaches the download question.
  fs::remove_all(installed());
  for (const MissingCase& c : cases) {
    dialogs.shown.clear();
    urls.opened.clear();
    // The first Yes answers the confirmation; the second answer is for the download question at
    // dialogs.shown[1].
    dialogs.answer(MessageButton::Yes);
    dialogs.answer(c.downloadAnswer);
    EXPECT_EQ(copy(c.set, "new"), ExampleCopyOutcome::NotInstalled);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    const MessageBoxRequest& question = dialogs.shown[1];
    if (!c.message.empty()) {
      EXPECT_EQ(question.prompt, c.message);
    }
    EXPECT_EQ(question.style, MessageStyle::YesNo | MessageStyle::Information);
    EXPECT_EQ(question.title, "Project Folder Not Installed");
    EXPECT_TRUE(question.noPointer);
    EXPECT_EQ(question.shadowLevel, ShadowLevel::Faint);
    // A Yes opens the download address of the chosen set, a No opens nothing.
    EXPECT_EQ(urls.opened, c.opened);
    EXPECT_FALSE(fs::exists(home() / "new"));
    // Nothing at all is written into home in any case.
    EXPECT_TRUE(filesBelow(home()).empty());
    EXPECT_TRUE(model.frmGenerate.generateDir.path().empty());
  }
}

TEST_F(ExampleCopyTest, FailedStepIsReportedAndTheCopyDoesNotCountAsDone) {
  struct Case {
    std::string newDir;
    fs::path folder;
  };
  // A plain file named "taken" stands where the second case wants its folder.
  writeFile(home() / "taken", "a file, not a folder");
  const std::vector<Case> cases{
      {"missing/parent", home()},          // the new folder's parent does not exist
      {"taken", home()},                   // a file stands where the folder should be
      {"a\nb", home()},                    // project files could not name it
      {"", installed() / "dogs"},          // the installed example itself
      {"inside", installed() / "dogs"},    // a folder inside it
  };
  for (const Case& c : cases) {
    dialogs.shown.clear();
    // Each case confirms once; the second dialog is a critical error titled like the confirmation.
    dialogs.answer(MessageButton::Yes);
    EXPECT_EQ(copy(ExampleSet::Dogs, c.newDir, c.folder), ExampleCopyOutcome::Failed) << c.newDir;
    ASSERT_EQ(dialogs.shown.size(), 2u) << c.newDir;
    EXPECT_EQ(dialogs.shown[1].style, MessageStyle::Critical);
    EXPECT_EQ(dialogs.shown[1].title, "Copy Files");
    EXPECT_TRUE(model.frmGenerate.generateDir.path().empty()) << c.newDir;
  }
  // No pause across all five cases, so a failed copy skips the step made after success.
  EXPECT_TRUE(paused.empty());
  // The name with a line break is refused before its folder is created.
  EXPECT_FALSE(fs::exists(home() / "a\nb"));
  // Nothing was written among the installed examples.
  for (const auto& e : fs::recursive_directory_iterator(installed())) EXPECT_NE(e.path().extension(), ".sss");
}

// An empty new folder returns the folder itself, and the root gets no second separator: "/" and
// "dogs" give "/dogs".
TEST(ExampleCopyTarget, JoinsTheNewFolderOnce) {
  EXPECT_EQ(exampleCopyTarget("/home/ann", ""), "/home/ann");
  EXPECT_EQ(exampleCopyTarget("/home/ann", "dogs"), "/home/ann/dogs");
  EXPECT_EQ(exampleCopyTarget("/", "dogs"), "/dogs");
}

}  // namespace
}  // namespace kelo

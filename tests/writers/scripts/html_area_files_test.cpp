/*
 * Tests for rebuildHtmlAreaFiles, which fills the site's htmlarea folder with the editor's
 * scripts, its pictures copied from the run's data folder and its popup pages. Each test drives
 * one rebuild, or two, through a GenerationFixture. The fixture's pause records each wait it is
 * asked for instead of sleeping. The tests then check the files on disk, the waits, the dialogs
 * shown and run.failedFiles. A rebuild that finds an existing htmlarea folder waits once. Any
 * failures end in one dialog and never in an exception.
 */
#include "writers/scripts/html_area_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "generated_text.h"
#include "support/generation_fixture.h"
#include "writers/scripts/html_area_file_set.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;
using testing::GenerationFixture;
using testing::readFile;
using testing::TempDir;
using testing::writeFile;

// Picture names, each copied byte for byte from the data folder's images folder into
// htmlarea/images.
const std::vector<std::string> kImages = {
    "ed_about.gif",        "ed_align_center.gif",    "ed_align_left.gif",     "ed_align_right.gif",
    "ed_blank.gif",        "ed_charmap.gif",         "ed_color_bg.gif",       "ed_color_fg.gif",
    "ed_copy.gif",         "ed_custom.gif",          "ed_cut.gif",            "ed_delete.gif",
    "ed_format_bold.gif",  "ed_format_italic.gif",   "ed_format_strike.gif",  "ed_format_sub.gif",
    "ed_format_sup.gif",   "ed_format_underline.gif", "ed_help.gif",          "ed_hr.gif",
    "ed_html.gif",         "ed_image.gif",           "ed_indent_less.gif",    "ed_indent_more.gif",
    "ed_link.gif",         "ed_list_bullet.gif",     "ed_list_num.gif",       "ed_redo.gif",
    "ed_undo.gif",         "fullscreen_maximize.gif", "fullscreen_minimize.gif", "insert_table.gif"};

// Popup pages, which are written as text and must be ASCII with CR LF line ends.
const std::vector<std::string> kPopups = {"about.html",      "blank.html",        "custom.html",
                                          "editor_help.html", "fullscreen.html",  "insert_image.html",
                                          "insert_table.html", "select_color.html"};

// Every regular file under folder, as paths relative to it.
std::vector<std::string> filesUnder(const fs::path& folder) {
  // Only regular files are listed, so folders the rebuild makes add nothing to the comparison.
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // generic_string gives forward slashes, so the names match theSet's on any platform.
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).generic_string());
  }
  // Sorting makes the result independent of the directory iterator's order.
  std::sort(files.begin(), files.end());
  return files;
}

// The full expected tree, sorted like filesUnder, so equality means nothing is missing and nothing
// extra was written.
std::vector<std::string> theSet() {
  std::vector<std::string> files{"htmlarea/editor.js", "htmlarea/editor_clean.js", "htmlarea/editor_commands.js",
                                 "htmlarea/editor_dialogs.js"};
  for (const auto& name : kImages) files.push_back("htmlarea/images/" + name);
  for (const auto& name : kPopups) files.push_back("htmlarea/popups/" + name);
  std::sort(files.begin(), files.end());
  return files;
}

struct HtmlAreaFilesTest : ::testing::Test {
  GenerationFixture f;
  std::vector<double> pauses;
  // Records the seconds asked for; an empty vector means the rebuild never waited.
  PauseFunction pause = [this](double seconds) { pauses.push_back(seconds); };

  fs::path site(const std::string& name) const { return f.dir.path() / name; }
};

TEST_F(HtmlAreaFilesTest, FreshFolderGetsTheWholeSetWithoutWaiting) {
  rebuildHtmlAreaFiles(f.run, pause);

  // An exact match also proves that no stray file is written beside the set.
  EXPECT_EQ(filesUnder(f.dir.path()), theSet());
  EXPECT_TRUE(pauses.empty());
  EXPECT_TRUE(f.dialogs.shown.empty());
  for (const auto& name : kImages) {
    EXPECT_EQ(readFile(site("htmlarea/images/" + name)), readFile(f.run.dataDir() / "images" / name)) << name;
  }
  EXPECT_TRUE(testing::isAsciiCrLfText(readFile(site("htmlarea/editor.js"))));
  for (const auto& name : kPopups) {
    EXPECT_TRUE(testing::isAsciiCrLfText(readFile(site("htmlarea/popups/" + name)))) << name;
  }
  EXPECT_EQ(readFile(site("htmlarea/popups/blank.html")),
            testing::expectedText(std::string(KELO_EXPECTED_DIR) + "/blank.html"));
  // The editor's files are not pages of the upload list.
  EXPECT_TRUE(f.run.written().empty());
}

// Between the two runs, two set files go stale, one goes missing and one foreign file is added, so
// the second run is seen to restore all three while leaving my_logo.gif alone.
TEST_F(HtmlAreaFilesTest, SecondRunReplacesTheSetWaitsOnceAndKeepsOtherFiles) {
  rebuildHtmlAreaFiles(f.run, pause);
  const std::string editor = readFile(site("htmlarea/editor.js"));
  writeFile(site("htmlarea/editor.js"), "stale");
  writeFile(site("htmlarea/images/ed_about.gif"), "stale");
  writeFile(site("htmlarea/images/my_logo.gif"), "mine");
  fs::remove(site("htmlarea/popups/about.html"));

  rebuildHtmlAreaFiles(f.run, pause);

  // Exactly one wait of one second, and only because the htmlarea folder already existed.
  EXPECT_EQ(pauses, std::vector<double>{1});
  EXPECT_TRUE(f.dialogs.shown.empty());
  EXPECT_EQ(readFile(site("htmlarea/editor.js")), editor);
  EXPECT_EQ(readFile(site("htmlarea/images/ed_about.gif")), readFile(f.run.dataDir() / "images/ed_about.gif"));
  EXPECT_TRUE(fs::exists(site("htmlarea/popups/about.html")));
  EXPECT_EQ(readFile(site("htmlarea/images/my_logo.gif")), "mine");
}

// The wait depends on the folder existing, not on it holding files.
TEST_F(HtmlAreaFilesTest, EmptyHtmlareaFolderIsFilledAfterTheWait) {
  fs::create_directory(site("htmlarea"));
  rebuildHtmlAreaFiles(f.run, pause);
  EXPECT_EQ(pauses, std::vector<double>{1});
  EXPECT_EQ(filesUnder(f.dir.path()), theSet());
}

TEST_F(HtmlAreaFilesTest, MissingPicturesGiveOneWarningAndTheTextFilesAreStillWritten) {
  TempDir emptyData;
  // An empty data folder makes every picture copy fail while the generated text files can still be
  // written.
  RunContext run(f.model, f.dialogs, f.dir.path(), emptyData.path());
  rebuildHtmlAreaFiles(run, pause);

  // All of the failed copies share this single dialog.
  ASSERT_EQ(f.dialogs.shown.size(), 1u);
  const auto& box = f.dialogs.shown[0];
  EXPECT_EQ(box.prompt, "There was an error copying one of the HTML area resource files. ");
  EXPECT_EQ(box.style, MessageStyle::Information);
  EXPECT_EQ(box.title, "File Copy Error");
  EXPECT_EQ(box.shadowLevel, ShadowLevel::Light);
  EXPECT_TRUE(box.noPointer);
  EXPECT_TRUE(fs::exists(site("htmlarea/editor.js")));
  for (const auto& name : kPopups) EXPECT_TRUE(fs::exists(site("htmlarea/popups/" + name))) << name;
  EXPECT_FALSE(fs::exists(site("htmlarea/images/ed_about.gif")));
  // The run names each picture it could not copy: its exit status says so.
  std::vector<std::string> pictures;
  for (const auto& name : kImages) pictures.push_back("htmlarea/images/" + name);
  // failedFiles lists the pictures in kImages order.
  EXPECT_EQ(run.failedFiles, pictures);
}

// A folder where a file of the set belongs cannot be replaced: the rest is
// written all the same and the failure is told, never passed on.
TEST_F(HtmlAreaFilesTest, BlockedEntriesAreReportedOnceAndTheRestIsWritten) {
  // Folders sitting where set files belong cannot be deleted or replaced. The first failedFiles
  // entry reports the failed deletion and each blocked name follows it.
  fs::create_directories(site("htmlarea/images/ed_cut.gif/inside"));
  fs::create_directories(site("htmlarea/popups/custom.html"));
  rebuildHtmlAreaFiles(f.run, pause);

  EXPECT_EQ(f.dialogs.shown.size(), 1u);
  EXPECT_EQ(f.run.failedFiles,
            (std::vector<std::string>{"htmlarea (an earlier editor file could not be deleted)",
                                      "htmlarea/images/ed_cut.gif", "htmlarea/popups/custom.html"}));
  // The blocking folder and its contents are left as they were.
  EXPECT_TRUE(fs::is_directory(site("htmlarea/images/ed_cut.gif/inside")));
  EXPECT_TRUE(fs::exists(site("htmlarea/images/ed_copy.gif")));
  EXPECT_TRUE(fs::exists(site("htmlarea/popups/select_color.html")));
  EXPECT_TRUE(fs::exists(site("htmlarea/editor.js")));
}

TEST_F(HtmlAreaFilesTest, HtmlareaBeingAFileIsReportedNotThrown) {
  // A plain file named htmlarea gives no wait, stays unchanged and yields one dialog.
  writeFile(site("htmlarea"), "not a folder");
  EXPECT_NO_THROW(rebuildHtmlAreaFiles(f.run, pause));
  EXPECT_EQ(f.dialogs.shown.size(), 1u);
  EXPECT_TRUE(pauses.empty());
  EXPECT_EQ(readFile(site("htmlarea")), "not a folder");
}

TEST(HtmlAreaFileSetTest, NamesInUploadOrder) {
  // The scripts in the order the pages load them.
  std::vector<std::string> expected{"editor.js", "editor_clean.js", "editor_commands.js", "editor_dialogs.js"};
  expected.insert(expected.end(), kImages.begin(), kImages.end());
  expected.insert(expected.end(), kPopups.begin(), kPopups.end());
  const auto& names = htmlAreaFileNames();
  // The names are copied into a vector so they compare with expected element by element.
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()), expected);
}

}  // namespace
}  // namespace kelo

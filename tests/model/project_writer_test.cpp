/*
 * Tests that encodeProject turns a ProjectModel into CRLF-ended record lines, that saveProject
 * writes that text to the folder and name set on the Save page or reports why it could not, and
 * the helpers projectNameProblem and projectFilePath. Each test builds a fresh ProjectModel and
 * changes a few controls. It then checks either the encoded text, read through crlfLines and
 * ProjectLines, or the folder after a save. ScriptedDialogs records every message a save shows, so
 * tests can count them and read their prompt and style. TempDir gives each case its own folder,
 * and folderEntries lists it to prove nothing extra was left behind.
 */
#include "model/projectfile/project_writer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/project_model.h"
#include "model/projectfile/record_table.h"
#include "support/project_file_lines.h"
#include "services/version.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;
using testing::crlfLines;
using testing::ProjectLines;
using testing::readFile;
using testing::ScriptedDialogs;
using testing::TempDir;
using testing::writeFile;

// Returns the entry names sorted, so two listings compare equal whatever order the directory
// iterator yields; an empty vector means an empty folder.
std::vector<std::string> folderEntries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A model ready to save as <dir>/<name>.sss.
void saveAs(ProjectModel& m, const TempDir& dir, const std::string& name) {
  // These two controls are what projectFilePath joins; an empty name here makes saveProject
  // refuse, as SaveRefusesANameThatCannotNameAFile checks.
  m.frmSave.saveDir.setPath(dir.path().string());
  m.frmSave.projectName.setText(name);
}

// In a default model every list is empty, so each of the 153 records takes exactly one line, and
// the 16 list records consist only of their xxx terminator.
TEST(ProjectWriter, DefaultProjectIs153CrLfLinesWithSixteenEmptyLists) {
  ProjectModel m;
  const EncodedProject encoded = encodeProject(m);
  EXPECT_EQ(encoded.problem, "");
  // Guards the substr below, which would be given an out-of-range start if the text were shorter
  // than two characters.
  ASSERT_GE(encoded.text.size(), 2u);
  EXPECT_EQ(encoded.text.substr(encoded.text.size() - 2), "\r\n");

  const std::vector<std::string> lines = crlfLines(encoded.text);
  ASSERT_EQ(lines.size(), 153u);
  int ends = 0;
  for (const std::string& l : lines) {
    // crlfLines splits only on CRLF, so a lone CR or LF left inside a value would show up in a
    // line here.
    EXPECT_EQ(l.find_first_of("\r\n"), std::string::npos) << l;
    ends += l == "xxx" ? 1 : 0;
  }
  EXPECT_EQ(ends, 16);
  // With every list empty, each record is one line at its own position.
  for (const RecordSpec& r : projectRecords()) {
    SCOPED_TRACE(r.number);
    // Record numbers start at 1, so record r sits at index r-1; e.g. record 11, a numbered list,
    // must be lines[10] and read xxx.
    EXPECT_EQ(lines[static_cast<std::size_t>(r.number - 1)] == "xxx", isListForm(r.form));
  }
}

// Each case changes the model in setup, names one record number and gives the exact text expected
// for that record.
TEST(ProjectWriter, RecordLinesInEveryForm) {
  struct Case {
    std::string name;
    std::function<void(ProjectModel&)> setup;
    int record;
    std::vector<std::string> lines;  // a list's lines include its "xxx"
  };
  // Cases using none check the values a fresh model writes.
  const auto none = [](ProjectModel&) {};
  const std::vector<Case> cases = {
      {"empty text", none, 1, {", Company Name"}},
      {"text", [](ProjectModel& m) { m.frmTables.tableName.setText("dogs"); }, 6, {"dogs, table name"}},
      {"text with a comma is written whole",
       [](ProjectModel& m) { m.frmDesign.companyName.setText("Smith, Jones & Co"); }, 1,
       {"Smith, Jones & Co, Company Name"}},
      {"default text", none, 44, {"10, Records Per Page"}},
      {"check box", [](ProjectModel& m) { m.frmTables.keyNumeric.setValue(1); }, 8, {"1, keyNumeric"}},
      {"check box unticked", none, 9, {"0, autoNumberKey"}},
      {"option not selected", none, 48, {"0, email Checkbox"}},
      {"option selected", [](ProjectModel& m) { m.frmOptions.email.select(); }, 48, {"1, email Checkbox"}},
      {"second option of the group", [](ProjectModel& m) { m.frmOptions.hyperlinkPopupCheck.select(); }, 51,
       {"1, Hyperlink Popup Checkbox"}},
      {"number", none, 61, {" 0 "}},
      {"number ticked", [](ProjectModel& m) { m.frmGenerate.PHP.setValue(1); }, 61, {" 1 "}},
      {"colour", none, 23, {"0,52,101, Menu Color"}},
      {"colour set",
       [](ProjectModel& m) { m.designRgb[DesignElement::menuHyperlinkHoverRgb] = {7, 0, 255}; }, 66,
       {"7,0,255, Menu Hyperlink Color"}},
      {"check list item as word", [](ProjectModel& m) { m.frmFormatting.TwoColForms.setChecked(2, true); }, 135,
       {"True, Edit Detail Page 2 column format"}},
      {"check list item unticked", none, 133, {"False, Search Form 2 column format"}},
      {"option as word", [](ProjectModel& m) { m.frmRelations.Iframe.select(); }, 138,
       {"True, Relations Preference (Iframe)"}},
      {"template chosen", [](ProjectModel& m) { m.frmDesign.templates.setListIndex(4); }, 95,
       {"4, Template Choice Olive"}},
      {"template Custom", [](ProjectModel& m) { m.frmDesign.templates.setListIndex(8); }, 95,
       {"8, Template Choice Custom"}},
      {"no template", none, 95, {"-1, Template Choice "}},
      {"template beyond the name table", [](ProjectModel& m) { m.frmDesign.templates.setListIndex(10); }, 95,
       {"10, Template Choice "}},
      {"font size", none, 96, {"1, Font Size Choice Medium"}},
      {"no font size repeats the template's name",
       [](ProjectModel& m) {
         m.frmDesign.templates.setListIndex(4);
         // The record writes -1 for the empty choice but takes its name from the template choice,
         // index 4 Olive, as the expected line shows.
         m.frmDesign.FtSize.setListIndex(-1);
       },
       96, {"-1, Font Size Choice Olive"}},
      {"no font size after no template",
       [](ProjectModel& m) { m.frmDesign.FtSize.setListIndex(-1); }, 96, {"-1, Font Size Choice "}},
      {"no results unit repeats the font size",
       [](ProjectModel& m) {
         m.frmDesign.FtSize.setListIndex(2);
         // ResultsList at -1 is written as -1, with the unit name taken from FtSize index 2,
         // Large.
         m.frmDesign.ResultsList.setListIndex(-1);
       },
       97, {"-1, Results Page Type Large"}},
      {"report unit", none, 98, {"1, Report Page Type px"}},
      {"alignment", none, 149, {"left, Use left alignment for tooltips"}},
      {"float alignment", [](ProjectModel& m) { m.frmFormatting.tooltipAlignList.setListIndex(3); }, 149,
       {"float, Use float alignment for tooltip"}},
      {"bare line keeps commas", [](ProjectModel& m) { m.frmDatabase.dirText.setText("D:\\Examples,dogs"); }, 20,
       {"D:\\Examples,dogs"}},
      {"numbered list",
       [](ProjectModel& m) { m.frmFields.fieldNamesList.setItems({"breed", "name"}); }, 11,
       {"breed, Detail Field 1", "name, Detail Field 2", "xxx"}},
      {"numbered list of the advanced page",
       [](ProjectModel& m) { m.frmAdvanced.chosenColumnTotals.setItems({"price"}); }, 105,
       {"price, Column Totals List 1", "xxx"}},
      {"raw list", [](ProjectModel& m) { m.frmRelations.relatedTablesFieldsList.setItems({"id,photos,painterid"}); },
       29, {"id,photos,painterid", "xxx"}},
      {"empty list", none, 59, {"xxx"}},
      {"save folder", [](ProjectModel& m) { m.frmSave.saveDir.setPath("/"); }, 18, {"/, Save Path"}},
      {"drive", none, 17, {"/, Save Drive"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectModel m;
    c.setup(m);
    const EncodedProject encoded = encodeProject(m);
    EXPECT_EQ(encoded.problem, "");
    ProjectLines file(encoded.text);
    // entries gives a list record's lines without the terminator, so the terminator is appended
    // before comparing with the case.
    std::vector<std::string> got = file.entries(c.record);
    // For a record that is not a list, the entries result is replaced by its single line.
    if (isListForm(projectRecord(c.record).form))
      got.emplace_back("xxx");
    else
      got = {file.line(c.record)};
    EXPECT_EQ(got, c.lines);
  }
}

// Record 102 carries the company name, with its CRLF turned into two blanks, plus the product name
// and versionString, all on one line that is not a terminator.
TEST(ProjectWriter, BannerNamesCompanyProductAndVersionOnOneLine) {
  ProjectModel m;
  m.frmDesign.companyName.setText("Acme\r\nKennels");
  ProjectLines file(encodeProject(m).text);
  const std::string& banner = file.line(102);
  EXPECT_NE(banner.find("Acme  Kennels"), std::string::npos) << banner;
  EXPECT_NE(banner.find("Kelo!"), std::string::npos);
  EXPECT_NE(banner.find(std::string(versionString())), std::string::npos);
  EXPECT_NE(banner, "xxx");
}

// Each CR or LF inside a value becomes one blank, so a CRLF gives two; the two one-entry lists add
// two lines, 153 + 2 = 155.
TEST(ProjectWriter, LineBreaksInsideValuesAreWrittenAsBlanks) {
  ProjectModel m;
  m.frmDesign.welcomingRemarks.setText("Welcome\r\nto\nthe\rkennel");
  m.frmDatabase.fileText.setText("dogs\n.mdb");
  m.frmFields.fieldNamesList.setItems({"br\need"});
  m.frmDropDown.selectedDropDownList.setItems({"a,b\r\n,c,d"});
  const EncodedProject encoded = encodeProject(m);
  EXPECT_EQ(encoded.problem, "");
  const std::vector<std::string> lines = crlfLines(encoded.text);
  EXPECT_EQ(lines.size(), 155u) << "two list entries, no extra lines";
  ProjectLines file(encoded.text);
  // Welcome, CRLF, to, LF, the, CR, kennel gives Welcome, two blanks, to, one blank, the, one
  // blank, kennel.
  EXPECT_EQ(file.line(50), "Welcome  to the kennel, Welcoming Remarks");
  EXPECT_EQ(file.line(21), "dogs .mdb");
  EXPECT_EQ(file.entries(11), (std::vector<std::string>{"br eed, Detail Field 1"}));
  EXPECT_EQ(file.entries(59), (std::vector<std::string>{"a,b  ,c,d"}));
}

// A raw list entry equal to xxx would end its list early when the file is read back. encodeProject
// therefore reports a problem, and saveProject shows one dialog naming xxx, writes nothing and
// leaves projectChanged set.
TEST(ProjectWriter, ARawListEntryThatWouldEndItsListStopsTheSave) {
  struct Case {
    std::string name;
    std::function<void(ProjectModel&)> setup;
  };
  const std::vector<Case> cases = {
      {"HTML area list", [](ProjectModel& m) { m.frmFormatting.chosenHTMLareaList.setItems({"notes", "xxx"}); }},
      {"relations list", [](ProjectModel& m) { m.frmRelations.relatedTablesFieldsList.setItems({"xxx"}); }},
      {"tooltips of the search form",
       [](ProjectModel& m) { m.frmFormatting.searchFormattingList.setItems({"a", "xxx", "b"}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    ProjectModel m;
    saveAs(m, dir, "dogs");
    c.setup(m);
    EXPECT_NE(encodeProject(m).problem, "");
    ScriptedDialogs dialogs;
    EXPECT_FALSE(saveProject(m, dialogs));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.shown[0].prompt.find("xxx"), std::string::npos) << dialogs.shown[0].prompt;
    EXPECT_TRUE(folderEntries(dir.path()).empty()) << "nothing may be written";
    EXPECT_TRUE(m.shared.projectChanged);
  }

  // Entries that only look like the end are written.
  ProjectModel m;
  // Changed case or surrounding blanks make an entry differ from the terminator. A numbered list
  // adds its label, so neither trips the check.
  m.frmFormatting.chosenHTMLareaList.setItems({"XXX", "xxx ", " xxx"});
  m.frmFields.fieldNamesList.setItems({"xxx"});  // written as "xxx, Detail Field 1"
  EXPECT_EQ(encodeProject(m).problem, "");
}

// The existing 0644 file is replaced by one holding exactly encodeProject's text with mode 0600.
// No dialog is shown, projectChanged is cleared and the saved indicator becomes visible.
TEST(ProjectWriter, SaveWritesAnOwnerOnlyFileAndMarksTheProjectUnchanged) {
  TempDir dir;
  const fs::path path = dir / "dogs.sss";
  // A pre-existing, group- and world-readable file shows that the save replaces the permissions as
  // well as the content.
  writeFile(path, "an older project\r\n");
  ::chmod(path.c_str(), 0644);

  ProjectModel m;
  saveAs(m, dir, "dogs");
  m.frmDatabase.password.setText("secret");
  ASSERT_TRUE(m.shared.projectChanged);
  ScriptedDialogs dialogs;
  ASSERT_TRUE(saveProject(m, dialogs));

  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_FALSE(m.shared.projectChanged);
  EXPECT_TRUE(m.frmSave.saved.visible());
  EXPECT_EQ(readFile(path), encodeProject(m).text);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // Only the permission bits are compared; 0600 is read and write for the owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(folderEntries(dir.path()), (std::vector<std::string>{"dogs.sss"})) << "no temporary file left";
  EXPECT_EQ(projectFilePath(m), path.string());
}

// A second save of an unchanged model must reproduce the first file byte for byte and show no
// dialog.
TEST(ProjectWriter, SavingTwiceGivesTheSameBytes) {
  TempDir dir;
  ProjectModel m;
  saveAs(m, dir, "dogs");
  m.frmDesign.companyName.setText("Acme");
  m.frmFields.fieldNamesList.setItems({"breed", "name"});
  m.frmDesign.templates.setListIndex(3);
  ScriptedDialogs dialogs;
  ASSERT_TRUE(saveProject(m, dialogs));
  const std::string first = readFile(dir / "dogs.sss");
  ASSERT_TRUE(saveProject(m, dialogs));
  EXPECT_EQ(readFile(dir / "dogs.sss"), first);
  EXPECT_TRUE(dialogs.shown.empty());
}

// Lets the process write at most `bytes` bytes into any one file while alive.
class FileSizeLimit {
 public:
  // Keeps the current limit and the old SIGXFSZ handler. Ignoring the signal makes a write past
  // the limit fail with an error instead of ending the test process.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    // Only the soft limit is lowered; the hard limit stays as read, so the destructor can raise
    // the soft limit back.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit is restored before the handler, so no write in between can exceed it while SIGXFSZ
  // has its default action.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, previousHandler_);
  }
  // A copy would restore the limit and handler a second time when it is destroyed.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  // Filled by getrlimit in the constructor and written back in the destructor.
  rlimit old_{};
  sighandler_t previousHandler_;
};

// Each case breaks a second save after a good first one. It expects one Critical dialog,
// projectChanged still set, the folder listing unchanged and, where oldFile holds, the first
// save's bytes intact.
TEST(ProjectWriter, AFailedSaveTellsTheUserAndKeepsTheOldFile) {
  // Permissions do not stop the tests' user everywhere, so the saves are
  // made to fail in ways that stop anyone.
  struct Case {
    std::string name;
    // Breaks the save of <dir>/dogs.sss; returns what must stay in the folder.
    std::function<void(const TempDir&, ProjectModel&, std::optional<FileSizeLimit>&)> breakSave;
    // False where the case itself removes dogs.sss, so there are no old bytes left to compare.
    bool oldFile;
  };
  const std::vector<Case> cases = {
      {"disk full part-way",
       [](const TempDir&, ProjectModel&, std::optional<FileSizeLimit>& limit) { limit.emplace(1000); }, true},
      {"name taken by a folder",
       [](const TempDir& dir, ProjectModel&, std::optional<FileSizeLimit>&) {
         // Replaces the saved file with a non-empty folder of the same name, which the save can
         // neither overwrite nor remove.
         fs::remove(dir / "dogs.sss");
         fs::create_directory(dir / "dogs.sss");
         writeFile(dir / "dogs.sss" / "inside", "kept");
       },
       false},
      {"save folder gone",
       [](const TempDir& dir, ProjectModel& m, std::optional<FileSizeLimit>&) {
         // Creating and then removing the folder leaves a save path that is well formed but no
         // longer exists.
         fs::create_directory(dir / "gone");
         m.frmSave.saveDir.setPath((dir / "gone").string());
         fs::remove(dir / "gone");
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    ProjectModel m;
    saveAs(m, dir, "dogs");
    m.frmDesign.companyName.setText("Old Kennels");
    ScriptedDialogs dialogs;
    ASSERT_TRUE(saveProject(m, dialogs));
    const std::string old = readFile(dir / "dogs.sss");

    m.frmDesign.companyName.setText("New Kennels");
    // The lambda scopes the FileSizeLimit so the limit is lifted before the checks below read
    // files. The listing is taken after the save is broken and before it runs.
    const std::vector<std::string> before = [&] {
      std::optional<FileSizeLimit> limit;
      c.breakSave(dir, m, limit);
      const std::vector<std::string> entries = folderEntries(dir.path());
      EXPECT_FALSE(saveProject(m, dialogs));
      return entries;
    }();

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].style, MessageStyle::Critical);
    EXPECT_NE(dialogs.shown[0].prompt, "");
    EXPECT_TRUE(m.shared.projectChanged);
    EXPECT_EQ(folderEntries(dir.path()), before) << "no temporary file left";
    if (c.oldFile) {
      EXPECT_EQ(readFile(dir / "dogs.sss"), old);
    }
  }
}

// An empty project name makes the save show one dialog and create nothing in the folder.
TEST(ProjectWriter, SaveRefusesANameThatCannotNameAFile) {
  TempDir dir;
  ProjectModel m;
  saveAs(m, dir, "");
  ScriptedDialogs dialogs;
  EXPECT_FALSE(saveProject(m, dialogs));
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_TRUE(folderEntries(dir.path()).empty());
}

// projectNameProblem gives a non-empty message for names that are empty, . or .., or contain a
// separator or a control character. It gives none for names with spaces, dots, commas, a leading
// dash or non-ASCII letters.
TEST(ProjectWriter, ProjectNameProblems) {
  struct Case {
    std::string name;
    bool problem;
  };
  const std::vector<Case> cases = {
      {"", true},           {"a/b", true},        {"a\\b", true},         {std::string("a\tb"), true},
      {"a\nb", true},       {"a\x7f", true},      {".", true},            {"..", true},
      {"dogs", false},      {"My Site 2", false}, {"dogs.v2", false},     {"Café", false},
      {"a,b", false},       {"-x", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.name + "'");
    // An engaged optional means the name is refused; its text is what the user would be shown.
    const auto problem = projectNameProblem(c.name);
    EXPECT_EQ(problem.has_value(), c.problem);
    if (problem) {
      EXPECT_NE(*problem, "");
    }
  }
}

TEST(ProjectWriter, PathJoinsFolderAndName) {
  ProjectModel m;
  m.frmSave.projectName.setText("dogs");
  m.frmSave.saveDir.setPath("/");
  EXPECT_EQ(projectFilePath(m), "/dogs.sss") << "a root folder gets no second separator";
  TempDir dir;
  m.frmSave.saveDir.setPath(dir.path().string());
  // Any other folder is joined as std::filesystem's operator/ would join it.
  EXPECT_EQ(projectFilePath(m), (dir / "dogs.sss").string());
}

}  // namespace
}  // namespace kelo

/*
 * Tests that a saved project file loads back into a ProjectModel: a full round trip of every
 * record, the failures that stop a load, and the rules single records follow. Each test builds or
 * edits a file, then calls loadProject with ScriptedDialogs and an ErrorLog whose clock is fixed.
 * It then checks shared.loadOk, shared.projectChanged, the dialogs shown, the log text and the
 * controls that were filled. The round-trip test uses stateOf, setDistinct and the specials()
 * table so that one loop can cover every record that projectRecords() lists.
 */
#include "model/projectfile/project_reader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/colour.h"
#include "model/project_model.h"
#include "model/projectfile/error_log.h"
#include "model/projectfile/project_writer.h"
#include "model/projectfile/record_table.h"
#include "model/relations_lookups.h"
#include "model/stored_column_names.h"
#include "support/project_file_lines.h"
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

// A fixed clock lets the log's date line be compared exactly with generalDate(fixedTime()).
std::chrono::system_clock::time_point fixedTime() {
  using namespace std::chrono;
  return sys_days{year{2026} / 3 / 4} + hours{13} + minutes{5} + seconds{9};
}

ErrorLog testLog(const TempDir& dir) {
  // The log sits in a logs folder under the temp dir, and the file appears only once loadProject
  // writes to it, so the round-trip test can check that it does not exist.
  return ErrorLog(dir / "logs" / "Error.log", [] { return fixedTime(); });
}

std::string join(const std::vector<std::string>& items) {
  std::string out;
  // Each item is followed by a newline, so {"a","b"} gives "a\nb\n" and an empty list gives "",
  // which lets a whole list be compared as one string.
  for (const std::string& i : items) out += i + "\n";
  return out;
}

// The state of the control or colour a record stands for, as text.
std::string stateOf(const ProjectModel& m, const RecordSpec& r, std::string_view control) {
  // An RGB record has no control, so its state is the triple stored in designRgb for the record's
  // colour element; for example, {23,232,69} gives "23,232,69".
  if (r.form == RecordForm::RGB) {
    const RgbTriple& c = m.designRgb[*r.colour];
    return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
  }
  // The casts are tried in turn and the first kind that matches gives the text, so the order
  // decides what a control that passes more than one cast is compared by.
  Control* c = m.find(control);
  if (auto* t = dynamic_cast<TextBox*>(c)) return t->text();
  if (auto* d = dynamic_cast<DriveList*>(c)) return d->drive();
  if (auto* f = dynamic_cast<FolderList*>(c)) return f->path();
  if (auto* b = dynamic_cast<CheckBox*>(c)) return std::to_string(b->value());
  if (auto* o = dynamic_cast<OptionButton*>(c)) return o->value() ? "selected" : "not selected";
  // A check-list record stands for the single entry at r.item, not for the whole list.
  if (auto* l = dynamic_cast<CheckList*>(c)) return l->checked(static_cast<std::size_t>(r.item)) ? "ticked" : "unticked";
  if (auto* l = dynamic_cast<ListBox*>(c)) {
    // A list-form record compares all its entries, while any other list record compares only the
    // selected index.
    if (isListForm(r.form)) return join(l->items());
    return std::to_string(l->listIndex());
  }
  // A control that is missing or of an unlisted kind fails the test but still returns an empty
  // state, so the caller's comparisons go on.
  ADD_FAILURE() << "no state for " << control;
  return {};
}

// Gives a record's control a value that a new project does not have.
void setDistinct(ProjectModel& m, const ProjectModel& fresh, const RecordSpec& r) {
  // The record number goes into every value, so each record gets its own text; record 7, for
  // example, is given "r7".
  const std::string n = std::to_string(r.number);
  // The control is looked up here only so the Banner case can name its key in the failure message.
  Control* c = m.find(r.control);
  switch (r.form) {
    case RecordForm::Text:  // no commas: a T value is cut at its first comma
      m.get<TextBox>(r.control).setText("r" + n);
      break;
    case RecordForm::CheckBox:
    // Flipping against a new project's value always changes a 0 or 1 box: a fresh 0 becomes 1 and
    // a fresh 1 becomes 0.
    case RecordForm::CheckBoxNumber: m.get<CheckBox>(r.control).setValue(1 - fresh.get<CheckBox>(r.control).value()); break;
    case RecordForm::Option: m.get<OptionButton>(r.control).select(); break;
    case RecordForm::TrueFalse:
      // A TrueFalse record with an item index is one entry of a check list; without one it is an
      // option button, which is simply selected.
      if (r.item >= 0)
        m.get<CheckList>(r.control).setChecked(static_cast<std::size_t>(r.item), true);
      else
        m.get<OptionButton>(r.control).select();
      break;
    // The triple is built from the record number: record 23 gives {23, 232, 69}, and the modulo
    // keeps the third part below 256.
    case RecordForm::RGB: m.designRgb[*r.colour] = {r.number, 255 - r.number, (3 * r.number) % 256}; break;
    case RecordForm::ListIndex:
    case RecordForm::Alignment: {
      auto& list = m.get<ListBox>(r.control);
      // This moves one step on from the new project's index and wraps around: a fresh index of 2
      // in a three-item list gives 0, and a fresh index of -1 gives 0.
      list.setListIndex((fresh.get<ListBox>(r.control).listIndex() + 1) % static_cast<int>(list.size()));
      break;
    }
    // Whole-line records keep their commas, so the value carries some to prove that they come
    // back.
    case RecordForm::WholeLine: m.get<TextBox>(r.control).setText("w" + n + ",kept, whole"); break;
    case RecordForm::ItemList: m.get<ListBox>(r.control).setItems({"a" + n, "b" + n}); break;
    // A plain-list entry carries extra comma-separated parts, which must survive as written.
    case RecordForm::PlainList: m.get<ListBox>(r.control).setItems({"f" + n + ",Label " + n, "g" + n + ",x,y,z"}); break;
    // specials() marks record 102, whose note names the banner, as sameAsDefault, so the
    // round-trip loop skips it before it reaches this case.
    case RecordForm::Banner: ADD_FAILURE() << "the banner has no control to set: " << c->key(); break;
  }
}

// These are three folders that exist, because the reader drops a Generate path whose folder is
// gone, and the save lands in the save folder.
struct Folders {
  fs::path generate, save, load;
};

// Records that do not simply come back as they were written.
struct Special {
  // The record number is matched against RecordSpec::number by specialFor.
  int record;
  // Sets the value instead of the generic one; nothing is set for a record
  // whose value stays a new project's own.
  std::function<void(ProjectModel&, const Folders&)> set;
  std::string readInto;       // the control the reader fills instead
  std::string sameAsDefault;  // why the written value is a new project's own
  std::string notRestored;    // why the loaded value differs from the written one
};

const std::vector<Special>& specials() {
  // The strings act as flags once they are non-empty. A sameAsDefault record is never set and must
  // equal a new project. A notRestored record without readInto must come back different, and a
  // readInto record is compared through another control.
  static const std::vector<Special> table = {
      {14, {}, "", "the one drive of the machine is \"/\"", ""},
      {15, [](ProjectModel& m, const Folders& f) { m.frmGenerate.generateDir.setPath(f.generate.string()); }, "",
       "", ""},
      {17, {}, "", "the one drive of the machine is \"/\"", ""},
      {18, [](ProjectModel& m, const Folders& f) { m.frmSave.saveDir.setPath(f.save.string()); }, "", "",
       "the Save page follows the Load page's folder"},
      {35, {}, "", "a MySQL project keeps the SQL Server box unticked", ""},
      {48, {}, "", "one option group with record 51, which is the selected one", ""},
      {76, {}, "", "", "written, not restored"},
      // Custom keeps the colours just read when the theme selection runs.
      {95, [](ProjectModel& m, const Folders&) { m.frmDesign.templates.setListIndex(8); }, "", "", ""},
      // The type word follows the database type option, selected first.
      {101, [](ProjectModel&, const Folders&) {}, "", "", ""},
      {102, {}, "", "the banner is made from the company name and version", "read into a hidden box"},
      {103,
       [](ProjectModel& m, const Folders&) {
         // Each entry is a field and its label, so this list goes through the same staging path as
         // a real project.
         m.frmFormatting.formattingList.setItems({"price,Unit Price", "breed,Breed"});
       },
       "frmFormatting.projectDisplayFields", "", "goes to a staging list"},
      {108, {}, "", "Report Only, ticked by a later record, ticks Search Results", ""},
      {110, {}, "", "Detail Only, ticked by a later record, ticks Detail", ""},
      {132, [](ProjectModel& m, const Folders&) { m.frmFormatting.chosenDateFormat.setText("YYYY/MM/DD"); }, "", "",
       ""},
      // A new project chooses Iframe; Link, chosen by record 142, unchooses it.
      {138, [](ProjectModel&, const Folders&) {}, "", "", ""},
      {152, {}, "frmFormatting.projectDisplayFieldsEF", "", "goes to a staging list"},
      {153, {}, "frmFormatting.projectDisplayFieldsSF", "", "goes to a staging list"},
  };
  return table;
}

const Special* specialFor(int record) {
  // This is a linear search that returns the first entry for the record, or nullptr for a record
  // that follows the generic rules.
  for (const Special& s : specials())
    if (s.record == record) return &s;
  return nullptr;
}

TEST(ProjectReader, EveryRecordSurvivesWriteAndRead) {
  TempDir dir;
  const Folders folders{dir / "generate", dir / "save", dir / "load"};
  // The folders must exist before saving, because a Generate path that names a missing folder is
  // not read back.
  for (const fs::path& p : {folders.generate, folders.save, folders.load}) fs::create_directory(p);

  // A project that is never touched serves as the reference for every default value.
  const ProjectModel fresh;
  ProjectModel written;
  written.frmLoad.mySqlOption.select();  // before the records, as it empties dbName
  for (const RecordSpec& r : projectRecords()) {
    const Special* s = specialFor(r.number);
    // Records marked sameAsDefault are left untouched, so they keep a new project's value when
    // written.
    if (s && !s->sameAsDefault.empty()) continue;
    if (s && s->set)
      s->set(written, folders);
    else
      setDistinct(written, fresh, r);
  }
  ScriptedDialogs dialogs;
  // saveProject writes into the Save page's folder, and the file name comes from a record that
  // setDistinct set, which is why it is "r16.sss".
  ASSERT_TRUE(saveProject(written, dialogs));
  const fs::path file = folders.save / "r16.sss";
  const std::string text = readFile(file);
  ASSERT_FALSE(text.empty());

  ProjectModel loaded;
  // The Load page's folder is set so that the later check can show the reader copying it to the
  // Save page.
  loaded.frmLoad.LoadDir.setPath(folders.load.string());
  // projectChanged starts true, so the check that a successful load clears it means something.
  loaded.shared.projectChanged = true;
  loadProject(loaded, file.string(), dialogs, testLog(dir));

  ASSERT_TRUE(loaded.shared.loadOk);
  EXPECT_FALSE(loaded.shared.projectChanged);
  EXPECT_TRUE(dialogs.shown.empty());
  // A clean load shows no dialog and never creates the error log.
  EXPECT_FALSE(fs::exists(dir / "logs" / "Error.log"));

  for (const RecordSpec& r : projectRecords()) {
    const Special* s = specialFor(r.number);
    SCOPED_TRACE("record " + std::to_string(r.number) + " " + std::string(r.control) +
                 (s ? " " + s->sameAsDefault + s->notRestored : std::string()));
    const std::string before = stateOf(written, r, r.control);
    const std::string after =
        r.number == 102 ? ProjectLines(text).line(102)
                        : stateOf(loaded, r, s && !s->readInto.empty() ? s->readInto : r.control);
    // The marks must hold both ways, so a record that starts to behave
    // differently shows up here.
    if (s && !s->sameAsDefault.empty()) {
      // A record marked as keeping the default must still hold a new project's value, so a stale
      // mark fails here.
      EXPECT_EQ(before, stateOf(fresh, r, r.control));
    } else {
      EXPECT_NE(before, stateOf(fresh, r, r.control)) << "the test value is a new project's own";
    }
    // A record marked notRestored that is not read into another control must come back changed; if
    // it comes back equal, the mark is out of date.
    if (s && !s->notRestored.empty() && s->readInto.empty()) {
      EXPECT_NE(after, before);
    } else if (r.number != 102) {
      EXPECT_EQ(after, before);
    }
  }
  // The banner line that was read goes into a hidden box exactly as it was written.
  EXPECT_EQ(loaded.frmLoad.loadedVersion.text(), ProjectLines(text).line(102));

  // What the reader does besides setting each record's own control.
  EXPECT_EQ(loaded.frmSave.saveDir.path(), folders.load.string());
  // MySQL was selected before the records were set, and the type records read back keep it
  // selected.
  EXPECT_TRUE(loaded.frmLoad.mySqlOption.value());
  EXPECT_TRUE(loaded.frmOptions.hyperlinkPopupCheck.value());
  // The popup option and the normal-link option share a group, so the popup, ticked in the file,
  // unselects the normal link.
  EXPECT_FALSE(loaded.frmOptions.normalHyperlink.value());
  EXPECT_TRUE(loaded.frmRelations.Link.value());
  EXPECT_EQ(loaded.frmFormatting.dateFormattingList.checkedItems(), (std::vector<std::string>{"YYYY/MM/DD"}));
  EXPECT_TRUE(loaded.frmDesign.resultsRowsOption.value()) << "record 122 ticked: rows";
  // The page base name takes record 99's text, "r99", over the table name; a later case checks
  // that the project file name wins.
  EXPECT_EQ(loaded.shared.pageBaseName, "r99");
  EXPECT_EQ(loaded.frmLoad.loadDocument.caption(), "r99");
  EXPECT_TRUE(loaded.shared.adminPagesWanted);
  EXPECT_EQ(loaded.frmOptions.adminUserLoaded.text(), "r41");
  EXPECT_EQ(loaded.frmOptions.adminPasswordLoaded.text(), "r42");
  // The reader copies the database file name into chosenDBFile, so the two boxes match.
  EXPECT_EQ(loaded.frmDatabase.chosenDBFile.text(), loaded.frmDatabase.fileText.text());
  EXPECT_EQ(loaded.frmDatabase.dblabel.caption(), "r74");
  // The where-field list is filled from the search columns list that was read.
  EXPECT_EQ(loaded.frmAdvanced.chooseWhereField.items(), loaded.frmFields.searchColumnsList.items());
  const RgbTriple data1 = loaded.designRgb[DesignElement::data1Rgb];
  // Reading a colour also paints its sample controls, and data1's colour is copied to the data
  // link sample.
  EXPECT_EQ(loaded.frmDesign.data1.backColor(), makeColor(data1.red, data1.green, data1.blue));
  EXPECT_EQ(loaded.frmDesign.datalink1back.backColor(), loaded.frmDesign.data1.backColor());
  const RgbTriple menu = loaded.designRgb[DesignElement::menuRgb];
  EXPECT_EQ(loaded.frmDesign.datafillborder.backColor(), makeColor(menu.red, menu.green, menu.blue));

  // Saved again, the project gives the same file but for the marked records.
  ProjectLines again(encodeProject(loaded).text);
  ProjectLines first(text);
  for (const RecordSpec& r : projectRecords()) {
    const Special* s = specialFor(r.number);
    // Record 102 stays in this check even though it is marked notRestored, because its line must
    // be written back unchanged.
    if (s && !s->notRestored.empty() && r.number != 102) continue;
    SCOPED_TRACE(r.number);
    // A list record is compared by its entries, because its number of lines depends on how many
    // items it holds.
    if (isListForm(r.form))
      EXPECT_EQ(again.entries(r.number), first.entries(r.number));
    else
      EXPECT_EQ(again.line(r.number), first.line(r.number));
  }
}

// A new project's file with its records at hand.
ProjectLines defaultFile() {
  ProjectModel m;
  // Encoding an untouched model gives a file with every record at a new project's value, which the
  // tests then edit one line at a time.
  return ProjectLines(encodeProject(m).text);
}

struct LoadResult {
  // The model starts out new, and a test may preset it, as the database-type test does, before
  // load fills it.
  std::unique_ptr<ProjectModel> model = std::make_unique<ProjectModel>();
  ScriptedDialogs dialogs;
  std::string log;
};

// Loads `bytes` as a project file into a new model whose Load page has just
// started a load.
void load(const std::string& bytes, LoadResult& out, const std::string& logBefore = "") {
  // Each load uses its own temp dir, so the file and log are gone once load returns; the log text
  // survives in out.log.
  TempDir dir;
  writeFile(dir / "p.sss", bytes);
  const ErrorLog log = testLog(dir);
  // A non-empty logBefore seeds the log file so that a test can check that the reader appends
  // rather than replaces.
  if (!logBefore.empty()) {
    fs::create_directories(log.path().parent_path());
    writeFile(log.path(), logBefore);
  }
  // These two flags mimic the Load page having just started a load, so a test can see which of
  // them the reader changes.
  out.model->shared.loadOk = false;
  out.model->shared.projectChanged = true;
  loadProject(*out.model, (dir / "p.sss").string(), out.dialogs, log);
  // A load that succeeds writes no log, and the tests expect out.log to be empty in that case.
  out.log = readFile(log.path());
}

TEST(ProjectReader, AFileCutShortIsReportedAsFromAnOlderVersion) {
  TempDir dir;
  const ErrorLog log = testLog(dir);
  fs::create_directories(log.path().parent_path());
  // An existing log line shows that new entries are appended after what was already there.
  writeFile(log.path(), "an earlier record\r\n");

  ProjectModel source;
  source.frmDesign.companyName.setText("Acme");
  // Only the first 100 lines are written, with CRLF line ends, so the reader runs out partway
  // through the records.
  writeFile(dir / "old.sss", ProjectLines(encodeProject(source).text).text("\r\n", 100));

  ProjectModel m;
  m.shared.loadOk = false;
  m.shared.projectChanged = true;
  ScriptedDialogs dialogs;
  loadProject(m, (dir / "old.sss").string(), dialogs, log);

  // A short file shows exactly one critical message, and that message names the log's path.
  ASSERT_EQ(dialogs.shown.size(), 1u);
  const MessageBoxRequest& box = dialogs.shown[0];
  EXPECT_EQ(box.title, "Kelo Error");
  EXPECT_EQ(box.style, MessageStyle::Critical);
  EXPECT_EQ(box.prompt,
            "Your project file appears to have been created with an older version of Kelo.  This project file may be "
            "incompatible.  An error file has been generated at " +
                log.path().string());

  const std::vector<std::string> lines = crlfLines(readFile(log.path()));
  ASSERT_EQ(lines.size(), 7u) << "six lines appended to what was there";
  EXPECT_EQ(lines[0], "an earlier record");
  EXPECT_EQ(lines[1], "An error has ocurred at - " + generalDate(fixedTime()));
  // The short-file failure is logged as number 62, here and in the trace test.
  EXPECT_EQ(lines[2], "Number - 62");
  EXPECT_EQ(lines[3].rfind("Source - ", 0), 0u) << lines[3];
  EXPECT_EQ(lines[4].rfind("Description - ", 0), 0u) << lines[4];
  // 100 lines read; the location lines and the admin user line are not counted.
  EXPECT_EQ(lines[5], "Problem with: Line 95: Hide Menu - 0");
  // A line of 57 dashes closes each log entry.
  EXPECT_EQ(lines[6], std::string(57, '-'));

  // The load fails, yet projectChanged is cleared and the records read before the end stay in the
  // model.
  EXPECT_FALSE(m.shared.loadOk);
  EXPECT_FALSE(m.shared.projectChanged);
  EXPECT_EQ(m.frmDesign.companyName.text(), "Acme") << "what was read stays";
}

TEST(ProjectReader, TheTraceNamesTheLastLineReadAndHidesPasswords) {
  ProjectModel source;
  source.frmDatabase.password.setText("secret");
  source.frmFTP.ftpPassword.setText("secret");
  source.frmOptions.loginAdminPassword.setText("secret");
  source.frmOptions.loginAdminUserName.setText("admin");
  source.frmDesign.welcomingRemarks.setText("Hello");
  // The single breed entry adds one line to list 11, which shifts where later records sit in the
  // file.
  source.frmFields.fieldNamesList.setItems({"breed"});
  const ProjectLines file(encodeProject(source).text);
  struct Case {
    std::size_t lines;  // the file ends after this many
    std::string trace;
  };
  // The breed entry moves every record after list 11 one line down.
  const std::vector<Case> cases = {
      {5, "Line 5: Password - ****"},
      {11, "Line 11: FieldNames List: breed"},
      {12, "Line 12: FieldNames List: xxx"},
      {35, "Line 31: FTP Password - ****"},
      {42, "Login Admin User: admin"},
      {43, "Line 38: Login Admin Password - ****"},
      {51, "Line 46: Welcoming Remarks - "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    LoadResult r;
    // Each case ends the file after c.lines lines, so the read fails there and the log's fifth
    // line names the last line that was read.
    load(file.text("\r\n", c.lines), r);
    const std::vector<std::string> log = crlfLines(r.log);
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[1], "Number - 62");
    EXPECT_EQ(log[4], "Problem with: " + c.trace);
    // Passwords appear only as ****, and even the case cut right after the welcoming remarks line
    // has no "Hello" in its log.
    EXPECT_EQ(r.log.find("secret"), std::string::npos);
    EXPECT_EQ(r.log.find("Hello"), std::string::npos);
    EXPECT_FALSE(r.model->shared.loadOk);
  }
}

TEST(ProjectReader, AValueThatCannotBeConvertedFailsTheReadAtItsLine) {
  struct Case {
    int record;
    std::string line;
    int number;
    std::string trace;
  };
  // Each case replaces one record's line; number is the error number the log must show, and 0
  // marks a line that must load.
  const std::vector<Case> cases = {
      {8, "yes, keyNumeric", 13, "Line 8: Key Numeric - yes"},
      {8, ", keyNumeric", 13, "Line 8: Key Numeric - "},
      {3, "70000, DSN Checkbox", 6, "Line 3: DSN Check - 70000"},
      {109, "abc, Generate Search Results Report", 13, "Line 104: Generate Report Only- abc"},
      {61, " yes ", 13, "Line 56: Generate PHP -  yes "},
      // The check box's greyed state names no language.
      {61, " 2 ", 380, "Line 56: Generate PHP -  2 "},
      {23, "0,x,101, Menu Color", 13, "Line 19: Menu Color - 0"},
      {96, "7, Font Size Choice ", 380, "Line 91: Font Size - 7"},
      {138, "maybe, Relations Preference (Iframe)", 13, "Line 133: Iframe - maybe"},
      {133, "True, Search Form 2 column format", 0, ""},  // a good line, for contrast
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectLines file = defaultFile();
    // Only this record's line changes, so any failure comes from it alone.
    file.line(c.record) = c.line;
    LoadResult r;
    load(file.text(), r);
    EXPECT_FALSE(r.model->shared.projectChanged);
    // The contrast case must load cleanly and leave no log at all.
    if (c.number == 0) {
      EXPECT_TRUE(r.model->shared.loadOk);
      EXPECT_EQ(r.log, "");
      continue;
    }
    const std::vector<std::string> log = crlfLines(r.log);
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[1], "Number - " + std::to_string(c.number));
    EXPECT_EQ(log[4], "Problem with: " + c.trace);
    EXPECT_TRUE(r.dialogs.shown.empty()) << "only a short file or a lost path is explained";
    EXPECT_FALSE(r.model->shared.loadOk);
  }
}

TEST(ProjectReader, AMissingFileIsLoggedWithoutAMessage) {
  TempDir dir;
  ProjectModel m;
  ScriptedDialogs dialogs;
  const ErrorLog log = testLog(dir);
  m.shared.projectChanged = true;
  loadProject(m, (dir / "none.sss").string(), dialogs, log);
  const std::vector<std::string> lines = crlfLines(readFile(log.path()));
  ASSERT_EQ(lines.size(), 6u);
  // A file that does not exist is logged as number 53, and no dialog is shown.
  EXPECT_EQ(lines[1], "Number - 53");
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_FALSE(m.shared.loadOk);
  // Even this failure clears projectChanged.
  EXPECT_FALSE(m.shared.projectChanged);
}

TEST(ProjectReader, SpecialRulesOfSingleRecords) {
  struct Case {
    std::string name;
    std::function<void(ProjectLines&)> edit;
    std::function<void(const ProjectModel&)> check;
  };
  const std::vector<Case> cases = {
      {"drop-down of three items shows its value field",
       [](ProjectLines& f) { f.setEntries(59, {"f,t,v", "f,t,v,d", "f,t"}); },
       [](const ProjectModel& m) {
         // A three-part entry gets its third part repeated as a fourth, so "f,t,v" becomes
         // "f,t,v,v"; longer and shorter entries are kept as they are.
         EXPECT_EQ(m.frmDropDown.selectedDropDownList.items(), (std::vector<std::string>{"f,t,v,v", "f,t,v,d", "f,t"}));
       }},
      {"edit tooltips: equal to the field means none, commas kept",
       [](ProjectLines& f) { f.setEntries(152, {"name,name", "price,Price, in dollars", "id"}); },
       [](const ProjectModel& m) {
         // An entry whose tooltip equals its field name is reduced to the field, while
         // "price,Price, in dollars" keeps every comma after the field.
         EXPECT_EQ(m.frmFormatting.projectDisplayFieldsEF.items(),
                   (std::vector<std::string>{"name", "price,Price, in dollars", "id"}));
         EXPECT_TRUE(m.frmFormatting.editFormattingList.empty()) << "the visible list waits for the field reader";
       }},
      {"search tooltips",
       [](ProjectLines& f) { f.setEntries(153, {"breed,breed", "breed,The breed"}); },
       [](const ProjectModel& m) {
         EXPECT_EQ(m.frmFormatting.projectDisplayFieldsSF.items(), (std::vector<std::string>{"breed", "breed,The breed"}));
       }},
      {"field labels keep field and label only",
       [](ProjectLines& f) { f.setEntries(103, {"price", "price,Unit Price, extra"}); },
       [](const ProjectModel& m) {
         // An entry without a label gets the field as its label, and a third part is dropped:
         // "price,Unit Price, extra" becomes "price,Unit Price".
         EXPECT_EQ(m.frmFormatting.projectDisplayFields.items(), (std::vector<std::string>{"price,price", "price,Unit Price"}));
       }},
      {"numbered list keeps the text before the first comma",
       [](ProjectLines& f) { f.setEntries(11, {"breed, Detail Field 1", "name,x, Detail Field 2"}); },
       [](const ProjectModel& m) {
         // A numbered list keeps only the text before each entry's first comma.
         EXPECT_EQ(m.frmFields.fieldNamesList.items(), (std::vector<std::string>{"breed", "name"}));
       }},
      {"raw list keeps whole lines", [](ProjectLines& f) { f.setEntries(29, {"id,photos,painterid", ""}); },
       [](const ProjectModel& m) {
         // A raw list keeps whole lines, including an empty one.
         EXPECT_EQ(m.frmRelations.relatedTablesFieldsList.items(), (std::vector<std::string>{"id,photos,painterid", ""}));
       }},
      {"text is read up to its record's label", [](ProjectLines& f) { f.line(1) = "Smith, Jones & Co, Company Name"; },
       [](const ProjectModel& m) { EXPECT_EQ(m.frmDesign.companyName.text(), "Smith, Jones & Co"); }},
      {"bare line keeps its commas", [](ProjectLines& f) { f.line(20) = "D:\\Examples,dogs"; },
       [](const ProjectModel& m) { EXPECT_EQ(m.frmDatabase.dirText.text(), "D:\\Examples,dogs"); }},
      {"template -1 selects Custom", [](ProjectLines& f) { f.line(95) = "-1, Template Choice "; },
       [](const ProjectModel& m) { EXPECT_EQ(m.frmDesign.templates.listIndex(), 8); }},
      {"font size -1 selects nothing", [](ProjectLines& f) { f.line(96) = "-1, Font Size Choice "; },
       [](const ProjectModel& m) { EXPECT_EQ(m.frmDesign.FtSize.listIndex(), -1); }},
      {"colour components are clamped", [](ProjectLines& f) { f.line(23) = "300,-5,20, Menu Color"; },
       [](const ProjectModel& m) {
         // Each component is clamped to 0..255, so 300 becomes 255 and -5 becomes 0.
         EXPECT_EQ(m.designRgb[DesignElement::menuRgb], (RgbTriple{255, 0, 20}));
         // The clamped colour is also painted on the menu sample.
         EXPECT_EQ(m.frmDesign.mockmenucolor.backColor(), makeColor(255, 0, 20));
       }},
      {"alignment word", [](ProjectLines& f) { f.line(149) = "center, Use center alignment for tooltips"; },
       [](const ProjectModel& m) { EXPECT_EQ(m.frmFormatting.tooltipAlignList.listIndex(), 2); }},
      {"unknown alignment word leaves the list", [](ProjectLines& f) { f.line(149) = "Center, whatever"; },
       [](const ProjectModel& m) { EXPECT_EQ(m.frmFormatting.tooltipAlignList.listIndex(), 0); }},
      {"email option", [](ProjectLines& f) { f.line(48) = "1, email Checkbox"; },
       [](const ProjectModel& m) {
         EXPECT_TRUE(m.frmOptions.email.value());
         // email and normalHyperlink are options in one group, so selecting email unselects the
         // normal link.
         EXPECT_FALSE(m.frmOptions.normalHyperlink.value());
       }},
      {"neither link option gives the normal link",
       [](ProjectLines& f) {
         f.line(48) = "0, email Checkbox";
         // With both the email and popup records at 0, the reader selects the normal link.
         f.line(51) = "0, Hyperlink Popup Checkbox";
       },
       [](const ProjectModel& m) { EXPECT_TRUE(m.frmOptions.normalHyperlink.value()); }},
      {"option \"1\" only when exactly 1", [](ProjectLines& f) { f.line(48) = "1.0, email Checkbox"; },
       [](const ProjectModel& m) { EXPECT_FALSE(m.frmOptions.email.value()); }},
      {"relation display as words",
       [](ProjectLines& f) {
         f.line(138) = "True, Relations Preference (Iframe)";
         // The relation records take the words True and False as well as numbers.
         f.line(142) = "False, Relations Preference (Link)";
       },
       [](const ProjectModel& m) {
         EXPECT_TRUE(m.frmRelations.Iframe.value());
         EXPECT_FALSE(m.frmRelations.Link.value());
       }},
      {"admin pages wanted", [](ProjectLines& f) { f.line(115) = "1, Generate Admin Pages"; },
       [](const ProjectModel& m) { EXPECT_TRUE(m.shared.adminPagesWanted); }},
      {"date format ticks its entry", [](ProjectLines& f) { f.line(132) = "DD/MM/YYYY, Date Formatting Choice"; },
       [](const ProjectModel& m) {
         EXPECT_EQ(m.frmFormatting.dateFormattingList.checkedItems(), (std::vector<std::string>{"DD/MM/YYYY"}));
       }},
      {"unknown date format ticks none", [](ProjectLines& f) { f.line(132) = "dd/mm/yyyy, Date Formatting Choice"; },
       [](const ProjectModel& m) { EXPECT_TRUE(m.frmFormatting.dateFormattingList.checkedItems().empty()); }},
      {"project file name wins the page base name",
       [](ProjectLines& f) {
         f.line(6) = "dogs, table name";
         // Record 99 is read after record 6, so the project file name replaces the table name as
         // the page base name.
         f.line(99) = "kennel, Project File Name";
       },
       [](const ProjectModel& m) { EXPECT_EQ(m.shared.pageBaseName, "kennel"); }},
      {"a generate folder that is gone leaves the Generate page",
       [](ProjectLines& f) { f.line(15) = "/no/such/folder, Generate Path"; },
       [](const ProjectModel& m) { EXPECT_EQ(m.frmGenerate.generateDir.path(), ""); }},
      {"a Windows drive leaves the Generate page",
       [](ProjectLines& f) {
         f.line(14) = "D:, Generate Drive";
         // The path "/" exists, but a drive the machine does not have still leaves the Generate
         // path empty.
         f.line(15) = "/, Generate Path";
       },
       [](const ProjectModel& m) { EXPECT_EQ(m.frmGenerate.generateDir.path(), ""); }},
      {"table name gives the page base name", [](ProjectLines& f) { f.line(6) = "dogs, table name"; },
       [](const ProjectModel& m) { EXPECT_EQ(m.shared.pageBaseName, "dogs"); }},
      {"Generate Login Pages at 0 unticks the permission boxes read before it",
       [](ProjectLines& f) {
         f.line(36) = "1, Login View Checkbox";
         f.line(38) = "1, Login Add Checkbox";
         // Record 40 at 0 unticks the permission boxes from records 36 and 38 that were read
         // before it, and it clears adminPagesWanted.
         f.line(40) = "0, Generate Login Pages";
       },
       [](const ProjectModel& m) {
         EXPECT_EQ(m.frmOptions.loginSearchView.value(), 0);
         EXPECT_EQ(m.frmOptions.loginAdd.value(), 0);
         EXPECT_FALSE(m.shared.adminPagesWanted);
       }},
      {"a permission box ticks the login and administration pages",
       [](ProjectLines& f) {
         f.line(37) = "1, Login Modify Checkbox";
         // A ticked permission box together with record 40 at 1 ticks the login pages box and asks
         // for admin pages.
         f.line(40) = "1, Generate Login Pages";
       },
       [](const ProjectModel& m) {
         EXPECT_EQ(m.frmOptions.loginSearchModify.value(), 1);
         EXPECT_EQ(m.frmOptions.loginGenerateLoginPages.value(), 1);
         EXPECT_TRUE(m.shared.adminPagesWanted);
       }},
      {"Individual Login ticks the login pages and every permission box",
       [](ProjectLines& f) { f.line(78) = "1, Individual Login Checkbox"; },
       [](const ProjectModel& m) {
         const OptionsPage& o = m.frmOptions;
         // Record 78 alone ticks every one of these boxes.
         for (const CheckBox* box : {&o.indCheck, &o.loginGenerateLoginPages, &o.loginSearchView,
                                     &o.loginSearchModify, &o.loginAdd, &o.loginDelete})
           EXPECT_EQ(box->value(), 1) << box->name();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a new project's file, so only its own edits differ.
    ProjectLines file = defaultFile();
    c.edit(file);
    LoadResult r;
    load(file.text(), r);
    ASSERT_TRUE(r.model->shared.loadOk) << r.log;
    EXPECT_FALSE(r.model->shared.projectChanged);
    c.check(*r.model);
  }
}

TEST(ProjectReader, DatabaseTypeComesFromTheTypeRecords) {
  struct Case {
    std::string dsn, sqlServer, mysql, type;
    std::string option;
    int dsnAfter, sqlServerAfter, mysqlAfter;
  };
  // Each case gives the DSN, SQL Server, MySQL and type records, the option that must end up
  // selected, and the three box values expected after loading.
  const std::vector<Case> cases = {
      {"0", "0", "1", "mysql", "mySqlOption", 0, 0, 1},
      // A SQL Server project ends with DSN ticked whatever its record held.
      {"0", "1", "0", "sql", "sqlServerOption", 1, 1, 0},
      {"0", "0", "0", "access", "accessOption", 0, 0, 0},
      // The MySQL record alone selects MySQL; an unknown type word selects nothing more.
      {"0", "1", "1", "", "mySqlOption", 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type + " " + c.sqlServer + c.mysql);
    ProjectLines file = defaultFile();
    file.line(3) = c.dsn + ", DSN Checkbox";
    file.line(35) = c.sqlServer + ", SQL Server Checkbox";
    file.line(57) = c.mysql + ", MySQL Checkbox";
    file.line(101) = c.type + ", Database Type";
    LoadResult r;
    // The model starts with Access selected, so every case must replace the previous project's
    // type.
    r.model->frmLoad.accessOption.select();  // the previous project's type
    load(file.text(), r);
    const ProjectModel& m = *r.model;
    ASSERT_TRUE(m.shared.loadOk);
    // The selected option is compared by address with the option found by its key.
    EXPECT_EQ(m.frmLoad.databaseTypeGroup.selected(), &m.get<OptionButton>("frmLoad." + c.option));
    EXPECT_EQ(m.frmLoad.databaseType.text(), c.type);
    EXPECT_EQ(m.frmDatabase.dsnCheck.value(), c.dsnAfter);
    EXPECT_EQ(m.frmDatabase.sqlServerCheck.value(), c.sqlServerAfter);
    EXPECT_EQ(m.frmDatabase.MySQLCheck.value(), c.mysqlAfter);
    EXPECT_TRUE(r.dialogs.shown.empty());
  }
}

// A file that ends before its type record (an older version's) still leaves
// the database type its check boxes named selected, so a save of what was read
// reads back unchanged.
TEST(ProjectReader, AFileCutBeforeItsTypeRecordSelectsTheTypeItNamed) {
  struct Case {
    std::string sqlServer, mysql;
    std::string option;
    int mysqlAfter;
  };
  const std::vector<Case> cases = {
      {"1", "2", "sqlServerOption", 0},  // a greyed MySQL box beside SQL Server
      {"1", "0", "sqlServerOption", 0},
      {"0", "1", "mySqlOption", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sqlServer + c.mysql);
    ProjectLines file = defaultFile();
    file.line(35) = c.sqlServer + ", SQL Server Checkbox";
    file.line(57) = c.mysql + ", MySQL Checkbox";
    std::size_t cut = 0;
    // This adds up the lines taken by the records up to 57, counted as entries plus one each, so
    // the file can end a few lines past the MySQL record and before type record 101.
    for (int record = 1; record <= 57; ++record) cut += file.entries(record).size() + 1;
    LoadResult r;
    load(file.text("\r\n", cut + 3), r);
    // The cut file fails to load, yet the type named by its check boxes is already selected.
    ASSERT_FALSE(r.model->shared.loadOk);
    const ProjectModel& m = *r.model;
    EXPECT_EQ(m.frmLoad.databaseTypeGroup.selected(), &m.get<OptionButton>("frmLoad." + c.option));
    EXPECT_EQ(m.frmDatabase.MySQLCheck.value(), c.mysqlAfter);

    // Saving what was read, loading it again and saving once more must give the same text.
    const std::string saved = encodeProject(m).text;
    LoadResult again;
    load(saved, again);
    ASSERT_TRUE(again.model->shared.loadOk) << again.log;
    EXPECT_EQ(encodeProject(*again.model).text, saved);
  }
}

TEST(ProjectReader, AnAccessProjectChecksItsDatabaseFile) {
  TempDir db;
  writeFile(db / "dogs.mdb", "");
  struct Case {
    std::string name;
    std::string dsn;
    std::string file;
    std::string message;  // empty: none
    bool picked;
  };
  const std::vector<Case> cases = {
      {"file there", "1", "dogs.mdb", "", true},
      {"file gone", "1", "cats.mdb",
       "Database file is unavailable.  Please a load a new file when you advance to the Database screen.", false},
      {"no DSN, no check", "0", "cats.mdb", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectLines file = defaultFile();
    file.line(3) = c.dsn + ", DSN Checkbox";
    // These lines give a drive, a folder and a file name, which together locate the Access
    // database in db.
    file.line(19) = "/";
    file.line(20) = db.path().string();
    file.line(21) = c.file;
    file.line(101) = "access, Database Type";
    LoadResult r;
    load(file.text(), r);
    const ProjectModel& m = *r.model;
    // Whether or not the file is found, the load goes on.
    EXPECT_TRUE(m.shared.loadOk) << "the check never stops the load";
    if (c.message.empty()) {
      EXPECT_TRUE(r.dialogs.shown.empty());
    } else {
      ASSERT_EQ(r.dialogs.shown.size(), 1u);
      EXPECT_EQ(r.dialogs.shown[0].prompt, c.message);
    }
    // databaseFile is picked only when DSN is ticked and the file exists, while chosenDBFile
    // always takes the file name from the record.
    EXPECT_EQ(m.frmDatabase.databaseFile.fileName(), c.picked ? c.file : "");
    EXPECT_EQ(m.frmDatabase.chosenDBFile.text(), c.file);
  }
}

TEST(ProjectReader, AFailureAfterTheDatabaseFileIsKnownAsksToVerifyIt) {
  TempDir db;
  writeFile(db / "dogs.mdb", "");
  ProjectLines file = defaultFile();
  file.line(3) = "1, DSN Checkbox";
  file.line(19) = "/";
  file.line(20) = db.path().string();
  file.line(21) = "dogs.mdb";
  file.line(101) = "access, Database Type";
  LoadResult r;
  // The file ends at 120 lines, after the database file was read and found.
  load(file.text("\r\n", 120), r);
  // The short-file message comes first, followed by a second dialog that asks the user to verify
  // the database path.
  ASSERT_EQ(r.dialogs.shown.size(), 2u);
  EXPECT_EQ(r.dialogs.shown[0].title, "Kelo Error");
  EXPECT_EQ(r.dialogs.shown[1].title, "Load Project Error");
  EXPECT_EQ(r.dialogs.shown[1].prompt,
            "Please verify that your database file is located at:\r\n\r\n" + db.path().string() + "/dogs.mdb");
  EXPECT_FALSE(r.model->shared.loadOk);
}

TEST(ProjectReader, ReadsWindowsTextAndAnyLineEnd) {
  ProjectLines file = defaultFile();
  // The file holds one byte above ASCII, and the model must end up with a two-byte sequence, so
  // the reader converts the file's single-byte text.
  file.line(1) = "Caf\xE9, Company Name";
  file.line(6) = "chiens, table name";
  struct Case {
    std::string name;
    std::string eol;
  };
  // CR LF, a bare LF and a bare CR each end a line.
  for (const Case& c : std::vector<Case>{{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}}) {
    SCOPED_TRACE(c.name);
    LoadResult r;
    load(file.text(c.eol), r);
    ASSERT_TRUE(r.model->shared.loadOk) << r.log;
    EXPECT_EQ(r.model->frmDesign.companyName.text(), "Caf\xC3\xA9");
    EXPECT_EQ(r.model->frmTables.tableName.text(), "chiens");
  }
}

// A table name holding a comma or a line break does not come back from the
// project file's lists as it was written: a relation's related table and a
// look-up's linked table each come back as the table the refusal names,
// which is why the pages refuse such a name where it is chosen. The
// project's own table keeps its commas (its line is read up to its label);
// a line break is written as a blank. A plain name comes back whole.
TEST(ProjectReader, ATableNameWithACommaOrALineBreakComesBackAsAnotherTable) {
  // Each case gives the name as written, what the relation and look-up lists give back, and what
  // the project's own table line gives back.
  const struct {
    std::string written;
    std::string readBack;
    std::string ownLine;
  } cases[] = {
      {"dogs,cats", "dogs", "dogs,cats"},
      {"dog\nlist", "dog list", "dog list"},
      {"dog\r\nlist,old", "dog  list", "dog  list,old"},
      {"dog list", "dog list", "dog list"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    ProjectModel written;
    written.frmLoad.mySqlOption.select();
    written.frmTables.tableName.setText(c.written);
    written.frmRelations.relatedTablesFieldsList.setItems({entryOf(Relation{"owner_id", c.written, "id"})});
    written.frmDropDown.selectedDropDownList.setItems({entryOf(LookUp{"breed", c.written, "id", "title"})});
    LoadResult r;
    load(encodeProject(written).text, r);
    ASSERT_TRUE(r.model->shared.loadOk) << r.log;
    EXPECT_EQ(r.model->frmTables.tableName.text(), c.ownLine);
    const std::vector<std::string> tables{relationsOf(r.model->frmRelations.relatedTablesFieldsList)[0].relatedTable,
                                          lookUpsOf(r.model->frmDropDown.selectedDropDownList)[0].linkedTable};
    // The relation and the look-up must both come back as the same readBack table.
    EXPECT_EQ(tables, std::vector<std::string>(2, c.readBack));
    const auto refusal = unstorableTableRefusal(c.written, "the relations");
    // A refusal exists exactly when the name would not come back whole.
    EXPECT_EQ(refusal.has_value(), c.readBack != c.written);
    if (refusal) {
      EXPECT_NE(refusal->find("the pages would read a table \"" + c.readBack + "\" instead."), std::string::npos)
          << *refusal;
    }
  }
}

// Every free-text record keeps what was typed: a comma, quotes and blanks
// at either end come back from the file as they went in, in a password as
// in a company name, a path or an FTP field.
TEST(ProjectReader, EveryFreeTextRecordComesBackAsTyped) {
  // The drives name the machine's one drive; the Save page follows the Load
  // page's folder; the type word selects the database type.
  const std::set<int> notFreeText{14, 17, 18, 101};
  // The values hold commas, quotes, and blanks at either end; "x, password" even looks like a
  // label.
  for (const std::string value : {"a,b", "\"q\"", " lead", "trail ", "x, password", "k,\"v\" , z "}) {
    SCOPED_TRACE("value [" + value + "]");
    TempDir dir;
    // The Generate Path is a folder that must exist: one named by the value.
    const fs::path folder = dir / value;
    fs::create_directories(folder);
    ProjectModel written;
    written.frmLoad.mySqlOption.select();
    std::vector<const RecordSpec*> records;
    for (const RecordSpec& r : projectRecords()) {
      // Only Text-form records outside the set are covered, and the Generate Path gets the
      // existing folder, not the raw value.
      if (r.form != RecordForm::Text || notFreeText.count(r.number)) continue;
      records.push_back(&r);
      if (r.is(Record::GeneratePath))
        written.frmGenerate.generateDir.setPath(folder.string());
      else
        written.get<TextBox>(r.control).setText(value);
    }
    // Exactly 52 free-text records are expected, so a record that joins or leaves the Text form
    // shows up here.
    ASSERT_EQ(records.size(), 52u);
    // Saved as the Save page saves (the project named by the value too) and
    // loaded as the Load page loads.
    written.frmSave.saveDir.setPath(dir.path().string());
    ScriptedDialogs saveDialogs;
    ASSERT_TRUE(saveProject(written, saveDialogs)) << ::testing::PrintToString(saveDialogs.shown.size());
    LoadResult loaded;
    // saveProject names the file after the value, so the file to load is value + ".sss".
    load(readFile(dir / (value + ".sss")), loaded);
    ASSERT_TRUE(loaded.model->shared.loadOk) << loaded.log;
    for (const RecordSpec* r : records) {
      SCOPED_TRACE("record " + std::to_string(r->number) + " " + std::string(r->label));
      EXPECT_EQ(stateOf(*loaded.model, *r, r->control), stateOf(written, *r, r->control));
    }
    EXPECT_EQ(loaded.model->frmGenerate.generateDir.path(), folder.string());
    // The copy of the admin password made while reading keeps the value exactly.
    EXPECT_EQ(loaded.model->frmOptions.adminPasswordLoaded.text(), value);
    // Saved again, each line is the same.
    ProjectLines again(encodeProject(*loaded.model).text);
    ProjectLines first(encodeProject(written).text);
    // Saving again must give every free-text line unchanged.
    for (const RecordSpec* r : records) EXPECT_EQ(again.line(r->number), first.line(r->number)) << r->number;
  }
}

// Files written before read as they did: a line that does not end with its
// record's own label (a file edited by hand) still gives its first item.
TEST(ProjectReader, ALineWithoutItsLabelGivesItsFirstItem) {
  const struct {
    std::string line;
    std::string read;
  } cases[] = {
      {"Acme, Company Name", "Acme"},
      {"Acme,Inc, Company Name", "Acme,Inc"},
      {"Acme", "Acme"},
      {"Acme,Inc", "Acme"},
      {"Acme, company name", "Acme"},
      {", Company Name", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectLines file = defaultFile();
    file.line(1) = c.line;
    LoadResult r;
    load(file.text("\r\n"), r);
    ASSERT_TRUE(r.model->shared.loadOk) << r.log;
    // ", Company Name" ends in the label, so the text before it is empty.
    EXPECT_EQ(r.model->frmDesign.companyName.text(), c.read);
  }
}

}  // namespace
}  // namespace kelo

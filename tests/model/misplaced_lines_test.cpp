// Lines of a project file that stand where they do not belong are named by
// the reader, and a numbered list leaves such a line out instead of giving
// its first item to a page.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "model/project_model.h"
#include "model/projectfile/error_log.h"
#include "model/projectfile/project_reader.h"
#include "model/projectfile/project_writer.h"
#include "support/project_file_lines.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace kelo {
namespace {

using testing::ProjectLines;

// A project of the table cities with one relation and one drop-down, as
// its file's text.
std::string citiesProject() {
  // The text comes from encodeProject, so the lines are exactly those the writer produces. The
  // password "s3cret" lets the tests check that it is never shown.
  ProjectModel m;
  m.frmLoad.mySqlOption.select();
  m.frmTables.tableName.setText("cities");
  m.frmDatabase.userID.setText("kelo");
  m.frmDatabase.password.setText("s3cret");
  m.frmFields.fieldNamesList.setItems({"id", "name"});
  m.frmRelations.relatedTablesFieldsList.setItems({"country_code,countries,code"});
  m.frmDropDown.selectedDropDownList.setItems({"country_code,countries,code,name"});
  return encodeProject(m).text;
}

struct Loaded {
  ProjectModel model;
  testing::ScriptedDialogs dialogs;
};

// The lines are joined with CRLF endings and written to p.sss in a temporary directory. Load
// problems land in the model's shared state and the scripted dialogs.
void load(const std::vector<std::string>& lines, Loaded& out) {
  testing::TempDir dir;
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  testing::writeFile(dir / "p.sss", text);
  loadProject(out.model, (dir / "p.sss").string(), out.dialogs, ErrorLog(dir / "Error.log"));
}

// The file's lines with `line` put after the first line that ends in
// `after` (or in its place, with `replace`).
std::vector<std::string> edited(const std::string& after, const std::string& line, bool replace = false) {
  // Only the first line ending in `after` is used, so each anchor must be unique enough to pick
  // the intended line.
  std::vector<std::string> lines = ProjectLines(citiesProject()).allLines();
  const auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.ends_with(after); });
  EXPECT_NE(at, lines.end()) << after;
  if (replace) {
    *at = line;
  } else {
    // The new line goes right after the anchor, and every later line moves down by one.
    lines.insert(at + 1, line);
  }
  return lines;
}

int lineOf(const std::vector<std::string>& lines, const std::string& line) {
  // Gives the 1-based number of the first equal line, or the line count plus one when none
  // matches.
  return static_cast<int>(std::find(lines.begin(), lines.end(), line) - lines.begin()) + 1;
}

TEST(MisplacedLines, ASoundFileHasNone) {
  Loaded r;
  load(ProjectLines(citiesProject()).allLines(), r);
  // The untouched file must load and name no line, which shows the writer's own output counts as
  // sound.
  ASSERT_TRUE(r.model.shared.loadOk);
  EXPECT_TRUE(r.model.shared.misplacedLines.empty()) << ::testing::PrintToString(r.model.shared.misplacedLines);
}

TEST(MisplacedLines, EachIsNamedByItsLineAndANumberedListLeavesItOut) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::string line;  // the line named
    std::string why;
    std::function<void(const ProjectModel&)> check;
  };
  // The expected sentence names a list by the label of the line that opens it, and a single line
  // by the label expected in its place.
  const Case cases[] = {
      {"a relation among the fixed search conditions",
       edited(", Use Advanced Query Checkbox", "code,cities,country_code"), "code,cities,country_code",
       "stands in the Advanced Query List (the list after the line that ends in \", Use Advanced Query Checkbox\") "
       "without that list's label \", Advanced Query List N\", so it is no entry of it.",
       [](const ProjectModel& m) { EXPECT_TRUE(m.frmAdvanced.AdvancedQueryList.empty()); }},
      {"a field without its list's label", edited("name, Detail Field 2", "population"), "population",
       "stands in the FieldNames List (the list after the line that ends in \", orderby\") without that list's "
       "label \", Detail Field N\", so it is no entry of it.",
       [](const ProjectModel& m) {
         // The stray line is left out, so the field list keeps only the writer's two names.
         EXPECT_EQ(m.frmFields.fieldNamesList.items(), (std::vector<std::string>{"id", "name"}));
       }},
      {"a relation of two names", edited(", Page Hyperlink Color", "code,cities"), "code,cities",
       "stands in the relations list (the list after the line that ends in \", Page Hyperlink Color\"), whose "
       "lines hold three names: relational field,related table,foreign field.",
       [](const ProjectModel& m) { EXPECT_EQ(m.frmRelations.relatedTablesFieldsList.size(), 2u); }},
      {"a drop-down of five names", edited("(DropDown Lists Follow)", "a,b,c,d,e"), "a,b,c,d,e",
       "stands in the drop-down list (the list after the line that ends in \", Your Site URL (DropDown Lists "
       "Follow)\"), whose lines hold four names: field,linked table,value field,display field.",
       [](const ProjectModel& m) { EXPECT_EQ(m.frmDropDown.selectedDropDownList.size(), 2u); }},
      {"a line added among single lines", edited(", Company Name", "0, Login Add Checkbox"), "0, Login Add Checkbox",
       "carries the label \", Login Add Checkbox\" where the line that ends in \", Database Name\" belongs: a line "
       "was added or removed above it, so the lines from here on are read in other places.",
       [](const ProjectModel&) {}},
      {"a line removed: the password's line is named without the password",
       edited(", userID", "s3cret, password", true), "****, password",
       "carries the label \", password\" where the line that ends in \", userID\" belongs: a line was added or "
       "removed above it, so the lines from here on are read in other places.",
       [](const ProjectModel&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Loaded r;
    load(c.lines, r);
    const auto& named = r.model.shared.misplacedLines;
    ASSERT_FALSE(named.empty());
    // In the password case the sentence shows "****", so the line number is found by looking up
    // the real line in the edited file.
    const int number = c.line.starts_with("****") ? lineOf(c.lines, "s3cret, password") : lineOf(c.lines, c.line);
    EXPECT_EQ(named.front(), "Line " + std::to_string(number) + " of the project file, \"" + c.line + "\", " + c.why);
    // Every sentence is checked, not just the first, so the password can show up in none of them.
    for (const std::string& sentence : named) EXPECT_EQ(sentence.find("s3cret"), std::string::npos) << sentence;
    c.check(r.model);
  }
}

// A relation or drop-down line typed with blanks around its commas names
// what it would without them, and is in its place; one of three names
// shows its value column.
TEST(MisplacedLines, ALineOfNamesLosesTheBlanksAroundItsCommas) {
  Loaded dropDown;
  // The blanks and the tab around the commas are dropped. The added line is read as an entry and
  // is listed before the existing drop-down.
  load(edited("(DropDown Lists Follow)", "population , countries,\tcode, name"), dropDown);
  EXPECT_TRUE(dropDown.model.shared.misplacedLines.empty());
  EXPECT_EQ(dropDown.model.frmDropDown.selectedDropDownList.items(),
            (std::vector<std::string>{"population,countries,code,name", "country_code,countries,code,name"}));
  Loaded three;
  load(edited("(DropDown Lists Follow)", "population, countries, code"), three);
  // A drop-down of three names repeats its value column as the display field, which gives
  // "code,code".
  EXPECT_EQ(three.model.frmDropDown.selectedDropDownList.items().front(), "population,countries,code,code");
  Loaded relation;
  load(edited(", Page Hyperlink Color", "id, cities, capital_id"), relation);
  EXPECT_TRUE(relation.model.shared.misplacedLines.empty());
  EXPECT_EQ(relation.model.frmRelations.relatedTablesFieldsList.items().front(), "id,cities,capital_id");
}

// A line added or removed shifts every line after it: the first one out of
// place is named, not each one after it. A line read where a password
// belongs is never shown.
TEST(MisplacedLines, AShiftedFileNamesOnlyItsFirstLineOutOfPlace) {
  Loaded r;
  // The inserted copy shifts every later single line, yet only one sentence may carry the label.
  load(edited(", Company Name", "Acme, Company Name"), r);
  ASSERT_FALSE(r.model.shared.misplacedLines.empty());
  const auto singles = std::count_if(r.model.shared.misplacedLines.begin(), r.model.shared.misplacedLines.end(),
                                     [](const std::string& s) { return s.find("carries the label") != std::string::npos; });
  EXPECT_EQ(singles, 1);
  EXPECT_NE(r.model.shared.misplacedLines.front().find("Line 2 of the project file"), std::string::npos);
  Loaded secret;
  // The inserted line pushes the userID line down into the place where the password belongs, so
  // the line read there is shown as "****".
  load(edited(", userID", "0, Login Add Checkbox"), secret);
  ASSERT_FALSE(secret.model.shared.misplacedLines.empty());
  // A find result of 0 requires the sentence to start with this text, not merely contain it.
  EXPECT_EQ(secret.model.shared.misplacedLines.front().find("Line 5 of the project file, \"****\", carries the label"),
            0u)
      << secret.model.shared.misplacedLines.front();
}

}  // namespace
}  // namespace kelo

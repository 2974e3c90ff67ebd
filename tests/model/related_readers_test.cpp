/*
 * Tests readRelatedProjectName, which replaces the relation editor's path with the project name
 * read from that .sss file, and loadStylesFromProject, which copies colours and Design-page style
 * settings from another project file. Each test file is made by encoding a ProjectModel, editing
 * single records through ProjectLines and writing the text into a TempDir. Filling every list
 * first forces the readers to step over each list's entries and terminator to reach later records.
 * Truncated text checks what happens when a read runs out of lines. ScriptedDialogs captures any
 * error, so its prompt, title and style can be checked.
 */
#include "model/projectfile/related_readers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/colour.h"
#include "model/project_model.h"
#include "model/projectfile/project_writer.h"
#include "support/project_file_lines.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace kelo {
namespace {

using testing::ProjectLines;
using testing::ScriptedDialogs;
using testing::TempDir;
using testing::writeFile;

// A project whose lists all hold entries, so that every list has to be
// skipped through its end.
ProjectLines projectWithFullLists() {
  ProjectModel m;
  for (const RecordSpec& r : projectRecords())
    if (isListForm(r.form)) m.get<ListBox>(r.control).setItems({"a,b,c", "d"});
  return ProjectLines(encodeProject(m).text);
}

// Record 16 holds the project name, read up to its label or, without one, up to the first comma.
// An empty name or an unreadable file keeps the path and shows a Critical Project Error.
TEST(RelatedProjectName, TakesTheNameOutOfTheChosenFile) {
  struct Case {
    std::string name;
    std::string record16;  // empty: the file ends before it
    bool exists;
    std::string result;  // the relation editor's text afterwards; "" keeps the path
    std::string message;
  };
  const std::string noName = "This sss file has no project name defined";
  const std::string failed = "An error occurred loading this project file.";
  const std::vector<Case> cases = {
      {"name", "dogs, Project Name", true, "dogs", ""},
      {"name with a comma is read up to its label", "dogs,cats, Project Name", true, "dogs,cats", ""},
      {"a line without its label is cut at its first comma", "dogs,cats", true, "dogs", ""},
      {"no name", ", Project Name", true, "", noName},
      {"file ends before the name", "", true, "", failed},
      {"missing file", "dogs, Project Name", false, "", failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = (dir / "other.sss").string();
    ProjectLines file = projectWithFullLists();
    if (c.exists) {
      if (c.record16.empty()) {
        // The placeholder marks where to cut, so the written file stops after the records before
        // 16 and the lists among them.
        file.line(16) = "gone";
        // Everything before record 16: its lists end with the "xxx" lines.
        std::string text = file.text();
        // Everything from the placeholder on is dropped, so the reader runs out of lines before
        // the name.
        writeFile(path, text.substr(0, text.find("gone")));
      } else {
        file.line(16) = c.record16;
        writeFile(path, file.text());
      }
    }
    ProjectModel m;
    m.frmRelations.relatedTable.setText(path);
    ScriptedDialogs dialogs;
    readRelatedProjectName(m, dialogs);
    EXPECT_EQ(m.frmRelations.relatedTable.text(), c.result.empty() ? path : c.result);
    if (c.message.empty()) {
      EXPECT_TRUE(dialogs.shown.empty());
    } else {
      ASSERT_EQ(dialogs.shown.size(), 1u);
      EXPECT_EQ(dialogs.shown[0].prompt, c.message);
      EXPECT_EQ(dialogs.shown[0].title, "Project Error");
      EXPECT_EQ(dialogs.shown[0].style, MessageStyle::Critical);
    }
  }
}

// A style source: every colour distinct from the start values, the Design
// page's style settings changed, every list holding entries.
ProjectModel& styleSource(ProjectModel& m) {
  for (const RecordSpec& r : projectRecords()) {
    if (isListForm(r.form)) m.get<ListBox>(r.control).setItems({"a,b,c", "d"});
    // Each colour is built from its record number, e.g. record 23 gives 23,177,46, so no two
    // records share a colour.
    if (r.form == RecordForm::RGB) m.designRgb[*r.colour] = {r.number, 200 - r.number, 2 * r.number};
  }
  DesignPage& d = m.frmDesign;
  d.styleBackgroundImage.setText("paper.png");
  d.styleDontRepeatCheck.setValue(1);
  d.FtSize.setListIndex(2);
  d.ResultsList.setListIndex(1);
  d.ReportList.setListIndex(0);
  d.hideMenu.setValue(1);
  d.companyName.setText("Theirs");
  return m;
}

// Colours and the Design page's style settings come across. companyName stays, templates moves to
// index 8, and projectChanged is set again after being cleared.
TEST(ProjectStyles, TakesOverColoursAndStyleSettings) {
  TempDir dir;
  ProjectModel source;
  const std::string text = encodeProject(styleSource(source)).text;
  writeFile(dir / "style.sss", text);

  ProjectModel m;
  m.frmDesign.companyName.setText("Mine");
  m.frmDesign.globalFile.setText((dir / "style.sss").string());
  // Cleared so the final check shows that the load itself marks the project changed.
  m.shared.projectChanged = false;
  ScriptedDialogs dialogs;
  loadStylesFromProject(m, dialogs);

  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(m.designRgb, source.designRgb);
  const DesignPage& d = m.frmDesign;
  EXPECT_EQ(d.styleBackgroundImage.text(), "paper.png");
  EXPECT_EQ(d.styleDontRepeatCheck.value(), 1);
  EXPECT_EQ(d.templates.listIndex(), 8) << "no theme in the file selects Custom";
  EXPECT_EQ(d.FtSize.listIndex(), 2);
  EXPECT_EQ(d.ResultsList.listIndex(), 1);
  EXPECT_EQ(d.ReportList.listIndex(), 0);
  EXPECT_EQ(d.hideMenu.value(), 1);
  EXPECT_EQ(d.companyName.text(), "Mine") << "only the style is taken over";
  EXPECT_TRUE(m.shared.projectChanged);

  // Builds the colour the mock controls should show from the triple that was loaded.
  auto colour = [&m](DesignElement e) {
    const RgbTriple& c = m.designRgb[e];
    return makeColor(c.red, c.green, c.blue);
  };
  EXPECT_EQ(d.mockpagebackgroundcolor.backColor(), colour(DesignElement::pageBackgroundRgb));
  EXPECT_EQ(d.mockmenuhyperlinkhovercolor.foreColor(), colour(DesignElement::menuHyperlinkHoverRgb));
  EXPECT_EQ(d.mockmenuhyperlink.foreColor(), colour(DesignElement::menuHyperlinkRgb));
  EXPECT_EQ(d.datafillborder.backColor(), colour(DesignElement::menuRgb));
  EXPECT_EQ(d.detailfieldText2.foreColor(), colour(DesignElement::detailTextRgb));
  EXPECT_EQ(d.ghostdatalink2back.backColor(), colour(DesignElement::data2Rgb));
}

// Record 96 is taken as it stands: -1 and in-range indices are selected. An index past the list or
// a non-number fails the whole load with one dialog and leaves FtSize at 1.
TEST(ProjectStyles, SettingsRecordsAreTakenAsTheyStand) {
  struct Case {
    std::string name;
    int record;
    std::string line;
    int ftSize;  // -2: the read fails
  };
  const std::vector<Case> cases = {
      {"font size -1 selects nothing", 96, "-1, Font Size Choice ", -1},
      {"font size", 96, "0, Font Size Choice Small", 0},
      {"font size beyond the list", 96, "5, Font Size Choice ", -2},
      {"font size not a number", 96, "big, Font Size Choice ", -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    ProjectLines file = projectWithFullLists();
    file.line(c.record) = c.line;
    writeFile(dir / "style.sss", file.text());
    ProjectModel m;
    m.frmDesign.globalFile.setText((dir / "style.sss").string());
    ScriptedDialogs dialogs;
    loadStylesFromProject(m, dialogs);
    if (c.ftSize == -2) {
      ASSERT_EQ(dialogs.shown.size(), 1u);
      EXPECT_EQ(dialogs.shown[0].prompt, "An error occurred loading this project file.");
      EXPECT_EQ(m.frmDesign.FtSize.listIndex(), 1) << "left as it was";
    } else {
      EXPECT_TRUE(dialogs.shown.empty());
      EXPECT_EQ(m.frmDesign.FtSize.listIndex(), c.ftSize);
    }
  }
}

TEST(ProjectStyles, AFileEndingInTheMiddleChangesNothing) {
  TempDir dir;
  ProjectModel source;
  ProjectLines file(encodeProject(styleSource(source)).text);
  // Through the Page Background Image and its repeat switch, then the end.
  file.line(69) = "cut here";
  const std::string text = file.text();
  // The written file ends just before record 69, so the reader runs out partway through the style
  // records.
  writeFile(dir / "style.sss", text.substr(0, text.find("cut here")));

  ProjectModel m;
  m.frmDesign.globalFile.setText((dir / "style.sss").string());
  ScriptedDialogs dialogs;
  loadStylesFromProject(m, dialogs);

  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt, "An error occurred loading this project file.");
  EXPECT_EQ(dialogs.shown[0].title, "Project Error");
  // The file is read whole before any of it is taken: nothing changed.
  EXPECT_EQ(m.designRgb, DesignColours());
  // White is the mock page background of a fresh model, so keeping it shows no colour was applied.
  EXPECT_EQ(m.frmDesign.mockpagebackgroundcolor.backColor(), makeColor(255, 255, 255));
  EXPECT_EQ(m.frmDesign.styleBackgroundImage.text(), "");
  EXPECT_EQ(m.frmDesign.styleDontRepeatCheck.value(), 0);
  EXPECT_FALSE(m.shared.projectChanged);
  EXPECT_EQ(m.frmDesign.FtSize.listIndex(), 1);
  EXPECT_EQ(m.frmDesign.hideMenu.value(), 0);
}

// A file that does not exist gives the same load error and leaves designRgb at DesignColours().
TEST(ProjectStyles, AMissingFileShowsTheMessage) {
  TempDir dir;
  ProjectModel m;
  m.frmDesign.globalFile.setText((dir / "none.sss").string());
  ScriptedDialogs dialogs;
  loadStylesFromProject(m, dialogs);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt, "An error occurred loading this project file.");
  EXPECT_EQ(m.designRgb, DesignColours());
}

}  // namespace
}  // namespace kelo

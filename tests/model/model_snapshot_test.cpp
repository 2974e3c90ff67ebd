// A project snapshot puts every kind of state back: control values, lists
// with their selection, ticks, visibility and place, the shared values and
// the design colours; quietly (no change handler runs), telling the views
// once every value is back; and it makes a second project hold the same.
#include "model/model_snapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/project_model.h"
#include "model/projectfile/project_writer.h"

namespace kelo {
namespace {

// What a reader of the project sees: the project file's text and the state
// the file does not hold.
std::string reading(const ProjectModel& m) {
  // Starts from the encoded project text and appends, each behind a '|', the state that text
  // leaves out, so two models read the same only when every appended piece matches too.
  std::string text = encodeProject(m).text;
  const CheckList& fields = m.frmFields.DetailColumnsCheckList;
  text += "|fields";
  // Each item is written as ',name+' when ticked or ',name-' when not, so a tick changed on its
  // own still changes the reading.
  for (const auto& item : fields.items()) text += "," + item.text + (item.checked ? "+" : "-");
  text += "|" + std::to_string(fields.listIndex()) + "|" + std::to_string(m.frmTables.tables.listIndex());
  // Visibility and the two places are run together as digits; the place enums are cast to int
  // because std::to_string takes no enum.
  text += "|" + std::to_string(m.frmGenerate.GenPagesFrame.visible()) +
          std::to_string(static_cast<int>(m.frmGenerate.rawPagesCheck.place())) +
          std::to_string(static_cast<int>(m.frmDatabase.dbnameLabelFrame.place()));
  text += "|" + m.frmDatabase.databaseDrive.drive() + "|" + m.frmDatabase.databaseDir.path();
  text += "|" + m.frmGenerate.generatedFiles.pattern();
  text += "|" + m.frmDatabase.dblabel.caption();
  text += "|" + std::to_string(m.frmDesign.detailPage.backColor()) + "," + std::to_string(m.frmDesign.detailPage.foreColor());
  // Reads index 1 of fieldNames, the slot the shared-values change writes, and writes
  // projectChanged as a digit.
  text += "|" + m.shared.pageExt + m.shared.fieldNames[1] + std::to_string(m.shared.projectChanged);
  text += "|" + std::to_string(m.designRgb[DesignElement::menuRgb].red);
  text += "|" + std::to_string(m.frmGenerate.generatedThisVisit) + std::to_string(m.frmGenerate.generating);
  return text;
}

// One edit of a fresh model: what labels it in a failure trace, and make must alter something the
// reading shows.
struct Change {
  const char* what;
  std::function<void(ProjectModel&)> make;
};

const std::vector<Change>& changes() {
  // A function-local static built once and shared by all three tests; the first test asserts that
  // each make on its own changes the reading.
  static const std::vector<Change> all = {
      {"a text box", [](ProjectModel& m) { m.frmDesign.companyName.setText("Kennels Ltd"); }},
      {"a check box", [](ProjectModel& m) { m.frmGenerate.PHP.setValue(1); }},
      {"an option button of a group",
       [](ProjectModel& m) {
         // Selects two buttons of one group in turn, so restoring must undo the group's final
         // choice and not only one button's value.
         m.frmLoad.sqlServerOption.select();
         m.frmLoad.mySqlOption.select();
       }},
      {"a list and its selection",
       [](ProjectModel& m) {
         m.frmTables.tables.setItems({"dogs", "owners"});
         // Sets the items, then index 1 (the second item), so both the items and the selection
         // must come back.
         m.frmTables.tables.setListIndex(1);
       }},
      {"a check list's items, ticks, current item and its mirror",
       [](ProjectModel& m) {
         CheckList& list = m.frmFields.DetailColumnsCheckList;
         list.addItem("ID");
         list.addItem("name");
         // clickItem(1) ticks the second item and setListIndex(0) then makes the first item
         // current, so the ticks and the current item differ.
         list.clickItem(1);
         list.setListIndex(0);
       }},
      {"a control's visibility, and a placed control's place with its own value",
       [](ProjectModel& m) {
         m.frmGenerate.GenPagesFrame.setVisible(true);
         // The place is set before the control's own value, and the reading holds both, so putting
         // back only one of them still shows a difference.
         m.frmGenerate.rawPagesCheck.setPlace(RawPagesPlace::InPhpPlace);
         m.frmGenerate.rawPagesCheck.setValue(2);
         m.frmDatabase.dbnameLabelFrame.setPlace(DatabaseNamePlace::UnderDsnlessBox);
       }},
      {"a folder list", [](ProjectModel& m) { m.frmDatabase.databaseDir.setPath("/"); }},
      {"a file list's pattern", [](ProjectModel& m) { m.frmGenerate.generatedFiles.setPattern("*.php"); }},
      {"a label", [](ProjectModel& m) { m.frmDatabase.dblabel.setCaption("Data source"); }},
      {"a sample element's colours",
       [](ProjectModel& m) {
         m.frmDesign.detailPage.setBackColor(0x123456);
         m.frmDesign.detailPage.setForeColor(0x654321);
       }},
      {"the shared values",
       [](ProjectModel& m) {
         m.shared.pageExt = ".php";
         m.shared.fieldNames[1] = "ID";
         m.shared.projectChanged = true;
       }},
      {"a design colour", [](ProjectModel& m) { m.designRgb[DesignElement::menuRgb].red = 17; }},
      {"the Generate page's run marks",
       [](ProjectModel& m) {
         m.frmGenerate.generatedThisVisit = true;
         m.frmGenerate.generating = true;
       }},
  };
  return all;
}

// For each change on its own: read and snapshot a fresh model, make the change, hook every
// handler, restore, then compare with the first reading.
TEST(ModelSnapshot, PutsEveryKindOfStateBackWithoutRunningAHandler) {
  for (const Change& change : changes()) {
    SCOPED_TRACE(change.what);
    ProjectModel m;
    const std::string before = reading(m);
    // Taken before the change, so restoreInto must bring back the state of a fresh model.
    const ModelSnapshot snapshot(m);
    change.make(m);
    ASSERT_NE(reading(m), before) << "the change changed nothing";
    // Putting back runs no change handler: the project does not count as
    // edited by it.
    m.shared.projectChanged = false;
    int handlerRuns = 0;
    for (Page* page : m.pages())
      for (Control* c : page->controls()) c->onChange([&handlerRuns] { ++handlerRuns; });
    snapshot.restoreInto(m);
    EXPECT_EQ(reading(m), before);
    EXPECT_EQ(handlerRuns, 0);
  }
}

TEST(ModelSnapshot, MakesASecondProjectHoldTheSame) {
  ProjectModel m;
  for (const Change& change : changes()) change.make(m);
  ProjectModel copy;
  // Guards against a pass that proves nothing: a fresh copy must read differently before the
  // restore.
  ASSERT_NE(reading(copy), reading(m));
  // restoreInto is callable on a const snapshot, so a temporary snapshot of m can write straight
  // into copy.
  ModelSnapshot(m).restoreInto(copy);
  EXPECT_EQ(reading(copy), reading(m));
}

TEST(ModelSnapshot, ViewsHearOnceOfEachChangedControlWhenTheWholeProjectIsBack) {
  ProjectModel m;
  const ModelSnapshot snapshot(m);
  m.frmDesign.companyName.setText("Kennels Ltd");
  m.frmDesign.welcomingRemarks.setText("Welcome");
  std::vector<std::string> heard;
  // Each listener records its box's name together with both boxes' texts as they stand when it is
  // told.
  auto listen = [&](TextBox& box) {
    box.onUpdate([&] {
      // Both boxes are back before either view hears.
      heard.push_back(box.name() + "=" + m.frmDesign.companyName.text() + "/" + m.frmDesign.welcomingRemarks.text());
    });
  };
  listen(m.frmDesign.companyName);
  listen(m.frmDesign.welcomingRemarks);
  int unchangedHeard = 0;
  // returnWebAddress has not changed since the snapshot, so its listener must never be told.
  m.frmDesign.returnWebAddress.onUpdate([&] { ++unchangedHeard; });
  snapshot.restoreInto(m);
  // 'companyName=/' shows that both texts are already back to their fresh empty value when the
  // first update comes; each changed box is heard exactly once, in this order.
  EXPECT_EQ(heard, (std::vector<std::string>{"companyName=/", "welcomingRemarks=/"}));
  EXPECT_EQ(unchangedHeard, 0);
}

}  // namespace
}  // namespace kelo

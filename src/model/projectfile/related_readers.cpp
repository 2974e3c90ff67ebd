#include "model/projectfile/related_readers.h"

#include "model/design_samples.h"
#include "services/dialogs.h"
#include "base/errors.h"
#include "model/project_model.h"
#include "model/projectfile/record_cursor.h"
#include "model/projectfile/record_table.h"
#include "model/projectfile/values.h"
#include "base/text.h"

namespace kelo {

namespace {

void projectError(Dialogs& dialogs, std::string prompt, ShadowLevel shadowLevel) {
  MessageBoxRequest box;
  box.prompt = std::move(prompt);
  box.style = MessageStyle::Critical;
  box.title = "Project Error";
  box.shadowLevel = shadowLevel;
  dialogs.msgBox(box);
}

// The design another project file shares, read whole before any of it is
// taken, so that a damaged file changes nothing.
struct SharedStyles {
  std::vector<std::pair<int, RgbTriple>> colours;  // record number, colour
  std::string backgroundImage;
  int dontRepeat = 0;
  int theme = -1;
  int fontSize = 0;
  int resultsUnit = 0;
  int reportUnit = 0;
  int hideMenu = 0;
};

void readColours(RecordCursor& cursor, SharedStyles& styles, int first, int last) {
  for (int n = first; n <= last; ++n) styles.colours.emplace_back(n, toRgb(cursor.next()));
}

int checkedIndex(int value, const ListBox& list) {
  if (value < -1 || value >= static_cast<int>(list.size()))
    throw KeloError(ErrorNumber::InvalidPropertyValue, list.key(), "list index " + std::to_string(value));
  return value;
}

int checkedTick(int value, const CheckBox& box) {
  if (value < 0 || value > 2)
    throw KeloError(ErrorNumber::InvalidPropertyValue, box.key(), "value " + std::to_string(value));
  return value;
}

SharedStyles readSharedStyles(const DesignPage& d) {
  SharedStyles s;
  RecordCursor cursor = RecordCursor::open(d.globalFile.text(), "kelogen");
  cursor.skipRecords(1, 21);
  readColours(cursor, s, 22, 28);
  cursor.skipRecords(29, 63);
  readColours(cursor, s, 64, 66);
  s.backgroundImage = recordValue(projectRecord(67), cursor.next());
  s.dontRepeat = checkedTick(toInteger16(getListItem(1, cursor.next())), d.styleDontRepeatCheck);
  cursor.skipRecords(69, 78);
  readColours(cursor, s, 79, 88);
  cursor.skipRecords(89, 94);
  const int theme = toInteger16(getListItem(1, cursor.next()));
  s.theme = checkedIndex(theme < 0 ? 8 : theme, d.templates);
  s.fontSize = checkedIndex(toInteger16(getListItem(1, cursor.next())), d.FtSize);
  s.resultsUnit = checkedIndex(toInteger16(getListItem(1, cursor.next())), d.ResultsList);
  s.reportUnit = checkedIndex(toInteger16(getListItem(1, cursor.next())), d.ReportList);
  cursor.skipRecords(99, 99);
  s.hideMenu = checkedTick(toInteger16(getListItem(1, cursor.next())), d.hideMenu);
  cursor.skipRecords(101, 107);
  return s;
}

}  // namespace

void readRelatedProjectName(ProjectModel& m, Dialogs& dialogs) {
  try {
    RecordCursor cursor = RecordCursor::open(m.frmRelations.relatedTable.text(), "kelogen");
    cursor.skipRecords(1, 15);
    const std::string name = recordValue(projectRecord(16), cursor.next());
    if (name.empty())
      projectError(dialogs, "This sss file has no project name defined", ShadowLevel::Light);
    else
      m.frmRelations.relatedTable.setText(name);
  } catch (const KeloError&) {
    projectError(dialogs, "An error occurred loading this project file.", ShadowLevel::Faintest);
  }
}

void loadStylesFromProject(ProjectModel& m, Dialogs& dialogs) {
  DesignPage& d = m.frmDesign;
  SharedStyles styles;
  try {
    styles = readSharedStyles(d);
  } catch (const KeloError&) {
    projectError(dialogs, "An error occurred loading this project file.", ShadowLevel::Faintest);
    return;
  }
  for (const auto& [record, colour] : styles.colours) {
    m.designRgb[*projectRecord(record).colour] = colour;
    paintRecordColour(d, record, colour);
  }
  d.styleBackgroundImage.setText(styles.backgroundImage);
  d.styleDontRepeatCheck.setValue(styles.dontRepeat);
  d.templates.setListIndex(styles.theme);
  d.FtSize.setListIndex(styles.fontSize);
  d.ResultsList.setListIndex(styles.resultsUnit);
  d.ReportList.setListIndex(styles.reportUnit);
  d.hideMenu.setValue(styles.hideMenu);
  paintMenuColour(d, m.designRgb[DesignElement::menuRgb]);
  copySampleColours(d);
  // Taking over a design is an edit of this project, even when nothing differed.
  m.shared.projectChanged = true;
}

}  // namespace kelo

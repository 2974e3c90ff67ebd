#include "model/projectfile/related_readers.h"

#include "model/design_samples.h"
#include "services/dialogs.h"
#include "base/errors.h"
#include "model/project_model.h"
#include "model/projectfile/record_cursor.h"
#include "model/projectfile/values.h"
#include "base/text.h"

namespace kelo {

namespace {

void projectError(Dialogs& dialogs, std::string prompt, int shadowLevel) {
  MessageBoxRequest box;
  box.prompt = std::move(prompt);
  box.buttons = kStyleCritical;
  box.title = "Project Error";
  box.shadowLevel = shadowLevel;
  dialogs.msgBox(box);
}

void readColours(RecordCursor& cursor, ProjectModel& m, int first, int last) {
  for (int n = first; n <= last; ++n) {
    const RgbTriple colour = toRgb(cursor.next());
    m.designRgb[*projectRecord(n).colour] = colour;
    paintRecordColour(m.frmDesign, n, colour);
  }
}

}  // namespace

void readRelatedProjectName(ProjectModel& m, Dialogs& dialogs) {
  try {
    RecordCursor cursor = RecordCursor::open(m.frmRelations.relatedTable.text(), "kelogen");
    cursor.skipRecords(1, 15);
    const std::string name = getListItem(1, cursor.next());
    if (name.empty())
      projectError(dialogs, "This sss file has no project name defined", 53);
    else
      m.frmRelations.relatedTable.setText(name);
  } catch (const KeloError&) {
    projectError(dialogs, "An error occurred loading this project file.", 60);
  }
}

void loadStylesFromProject(ProjectModel& m, Dialogs& dialogs) {
  DesignPage& d = m.frmDesign;
  try {
    RecordCursor cursor = RecordCursor::open(d.globalFile.text(), "kelogen");
    cursor.skipRecords(1, 21);
    readColours(cursor, m, 22, 28);
    cursor.skipRecords(29, 63);
    readColours(cursor, m, 64, 66);
    d.styleBackgroundImage.setText(getListItem(1, cursor.next()));
    d.styleDontRepeatCheck.setValue(toInteger16(getListItem(1, cursor.next())));
    cursor.skipRecords(69, 78);
    readColours(cursor, m, 79, 88);
    cursor.skipRecords(89, 94);
    const int theme = toInteger16(getListItem(1, cursor.next()));
    d.templates.setListIndex(theme < 0 ? 8 : theme);
    for (ListBox* list : {&d.FtSize, &d.ResultsList, &d.ReportList})
      list->setListIndex(toInteger16(getListItem(1, cursor.next())));
    cursor.skipRecords(99, 99);
    d.hideMenu.setValue(toInteger16(getListItem(1, cursor.next())));
    cursor.skipRecords(101, 107);
    paintMenuColour(d, m.designRgb[DesignElement::menuRgb]);
    copySampleColours(d);
    // Taking over a design is an edit of this project, even when nothing differed.
    m.shared.projectChanged = true;
  } catch (const KeloError&) {
    projectError(dialogs, "An error occurred loading this project file.", 60);
  }
}

}  // namespace kelo

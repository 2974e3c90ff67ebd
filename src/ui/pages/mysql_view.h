#pragma once

#include <QGroupBox>
#include <QLabel>
#include "ui/check_list_widget.h"
#include "ui/picture_button.h"
#include "ui/wizard_page.h"

namespace kelo {

class ProjectModel;
class MySQLPageLogic;

// The MySQL options page: the memo fields and the check-box fields, each a
// check list in its frame with its help mark. A click on a name only picks
// it; its mark or a double click ticks it.
class MySQLView : public WizardPage {
 public:
  MySQLView(ProjectModel& model, MySQLPageLogic& logic, PageWindows& windows);

  CheckListWidget& memoList() { return memoList_; }
  CheckListWidget& checkboxList() { return checkboxList_; }

 private:
  MySQLPageLogic& logic_;
  QGroupBox memoFrame_, checkboxFrame_;
  CheckListWidget memoList_, checkboxList_;
  PictureButton memoHelp_, checkboxHelp_;
  QLabel optional_;
};

}  // namespace kelo

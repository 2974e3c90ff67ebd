#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

#include "ui/picture_button.h"
#include "ui/wizard_page.h"

namespace kelo {

class ProjectModel;
class MySQLPageLogic;

// The MySQL options page: the memo fields and the check-box fields, each a
// check list in its frame with its help mark.
class MySQLView : public WizardPage {
 public:
  MySQLView(ProjectModel& model, MySQLPageLogic& logic, PageWindows& windows);

  QListWidget& memoList() { return memoList_; }
  QListWidget& checkboxList() { return checkboxList_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ProjectModel& model_;
  MySQLPageLogic& logic_;
  QGroupBox memoFrame_, checkboxFrame_;
  QListWidget memoList_, checkboxList_;
  PictureButton memoHelp_, checkboxHelp_;
  QLabel optional_;
};

}  // namespace kelo

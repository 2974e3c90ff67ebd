#pragma once

#include <QLabel>
#include <QListWidget>

#include "ui/pages/choice_step.h"
#include "ui/picture_button.h"
#include "ui/wizard_page.h"

namespace kelo {

class ProjectModel;
class DropDownPageLogic;

// The Drop-down page: four numbered steps that build a look-up and the list
// of look-ups as the fifth.
class DropDownView : public WizardPage {
 public:
  DropDownView(ProjectModel& model, DropDownPageLogic& logic, PageWindows& windows);

  QListWidget& fieldList() { return field_.list; }
  QListWidget& tableList() { return table_.list; }
  QListWidget& valueList() { return value_.list; }
  QListWidget& displayList() { return display_.list; }
  QListWidget& entryList() { return entries_; }
  PictureButton& addButton() { return add_; }

 private:
  DropDownPageLogic& logic_;
  ChoiceStep field_, table_, value_, display_;
  QGroupBox step5_;
  QListWidget entries_;
  PictureButton add_;
  PictureButton listHelp_;
  QLabel optional_;
};

}  // namespace kelo

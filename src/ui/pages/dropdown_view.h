#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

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

  QListWidget& fieldList() { return fields_; }
  QListWidget& tableList() { return tables_; }
  QListWidget& valueList() { return values_; }
  QListWidget& displayList() { return displays_; }
  QListWidget& entryList() { return entries_; }
  PictureButton& addButton() { return add_; }

 private:
  DropDownPageLogic& logic_;
  QGroupBox step1_, step2_, step3_, step4_, step5_;
  QListWidget fields_, tables_, values_, displays_, entries_;
  QLabel fieldLabel_, tableLabel_, valueLabel_, displayLabel_;
  QLineEdit field_, table_, value_, display_;
  PictureButton add_;
  PictureButton fieldHelp_, tableHelp_, valueHelp_, displayHelp_, listHelp_;
  QLabel optional_;
};

}  // namespace kelo

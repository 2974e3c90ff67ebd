/*
 * Declares the Drop-down page with its four ChoiceStep members, the fifth step's group box and
 * entries list, and the Add and help buttons. The steps are declared before add_, which is made
 * inside display_.box. step5_ is declared before the list and help mark it holds. The accessors
 * expose the lists and the Add button.
 */
#pragma once

#include <QLabel>
#include <QListWidget>

#include "ui/page_art.h"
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
  // Each step is made on content() with its numbered caption and a help mark name.
  ChoiceStep field_{content(), "1 Choose Dropdown Field", "chooseDDFieldhelp"},
      table_{content(), "2 Choose Linked Table", "chooseLinkedTablehelp"},
      value_{content(), "3 Choose Linked Value Field", "chooseLinkedField1help"},
      display_{content(), "4 Choose Linked Display Field", "chooseLinkedField2help"};
  QGroupBox step5_{"5 List of Dropdown Fields", &content()};
  QListWidget entries_{&step5_};
  PictureButton add_{&display_.box, "dropdownAdd",
                     art::pictureButton("Add Dropdown", art::ButtonTone::Normal, {108, 28})};
  PictureButton listHelp_{&step5_, "DDlisthelp", art::questionMark(), PictureButton::Acts::OnClick};
  QLabel optional_{&content()};
};

}  // namespace kelo

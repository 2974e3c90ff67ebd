#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "ui/picture_button.h"
#include "ui/wizard_page.h"

namespace kelo {

class ProjectModel;
class FormattingPageLogic;
class ListBox;

// The Field display page: the field labels or tooltips in one list, the
// tooltip placement, and the date format, two-column pages, HTML-area fields
// and memo sizes.
class FormattingView : public WizardPage {
 public:
  FormattingView(ProjectModel& model, FormattingPageLogic& logic, PageWindows& windows);

  QListWidget& labelList() { return formattingList_; }
  QListWidget& editTooltipList() { return editFormattingList_; }
  QListWidget& searchTooltipList() { return searchFormattingList_; }
  QListWidget& dateFormats() { return dateFormattingList_; }
  QListWidget& twoColumnForms() { return twoColForms_; }
  QListWidget& htmlAreaFields() { return htmlAreaList_; }
  QRadioButton& labelsOption() { return labelsOption_; }
  QRadioButton& tooltipsOption() { return tooltipsOption_; }
  QListWidget& tooltipPages() { return ttPageList_; }
  QListWidget& tooltipAlignment() { return tooltipAlignList_; }
  QLineEdit& topPosition() { return topPos_; }

 private:
  void fieldList(QListWidget& list, ListBox& control, const char* name);

  ProjectModel& model_;
  FormattingPageLogic& logic_;
  QGroupBox labelsFrame_;
  QListWidget formattingList_, editFormattingList_, searchFormattingList_;
  PictureButton formatHelp_;
  QRadioButton labelsOption_, tooltipsOption_;
  QGroupBox tooltipsFrame_;
  QListWidget ttPageList_, tooltipAlignList_;
  QLabel topLabel_, leftLabel_;
  QLineEdit topPos_, leftPos_;
  QCheckBox useTitleCheck_;
  QGroupBox optionsFrame_;
  QLabel dateLabel_, twoColLabel_, htmlAreaLabel_, colSizeLabel_, rowSizeLabel_;
  QListWidget dateFormattingList_, twoColForms_, htmlAreaList_;
  PictureButton dateHelp_, twoColHelp_, htmlAreaHelp_;
  QLineEdit colSize_, rowSize_;
  QLabel optional_;
};

}  // namespace kelo

/*
 * Declares the Field display page widget. Every widget is a by-value member, parented to content()
 * or to one of its group boxes. Public accessors hand out references to the live list, option and
 * position widgets.
 */
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "ui/page_art.h"
#include "ui/picture_button.h"
#include "ui/wizard_page.h"

namespace kelo {

// Forward declarations suffice, since this header only names these types through references.
class ProjectModel;
struct FormattingPage;
class FormattingPageLogic;
class ListBox;

// The Field display page: the field labels or tooltips in one list, the
// tooltip placement, and the date format, two-column pages, HTML-area fields
// and memo sizes.
class FormattingView : public WizardPage {
 public:
  FormattingView(ProjectModel& model, FormattingPageLogic& logic, PageWindows& windows);

  // Each accessor returns a reference to a member widget, valid for as long as the view lives.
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
  // The page's sections, built in the order they sit on the page.
  void buildFieldLists(FormattingPage& f);
  void buildTooltipOptions(FormattingPage& f);
  void buildAdditionalOptions(FormattingPage& f);

  void fieldList(QListWidget& list, ListBox& control, const char* name);

  // Both are references, so the model and the logic must outlive the view.
  ProjectModel& model_;
  FormattingPageLogic& logic_;
  // Members are built in declaration order. Each group box is therefore declared before the
  // widgets that take it as parent, and those children are destroyed before their box.
  QGroupBox labelsFrame_{"Choose Field Labels (optional)", &content()};
  QListWidget formattingList_{&labelsFrame_}, editFormattingList_{&labelsFrame_}, searchFormattingList_{&labelsFrame_};
  PictureButton formatHelp_{&labelsFrame_, "formatHelp", art::questionMark(), PictureButton::Acts::OnClick};
  QRadioButton labelsOption_{"Field Labels", &labelsFrame_}, tooltipsOption_{"Tooltips", &labelsFrame_};
  // A child of labelsFrame_, so the widgets inside it are placed relative to it, not to the page.
  QGroupBox tooltipsFrame_{"tooltips", &labelsFrame_};
  // One-row lists for the tooltip page and alignment.
  QListWidget ttPageList_{&tooltipsFrame_}, tooltipAlignList_{&tooltipsFrame_};
  QLabel topLabel_{&tooltipsFrame_}, leftLabel_{&tooltipsFrame_};
  QLineEdit topPos_{&tooltipsFrame_}, leftPos_{&tooltipsFrame_};
  QCheckBox useTitleCheck_{"Field Title", &tooltipsFrame_};
  QGroupBox optionsFrame_{"Additional Options", &content()};
  QLabel dateLabel_{&optionsFrame_}, twoColLabel_{&optionsFrame_}, htmlAreaLabel_{&optionsFrame_},
      colSizeLabel_{&optionsFrame_}, rowSizeLabel_{&optionsFrame_};
  // Check-row lists whose rows call back into the logic or the model list when marked.
  QListWidget dateFormattingList_{&optionsFrame_}, twoColForms_{&optionsFrame_}, htmlAreaList_{&optionsFrame_};
  PictureButton dateHelp_{&optionsFrame_, "dateFormattingHelp", art::questionMark(), PictureButton::Acts::OnClick},
      twoColHelp_{&optionsFrame_, "TwoColFormsHelp", art::questionMark(), PictureButton::Acts::OnClick},
      htmlAreaHelp_{&optionsFrame_, "htmlAreaHelp", art::questionMark(), PictureButton::Acts::OnClick};
  QLineEdit colSize_{&optionsFrame_}, rowSize_{&optionsFrame_};
  // The blue "Optional" caption, placed on content() below the options frame.
  QLabel optional_{&content()};
};

}  // namespace kelo

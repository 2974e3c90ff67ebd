#pragma once

#include <QGroupBox>
#include <QPushButton>
#include <array>

#include "ui/check_list_widget.h"
#include "ui/page_art.h"
#include "ui/picture_button.h"
#include "ui/wizard_page.h"

namespace kelo {

class ProjectModel;
struct FieldsPage;
class FieldsPageLogic;
class CheckList;

// The Fields page: the search, report and detail fields in the order chosen,
// and the fields shown as currency.
class FieldsView : public WizardPage {
 public:
  FieldsView(ProjectModel& model, FieldsPageLogic& logic, PageWindows& windows);

  CheckListWidget& searchList() { return search_.list; }
  CheckListWidget& reportList() { return report_.list; }
  CheckListWidget& detailList() { return detail_.list; }
  CheckListWidget& currencyList() { return currency_.list; }
  QPushButton& upButton(int frame) { return frames()[static_cast<std::size_t>(frame)]->up; }
  QPushButton& downButton(int frame) { return frames()[static_cast<std::size_t>(frame)]->down; }
  PictureButton& allButton() { return copyAll_; }
  PictureButton& noneButton() { return copyNone_; }

 private:
  // The page's sections, built in the order they sit on the page.
  void buildCopyButtons(FieldsPage& f);
  void placeHelpMarks();
  void chainTabOrder();

  // One captioned frame with its check list, and for the ordered lists the
  // move buttons.
  struct Frame {
    Frame(QWidget* parent, const char* caption);
    QGroupBox box;
    CheckListWidget list;
    QPushButton up, down;
  };
  std::array<Frame*, 4> frames() { return {&search_, &report_, &detail_, &currency_}; }
  void setUp(Frame& f, CheckList& list, QRect frame, int listHeight, bool ordered, const char* listName,
             const char* upName, const char* downName);

  ProjectModel& model_;
  FieldsPageLogic& logic_;
  Frame search_, report_, detail_, currency_{&content(), "Currency Formatting (optional)"};
  PictureButton copyAll_{&detail_.box, "copyAll", art::pictureButton("All", art::ButtonTone::Normal, {70, 26}),
                         PictureButton::Acts::OnRelease, true},
      copyNone_{&detail_.box, "copyNone", art::pictureButton("None", art::ButtonTone::Normal, {70, 26}),
                PictureButton::Acts::OnRelease, true};
  PictureButton searchHelp_{&search_.box, "chooseSearchhelp", art::questionMark(), PictureButton::Acts::OnClick},
      reportHelp_{&report_.box, "chooseReporthelp", art::questionMark(), PictureButton::Acts::OnClick},
      detailHelp_{&detail_.box, "chooseDetailhelp", art::questionMark(), PictureButton::Acts::OnClick},
      currencyHelp_{&currency_.box, "chooseCurrencyhelp", art::questionMark(), PictureButton::Acts::OnClick};
};

}  // namespace kelo

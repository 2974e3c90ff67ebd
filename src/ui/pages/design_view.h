#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "ui/pages/design_sample_view.h"
#include "ui/picture_button.h"
#include "ui/wizard_page.h"

namespace kelo {

class ProjectModel;
class DesignPageLogic;

// The Design page: the clickable sample page with its width boxes, the font
// size and colour theme lists, the general texts and the formatting choices.
class DesignView : public WizardPage {
 public:
  DesignView(ProjectModel& model, DesignPageLogic& logic, PageWindows& windows);

  DesignSampleView& sample() { return sample_; }
  QListWidget& themeList() { return templates_; }
  QListWidget& fontSizeList() { return ftSize_; }
  QLineEdit& recordsPerPage() { return recordsPerPage_; }
  QPushButton& templatePicker() { return chooseTemplate_; }
  PictureButton& detailSwitch() { return reportPageClick_; }
  PictureButton& resultsSwitch() { return resultsPageClick_; }
  QRadioButton& columns() { return resultsOption1_; }
  QRadioButton& rows() { return resultsOption2_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel& caption(QLabel& label, QWidget* parent, const QString& text, QRect place);
  void placeEdit(QLineEdit& edit, const char* name, QRect place);

  ProjectModel& model_;
  DesignPageLogic& logic_;
  DesignSampleView sample_;
  DesignBadge badge_;
  PictureButton reportPageClick_, resultsPageClick_;
  QLabel sampleLabel_;
  // Width boxes of the two samples and the popup size.
  QLabel resultsWidthLabel_, reportWidthLabel_, popupLabel_, popupWidthLabel_, popupHeightLabel_;
  QLineEdit resultsWidth_, reportWidth_, popupWidth_, popupHeight_;
  QListWidget resultsList_, reportList_;
  // The two one-row lists.
  QLabel fontSizeLabel_, themesLabel_, fontScroll_, themesScroll_;
  QListWidget ftSize_, templates_;
  PictureButton fontsizeHelp_, colorTemplatesHelp_;
  // General information.
  QGroupBox generalInfo_;
  QLabel greetingLabel_, companyLabel_, homeLabel_, headerLabel_, footerLabel_;
  QLineEdit welcomingRemarks_, companyName_, returnWebAddress_, personalheader_, personalfooter_;
  QPushButton chooseHeader_, chooseFooter_;
  QCheckBox omitheadercheck_, hideMenu_;
  PictureButton generalInfoHelp_;
  // Formatting.
  QGroupBox formatting_;
  QLabel backgroundLabel_, sharedLabel_, templateLabel_, recordsLabel_, resultsDataLabel_;
  QLineEdit styleBackgroundImage_, globalFile_, pageTemplate_, recordsPerPage_;
  QCheckBox styleDontRepeatCheck_;
  QPushButton chooseGlobal_, chooseTemplate_;
  QRadioButton resultsOption1_, resultsOption2_;
  PictureButton bgImageHelp_, globalFileHelp_, templateHelp_, showResultsHelp_;
};

}  // namespace kelo

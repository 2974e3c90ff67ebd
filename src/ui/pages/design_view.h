/*
 * Declares the Design page as a WizardPage that owns its sample view, badge and every control as
 * direct members, each made on content(), on the sample view or on one of the two group boxes.
 * Member order matters: sample_ comes before the controls parented to it, and generalInfo_ and
 * formatting_ come before their children, so each parent exists when a child is made. Members are
 * destroyed in reverse, so children go before their parents. The public accessors hand out
 * references to the controls others need to reach, valid for the life of the view.
 */
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "ui/page_art.h"
#include "ui/pages/design_sample_view.h"
#include "ui/picture_button.h"
#include "ui/wizard_page.h"

namespace kelo {

class ProjectModel;
class DesignPageLogic;
struct DesignPage;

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
  // columns and rows are the two Results Data options, bound to resultsColumnsOption and
  // resultsRowsOption.
  QRadioButton& columns() { return resultsOption1_; }
  QRadioButton& rows() { return resultsOption2_; }

 protected:
  // Watches only the theme list's viewport, where the filter is installed in buildOneRowLists.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The page's sections, built in the order they sit on the page.
  void buildSampleSwitch(DesignPage& d);
  void buildSampleBoxes(DesignPage& d);
  void buildOneRowLists(DesignPage& d);
  void buildGeneralInfo(DesignPage& d);
  void buildFormatting(DesignPage& d);

  // Both helpers set geometry in the parent's pixel coordinates; the parent itself is fixed by
  // each member's initialiser.
  QLabel& caption(QLabel& label, QWidget* parent, const QString& text, QRect place);
  void placeEdit(QLineEdit& edit, const char* name, QRect place);

  ProjectModel& model_;
  DesignPageLogic& logic_;
  // Declared before every control parented to &sample_, so the sample view exists when those
  // controls are made.
  DesignSampleView sample_;
  DesignBadge badge_;
  // Both switches use the same 121 x 18 accent art, act on release and are placed at the same spot
  // in buildSampleSwitch.
  PictureButton reportPageClick_{&content(), "reportPageClick",
                                 art::pictureButton("DETAIL PAGE", art::ButtonTone::Accent, {121, 18}),
                                 PictureButton::Acts::OnRelease, true};
  PictureButton resultsPageClick_{&content(), "resultsPageClick",
                                  art::pictureButton("SEARCH RESULTS", art::ButtonTone::Accent, {121, 18}),
                                  PictureButton::Acts::OnRelease, true};
  // Its caption is bound to the model's sampleLabel.
  QLabel sampleLabel_{&content()};
  // Width boxes of the two samples and the popup size.
  QLabel resultsWidthLabel_{&sample_}, reportWidthLabel_{&sample_}, popupLabel_{&sample_}, popupWidthLabel_{&sample_},
      popupHeightLabel_{&sample_};
  QLineEdit resultsWidth_{&sample_}, reportWidth_{&sample_}, popupWidth_{&sample_}, popupHeight_{&sample_};
  QListWidget resultsList_{&sample_}, reportList_{&sample_};
  // The two one-row lists.
  QLabel fontSizeLabel_{&content()}, themesLabel_{&content()}, fontScroll_{&content()}, themesScroll_{&content()};
  // ftSize_ is the font size list and templates_ the colour theme list whose viewport eventFilter
  // watches.
  QListWidget ftSize_{&content()}, templates_{&content()};
  PictureButton fontsizeHelp_{&content(), "fontsizeHelp", art::questionMark(), PictureButton::Acts::OnClick};
  PictureButton colorTemplatesHelp_{&content(), "colorTemplatesHelp", art::questionMark(),
                                    PictureButton::Acts::OnClick};
  // General information.
  QGroupBox generalInfo_{"General Information", &content()};
  QLabel greetingLabel_{&generalInfo_}, companyLabel_{&generalInfo_}, homeLabel_{&generalInfo_},
      headerLabel_{&generalInfo_}, footerLabel_{&generalInfo_};
  QLineEdit welcomingRemarks_{&generalInfo_}, companyName_{&generalInfo_}, returnWebAddress_{&generalInfo_},
      personalheader_{&generalInfo_}, personalfooter_{&generalInfo_};
  // The "/" buttons open the header and footer file pickers.
  QPushButton chooseHeader_{"/", &generalInfo_}, chooseFooter_{"/", &generalInfo_};
  QCheckBox omitheadercheck_{"Omit Default Header", &generalInfo_}, hideMenu_{"No Menu Bar", &generalInfo_};
  PictureButton generalInfoHelp_{&generalInfo_, "generalInfoHelp", art::questionMark(), PictureButton::Acts::OnClick};
  // Formatting.
  QGroupBox formatting_{"Formatting", &content()};
  QLabel backgroundLabel_{&formatting_}, sharedLabel_{&formatting_}, templateLabel_{&formatting_},
      recordsLabel_{&formatting_}, resultsDataLabel_{&formatting_};
  QLineEdit styleBackgroundImage_{&formatting_}, globalFile_{&formatting_}, pageTemplate_{&formatting_},
      recordsPerPage_{&formatting_};
  QCheckBox styleDontRepeatCheck_{"No Repeat", &formatting_};
  QPushButton chooseGlobal_{"/", &formatting_}, chooseTemplate_{"/", &formatting_};
  QRadioButton resultsOption1_{"Columns", &formatting_}, resultsOption2_{"Rows", &formatting_};
  PictureButton bgImageHelp_{&formatting_, "bgImageHelp", art::questionMark(), PictureButton::Acts::OnClick};
  PictureButton globalFileHelp_{&formatting_, "globalFileHelp", art::questionMark(), PictureButton::Acts::OnClick};
  PictureButton templateHelp_{&formatting_, "templateHelp", art::questionMark(), PictureButton::Acts::OnClick};
  PictureButton showResultsHelp_{&formatting_, "showResultsHelp", art::questionMark(), PictureButton::Acts::OnClick};
};

}  // namespace kelo

/*
 * Builds the Design page by placing each control at fixed pixel coordinates, binding its text,
 * check state, list rows or visibility to a field of the model's design page, and routing
 * switches, help marks and file pickers to DesignPageLogic. The constructor runs five build steps
 * in the order the sections sit on the page. It then adds the input boxes to the focus groups,
 * binds the row and registers activation of the logic for when the page is shown. All member
 * widgets, including the sample view and badge, already exist when the body runs. The width boxes
 * are children of the sample view and are raised above its parts. An event filter on the theme
 * list's viewport reports mouse releases to the logic.
 */
#include "ui/pages/design_view.h"
#include "ui/exception_boundary.h"

#include <QEvent>

#include "model/project_model.h"
#include "pages/design/design_page_logic.h"
#include "ui/control_bindings.h"
#include "ui/page_art.h"
#include "ui/pages/list_bindings.h"
#include "ui/pages/page_widgets.h"

namespace kelo {

namespace {

using H = DesignPageLogic::Help;
using P = DesignPageLogic::Picker;

// Sizes the font in pixels, not points, so text matches the fixed pixel geometry used across the
// page; pixelFont(13, true) gives the bold 13-pixel sample caption, pixelFont(9) the small "SCROLL
// AND CLICK" hints.
QFont pixelFont(int pixels, bool bold = false) {
  QFont f;
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

// A list one row high that the user scrolls and clicks.
void oneRow(QListWidget& list, const char* name, QRect place) {
  // The vertical bar is always on so the user can step through a list that is only one row high;
  // uniform item sizes give every row the same height.
  list.setObjectName(name);
  list.setGeometry(place);
  list.setFont(pixelFont(11));
  list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list.setUniformItemSizes(true);
}

// Called in each build step after that list's rows are bound.
void fitted(QListWidget& list) { fitOneRow(list); }

// The rows of the two group boxes.
constexpr int kRows[] = {18, 39, 60, 81, 102, 121};

}  // namespace

// WizardPage gets the Design chrome and the design page's latestVersion; because the base is built
// first, content() can be used by the member initialisers, and sample_ and badge_ are made on it
// here.
DesignView::DesignView(ProjectModel& model, DesignPageLogic& logic, PageWindows& windows)
    : WizardPage(pageChrome(PageId::Design), windows, model.frmDesign.latestVersion),
      model_(model),
      logic_(logic),
      sample_(&content(), model.frmDesign, logic),
      badge_(&content(), model.frmDesign) {
  DesignPage& d = model.frmDesign;
  content().setFont(pixelFont(11));
  // buildSampleBoxes relies on sample_ being in place and raises its boxes over the detail sample;
  // buildOneRowLists installs the viewport filter that eventFilter answers.
  buildSampleSwitch(d);
  buildSampleBoxes(d);
  buildOneRowLists(d);
  buildGeneralInfo(d);
  buildFormatting(d);

  // The input boxes of the page light up as they take the focus; the width
  // boxes on the sample keep the standard colour.
  for (QWidget* w : std::initializer_list<QWidget*>{&welcomingRemarks_, &companyName_, &returnWebAddress_,
                                                    &personalheader_, &personalfooter_, &styleBackgroundImage_,
                                                    &globalFile_, &pageTemplate_, &recordsPerPage_, &ftSize_,
                                                    &templates_})
    focusGroups().add(*w);

  // Activation is not done here but in the onShown callback.
  bindRow(logic_);
  onShown([this] { logic_.activate(); });
}

// The switch between the two samples, and what the sample shows.
void DesignView::buildSampleSwitch(DesignPage& d) {
  // Both switches sit at the same spot, so their visibility bindings to reportPageClick and
  // resultsPageClick decide which one the user sees; the detail switch shows the detail sample,
  // the results switch the results sample.
  for (PictureButton* sw : {&reportPageClick_, &resultsPageClick_}) sw->move(24, 2);
  bindVisible(reportPageClick_, d.reportPageClick);
  bindVisible(resultsPageClick_, d.resultsPageClick);
  reportPageClick_.onActivated([this] { logic_.showDetailSample(); });
  resultsPageClick_.onActivated([this] { logic_.showResultsSample(); });
  sampleLabel_.setGeometry(272, 4, 230, 17);
  sampleLabel_.setFont(pixelFont(13, true));
  bindCaption(sampleLabel_, d.sampleLabel);
  // The constructor body runs after every member widget is made, so raise puts the badge above all
  // its siblings on content().
  badge_.setGeometry(568, 27, 100, 138);
  badge_.raise();
}

// Width and popup boxes at the bottom of the sample.
void DesignView::buildSampleBoxes(DesignPage& d) {
  // The results and report captions share one rectangle, as do the two width edits and the two
  // lists below; the visibility bindings further down keep only one set on view.
  caption(resultsWidthLabel_, &sample_, "Results Page Width", {8, 117, 116, 18});
  caption(reportWidthLabel_, &sample_, "Report Page Width", {8, 117, 116, 18});
  caption(popupLabel_, &sample_, "Iframe PopUp", {246, 117, 80, 18});
  caption(popupWidthLabel_, &sample_, "Width", {328, 117, 38, 18});
  caption(popupHeightLabel_, &sample_, "Height", {410, 117, 42, 18});
  placeEdit(resultsWidth_, "ResultsWidth", {124, 116, 44, 19});
  placeEdit(reportWidth_, "ReportWidth", {124, 116, 44, 19});
  placeEdit(popupWidth_, "PopupWidth", {366, 116, 40, 19});
  placeEdit(popupHeight_, "PopupHeight", {454, 116, 40, 19});
  oneRow(resultsList_, "ResultsList", {170, 116, 44, 19});
  oneRow(reportList_, "ReportList", {170, 116, 44, 19});
  bindText(resultsWidth_, d.ResultsWidth);
  bindText(reportWidth_, d.ReportWidth);
  bindText(popupWidth_, d.PopupWidth);
  bindText(popupHeight_, d.PopupHeight);
  bindListRows(resultsList_, d.ResultsList);
  bindListRows(reportList_, d.ReportList);
  fitted(resultsList_);
  fitted(reportList_);
  // The results caption and edit follow ResultsWidth's visibility and the list follows
  // ResultsList; the report set follows ReportWidth and ReportList; the five popup boxes follow
  // detailPage.
  for (QWidget* w : std::initializer_list<QWidget*>{&resultsWidthLabel_, &resultsWidth_}) bindVisible(*w, d.ResultsWidth);
  bindVisible(resultsList_, d.ResultsList);
  for (QWidget* w : std::initializer_list<QWidget*>{&reportWidthLabel_, &reportWidth_}) bindVisible(*w, d.ReportWidth);
  bindVisible(reportList_, d.ReportList);
  for (QWidget* w : std::initializer_list<QWidget*>{&popupLabel_, &popupWidthLabel_, &popupHeightLabel_, &popupWidth_,
                                                    &popupHeight_})
    bindVisible(*w, d.detailPage);
  // The boxes lie over the detail sample when it is shown.
  for (QWidget* w : std::initializer_list<QWidget*>{&reportWidthLabel_, &reportWidth_, &reportList_, &popupLabel_,
                                                    &popupWidthLabel_, &popupHeightLabel_, &popupWidth_,
                                                    &popupHeight_})
    w->raise();
}

// Font size and colour themes.
void DesignView::buildOneRowLists(DesignPage& d) {
  // caption returns the label, so the bold font can be chained onto it.
  caption(fontSizeLabel_, &content(), "Font Size", {16, 162, 60, 16}).setFont(pixelFont(11, true));
  caption(fontScroll_, &content(), "SCROLL AND CLICK", {84, 164, 100, 14}).setFont(pixelFont(9));
  oneRow(ftSize_, "FtSize", {16, 179, 121, 19});
  bindListRows(ftSize_, d.FtSize);
  fitted(ftSize_);
  // The mark sits at x 142, just right of the list that ends at 16 + 121 = 137.
  placeHelpMark(fontsizeHelp_, {142, 180}, [this] { logic_.explain(H::FontSize); });
  caption(themesLabel_, &content(), "Color Themes", {280, 162, 92, 16}).setFont(pixelFont(11, true));
  caption(themesScroll_, &content(), "SCROLL AND CLICK", {376, 164, 100, 14}).setFont(pixelFont(9));
  oneRow(templates_, "templates", {280, 179, 121, 19});
  bindListRows(templates_, d.templates);
  fitted(templates_);
  // Mouse events of a list arrive at its viewport, not the list itself, so the filter goes there
  // and eventFilter matches against templates_.viewport().
  templates_.viewport()->installEventFilter(this);
  placeHelpMark(colorTemplatesHelp_, {406, 180}, [this] { logic_.explain(H::ColorThemes); });
}

// Each row's y comes from kRows. Header and footer edits are 120 wide, ending at 186, leaving x
// 188 for the 20-pixel choose buttons and x 212 for the omit check, which ends at 348 inside the
// 350-wide box.
void DesignView::buildGeneralInfo(DesignPage& d) {
  generalInfo_.setGeometry(15, 199, 350, 143);
  bindVisible(generalInfo_, d.generalInfoFrame);
  caption(greetingLabel_, &generalInfo_, "Greeting", {8, kRows[0], 60, 19});
  caption(companyLabel_, &generalInfo_, "Company ", {8, kRows[1], 60, 19});
  caption(homeLabel_, &generalInfo_, "Home", {8, kRows[2], 60, 19});
  caption(headerLabel_, &generalInfo_, "Header", {8, kRows[3], 60, 19});
  caption(footerLabel_, &generalInfo_, "Footer", {8, kRows[4], 60, 19});
  placeEdit(welcomingRemarks_, "welcomingRemarks", {66, kRows[0], 250, 19});
  placeEdit(companyName_, "companyName", {66, kRows[1], 250, 19});
  placeEdit(returnWebAddress_, "returnWebAddress", {66, kRows[2], 250, 19});
  placeEdit(personalheader_, "personalheader", {66, kRows[3], 120, 19});
  placeEdit(personalfooter_, "personalfooter", {66, kRows[4], 120, 19});
  welcomingRemarks_.setToolTip("Enter a greeting for your pages");
  returnWebAddress_.setToolTip("Enter the URL to return to");
  personalheader_.setToolTip("Enter the name of the file (if any) to be included at the top of each page");
  personalfooter_.setToolTip("Enter the name of the file (if any) to be included at the bottom of each page");
  bindText(welcomingRemarks_, d.welcomingRemarks);
  bindText(companyName_, d.companyName);
  bindText(returnWebAddress_, d.returnWebAddress);
  bindText(personalheader_, d.personalheader);
  bindText(personalfooter_, d.personalfooter);
  chooseHeader_.setObjectName("choosePersonalHeaderFile");
  chooseHeader_.setGeometry(188, kRows[3], 20, 19);
  chooseFooter_.setObjectName("choosePersonalFooterFile");
  chooseFooter_.setGeometry(188, kRows[4], 20, 19);
  // Plain push buttons connect through guarded, while the picture buttons use onActivated; each
  // picker button names which file the logic should pick.
  connect(&chooseHeader_, &QPushButton::clicked, this, guarded([this] { logic_.pick(P::Header); }));
  connect(&chooseFooter_, &QPushButton::clicked, this, guarded([this] { logic_.pick(P::Footer); }));
  omitheadercheck_.setGeometry(212, kRows[3], 136, 19);
  omitheadercheck_.setToolTip("Check to refrain from generating header (shown above)");
  bindCheck(omitheadercheck_, d.omitheadercheck);
  // No Menu Bar takes the sixth row, kRows[5] = 121, under the five captioned rows.
  hideMenu_.setGeometry(8, kRows[5], 120, 19);
  bindCheck(hideMenu_, d.hideMenu);
  placeHelpMark(generalInfoHelp_, {326, 16}, [this] { logic_.explain(H::GeneralInfo); });
}

// Labels skip kRows[1], because that row holds the No Repeat check under the background edit. The
// shared-style and template edits end at 98 + 162 = 260, leaving x 264 for their choose buttons,
// and every help mark sits at x 292.
void DesignView::buildFormatting(DesignPage& d) {
  formatting_.setGeometry(376, 199, 318, 143);
  bindVisible(formatting_, d.formattingFrame);
  caption(backgroundLabel_, &formatting_, "Background", {8, kRows[0], 88, 19});
  caption(sharedLabel_, &formatting_, "Shared Styles", {8, kRows[2], 88, 19});
  caption(templateLabel_, &formatting_, "Template File", {8, kRows[3], 88, 19});
  caption(recordsLabel_, &formatting_, "Records / Page", {8, kRows[4], 88, 19});
  caption(resultsDataLabel_, &formatting_, "Results Data", {8, kRows[5], 88, 19});
  placeEdit(styleBackgroundImage_, "styleBackgroundImage", {98, kRows[0], 186, 19});
  styleBackgroundImage_.setToolTip("Enter the name of the image file (if any) to be included in the background of each page");
  bindText(styleBackgroundImage_, d.styleBackgroundImage);
  styleDontRepeatCheck_.setGeometry(98, kRows[1], 100, 19);
  styleDontRepeatCheck_.setToolTip("Check if the background should not repeat");
  bindCheck(styleDontRepeatCheck_, d.styleDontRepeatCheck);
  placeEdit(globalFile_, "globalFile", {98, kRows[2], 162, 19});
  globalFile_.setToolTip("Another project file whose colors and styles this project takes");
  bindText(globalFile_, d.globalFile);
  placeEdit(pageTemplate_, "PageTemplate", {98, kRows[3], 162, 19});
  pageTemplate_.setToolTip("An HTML file with <title> and {data} that every page is merged into");
  bindText(pageTemplate_, d.PageTemplate);
  chooseGlobal_.setObjectName("chooseGlobalFile");
  chooseGlobal_.setGeometry(264, kRows[2], 20, 19);
  chooseTemplate_.setObjectName("ChooseTemplateFile");
  chooseTemplate_.setGeometry(264, kRows[3], 20, 19);
  connect(&chooseGlobal_, &QPushButton::clicked, this, guarded([this] { logic_.pick(P::SharedStyles); }));
  connect(&chooseTemplate_, &QPushButton::clicked, this, guarded([this] { logic_.pick(P::Template); }));
  placeEdit(recordsPerPage_, "recordsPerPage", {98, kRows[4], 44, 19});
  bindText(recordsPerPage_, d.recordsPerPage);
  resultsOption1_.setGeometry(98, kRows[5], 70, 19);
  resultsOption2_.setGeometry(172, kRows[5], 60, 19);
  // Each radio button is bound to its own model field, one for columns and one for rows.
  bindOption(resultsOption1_, d.resultsColumnsOption);
  bindOption(resultsOption2_, d.resultsRowsOption);
  placeHelpMark(bgImageHelp_, {292, kRows[0]}, [this] { logic_.explain(H::BackgroundImage); });
  placeHelpMark(globalFileHelp_, {292, kRows[2]}, [this] { logic_.explain(H::SharedStyles); });
  placeHelpMark(templateHelp_, {292, kRows[3]}, [this] { logic_.explain(H::Template); });
  placeHelpMark(showResultsHelp_, {292, kRows[5]}, [this] { logic_.explain(H::ShowResults); });
}

// The label's parent comes from its member declaration. This only sets plain-text format, so
// markup in the text is shown as typed, plus the text and place, and returns the label for
// chaining.
QLabel& DesignView::caption(QLabel& label, QWidget*, const QString& text, QRect place) {
  label.setTextFormat(Qt::PlainText);
  label.setText(text);
  label.setGeometry(place);
  return label;
}

void DesignView::placeEdit(QLineEdit& edit, const char* name, QRect place) {
  edit.setObjectName(name);
  edit.setGeometry(place);
  edit.setFont(pixelFont(11));
}

bool DesignView::eventFilter(QObject* watched, QEvent* event) {
  // A release over the theme list recolours the badge, chosen or not. The
  // event's type is read first: the list is not asked for its viewport
  // while the page's children are being destroyed.
  if (event->type() == QEvent::MouseButtonRelease && watched == templates_.viewport()) logic_.themeListReleased();
  // The event is always passed on to WizardPage, so the filter never swallows the release.
  return WizardPage::eventFilter(watched, event);
}

}  // namespace kelo

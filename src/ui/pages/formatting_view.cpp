/*
 * Builds the Field display page's widgets over the FormattingPage model controls and wires them to
 * FormattingPageLogic. The constructor runs the three section builders in page order. Each builder
 * places its widgets at fixed pixel rectangles inside their frames and hands them, with the
 * matching model control, to the binding helpers. Clicks reach the logic object through guarded
 * lambdas. Focus highlighting, the blue Optional caption and the hook that calls activate on each
 * showing are added once every widget exists.
 */
#include "ui/pages/formatting_view.h"
#include "ui/exception_boundary.h"

#include "model/project_model.h"
#include "pages/formatting/formatting_page_logic.h"
#include "ui/control_bindings.h"
#include "ui/page_art.h"
#include "ui/pages/list_bindings.h"
#include "ui/pages/page_widgets.h"

namespace kelo {

namespace {

using H = FormattingPageLogic::Help;
// Divisor that turns twip measures into pixels in fieldList, at 15 twips per pixel.
constexpr int kTwips = 15;

// Sets the size in pixels rather than points, so text keeps one size within the page's fixed pixel
// layout.
QFont pixelFont(int pixels, bool bold = false) {
  QFont f;
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

// Plain text format keeps the caption from being read as rich text. Only bold captions get their
// own font; the others inherit the 11-pixel content font.
void setCaption(QLabel& label, const QString& text, QRect place, bool bold = false) {
  label.setTextFormat(Qt::PlainText);
  label.setText(text);
  label.setGeometry(place);
  if (bold) label.setFont(pixelFont(11, true));
}

// Sets up a list that shows one row at a time: the vertical bar stays on even when every row fits,
// and no horizontal bar is ever shown.
void oneRow(QListWidget& list, const char* name, QRect place) {
  list.setObjectName(name);
  list.setGeometry(place);
  list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

}  // namespace

FormattingView::FormattingView(ProjectModel& model, FormattingPageLogic& logic, PageWindows& windows)
    : WizardPage(pageChrome(PageId::Formatting), windows, model.frmFormatting.latestVersion),
      model_(model),
      logic_(logic) {
  FormattingPage& f = model.frmFormatting;
  // Every child inherits this 11-pixel font unless it is given its own, as the tooltip lists and
  // bold captions are.
  content().setFont(pixelFont(11));

  buildFieldLists(f);
  buildTooltipOptions(f);
  buildAdditionalOptions(f);

  setCaption(optional_, "Optional", {24, 348, 57, 17}, true);
  // Copies the label's palette and changes only the text colour, so its other roles stay as
  // inherited.
  QPalette blue = optional_.palette();
  blue.setColor(QPalette::WindowText, QColor(0, 0, 192));
  optional_.setPalette(blue);

  // Typing in the left position keeps the idle colour; every other input
  // lights up while it has the focus.
  for (QWidget* w : std::initializer_list<QWidget*>{&formattingList_, &editFormattingList_, &searchFormattingList_,
                                                    &dateFormattingList_, &twoColForms_, &htmlAreaList_, &colSize_,
                                                    &rowSize_, &topPos_})
    focusGroups().add(*w);
  {
    QPalette idle = leftPos_.palette();
    idle.setColor(QPalette::Base, art::kInputIdle);
    leftPos_.setPalette(idle);
  }

  bindRow(logic_);
  // activate runs each time the page is shown, not only once at construction.
  onShown([this] { logic_.activate(); });
}

// The field list: labels, or the tooltips of the chosen form in its place.
void FormattingView::buildFieldLists(FormattingPage& f) {
  // The 529-pixel width holds the 392-pixel field lists (x 16 to 408), with the tooltip frame
  // beside them at x 413.
  labelsFrame_.setGeometry(15, 16, 529, 193);
  // All three lists get the same rectangle, so they stack in one place. Which one is seen depends
  // on the visibility that fieldList binds to each list's control.
  fieldList(formattingList_, f.formattingList, "formattingList");
  fieldList(editFormattingList_, f.editFormattingList, "editFormattingList");
  fieldList(searchFormattingList_, f.searchFormattingList, "searchFormattingList");
  // The logic receives the clicked row's index, not the item.
  connect(&formattingList_, &QListWidget::itemClicked, this,
          guarded([this](QListWidgetItem* item) { logic_.editLabel(formattingList_.row(item)); }));
  // Both tooltip lists call the same editTooltip with nothing but the row number.
  connect(&editFormattingList_, &QListWidget::itemClicked, this,
          guarded([this](QListWidgetItem* item) { logic_.editTooltip(editFormattingList_.row(item)); }));
  connect(&searchFormattingList_, &QListWidget::itemClicked, this,
          guarded([this](QListWidgetItem* item) { logic_.editTooltip(searchFormattingList_.row(item)); }));
  // The help mark sits at x 414, just past the lists' right edge at 408.
  placeHelpMark(formatHelp_, {414, 24}, [this] { logic_.explain(H::Format); });
  labelsOption_.setGeometry(16, 172, 90, 18);
  tooltipsOption_.setGeometry(108, 172, 80, 18);
  // Each radio option is bound to its own model control.
  bindOption(labelsOption_, f.LabelsOption);
  bindOption(tooltipsOption_, f.TooltipsOption);
}

// Where the tooltips of the chosen form stand and how they are placed.
void FormattingView::buildTooltipOptions(FormattingPage& f) {
  // The tooltip frame is a child of labelsFrame_, so this rectangle is relative to that frame. Its
  // visibility follows the model's tooltipsFrame control.
  tooltipsFrame_.setGeometry(413, 48, 112, 121);
  bindVisible(tooltipsFrame_, f.tooltipsFrame);
  // Two 18-pixel-high one-row lists, stacked 20 pixels apart.
  oneRow(ttPageList_, "ttPageList", {5, 16, 102, 18});
  oneRow(tooltipAlignList_, "tooltipAlignList", {5, 36, 102, 18});
  bindListRows(ttPageList_, f.ttPageList);
  bindListRows(tooltipAlignList_, f.tooltipAlignList);
  // A braced list of pointers lets one loop give both lists the smaller 10-pixel font and the
  // one-row fit.
  for (QListWidget* l : {&ttPageList_, &tooltipAlignList_}) {
    l->setFont(pixelFont(10));
    fitOneRow(*l);
  }
  // T and L caption the two position boxes beside them; bindCaption below ties each label to its
  // model control.
  setCaption(topLabel_, "T", {5, 59, 10, 18}, true);
  setCaption(leftLabel_, "L", {45, 59, 10, 18}, true);
  topPos_.setGeometry(15, 58, 26, 19);
  leftPos_.setGeometry(57, 58, 26, 19);
  topPos_.setObjectName("topPos");
  leftPos_.setObjectName("leftPos");
  bindText(topPos_, f.topPos);
  bindText(leftPos_, f.leftPos);
  bindCaption(topLabel_, f.topLabel);
  bindCaption(leftLabel_, f.leftLabel);
  // Each label and each box is shown or hidden by its own model control, paired in this list.
  for (auto [w, c] : {std::pair<QWidget*, Control*>{&topLabel_, &f.topLabel}, {&leftLabel_, &f.leftLabel},
                      {&topPos_, &f.topPos}, {&leftPos_, &f.leftPos}})
    bindVisible(*w, *c);
  useTitleCheck_.setGeometry(4, 82, 86, 18);
  bindCheck(useTitleCheck_, f.useTitleCheck);
}

// The additional options.
void FormattingView::buildAdditionalOptions(FormattingPage& f) {
  optionsFrame_.setGeometry(16, 214, 657, 124);
  setCaption(dateLabel_, "Date Formatting", {16, 16, 140, 16});
  dateFormattingList_.setObjectName("dateFormattingList");
  dateFormattingList_.setGeometry(16, 33, 137, 73);
  // bindCheckRows takes a per-row callback; here a row's mark chooses the date format through the
  // logic.
  bindCheckRows(dateFormattingList_, f.dateFormattingList, [this](int i) { logic_.chooseDateFormat(i); });
  // A click anywhere on a format chooses it, as a click on its mark does.
  connect(&dateFormattingList_, &QListWidget::itemClicked, this,
          guarded([this](QListWidgetItem* item) { logic_.chooseDateFormat(dateFormattingList_.row(item)); }));
  placeHelpMark(dateHelp_, {160, 33}, [this] { logic_.explain(H::DateFormatting); });

  setCaption(twoColLabel_, "2 Column Forms", {200, 16, 137, 16});
  twoColForms_.setObjectName("TwoColForms");
  twoColForms_.setGeometry(200, 33, 137, 81);
  // The two-column and HTML-area lists call clickItem on the model list directly, bypassing the
  // logic. The int row is cast to size_t, so rows are expected to be non-negative.
  bindCheckRows(twoColForms_, f.TwoColForms, [&f](int i) { f.TwoColForms.clickItem(static_cast<std::size_t>(i)); });
  placeHelpMark(twoColHelp_, {344, 33}, [this] { logic_.explain(H::TwoColumns); });

  setCaption(htmlAreaLabel_, "HTML area fields", {376, 16, 137, 16});
  htmlAreaList_.setObjectName("htmlAreaList");
  htmlAreaList_.setGeometry(376, 33, 137, 81);
  bindCheckRows(htmlAreaList_, f.htmlAreaList, [&f](int i) { f.htmlAreaList.clickItem(static_cast<std::size_t>(i)); });
  placeHelpMark(htmlAreaHelp_, {520, 33}, [this] { logic_.explain(H::HtmlArea); });

  // The size captions and boxes stack at x 548, right of the HTML-area help mark at x 520.
  setCaption(colSizeLabel_, "Column Size", {548, 33, 90, 16});
  colSize_.setObjectName("colSize");
  colSize_.setGeometry(548, 50, 41, 19);
  bindText(colSize_, f.colSize);
  setCaption(rowSizeLabel_, "Row Size", {548, 74, 90, 16});
  rowSize_.setObjectName("rowSize");
  rowSize_.setGeometry(548, 91, 41, 19);
  bindText(rowSize_, f.rowSize);
}

void FormattingView::fieldList(QListWidget& list, ListBox& control, const char* name) {
  list.setObjectName(name);
  // Width is 6090/15 − 14 = 392 pixels and height is 2175/15 = 145 pixels, by integer division.
  list.setGeometry(16, 24, 6090 / kTwips - 14, 2175 / kTwips);
  // Long entries scroll sideways rather than wrap.
  list.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list.setWordWrap(false);
  bindListRows(list, control);
  // Visibility bound to each list's own control is what picks the one list seen among the three
  // stacked lists.
  bindVisible(list, control);
}

}  // namespace kelo

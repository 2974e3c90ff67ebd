/*
 * Builds the Additional options page in three frames (pictures and thumbnails, hyperlinks, and
 * password protection), and binds each widget to the matching field of model.frmOptions. The three
 * field boxes are read-only and filled only from their lists. The view filters their mouse
 * releases, and the focus loss of two free text boxes, and passes those events to
 * OptionsPageLogic. List clicks call the logic's pick. The Next button is rerouted so that any
 * focused input loses focus before logic_.next() runs. The destructor removes the filters before
 * the members go.
 */
#include "ui/pages/options_view.h"
#include "ui/exception_boundary.h"

#include <QEvent>

#include "model/project_model.h"
#include "pages/options/options_page_logic.h"
#include "ui/control_bindings.h"
#include "ui/page_art.h"
#include "ui/pages/list_bindings.h"
#include "ui/pages/page_widgets.h"

namespace kelo {

namespace {

using F = OptionsPageLogic::Field;
using H = OptionsPageLogic::Help;

// Sets the size in pixels rather than points, so the text stays the same pixel height whatever the
// screen's DPI.
QFont pixelFont(int pixels, bool bold = false) {
  QFont f;
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

// Plain text keeps a caption from ever being read as rich text or markup.
void caption(QLabel& label, const char* text, QRect place) {
  label.setTextFormat(Qt::PlainText);
  label.setText(text);
  label.setGeometry(place);
}

}  // namespace

OptionsView::OptionsView(ProjectModel& model, OptionsPageLogic& logic, PageWindows& windows)
    : WizardPage(pageChrome(PageId::Options), windows, model.frmOptions.latestVersion),
      model_(model),
      logic_(logic) {
  OptionsPage& o = model.frmOptions;
  content().setFont(pixelFont(11));

  // Each section places and binds its own widgets in frames fixed on content(), so the calls do
  // not depend on one another's results.
  buildPictures(o);
  buildHyperlinks(o);
  buildPasswordProtection(o);

  caption(optional_, "Optional", {24, 344, 57, 17});
  optional_.setFont(pixelFont(11, true));
  // The label's palette is copied and only WindowText is changed, which recolours the text and
  // leaves the other roles as they were.
  QPalette blue = optional_.palette();
  blue.setColor(QPalette::WindowText, QColor(0, 0, 192));
  optional_.setPalette(blue);

  // A field box is filled from its list only; a click on it asks to clear it.
  for (QLineEdit* box : {&pictureField_, &thumbnailField_, &hyperlinkField_}) {
    // Read-only stops typing. The filter on this view then receives each box's mouse release,
    // which eventFilter turns into askToClear.
    box->setReadOnly(true);
    box->installEventFilter(this);
  }
  // These two boxes stay editable. They are filtered only so that their focus loss reaches the
  // logic after the base filter's colouring.
  picturesFolder_.installEventFilter(this);
  hyperLinkBaseURL_.installEventFilter(this);
  // A click on the entry already chosen fills its box again.
  connect(&choosePictureFromList_, &QListWidget::itemClicked, this, guarded([this] { logic_.pick(F::Picture); }));
  connect(&chooseThumnailsFromList_, &QListWidget::itemClicked, this, guarded([this] { logic_.pick(F::Thumbnail); }));
  connect(&chooseHyperlinkFromList_, &QListWidget::itemClicked, this, guarded([this] { logic_.pick(F::Hyperlink); }));

  groupInputColours();

  bindRow(logic_);
  onRow(Row::Next, [this] {
    // In place of the plain Next: the picture buttons take no focus, so the
    // box being edited is left first and its own rules run before the page's.
    if (QWidget* focused = focusWidget()) focused->clearFocus();
    logic_.next();
  });
}

// The inputs that light up together as one takes the focus, and those that
// keep the idle colour.
void OptionsView::groupInputColours() {
  // Widgets in one group light up together when any one of them takes the focus. The width and
  // height boxes are added one by one, so each lights alone.
  focusGroups().addGroup({&choosePictureFromList_, &pictureField_, &picturesFolder_});
  focusGroups().addGroup({&chooseHyperlinkFromList_, &hyperlinkField_, &hyperLinkText_, &hyperLinkBaseURL_});
  focusGroups().add(forcedWidth_);
  focusGroups().add(forcedHeight_);
  focusGroups().addGroup({&loginAdminUserName_, &loginAdminPassword_});
  // These five stay out of every focus group and keep the idle background at all times.
  for (QWidget* w : std::initializer_list<QWidget*>{&chooseThumnailsFromList_, &thumbnailField_, &thumbnailsFolder_,
                                                    &picExt_, &thumbExt_}) {
    // Base is the background role of an input, so only the field's fill changes.
    QPalette idle = w->palette();
    idle.setColor(QPalette::Base, art::kInputIdle);
    w->setPalette(idle);
  }
}

// Pictures and thumbnails.
void OptionsView::buildPictures(OptionsPage& o) {
  pictureFrame_.setObjectName("choosePictureFieldFrame");
  // The frame spans y 8 to 171; the hyperlink and password frames start at y 176, just below it.
  pictureFrame_.setGeometry(15, 8, 538, 163);
  caption(picturesLabel_, "Pictures", {15, 16, 121, 16});
  // This is the member placeList, which hides kelo::placeList inside OptionsView's members, so it
  // only names, places and styles the list. Binding happens later with bindListRows.
  placeList(choosePictureFromList_, "choosePictureFromList", {15, 32, 121, 80});
  choosePictureFromList_.setToolTip("Click desired field name");
  placeEdit(pictureField_, "pictureField", {15, 115, 121, 19}, "Field chosen to contain image file names");
  placeEdit(picturesFolder_, "picturesFolder", {15, 139, 121, 19}, "subfolder containing images");
  caption(pictureFolderLabel_, "subfolder", {139, 139, 60, 19});
  placeHelpMark(pictureFieldHelp_, {144, 32}, [this] { logic_.explain(H::PictureField); });
  placeEdit(forcedWidth_, "forcedWidth", {144, 56, 26, 19}, "Enter the maximum width, or...");
  caption(widthLabel_, "Forced Width", {173, 56, 90, 19});
  placeEdit(forcedHeight_, "forcedHeight", {144, 77, 26, 19}, "Enter the maximum height");
  caption(heightLabel_, "Forced Height", {173, 77, 90, 19});
  placeCheck(pictureBottomOfPage_, "pictureBottomOfPage", {144, 96, 112, 18},
             "Check this box if you want the picture to appear at the bottom of the page");
  // No tip is passed, so the default nullptr leaves the box without a tooltip.
  placeEdit(picExt_, "picExt", {144, 115, 89, 19});
  placeCheck(picExtCheck_, "picExtCheck", {235, 115, 40, 19});
  caption(thumbnailsLabel_, "Thumbnails", {272, 16, 121, 16});
  // The thumbnail column repeats the picture column's layout 257 pixels to the right, at x 272
  // instead of 15.
  placeList(chooseThumnailsFromList_, "chooseThumnailsFromList", {272, 32, 121, 80});
  placeEdit(thumbnailField_, "thumbnailField", {272, 115, 121, 19});
  placeEdit(thumbnailsFolder_, "thumbnailsFolder", {272, 139, 121, 19});
  caption(thumbFolderLabel_, "subfolder", {396, 139, 60, 19});
  placeHelpMark(thumbFieldHelp_, {408, 32}, [this] { logic_.explain(H::ThumbnailField); });
  placeCheck(PopupCheck_, "PopupCheck", {408, 60, 120, 18},
             "Check to open the full picture in a window of its own");
  placeCheck(includeThumbsOnResultsCheck_, "includeThumbsOnResultsCheck", {408, 96, 128, 18},
             "Check to show the thumbnails on the search results page (rows layout)");
  placeEdit(thumbExt_, "thumbExt", {400, 115, 89, 19});
  placeCheck(thumbExtCheck_, "thumbExtCheck", {491, 115, 40, 19});
  // Each list is passed the same model text that the field box below is bound to, so the list and
  // its box work on one value.
  bindListRows(choosePictureFromList_, o.choosePictureFromList, o.pictureField);
  bindListRows(chooseThumnailsFromList_, o.chooseThumnailsFromList, o.thumbnailField);
  bindText(pictureField_, o.pictureField);
  bindText(picturesFolder_, o.picturesFolder);
  bindText(forcedWidth_, o.forcedWidth);
  bindText(forcedHeight_, o.forcedHeight);
  bindText(picExt_, o.picExt);
  bindText(thumbnailField_, o.thumbnailField);
  bindText(thumbnailsFolder_, o.thumbnailsFolder);
  bindText(thumbExt_, o.thumbExt);
  bindCheck(pictureBottomOfPage_, o.pictureBottomOfPage);
  bindCheck(picExtCheck_, o.picExtCheck);
  bindCheck(PopupCheck_, o.PopupCheck);
  bindCheck(includeThumbsOnResultsCheck_, o.includeThumbsOnResultsCheck);
  bindCheck(thumbExtCheck_, o.thumbExtCheck);
}

// Hyperlinks.
void OptionsView::buildHyperlinks(OptionsPage& o) {
  hyperlinkFrame_.setObjectName("chooseHyperlinkFieldFrame");
  // The frame spans x 15 to 381. The password frame at x 392 sits 11 pixels to its right.
  hyperlinkFrame_.setGeometry(15, 176, 366, 161);
  placeList(chooseHyperlinkFromList_, "chooseHyperlinkFromList", {16, 20, 201, 80});
  chooseHyperlinkFromList_.setToolTip("Click desired field name");
  caption(hyperlinkLabel_, "Hyperlink Field", {226, 13, 100, 16});
  placeEdit(hyperlinkField_, "hyperlinkField", {226, 29, 100, 19}, "Field chosen to contain hyperlinks");
  placeHelpMark(hyperlinkHelp_, {336, 29}, [this] { logic_.explain(H::HyperlinkField); });
  normalHyperlink_.setObjectName("normalHyperlink");
  email_.setObjectName("email");
  hyperlinkPopupCheck_.setObjectName("hyperlinkPopupCheck");
  // The three radio buttons share hyperlinkFrame_ as parent, so Qt's auto-exclusivity lets only
  // one of them be checked at a time.
  normalHyperlink_.setGeometry(226, 50, 130, 17);
  email_.setGeometry(226, 67, 130, 17);
  hyperlinkPopupCheck_.setGeometry(226, 84, 130, 17);
  caption(displayLabel_, "Hyperlink Display Text", {15, 116, 160, 16});
  placeEdit(hyperLinkText_, "hyperLinkText", {15, 133, 112, 19},
            "Enter text to be displayed instead of the literal hyperlink");
  placeHelpMark(hyperlinkDisplayHelp_, {130, 133}, [this] { logic_.explain(H::HyperlinkDisplay); });
  caption(baseUrlLabel_, "Prepend Hyperlink (Base URL)", {184, 116, 170, 16});
  placeEdit(hyperLinkBaseURL_, "hyperLinkBaseURL", {184, 133, 144, 19}, "Enter the common part of all hyperlinks");
  placeHelpMark(prependHelp_, {336, 133}, [this] { logic_.explain(H::BaseUrl); });
  // As with the pictures, the list and hyperlinkField_ both use o.hyperlinkField.
  bindListRows(chooseHyperlinkFromList_, o.chooseHyperlinkFromList, o.hyperlinkField);
  bindText(hyperlinkField_, o.hyperlinkField);
  bindText(hyperLinkText_, o.hyperLinkText);
  bindText(hyperLinkBaseURL_, o.hyperLinkBaseURL);
  bindOption(normalHyperlink_, o.normalHyperlink);
  bindOption(email_, o.email);
  bindOption(hyperlinkPopupCheck_, o.hyperlinkPopupCheck);
}

// Password protection.
void OptionsView::buildPasswordProtection(OptionsPage& o) {
  passwordFrame_.setObjectName("indLogin");
  passwordFrame_.setGeometry(392, 176, 278, 160);
  placeCheck(loginSearchView_, "loginSearchView", {16, 16, 100, 17},
             "Check if password is required just to view the detail page");
  placeCheck(loginSearchModify_, "loginSearchModify", {128, 16, 70, 17},
             "Check if password is required to modify records");
  placeCheck(loginAdd_, "loginAdd", {16, 33, 100, 17}, "Check if password is required to add records");
  placeCheck(loginDelete_, "loginDelete", {128, 33, 70, 17}, "Check if password is required to delete records");
  placeHelpMark(passwordHelp_, {216, 16}, [this] { logic_.explain(H::Password); });
  caption(userNameLabel_, "Administrator User Name ", {15, 52, 208, 16});
  placeEdit(loginAdminUserName_, "loginAdminUserName", {15, 68, 208, 19},
            "Enter a User Name to be used when administering this project");
  caption(passwordLabel_, "Administrator Password ", {16, 90, 208, 16});
  placeEdit(loginAdminPassword_, "loginAdminPassword", {16, 106, 208, 19},
            "Enter a Password to be used when administering this project");
  // The password never shows on the screen.
  loginAdminPassword_.setEchoMode(QLineEdit::Password);
  // The hints ask input methods to hide the text, not predict words, and treat the input as
  // sensitive.
  loginAdminPassword_.setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoPredictiveText | Qt::ImhSensitiveData);
  // The brace list takes its element type from the first pair, so the three unnamed pairs after it
  // convert to std::pair<QCheckBox*, CheckBox*>.
  for (auto [check, box] : {std::pair<QCheckBox*, CheckBox*>{&loginSearchView_, &o.loginSearchView},
                            {&loginSearchModify_, &o.loginSearchModify},
                            {&loginAdd_, &o.loginAdd},
                            {&loginDelete_, &o.loginDelete}})
    bindCheck(*check, *box);
  bindText(loginAdminUserName_, o.loginAdminUserName);
  bindText(loginAdminPassword_, o.loginAdminPassword);
}

// The body runs before any member is destroyed, so the filters are gone while every box still
// exists.
OptionsView::~OptionsView() {
  // Inputs losing the focus while the page is taken down run no page rules.
  for (QLineEdit* box : {&pictureField_, &thumbnailField_, &hyperlinkField_, &picturesFolder_, &hyperLinkBaseURL_})
    box->removeEventFilter(this);
}

// A null tip leaves any tooltip the box already has.
void OptionsView::placeEdit(QLineEdit& edit, const char* name, QRect place, const char* tip) {
  edit.setObjectName(name);
  edit.setGeometry(place);
  if (tip) edit.setToolTip(tip);
}

void OptionsView::placeList(QListWidget& list, const char* name, QRect place) {
  list.setObjectName(name);
  list.setGeometry(place);
  // With word wrap off, a long field name runs past the edge, and the horizontal scroll bar
  // appears only then.
  list.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list.setWordWrap(false);
}

void OptionsView::placeCheck(QCheckBox& check, const char* name, QRect place, const char* tip) {
  check.setObjectName(name);
  check.setGeometry(place);
  if (tip) check.setToolTip(tip);
}

// Events from widgets other than those in the branches below, and every other event type, go to
// the base filter unchanged.
bool OptionsView::eventFilter(QObject* watched, QEvent* event) {
  // A release on a read-only field box asks to clear it. The event then still reaches the base
  // filter, because this branch does not return.
  if (event->type() == QEvent::MouseButtonRelease) {
    if (watched == &pictureField_) logic_.askToClear(F::Picture);
    if (watched == &thumbnailField_) logic_.askToClear(F::Thumbnail);
    if (watched == &hyperlinkField_) logic_.askToClear(F::Hyperlink);
  } else if (event->type() == QEvent::FocusOut) {
    // The focus colours first (the page's own filter), then the trailing "/".
    const bool handled = WizardPage::eventFilter(watched, event);
    // The base filter runs first, so the focus colours are already updated when the logic handles
    // leaving the folder or the base URL.
    if (watched == &picturesFolder_) logic_.leavePicturesFolder();
    if (watched == &hyperLinkBaseURL_) logic_.leaveBaseUrl();
    return handled;
  }
  return WizardPage::eventFilter(watched, event);
}

}  // namespace kelo

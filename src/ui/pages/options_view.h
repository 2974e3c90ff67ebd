/*
 * Declares the Additional options page, whose widgets are all plain members with Qt parents given
 * in their initializers. Each frame is declared before the labels, lists, boxes and help marks
 * that use it as parent. Members are built in that order after the WizardPage base and destroyed
 * in reverse, so children go before their frames. The accessors give outside code the lists, field
 * boxes, folder and base-URL boxes, and the password controls. The event filter handles the field
 * boxes, and the private helpers place widgets for the build functions.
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

// The header uses these only through references, so forward declarations are enough.
class ProjectModel;
class OptionsPageLogic;
struct OptionsPage;

// The Additional options page: the picture, thumbnail and hyperlink fields
// with their settings, and the password protection of the generated pages.
// Every input carries the name of its control as its object name.
class OptionsView : public WizardPage {
 public:
  OptionsView(ProjectModel& model, OptionsPageLogic& logic, PageWindows& windows);
  // The destructor removes the event filters from the filtered boxes before the members are
  // destroyed.
  ~OptionsView() override;

  // Each accessor returns the live widget, valid as long as the view.
  QListWidget& pictureList() { return choosePictureFromList_; }
  QListWidget& thumbnailList() { return chooseThumnailsFromList_; }
  QListWidget& hyperlinkList() { return chooseHyperlinkFromList_; }
  QLineEdit& pictureField() { return pictureField_; }
  QLineEdit& thumbnailField() { return thumbnailField_; }
  QLineEdit& hyperlinkField() { return hyperlinkField_; }
  QLineEdit& picturesFolder() { return picturesFolder_; }
  QLineEdit& baseUrl() { return hyperLinkBaseURL_; }
  QCheckBox& viewCheck() { return loginSearchView_; }
  QCheckBox& modifyCheck() { return loginSearchModify_; }
  QCheckBox& addCheck() { return loginAdd_; }
  QCheckBox& deleteCheck() { return loginDelete_; }
  QLineEdit& adminUserName() { return loginAdminUserName_; }
  QLineEdit& adminPassword() { return loginAdminPassword_; }

 protected:
  // Receives the events of the boxes that the constructor's installEventFilter calls route here.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The page's sections, built in the order they sit on the page.
  void buildPictures(OptionsPage& o);
  void buildHyperlinks(OptionsPage& o);
  void buildPasswordProtection(OptionsPage& o);
  void groupInputColours();

  // A null tip, the default, leaves the widget's tooltip unset.
  void placeEdit(QLineEdit& edit, const char* name, QRect place, const char* tip = nullptr);
  void placeList(QListWidget& list, const char* name, QRect place);
  void placeCheck(QCheckBox& check, const char* name, QRect place, const char* tip = nullptr);

  // A reference, so the model must outlive the view.
  ProjectModel& model_;
  OptionsPageLogic& logic_;
  // Pictures and thumbnails.
  QGroupBox pictureFrame_{"Choose Picture Field (optional)", &content()};
  QLabel picturesLabel_{&pictureFrame_}, thumbnailsLabel_{&pictureFrame_}, pictureFolderLabel_{&pictureFrame_},
      thumbFolderLabel_{&pictureFrame_}, widthLabel_{&pictureFrame_}, heightLabel_{&pictureFrame_};
  QListWidget choosePictureFromList_{&pictureFrame_}, chooseThumnailsFromList_{&pictureFrame_};
  // The first box is filled from choosePictureFromList_. The folder box stays editable and is
  // filtered for its loss of focus.
  QLineEdit pictureField_{&pictureFrame_}, picturesFolder_{&pictureFrame_}, forcedWidth_{&pictureFrame_},
      forcedHeight_{&pictureFrame_}, picExt_{&pictureFrame_};
  QLineEdit thumbnailField_{&pictureFrame_}, thumbnailsFolder_{&pictureFrame_}, thumbExt_{&pictureFrame_};
  QCheckBox pictureBottomOfPage_{"Bottom of Page", &pictureFrame_}, picExtCheck_{"ext", &pictureFrame_},
      PopupCheck_{"Popup", &pictureFrame_}, includeThumbsOnResultsCheck_{"Results Thumbnail", &pictureFrame_},
      thumbExtCheck_{"ext", &pictureFrame_};
  PictureButton pictureFieldHelp_{&pictureFrame_, "pictureFieldHelp", art::questionMark(),
                                  PictureButton::Acts::OnClick},
      thumbFieldHelp_{&pictureFrame_, "thumbFieldHelp", art::questionMark(), PictureButton::Acts::OnClick};
  // Hyperlinks.
  QGroupBox hyperlinkFrame_{"Choose Hyperlink Field (optional)", &content()};
  QLabel hyperlinkLabel_{&hyperlinkFrame_}, displayLabel_{&hyperlinkFrame_}, baseUrlLabel_{&hyperlinkFrame_};
  QListWidget chooseHyperlinkFromList_{&hyperlinkFrame_};
  QLineEdit hyperlinkField_{&hyperlinkFrame_}, hyperLinkText_{&hyperlinkFrame_}, hyperLinkBaseURL_{&hyperlinkFrame_};
  // Siblings in one frame, so at most one is checked.
  QRadioButton normalHyperlink_{"Normal Hyperlink", &hyperlinkFrame_}, email_{"Email link", &hyperlinkFrame_},
      hyperlinkPopupCheck_{"Popup page", &hyperlinkFrame_};
  PictureButton hyperlinkHelp_{&hyperlinkFrame_, "hyperlinkHelp", art::questionMark(), PictureButton::Acts::OnClick},
      hyperlinkDisplayHelp_{&hyperlinkFrame_, "hyperlinkDisplayHelp", art::questionMark(),
                            PictureButton::Acts::OnClick},
      prependHelp_{&hyperlinkFrame_, "prependHelp", art::questionMark(), PictureButton::Acts::OnClick};
  // Password protection.
  QGroupBox passwordFrame_{"Password Protection (optional)", &content()};
  QCheckBox loginSearchView_{"View", &passwordFrame_}, loginSearchModify_{"Modify", &passwordFrame_},
      loginAdd_{"Add", &passwordFrame_}, loginDelete_{"Delete", &passwordFrame_};
  QLabel userNameLabel_{&passwordFrame_}, passwordLabel_{&passwordFrame_};
  // The second box is set to password echo in the constructor.
  QLineEdit loginAdminUserName_{&passwordFrame_}, loginAdminPassword_{&passwordFrame_};
  PictureButton passwordHelp_{&passwordFrame_, "passwordHelp", art::questionMark(), PictureButton::Acts::OnClick};
  QLabel optional_{&content()};
};

}  // namespace kelo

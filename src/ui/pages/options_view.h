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
class OptionsPageLogic;

// The Additional options page: the picture, thumbnail and hyperlink fields
// with their settings, and the password protection of the generated pages.
// Every input carries the name of its control as its object name.
class OptionsView : public WizardPage {
 public:
  OptionsView(ProjectModel& model, OptionsPageLogic& logic, PageWindows& windows);
  ~OptionsView() override;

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
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void placeEdit(QLineEdit& edit, const char* name, QRect place, const char* tip = nullptr);
  void placeList(QListWidget& list, const char* name, QRect place);
  void placeCheck(QCheckBox& check, const char* name, QRect place, const char* tip = nullptr);

  ProjectModel& model_;
  OptionsPageLogic& logic_;
  // Pictures and thumbnails.
  QGroupBox pictureFrame_;
  QLabel picturesLabel_, thumbnailsLabel_, pictureFolderLabel_, thumbFolderLabel_, widthLabel_, heightLabel_;
  QListWidget choosePictureFromList_, chooseThumnailsFromList_;
  QLineEdit pictureField_, picturesFolder_, forcedWidth_, forcedHeight_, picExt_;
  QLineEdit thumbnailField_, thumbnailsFolder_, thumbExt_;
  QCheckBox pictureBottomOfPage_, picExtCheck_, PopupCheck_, includeThumbsOnResultsCheck_, thumbExtCheck_;
  PictureButton pictureFieldHelp_, thumbFieldHelp_;
  // Hyperlinks.
  QGroupBox hyperlinkFrame_;
  QLabel hyperlinkLabel_, displayLabel_, baseUrlLabel_;
  QListWidget chooseHyperlinkFromList_;
  QLineEdit hyperlinkField_, hyperLinkText_, hyperLinkBaseURL_;
  QRadioButton normalHyperlink_, email_, hyperlinkPopupCheck_;
  PictureButton hyperlinkHelp_, hyperlinkDisplayHelp_, prependHelp_;
  // Password protection.
  QGroupBox passwordFrame_;
  QCheckBox loginSearchView_, loginSearchModify_, loginAdd_, loginDelete_;
  QLabel userNameLabel_, passwordLabel_;
  QLineEdit loginAdminUserName_, loginAdminPassword_;
  PictureButton passwordHelp_;
  QLabel optional_;
};

}  // namespace kelo

#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/location_lists.h"
#include "ui/picture_button.h"
#include "ui/wizard_page.h"

namespace kelo {

class ProjectModel;
class SavePageLogic;

// The Save page: where the project file goes, its name, and the base address
// of the uploaded application.
class SaveView : public WizardPage {
 public:
  SaveView(ProjectModel& model, SavePageLogic& logic, PageWindows& windows);

  QLineEdit& projectName() { return projectName_; }
  QLineEdit& baseAddress() { return yoursite_; }
  FolderListWidget& folderList() { return saveDir_; }
  DriveCombo& driveList() { return saveDrive_; }
  QPushButton& newFolderButton() { return newFolder_; }
  PictureButton& saveButton() { return saveSave_; }
  PictureButton& goOnlineButton() { return goOnline_; }
  QLabel& savedMark() { return saved_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ProjectModel& model_;
  SavePageLogic& logic_;
  QGroupBox location_;
  DriveCombo saveDrive_;
  QLabel folderPath_;
  FolderListWidget saveDir_;
  QPushButton newFolder_;
  QLabel nameLabel_;
  QLineEdit projectName_;
  QLabel saved_;
  QGroupBox browser_;
  QLabel siteLabel_;
  QLineEdit yoursite_;
  PictureButton goOnline_;
  PictureButton urlHelp_;
  PictureButton saveSave_;
};

}  // namespace kelo

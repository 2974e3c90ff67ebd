#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <array>
#include <functional>

#include "ui/location_lists.h"
#include "ui/picture_button.h"
#include "ui/wizard_page.h"

namespace kelo {

class ProjectModel;
class LoadPageLogic;

// The Load / New project page: the project file picker or, for a new
// project, the database type; the optional project name.
class LoadView : public WizardPage {
 public:
  LoadView(ProjectModel& model, LoadPageLogic& logic, PageWindows& windows);

  QLineEdit& projectFile() { return projectFile_; }
  QListWidget& fileList() { return loadFile_; }
  FolderListWidget& folderList() { return loadDir_; }
  DriveCombo& driveList() { return loadDrive_; }
  QRadioButton& option(int n) { return options_[static_cast<std::size_t>(n - 1)]; }
  QCheckBox& newProjectCheck() { return newProjectCheck_; }
  PictureButton& newProjectButton() { return newProjectButton_; }
  PictureButton& loadProjectButton() { return loadProjectButton_; }
  PictureButton& welcomeButton() { return welcomeShow_; }
  PictureButton& updateButton() { return updateCheck_; }
  // What the update button runs.
  void onUpdateCheck(std::function<void()> action) { updateAction_ = std::move(action); }
  QGroupBox& fileFrame() { return frame2_; }
  QGroupBox& typeFrame() { return projectType_; }
  QLabel& projectLabel() { return loadDocument_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showFiles();

  ProjectModel& model_;
  LoadPageLogic& logic_;
  QLabel nameLabel_;
  QLineEdit projectFile_;
  PictureButton projectHelp_;
  PictureButton newProjectButton_;
  PictureButton loadProjectButton_;
  QCheckBox newProjectCheck_;
  QGroupBox frame2_;
  DriveCombo loadDrive_;
  QLabel folderPath_;
  FolderListWidget loadDir_;
  QListWidget loadFile_;
  PictureButton projectFileHelp_;
  QGroupBox projectType_;
  QLabel typeLabel_;
  std::array<PictureButton, 3> typePictures_;
  std::array<QRadioButton, 3> options_;
  QLabel loadDocument_;
  PictureButton welcomeShow_;
  PictureButton updateCheck_;
  std::function<void()> updateAction_;
};

}  // namespace kelo

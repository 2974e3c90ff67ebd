#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "ui/location_lists.h"
#include "ui/picture_button.h"
#include "ui/wizard_page.h"

namespace kelo {

class ProjectModel;
class FtpPageLogic;

// The FTP page: the server boxes (or the local files) on the left, the
// transfer and upload buttons in the middle, the remote files on the right,
// the status strip below. Every control carries the object name of the
// page's control it stands for, so tests and tools can drive it.
class FtpView : public WizardPage {
 public:
  FtpView(ProjectModel& model, FtpPageLogic& logic, PageWindows& windows);

  QLineEdit& serverBox() { return ftpServer_; }
  QLineEdit& serverFolderBox() { return ftpServerFolder_; }
  QLineEdit& subFolderBox() { return ftpSubFolder_; }
  QLineEdit& userBox() { return ftpUserName_; }
  QLineEdit& passwordBox() { return ftpPassword_; }
  QLineEdit& timeoutBox() { return setTimeout_; }
  QListWidget& localFiles() { return lstLocalFile_; }
  QTreeWidget& remoteFiles() { return remoteList_; }
  QProgressBar& progress() { return progress_; }
  QLabel& status() { return lblStatus_; }
  QLabel& badge() { return badge_; }
  QGroupBox& serverSetupPanel() { return loginInfo_; }
  QGroupBox& localFilesPanel() { return localFilesFrame_; }
  PictureButton& uploadButton() { return ftpUpload_; }

 private:
  void refresh();
  void refreshRemote();
  void refreshLocal();
  std::vector<std::string> selectedLocalFiles() const;
  int selectedRemote() const;
  void stepAnimation();

  ProjectModel& model_;
  FtpPageLogic& logic_;

  QGroupBox loginInfo_;
  QLabel serverLabel_, serverFolderLabel_, subFolderLabel_, userLabel_, passwordLabel_;
  QLineEdit ftpServer_, ftpServerFolder_, ftpSubFolder_, ftpUserName_, ftpPassword_;
  PictureButton serverHelp_, serverFolderHelp_, subfolderHelp_;

  QGroupBox localFilesFrame_;
  DriveCombo drive_;
  QToolButton upOneDir_;
  QLabel folderPath_;
  FolderListWidget folders_;
  QListWidget lstLocalFile_;

  PictureButton uploadHelp_;
  QToolButton sendFile_, receiveFile_;
  QToolButton pagesButton_, htmlareaButton_, dataButton_, picturesButton_, thumbnailsButton_;

  QGroupBox remoteFrame_;
  QPushButton size_, rename_, delete_, newFolder_, upFolder_;
  PictureButton remoteHelp_;
  QTreeWidget remoteList_;
  QLabel dirNowLabel_;
  QProgressBar progress_;
  QPushButton serverSetup1_, serverSetup2_, logOn_, logOff_;

  QGroupBox statusFrame_;
  QLabel lblStatus_;
  QLabel scroller_;
  QLabel timeoutLabel_;
  QLineEdit setTimeout_;
  QLabel secondsLabel_;
  QLabel seconds_;

  PictureButton ftpUpload_;
  QLabel badge_;

  QTimer animation_;
  QTimer counter_;
  int frame_ = 0;
  std::vector<std::string> shownEntries_;
  std::string shownFolder_;
  std::vector<std::string> shownFiles_;
};

}  // namespace kelo

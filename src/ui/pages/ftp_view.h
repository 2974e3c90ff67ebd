/*
 * Declares the FTP page widget. Every control is a by-value member, parented to content() or to
 * one of its group boxes, and the accessors give out the live widgets. Two timers drive the busy
 * strip and the once-a-second session ticks. Copies of the last drawn remote entries, local folder
 * and local files let refresh skip rebuilding lists that have not changed.
 */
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
#include "ui/page_art.h"
#include "ui/picture_button.h"
#include "ui/wizard_page.h"

namespace kelo {

// Only references to these types appear here, so forward declarations are enough.
class ProjectModel;
class FtpPageLogic;
struct FtpPage;

// The FTP page: the server boxes (or the local files) on the left, the
// transfer and upload buttons in the middle, the remote files on the right,
// the status strip below. Every control carries the object name of the
// page's control it stands for, so tests and tools can drive it.
class FtpView : public WizardPage {
 public:
  FtpView(ProjectModel& model, FtpPageLogic& logic, PageWindows& windows);

  // Each accessor returns a reference to a member widget, valid for as long as the view lives.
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
  QLabel& plainFtpNotice() { return plainFtp_; }
  QGroupBox& serverSetupPanel() { return loginInfo_; }
  QGroupBox& localFilesPanel() { return localFilesFrame_; }
  PictureButton& uploadButton() { return ftpUpload_; }
  PictureButton& stopButton() { return stop_; }

 private:
  // The page's sections, built in the order they sit on the page.
  void buildServerSetup(FtpPage& page);
  void buildLocalFiles();
  void buildTransferButtons();
  void buildRemoteFiles();
  void buildSessionRow();
  void buildStatusStrip();
  void buildUpload();

  // refresh redraws the whole page from the logic and ends with refreshRemote and refreshLocal,
  // which rebuild their lists only on change.
  void refresh();
  void refreshRemote();
  void refreshLocal();
  // selectedLocalFiles gives the selected names in list order; selectedRemote gives the selected
  // row or -1.
  std::vector<std::string> selectedLocalFiles() const;
  int selectedRemote() const;
  void stepAnimation();

  // Both references must outlive the view.
  ProjectModel& model_;
  FtpPageLogic& logic_;

  // Declaration order is construction order. Each group box comes before the widgets parented to
  // it, and those widgets are destroyed before their box.
  QGroupBox loginInfo_{"Server Setup", &content()};
  QLabel serverLabel_{&loginInfo_}, serverFolderLabel_{&loginInfo_}, subFolderLabel_{&loginInfo_},
      userLabel_{&loginInfo_}, passwordLabel_{&loginInfo_};
  QLineEdit ftpServer_{&loginInfo_}, ftpServerFolder_{&loginInfo_}, ftpSubFolder_{&loginInfo_},
      ftpUserName_{&loginInfo_}, ftpPassword_{&loginInfo_};
  PictureButton serverHelp_{&loginInfo_, "serverHelp", art::questionMark(), PictureButton::Acts::OnClick},
      serverFolderHelp_{&loginInfo_, "serverFolderHelp", art::questionMark(), PictureButton::Acts::OnClick},
      subfolderHelp_{&loginInfo_, "subfolderHelp", art::questionMark(), PictureButton::Acts::OnClick};

  // Shares its rectangle with loginInfo_; refresh shows only one of the two at a time.
  QGroupBox localFilesFrame_{"Local Files", &content()};
  DriveCombo drive_{&localFilesFrame_};
  QToolButton upOneDir_{&localFilesFrame_};
  QLabel folderPath_{&localFilesFrame_};
  FolderListWidget folders_{&localFilesFrame_};
  QListWidget lstLocalFile_{&localFilesFrame_};

  // The middle column sits straight on content(), outside any frame.
  PictureButton uploadHelp_{&content(), "uploadHelp", art::questionMark(), PictureButton::Acts::OnClick};
  QToolButton sendFile_{&content()}, receiveFile_{&content()};
  QToolButton pagesButton_{&content()}, htmlareaButton_{&content()}, dataButton_{&content()},
      picturesButton_{&content()}, thumbnailsButton_{&content()};

  QGroupBox remoteFrame_{"Remote Files", &content()};
  QPushButton size_{"S", &remoteFrame_}, rename_{"R", &remoteFrame_}, delete_{"Delete", &remoteFrame_},
      newFolder_{"New Folder", &remoteFrame_}, upFolder_{"Up", &remoteFrame_};
  PictureButton remoteHelp_{&remoteFrame_, "remoteHelp", art::questionMark(), PictureButton::Acts::OnClick};
  // Flat list of remote entries; a name ending in '/' is drawn as a folder.
  QTreeWidget remoteList_{&remoteFrame_};
  QLabel dirNowLabel_{&content()};
  QLabel plainFtp_{&content()};
  QProgressBar progress_{&content()};
  // serverSetup1_ and serverSetup2_ share one place and swap along with the left panels.
  QPushButton serverSetup1_{"Local Files", &content()}, serverSetup2_{"Server Setup", &content()},
      logOn_{"Log On", &content()}, logOff_{"Log Off", &content()};

  QGroupBox statusFrame_{"Status", &content()};
  QLabel lblStatus_{&statusFrame_};
  // Shows busyFrame pictures while the animation runs.
  QLabel scroller_{&statusFrame_};
  QLabel timeoutLabel_{&statusFrame_};
  QLineEdit setTimeout_{&statusFrame_};
  QLabel secondsLabel_{&statusFrame_};
  QLabel seconds_{&statusFrame_};

  PictureButton ftpUpload_{&content(), "ftpUpload", art::pictureButton("Upload", art::ButtonTone::Accent),
                           PictureButton::Acts::OnRelease, true};
  // Shares its spot with stop_ below; refresh never shows both at once.
  QLabel badge_{&content()};
  // Where the badge shows after an upload: Stop while one runs.
  PictureButton stop_{&content(), "ftpStop", art::pictureButton("Stop", art::ButtonTone::Accent)};

  // Steps the busy strip every 150 ms.
  QTimer animation_;
  // Sends the session a tick every second while refresh finds d.counting set.
  QTimer counter_;
  // The busy strip's lit block, 0 to 2.
  int frame_ = 0;
  // The last lists and folder drawn, compared with the logic's to decide whether to rebuild.
  std::vector<std::string> shownEntries_;
  std::string shownFolder_;
  std::vector<std::string> shownFiles_;
};

}  // namespace kelo

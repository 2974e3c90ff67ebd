#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QWidget>

#include "ui/location_lists.h"
#include "ui/pages/host_test_tab.h"
#include "ui/wizard_page.h"

namespace kelo {

class ProjectModel;
struct StartPage;
class WelcomePageLogic;
class HostTest;

// The welcome page: the welcome document, "Do not show this at startup" and
// three tabs: the FTP host test, the copy of the example projects and the
// import of their sample data into a MySQL server.
class StartView : public WizardPage {
 public:
  StartView(ProjectModel& model, WelcomePageLogic& logic, HostTest& hostTest, PageWindows& windows);

  QTabWidget& tabs() { return tabs_; }
  QTextBrowser& document() { return document_; }
  QCheckBox& dontShow() { return dontShow_; }
  QLineEdit& serverBox() { return dbserverName_; }
  QLineEdit& databaseBox() { return dbName_; }
  QLineEdit& userBox() { return userID_; }
  QLineEdit& passwordBox() { return password_; }
  QPushButton& loadDogsButton() { return loadDogs_; }
  QPushButton& loadPaintersButton() { return loadPainters_; }
  DriveCombo& driveList() { return drive1_; }
  FolderListWidget& folderList() { return dir1_; }
  QLineEdit& newDirBox() { return newDir_; }
  QPushButton& copyDogsButton() { return copyDogs_; }
  QPushButton& copyArtistsButton() { return copyArtists_; }
  HostTestTab& hostTestTab() { return hostTest_; }

 private:
  // The page's sections, built in the order they sit on the page.
  void buildCopyTab(StartPage& page);
  void buildMySqlTab(StartPage& page);

  void paintCopyButtons();

  ProjectModel& model_;
  WelcomePageLogic& logic_;
  QTabWidget tabs_{&content()};
  HostTestTab hostTest_;
  QWidget copyTab_;
  DriveCombo drive1_{&copyTab_};
  QLabel folderPath_{&copyTab_};
  FolderListWidget dir1_{&copyTab_};
  QLabel newDirLabel_{"Create New Directory", &copyTab_};
  QLineEdit newDir_{&copyTab_};
  QPushButton copyDogs_{"Copy Dogs", &copyTab_};
  QPushButton copyArtists_{"Copy Artists", &copyTab_};
  QWidget mysqlTab_;
  QLabel serverLabel_{"Database Server", &mysqlTab_}, databaseLabel_{"Database Name", &mysqlTab_},
      userLabel_{"User ID", &mysqlTab_}, passwordLabel_{"Password", &mysqlTab_};
  QLineEdit dbserverName_{&mysqlTab_}, dbName_{&mysqlTab_}, userID_{&mysqlTab_}, password_{&mysqlTab_};
  QPushButton loadDogs_{"Load Dogs Data", &mysqlTab_};
  QPushButton loadPainters_{"Load Painters Data", &mysqlTab_};
  QTextBrowser document_{&content()};
  QCheckBox dontShow_{"Do not show this at startup", &content()};
};

}  // namespace kelo

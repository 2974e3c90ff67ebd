#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "ui/location_lists.h"
#include "ui/picture_button.h"
#include "ui/wizard_page.h"

namespace kelo {

class ProjectModel;
class DatabasePageLogic;

// The Database page: the Access file picker, the data source, user and
// password, the MySQL server and database name and the SQL Server settings,
// in panels that follow the database type. The MySQL panel also runs an SQL
// script file against the server.
class DatabaseView : public WizardPage {
 public:
  DatabaseView(ProjectModel& model, DatabasePageLogic& logic, PageWindows& windows);

  QLineEdit& dataSource() { return databaseName_; }
  QLineEdit& userId() { return userID_; }
  QLineEdit& password() { return password_; }
  QLineEdit& server() { return dbserverName_; }
  QLineEdit& databaseName() { return dbName_; }
  QLineEdit& databasePath() { return dbPath_; }
  QLineEdit& sqlServer() { return sqlDBServer_; }
  QCheckBox& dsnless() { return sqlDSNlessCheck_; }
  DriveCombo& driveList() { return databaseDrive_; }
  FolderListWidget& folderList() { return databaseDir_; }
  QListWidget& fileList() { return databaseFile_; }
  PictureButton& loadDbButton() { return loadDB_; }
  PictureButton& enterDsnButton() { return enterDSN_; }
  PictureButton& clearButton() { return clearDSNbutton_; }
  PictureButton& odbcButton() { return showODBC_; }
  QLineEdit& scriptPath() { return mysqlPath_; }
  QPushButton& scriptPicker() { return loadMySqlPath_; }
  PictureButton& loadScriptButton() { return loadMySqlData_; }
  PictureButton& loadScriptHelp() { return *loadMySqlHelp_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void applyTabOrder();
  void showFiles();
  void placeDatabaseName();
  PictureButton& help(QWidget* parent, const char* name, int x, int y);

  ProjectModel& model_;
  DatabasePageLogic& logic_;
  // Left: the panel of the database type.
  QFrame accessFrameset_;
  PictureButton loadDB_, enterDSN_;
  QLabel loadDbLabel_, enterDsnLabel_, accessState_;
  QFrame sqlFrame_, mysqlFrame_;
  QLabel sqlPicture_, sqlWord_, mysqlPicture_, mysqlWord_;
  // The MySQL script import.
  QLabel mysqlPathLabel_;
  QLineEdit mysqlPath_;
  QPushButton loadMySqlPath_;
  PictureButton loadMySqlData_;
  PictureButton* loadMySqlHelp_ = nullptr;
  PictureButton showODBC_;
  // Right: the Access file, or the remote database.
  QGroupBox accessFrame_;
  DriveCombo databaseDrive_;
  QLabel folderPath_;
  FolderListWidget databaseDir_;
  QListWidget databaseFile_;
  QLabel dbCaption_, dblabel_, pathLabel_;
  QLineEdit dbPath_;
  QGroupBox frame1_;
  QGroupBox dsnFrame_;
  QLineEdit databaseName_;
  QGroupBox userFrame_;
  QLabel userLabel_, passwordLabel_;
  QLineEdit userID_, password_;
  PictureButton clearDSNbutton_;
  QGroupBox mysqlServerFrame_;
  QLineEdit dbserverName_;
  QFrame dsnlessFrame_;
  QCheckBox sqlDSNlessCheck_;
  QGroupBox dbnameFrame_;
  QLineEdit dbName_;
  QGroupBox sqlServerFrame_;
  QLineEdit sqlDBServer_;
  std::vector<std::unique_ptr<PictureButton>> helps_;
};

}  // namespace kelo

/*
 * Declares the Database page view. Its widgets are by-value members built with their parents, and
 * its help marks are created at run time and owned by a vector. The accessors hand out the widgets
 * so other code can drive them directly. The view keeps references to the model and the logic and
 * reads the model's database page whenever it redraws.
 */
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "ui/location_lists.h"
#include "ui/page_art.h"
#include "ui/picture_button.h"
#include "ui/wizard_page.h"

namespace kelo {

class ProjectModel;
struct DatabasePage;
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
  // Watches the database path box, on which the constructor's file picker section installs this
  // filter, for focus loss.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The page's sections, built in the order they sit on the page.
  void buildAccessChoice(DatabasePage& db);
  void buildServerPanels(DatabasePage& db);
  void buildAccessFilePicker(DatabasePage& db);
  void buildDataSourceBoxes(DatabasePage& db);
  void buildServerBoxes(DatabasePage& db);

  // Relies on each widget's object name, set while building, matching a name the logic's tabOrder
  // returns.
  void applyTabOrder();
  void showFiles();
  void placeDatabaseName();
  // Creates a help mark under parent at (x, y) and returns it so the caller can attach its
  // handler.
  PictureButton& help(QWidget* parent, const char* name, int x, int y);

  // Not owned. The model and logic must outlive the view, since handlers and followControl
  // callbacks use both.
  ProjectModel& model_;
  DatabasePageLogic& logic_;
  // Left: the panel of the database type.
  QFrame accessFrameset_{&content()};
  PictureButton loadDB_{&accessFrameset_, "loadDB", art::pictureButton("Load DB", art::ButtonTone::Accent, {110, 28}),
                        PictureButton::Acts::OnClick},
      enterDSN_{&accessFrameset_, "enterDSN", art::pictureButton("Enter DSN", art::ButtonTone::Normal, {110, 28}),
                PictureButton::Acts::OnClick};
  QLabel loadDbLabel_{"Required", &accessFrameset_}, enterDsnLabel_{"Optional", &accessFrameset_},
      accessState_{&accessFrameset_};
  QFrame sqlFrame_{&content()}, mysqlFrame_{&content()};
  QLabel sqlPicture_{&sqlFrame_}, sqlWord_{"SQL Server", &sqlFrame_}, mysqlPicture_{&mysqlFrame_},
      mysqlWord_{"MySQL", &mysqlFrame_};
  // The MySQL script import.
  QLabel mysqlPathLabel_{"MySQL script (.sql)", &mysqlFrame_};
  QLineEdit mysqlPath_{&mysqlFrame_};
  QPushButton loadMySqlPath_{"/", &mysqlFrame_};
  PictureButton loadMySqlData_{&mysqlFrame_, "loadMySQLdata",
                               art::pictureButton("Load MySQL Data", art::ButtonTone::Normal, {150, 28}),
                               PictureButton::Acts::OnClick};
  // Set by buildServerPanels to a mark owned by helps_; null before that.
  PictureButton* loadMySqlHelp_ = nullptr;
  PictureButton showODBC_{&content(), "showODBC", art::pictureButton("ODBC", art::ButtonTone::Normal, {110, 28}),
                          PictureButton::Acts::OnClick};
  // Right: the Access file, or the remote database.
  QGroupBox accessFrame_{"Locate Local Database", &content()};
  DriveCombo databaseDrive_{&accessFrame_};
  QLabel folderPath_{&accessFrame_};
  FolderListWidget databaseDir_{&accessFrame_};
  QListWidget databaseFile_{&accessFrame_};
  QLabel dbCaption_{"Database", &accessFrame_}, dblabel_{&accessFrame_}, pathLabel_{"Database Path", &accessFrame_};
  QLineEdit dbPath_{&accessFrame_};
  // frame1_ holds the whole remote database panel. Its group boxes are its children, so
  // bindVisible on it shows or hides them together.
  QGroupBox frame1_{"Remote Database Information", &content()};
  QGroupBox dsnFrame_{"Data Source Name (DSN) if applicable", &frame1_};
  QLineEdit databaseName_{&dsnFrame_};
  QGroupBox userFrame_{"Security (if applicable)", &frame1_};
  QLabel userLabel_{"User ID", &userFrame_}, passwordLabel_{"Password", &userFrame_};
  QLineEdit userID_{&userFrame_}, password_{&userFrame_};
  PictureButton clearDSNbutton_{&userFrame_, "clearDSNbutton",
                                art::pictureButton("Clear", art::ButtonTone::Normal, {60, 24})};
  QGroupBox mysqlServerFrame_{"MySQL Server", &frame1_};
  QLineEdit dbserverName_{&mysqlServerFrame_};
  QFrame dsnlessFrame_{&frame1_};
  QCheckBox sqlDSNlessCheck_{"DSN-less Connection", &dsnlessFrame_};
  QGroupBox dbnameFrame_{"Database Name", &frame1_};
  QLineEdit dbName_{&dbnameFrame_};
  QGroupBox sqlServerFrame_{"SQL Server", &frame1_};
  QLineEdit sqlDBServer_{&sqlServerFrame_};
  // Owns the marks made by help(). It is declared last, so it is destroyed before the frames the
  // marks sit in.
  std::vector<std::unique_ptr<PictureButton>> helps_;
};

}  // namespace kelo

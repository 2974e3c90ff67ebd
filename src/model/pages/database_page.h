#pragma once

#include "model/controls.h"
#include "model/page.h"
#include "model/placed_control.h"

namespace kelo {

// Where the database-name row stands: under the MySQL server name, or under
// the DSN-less box of a SQL Server connection.
enum class DatabaseNamePlace { UnderServerName, UnderDsnlessBox };

// Database connection page.
struct DatabasePage : Page {
  DatabasePage() : Page(PageId::Database) { reminderList.setVisible(false); }

  Label latestVersion{*this, "latestVersion"};
  TextBox databaseName{*this, "databaseName"};  // data source name
  CheckBox dsnCheck{*this, "dsnCheck"};
  TextBox userID{*this, "userID"};
  TextBox password{*this, "password"};
  TextBox dbdriveText{*this, "dbdriveText"};
  TextBox dirText{*this, "dirText"};
  TextBox fileText{*this, "fileText"};
  TextBox chosenDBFile{*this, "chosenDBFile"};
  CheckBox sqlServerCheck{*this, "sqlServerCheck"};
  TextBox dbserverName{*this, "dbserverName"};
  CheckBox MySQLCheck{*this, "MySQLCheck"};
  TextBox dbName{*this, "dbName"};
  Label dblabel{*this, "dblabel"};
  TextBox dbPath{*this, "dbPath"};
  CheckBox sqlDSNlessCheck{*this, "sqlDSNlessCheck"};
  TextBox sqlDBServer{*this, "sqlDBServer"};
  DriveList databaseDrive{*this, "databaseDrive"};
  FolderList databaseDir{*this, "databaseDir"};
  FileList databaseFile{*this, "databaseFile", "*.mdb"};
  Picture databaseNext{*this, "databaseNext"};
  Label accessState{*this, "accessState", "DSNless"};
  Frame AccessFrame{*this, "AccessFrame"};
  Frame accessFrameset{*this, "accessFrameset"};
  Frame remoteDatabaseFrame{*this, "remoteDatabaseFrame"};
  Frame SQLFrame{*this, "SQLFrame"};
  Frame MySQLFrame{*this, "MySQLFrame"};
  Frame MySQLServerCheckFrame{*this, "MySQLServerCheckFrame"};
  Frame SQLServerCheckFrame{*this, "SQLServerCheckFrame"};
  Frame sqlDSNlessFrame{*this, "sqlDSNlessFrame"};
  Placed<Frame, DatabaseNamePlace> dbnameLabelFrame{*this, "dbnameLabelFrame"};
  // MySQL script import: the script file and its statements.
  TextBox MySQLPath{*this, "MySQLPath"};
  ListBox scriptStatements{*this, "scriptStatements"};
  // Field names the field reader warns about, one entry per failed check.
  ListBox reminderList{*this, "reminderList"};
};

}  // namespace kelo

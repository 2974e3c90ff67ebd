#pragma once

#include "model/controls.h"
#include "model/page.h"

namespace kelo {

// Welcome page: sample data, example projects and the FTP host test.
struct StartPage : Page {
  StartPage() : Page(PageId::Start) {}

  Label latestVersion{*this, "latestVersion"};
  // "Do not show this at startup"
  CheckBox dontShow{*this, "dontShow"};
  // Load MySQL: the server that receives the sample data, the script being
  // imported and its statements. The boxes stay apart from the project: a
  // MySQL project that names no server takes them when the Load page picks
  // it, each box the project left empty.
  TextBox dbserverName{*this, "dbserverName"};
  TextBox dbName{*this, "dbName"};
  TextBox userID{*this, "userID"};
  TextBox password{*this, "password"};
  TextBox scriptPath{*this, "scriptPath"};
  ListBox scriptStatements{*this, "scriptStatements"};
  // Copy Projects: the folder that receives a copy and an optional new sub
  // folder's name.
  DriveList Drive1{*this, "Drive1"};
  FolderList Dir1{*this, "Dir1"};
  TextBox newDir{*this, "newDir"};
  // Host test
  TextBox ftpServer{*this, "ftpServer"};
  TextBox ftpServerFolder{*this, "ftpServerFolder"};
  TextBox ftpSubFolder{*this, "ftpSubFolder"};
  TextBox ftpUserName{*this, "ftpUserName"};
  TextBox ftpPassword{*this, "ftpPassword"};
  TextBox setTimeout{*this, "setTimeout", "30"};
  Label lblStatus{*this, "lblStatus", "Not Connected"};
  Label seconds{*this, "seconds"};
  ListBox hostTestList{*this, "hostTestList"};
};

}  // namespace kelo

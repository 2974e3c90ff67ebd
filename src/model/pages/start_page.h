#pragma once

#include "model/controls.h"
#include "model/page.h"

namespace kelo {

// Welcome page: sample data, example projects and the FTP host test.
struct StartPage : Page {
  StartPage() : Page("frmStart") {}

  Label latestVersion{*this, "latestVersion"};
  // "Do not show this at startup"
  CheckBox dontShow{*this, "dontShow"};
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

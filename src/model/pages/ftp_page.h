#pragma once

#include "model/controls.h"
#include "model/page.h"

namespace kelo {

// FTP page: upload of the generated files to the web server.
struct FtpPage : Page {
  FtpPage() : Page(PageId::FTP) { ftpUploadList.setVisible(false); }

  Label latestVersion{*this, "latestVersion"};
  TextBox ftpServer{*this, "ftpServer"};
  TextBox ftpServerFolder{*this, "ftpServerFolder"};
  TextBox ftpSubFolder{*this, "ftpSubFolder"};
  TextBox ftpUserName{*this, "ftpUserName"};
  TextBox ftpPassword{*this, "ftpPassword"};
  // The files of the last generation run, in upload order.
  ListBox ftpUploadList{*this, "ftpUploadList"};
  TextBox ftpErrors{*this, "ftpErrors"};
};

}  // namespace kelo

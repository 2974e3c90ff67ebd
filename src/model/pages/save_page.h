#pragma once

#include "model/controls.h"
#include "model/page.h"

namespace kelo {

// Save page: name and folder of the project file.
struct SavePage : Page {
  SavePage() : Page(PageId::Save) { saved.setVisible(false); }

  Label latestVersion{*this, "latestVersion"};
  DriveList saveDrive{*this, "saveDrive"};
  FolderList saveDir{*this, "saveDir"};
  TextBox projectName{*this, "projectName"};
  TextBox yoursite{*this, "yoursite"};
  Picture saved{*this, "saved"};
};

}  // namespace kelo

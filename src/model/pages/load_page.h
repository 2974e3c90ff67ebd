/*
 * Declares the Load page's controls: a drive, folder and file picker that lists *.sss files, new
 * and load buttons, three database-type options in one group, and a databaseType box holding
 * "access", "sql" or "mysql". The constructor hides the type frame, the load button, the type and
 * version boxes and the reserved-name list.
 */
#pragma once

#include "model/controls.h"
#include "model/page.h"

namespace kelo {

// Load / new project page: the project file picker and the database type.
struct LoadPage : Page {
  LoadPage() : Page(PageId::Load) {
    projectType.setVisible(false);
    loadProjectButton.setVisible(false);
    databaseType.setVisible(false);
    loadedVersion.setVisible(false);
    reservedFieldNames.setVisible(false);
  }

  Label latestVersion{*this, "latestVersion"};
  Picture newProjectButton{*this, "newProjectButton"};
  Picture loadProjectButton{*this, "loadProjectButton"};
  TextBox projectFile{*this, "projectFile"};
  Frame Frame2{*this, "Frame2"};
  DriveList LoadDrive{*this, "LoadDrive"};
  FolderList LoadDir{*this, "LoadDir"};
  FileList loadFile{*this, "loadFile", "*.sss"};
  Frame projectType{*this, "projectType"};
  // Declared before the three options, so it is built before they are given it.
  OptionGroup databaseTypeGroup;
  OptionButton accessOption{*this, "accessOption", databaseTypeGroup};        // MS Access
  OptionButton sqlServerOption{*this, "sqlServerOption", databaseTypeGroup};  // SQL Server
  OptionButton mySqlOption{*this, "mySqlOption", databaseTypeGroup};          // MySQL
  TextBox databaseType{*this, "databaseType"};                // "access", "sql" or "mysql"
  CheckBox newProjectCheck{*this, "newProjectCheck"};
  Label loadDocument{*this, "loadDocument"};
  TextBox loadedVersion{*this, "loadedVersion"};
  ListBox reservedFieldNames{*this, "reservedFieldNames"};
};

}  // namespace kelo

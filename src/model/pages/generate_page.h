#pragma once

#include "model/controls.h"
#include "model/page.h"
#include "model/placed_control.h"

namespace kelo {

// Where the raw-pages box stands: under the PHP choices, or up in their
// place when a project has no PHP choices (Access and SQL Server).
enum class RawPagesPlace { UnderPhpChoices, InPhpPlace };

// Generate page: output folder, pages to generate, ASP or PHP.
struct GeneratePage : Page {
  GeneratePage() : Page(PageId::Generate) {
    GenPagesFrame.setVisible(false);
    genSelectOff.setVisible(false);
    WebBrowser1.setVisible(false);
  }

  Label latestVersion{*this, "latestVersion"};
  DriveList generateDrive{*this, "generateDrive"};
  FolderList generateDir{*this, "generateDir"};
  FileList generatedFiles{*this, "generatedFiles"};
  CheckBox PHP{*this, "PHP"};
  CheckBox phpDirectSessionCheck{*this, "phpDirectSessionCheck"};
  Picture Line6{*this, "Line6"};
  Picture Line7{*this, "Line7"};
  Placed<CheckBox, RawPagesPlace> rawPagesCheck{*this, "rawPagesCheck"};
  CheckBox GenMenuCheck{*this, "GenMenuCheck", 1};
  CheckBox GenSearchFormCheck{*this, "GenSearchFormCheck", 1};
  CheckBox GenSearchResultsCheck{*this, "GenSearchResultsCheck", 1};
  CheckBox GenReportCheck{*this, "GenReportCheck"};
  CheckBox GenDetailCheck{*this, "GenDetailCheck", 1};
  CheckBox GenDetailOnly{*this, "GenDetailOnly"};
  CheckBox GenEditDetailCheck{*this, "GenEditDetailCheck", 1};
  CheckBox GenAddFormCheck{*this, "GenAddFormCheck", 1};
  CheckBox GenDeleteCheck{*this, "GenDeleteCheck", 1};
  CheckBox generateAdminCheck{*this, "generateAdminCheck"};
  CheckBox GenHeaderReflectsCheck{*this, "GenHeaderReflectsCheck"};
  CheckBox overwriteWarn{*this, "overwriteWarn", 1};

  // The page-choices panel and its two FILE OPTIONS pictures; the browser
  // that shows the after-run page.
  Frame GenPagesFrame{*this, "GenPagesFrame"};
  Picture genSelectOn{*this, "genSelectOn"};
  Picture genSelectOff{*this, "genSelectOff"};
  Picture WebBrowser1{*this, "WebBrowser1"};

  // The Generate Path the loaded project names when that folder does not
  // exist (the folder list keeps only existing folders); empty otherwise.
  std::string missingFolder;
  // A run was started since the page was last left by NEXT.
  bool generatedThisVisit = false;
  // A run is in progress: a second press is refused.
  bool generating = false;
};

}  // namespace kelo

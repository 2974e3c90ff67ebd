/*
 * Builds the Save page and ties its widgets to the shared ProjectModel (frmSave) and to
 * SavePageLogic. The drive, folder and new-folder controls and the Save, Go Online and help
 * buttons call into the logic, while the text boxes and the saved mark are bound to model
 * controls. The folder label and list are redrawn from frmSave.saveDir whenever that control
 * changes and each time the page is shown, when the logic is also activated. An event filter
 * reports the project name losing focus to the logic.
 */
#include "ui/pages/save_view.h"

#include "ui/exception_boundary.h"

#include <QEvent>

#include "model/project_model.h"
#include "pages/save/save_page_logic.h"
#include "ui/control_bindings.h"
#include "ui/page_art.h"
#include "ui/pages/page_widgets.h"

namespace kelo {

SaveView::SaveView(ProjectModel& model, SavePageLogic& logic, PageWindows& windows)
    : WizardPage(pageChrome(PageId::Save), windows, model.frmSave.latestVersion),
      model_(model),
      logic_(logic) {
  SavePage& page = model.frmSave;

  buildLocation(page);
  buildSiteAddress(page);

  setNextPlace(saveSave_);
  saveSave_.onActivated([this] { logic_.save(); });

  focusGroups().add(saveDrive_);
  focusGroups().add(saveDir_);
  focusGroups().add(newFolder_);
  focusGroups().add(projectName_);
  focusGroups().add(yoursite_);

  // Reads the path from the model rather than from the list, so the label and the list both match
  // frmSave.saveDir.
  auto refreshFolder = [this] {
    folderPath_.setText(QString::fromStdString(model_.frmSave.saveDir.path()));
    saveDir_.showFolder(model_.frmSave.saveDir.path());
  };
  followControl(page.saveDir, *this, refreshFolder);
  // Fills the label and the list for the first showing.
  refreshFolder();

  bindRow(logic_);
  // Folders made meanwhile (here or elsewhere) show each time the page does.
  onShown([this, refreshFolder] {
    refreshFolder();
    logic_.activate();
  });
}

// Where the project is saved and under which name.
void SaveView::buildLocation(SavePage& page) {
  location_.setGeometry(16, 16, 530, 230);
  saveDrive_.setGeometry(12, 26, 150, 26);
  saveDrive_.onChosen([this](const std::string& drive) { logic_.changeDrive(drive); });
  folderPath_.setGeometry(12, 56, 240, 18);
  // The path is shown literally, never read as rich text.
  folderPath_.setTextFormat(Qt::PlainText);
  saveDir_.setGeometry(12, 76, 240, 142);
  saveDir_.onChosen([this](const std::string& folder) { logic_.changeFolder(folder); });
  newFolder_.setGeometry(166, 26, 86, 26);
  newFolder_.setObjectName("saveNewFolder");
  newFolder_.setToolTip("Make a new folder in the chosen one");
  connect(&newFolder_, &QPushButton::clicked, this, guarded([this] { logic_.newFolder(); }));
  nameLabel_.setGeometry(270, 28, 200, 20);
  projectName_.setGeometry(270, 50, 240, 24);
  projectName_.setObjectName("projectName");
  projectName_.setToolTip("Enter project file name");
  bindText(projectName_, page.projectName);
  // Without this, eventFilter would never see the box lose focus.
  projectName_.installEventFilter(this);
  saved_.setPixmap(art::savedMark());
  saved_.setGeometry(270, 84, 22, 22);
  saved_.setToolTip("Saved");
  bindVisible(saved_, page.saved);
}

// The site's address and the way to it.
void SaveView::buildSiteAddress(SavePage& page) {
  browser_.setGeometry(16, 256, 530, 76);
  siteLabel_.setGeometry(12, 32, 70, 20);
  yoursite_.setGeometry(84, 29, 290, 24);
  yoursite_.setObjectName("yoursite");
  bindText(yoursite_, page.yoursite);
  goOnline_.move(384, 27);
  goOnline_.onActivated([this] { logic_.goOnline(); });
  placeHelpMark(urlHelp_, {494, 32}, [this] { logic_.explainAddress(); });
}

bool SaveView::eventFilter(QObject* watched, QEvent* event) {
  // The event is only observed: the base filter still decides its fate, so the box keeps its
  // normal focus handling.
  if (watched == &projectName_ && event->type() == QEvent::FocusOut) logic_.projectNameFocusLost();
  return WizardPage::eventFilter(watched, event);
}

}  // namespace kelo

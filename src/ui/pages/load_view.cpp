/*
 * Builds the Load page: the project name, the New Project or Load Project button, the drive,
 * folder and file lists, the three database-type pictures with their options, and the side panel.
 * Each widget is bound to a control of the model's frmLoad, and user actions go to LoadPageLogic,
 * which changes those controls; the folder label and folder list follow LoadDir and the file list
 * is rebuilt from loadFile. The event filter reports the name box losing focus and turns a mouse
 * release on the file list into a deferred pick. The logic is activated every time the page is
 * shown.
 */
#include "ui/pages/load_view.h"
#include "ui/exception_boundary.h"

#include <QEvent>
#include <QMouseEvent>
#include <QTimer>

#include "model/project_model.h"
#include "pages/load/load_page_logic.h"
#include "ui/control_bindings.h"
#include "ui/page_art.h"
#include "ui/pages/page_widgets.h"

namespace kelo {

namespace {

QString fromStd(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The base page gets the Load page's chrome and the model's latestVersion; the pictures and
// options are created inside projectType_, so they show and hide with it.
LoadView::LoadView(ProjectModel& model, LoadPageLogic& logic, PageWindows& windows)
    : WizardPage(pageChrome(PageId::Load), windows, model.frmLoad.latestVersion),
      model_(model),
      logic_(logic),
      typePictures_{
          PictureButton(&projectType_, "Picture1", art::databaseTypePicture(1), PictureButton::Acts::OnClick),
          PictureButton(&projectType_, "Picture3", art::databaseTypePicture(2), PictureButton::Acts::OnClick),
          PictureButton(&projectType_, "Picture4", art::databaseTypePicture(3), PictureButton::Acts::OnClick)},
      options_{QRadioButton("MS Access", &projectType_), QRadioButton("SQL Server", &projectType_),
               QRadioButton("MySQL", &projectType_)},
      loadDocument_(&content()),
      welcomeShow_(&content(), "welcomeShow", art::pictureButton("Welcome", art::ButtonTone::Normal, {100, 28}),
                   PictureButton::Acts::OnRelease, true),
      updateCheck_(&content(), "updateCheck", art::pictureButton("Update", art::ButtonTone::Normal, {100, 28}),
                   PictureButton::Acts::OnClick, true) {
  LoadPage& page = model.frmLoad;

  buildProjectName(page);
  buildProjectButtons(page);
  buildProjectFiles(page);
  buildDatabaseTypes(page);
  buildSidePanel(page);

  focusGroups().add(loadFile_);
  focusGroups().add(loadDrive_);
  focusGroups().add(loadDir_);
  focusGroups().add(projectFile_);

  // followControl covers later changes; the direct calls below fill the folder label and both
  // lists from the model's current state.
  auto refreshFolder = [this] {
    folderPath_.setText(fromStd(model_.frmLoad.LoadDir.path()));
    loadDir_.showFolder(model_.frmLoad.LoadDir.path());
  };
  followControl(page.LoadDir, *this, refreshFolder);
  followControl(page.loadFile, *this, [this] { showFiles(); });
  refreshFolder();
  showFiles();

  bindRow(logic_);
  onShown([this] { logic_.activate(); });
}

// The project's name and its help mark.
void LoadView::buildProjectName(LoadPage& page) {
  nameLabel_.setGeometry(16, 14, 90, 20);
  projectFile_.setGeometry(110, 11, 200, 24);
  projectFile_.setObjectName("projectFile");
  bindText(projectFile_, page.projectFile);
  projectFile_.installEventFilter(this);
  placeHelpMark(projectHelp_, {316, 14}, [this] { logic_.explainProjectName(); });
}

// New Project or Load Project, and the box that switches between them.
void LoadView::buildProjectButtons(LoadPage& page) {
  // Both buttons share one spot; their bound visibility decides which of them shows.
  newProjectButton_.move(410, 9);
  loadProjectButton_.move(410, 9);
  bindVisible(newProjectButton_, page.newProjectButton);
  bindVisible(loadProjectButton_, page.loadProjectButton);
  newProjectButton_.onActivated([this] { logic_.pressNewProject(); });
  loadProjectButton_.onActivated([this] { logic_.pressLoadProject(); });
  newProjectCheck_.setGeometry(430, 44, 110, 20);
  bindCheck(newProjectCheck_, page.newProjectCheck);
}

// The project files: drive, folders and files.
void LoadView::buildProjectFiles(LoadPage& page) {
  frame2_.setGeometry(16, 66, 530, 266);
  bindVisible(frame2_, page.Frame2);
  loadDrive_.setGeometry(12, 26, 240, 26);
  loadDrive_.onChosen([this](const std::string& drive) { logic_.changeDrive(drive); });
  folderPath_.setGeometry(12, 56, 240, 18);
  folderPath_.setTextFormat(Qt::PlainText);
  loadDir_.setGeometry(12, 76, 240, 178);
  loadDir_.onChosen([this](const std::string& folder) { logic_.changeFolder(folder); });
  loadFile_.setGeometry(264, 26, 230, 228);
  loadFile_.setObjectName("loadFile");
  // Mouse events of a list land on its viewport, so that is where the filter goes.
  loadFile_.viewport()->installEventFilter(this);
  placeHelpMark(projectFileHelp_, {500, 28}, [this] { logic_.explainProjectFile(); });
}

// A new project's database type: three pictures and their options.
void LoadView::buildDatabaseTypes(LoadPage& page) {
  // The type box takes Frame2's area, and the model's visibility of each decides which of the two
  // shows there.
  projectType_.setGeometry(frame2_.geometry());
  bindVisible(projectType_, page.projectType);
  typeLabel_.setGeometry(16, 22, 300, 20);
  for (int i = 0; i < 3; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    // Pictures sit at x = 70, 230 and 390 with their options 30 pixels to the left below them;
    // picture i chooses type i + 1, so the logic receives 1 to 3.
    typePictures_[k].move(70 + 160 * i, 80);
    typePictures_[k].setSinks(false);
    typePictures_[k].onActivated([this, i] { logic_.choosePicture(i + 1); });
    options_[k].setGeometry(40 + 160 * i, 130, 130, 22);
  }
  bindOption(options_[0], page.accessOption);
  bindOption(options_[1], page.sqlServerOption);
  bindOption(options_[2], page.mySqlOption);
}

// The side panel: the document loaded, Welcome and Update.
void LoadView::buildSidePanel(LoadPage& page) {
  loadDocument_.setGeometry(556, 126, 124, 40);
  loadDocument_.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  loadDocument_.setWordWrap(true);
  bindCaption(loadDocument_, page.loadDocument);
  welcomeShow_.move(568, 250);
  welcomeShow_.onActivated([this] { logic_.showWelcome(); });
  updateCheck_.move(568, 284);
  updateCheck_.setToolTip("Check for a newer version of Kelo");
  // Until updateAction_ is set, pressing Update does nothing.
  updateCheck_.onActivated([this] {
    if (updateAction_) updateAction_();
  });
}

// The list is rebuilt from scratch; the row whose name equals the control's file name becomes
// current, and if none matches no row is current.
void LoadView::showFiles() {
  const FileList& files = model_.frmLoad.loadFile;
  loadFile_.clear();
  for (const std::string& name : files.files()) {
    loadFile_.addItem(fromStd(name));
    if (name == files.fileName()) loadFile_.setCurrentRow(loadFile_.count() - 1);
  }
}

bool LoadView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &projectFile_ && event->type() == QEvent::FocusOut) logic_.projectNameFocusLost();
  // The event's type first: no viewport is asked of a list being destroyed.
  if (event->type() == QEvent::MouseButtonRelease && watched == loadFile_.viewport()) {
    // Only the mouse loads a project: picking with the keys loads nothing.
    // The list is refilled by what the pick changes: that waits until the
    // list has finished with this event.
    auto* me = static_cast<QMouseEvent*>(event);
    // A release over empty space finds no item and gives an empty name, which skips setFileName
    // but still calls pickFile.
    const QListWidgetItem* item = loadFile_.itemAt(me->position().toPoint());
    const std::string name = item ? item->text().toStdString() : std::string();
    // The name is copied into the deferred call because the item can be gone once the list is
    // refilled; the zero delay runs it after the list has handled the release.
    QTimer::singleShot(0, this, guarded([this, name] {
      if (!name.empty()) {
        try {
          // Setting a name that is no longer among the files throws KeloError.
          model_.frmLoad.loadFile.setFileName(name);
        } catch (const KeloError&) {
          showFiles();  // the file went away meanwhile
        }
      }
      // Runs whether or not a name was set, so the logic sees every mouse pick, including one that
      // missed a row.
      logic_.pickFile();
    }));
  }
  // The event is passed on, not consumed here, so the base page's filtering still applies.
  return WizardPage::eventFilter(watched, event);
}

}  // namespace kelo

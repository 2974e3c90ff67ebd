/*
 * Declares the Load / New project wizard page, which holds either a project-file browser or a
 * choice of database type, plus the project name. Outside code reaches the page's widgets through
 * the reference accessors, and the update button's action is set from outside with onUpdateCheck.
 * Members are built in the order they are declared, after the WizardPage base. That order lets
 * each initializer use content() or a frame declared above it as its parent.
 */
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <array>
#include <functional>

#include "ui/location_lists.h"
#include "ui/page_art.h"
#include "ui/picture_button.h"
#include "ui/wizard_page.h"

namespace kelo {

// Only references to these types appear here, so forward declarations are enough.
class ProjectModel;
struct LoadPage;
class LoadPageLogic;

// The Load / New project page: the project file picker or, for a new
// project, the database type; the optional project name.
class LoadView : public WizardPage {
 public:
  LoadView(ProjectModel& model, LoadPageLogic& logic, PageWindows& windows);

  // Each accessor returns the page's own widget. A caller that changes it changes what the page
  // shows, and the reference is valid only while the view lives.
  QLineEdit& projectFile() { return projectFile_; }
  QListWidget& fileList() { return loadFile_; }
  FolderListWidget& folderList() { return loadDir_; }
  DriveCombo& driveList() { return loadDrive_; }
  // The index n counts from one. option(1) is options_[0] and option(3) is options_[2]; an n of 0
  // or 4 would fall outside the array of three.
  QRadioButton& option(int n) { return options_[static_cast<std::size_t>(n - 1)]; }
  QCheckBox& newProjectCheck() { return newProjectCheck_; }
  PictureButton& newProjectButton() { return newProjectButton_; }
  PictureButton& loadProjectButton() { return loadProjectButton_; }
  PictureButton& welcomeButton() { return welcomeShow_; }
  PictureButton& updateButton() { return updateCheck_; }
  // What the update button runs.
  void onUpdateCheck(std::function<void()> action) { updateAction_ = std::move(action); }
  QGroupBox& fileFrame() { return frame2_; }
  QGroupBox& typeFrame() { return projectType_; }
  QLabel& projectLabel() { return loadDocument_; }

 protected:
  // Overrides the page's event filter for the widgets this view watches.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The page's sections, built in the order they sit on the page.
  void buildProjectName(LoadPage& page);
  void buildProjectButtons(LoadPage& page);
  void buildProjectFiles(LoadPage& page);
  void buildDatabaseTypes(LoadPage& page);
  void buildSidePanel(LoadPage& page);

  void showFiles();

  // Both are references, so the view owns neither the model nor the logic, and both must outlive
  // it.
  ProjectModel& model_;
  LoadPageLogic& logic_;
  // These initializers run after WizardPage is built, so content() already exists to serve as
  // their parent.
  QLabel nameLabel_{"Project Name", &content()};
  QLineEdit projectFile_{&content()};
  PictureButton projectHelp_{&content(), "projecthelp", art::questionMark(), PictureButton::Acts::OnClick};
  PictureButton newProjectButton_{&content(), "newProjectButton",
                                  art::pictureButton("New Project", art::ButtonTone::Accent, {110, 28}),
                                  PictureButton::Acts::OnClick, true};
  PictureButton loadProjectButton_{&content(), "loadProjectButton",
                                   art::pictureButton("Load Project", art::ButtonTone::Accent, {110, 28}),
                                   PictureButton::Acts::OnClick, true};
  QCheckBox newProjectCheck_{"New Project", &content()};
  // The frame is declared before the drive, folder and file widgets that take &frame2_ as parent.
  // Reverse destruction then removes those children before their parent, which Qt needs to avoid
  // deleting them twice.
  QGroupBox frame2_{"Locate Project File", &content()};
  DriveCombo loadDrive_{&frame2_};
  QLabel folderPath_{&frame2_};
  FolderListWidget loadDir_{&frame2_};
  QListWidget loadFile_{&frame2_};
  PictureButton projectFileHelp_{&frame2_, "projectfilehelp", art::questionMark(), PictureButton::Acts::OnClick};
  // Declared before typeLabel_, which uses it as its parent.
  QGroupBox projectType_{&content()};
  QLabel typeLabel_{"Choose your database type:", &projectType_};
  std::array<PictureButton, 3> typePictures_;
  std::array<QRadioButton, 3> options_;
  QLabel loadDocument_;
  PictureButton welcomeShow_;
  PictureButton updateCheck_;
  std::function<void()> updateAction_;
};

}  // namespace kelo

/*
 * Declares the Save page's widgets as members, each parented to the page's content area or to one
 * of its two group boxes. Accessors expose them to outside code, and the constructor in
 * save_view.cpp does the wiring.
 */
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/location_lists.h"
#include "ui/page_art.h"
#include "ui/picture_button.h"
#include "ui/wizard_page.h"

namespace kelo {

class ProjectModel;
struct SavePage;
class SavePageLogic;

// The Save page: where the project file goes, its name, and the base address
// of the uploaded application.
class SaveView : public WizardPage {
 public:
  SaveView(ProjectModel& model, SavePageLogic& logic, PageWindows& windows);

  QLineEdit& projectName() { return projectName_; }
  QLineEdit& baseAddress() { return yoursite_; }
  FolderListWidget& folderList() { return saveDir_; }
  DriveCombo& driveList() { return saveDrive_; }
  QPushButton& newFolderButton() { return newFolder_; }
  PictureButton& saveButton() { return saveSave_; }
  PictureButton& goOnlineButton() { return goOnline_; }
  QLabel& savedMark() { return saved_; }

 protected:
  // Watches projectName_ for loss of focus and passes every event on unchanged.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The page's sections, built in the order they sit on the page.
  void buildLocation(SavePage& page);
  void buildSiteAddress(SavePage& page);

  ProjectModel& model_;
  SavePageLogic& logic_;
  // Each group box is declared before its children, since members are destroyed in reverse order
  // and a parent destroyed first would delete widgets it does not own.
  QGroupBox location_{"Select Saving Location (required)", &content()};
  DriveCombo saveDrive_{&location_};
  QLabel folderPath_{&location_};
  FolderListWidget saveDir_{&location_};
  QPushButton newFolder_{"New Folder", &location_};
  QLabel nameLabel_{"Project File Name", &location_};
  QLineEdit projectName_{&location_};
  QLabel saved_{&location_};
  QGroupBox browser_{"View Project in your Browser", &content()};
  QLabel siteLabel_{"Base URL", &browser_};
  QLineEdit yoursite_{&browser_};
  // The trailing true lets a double click count as a second press, so Go Online acts again on it.
  PictureButton goOnline_{&browser_, "goOnline", art::pictureButton("Go Online", art::ButtonTone::Normal, {100, 28}),
                          PictureButton::Acts::OnClick, true};
  PictureButton urlHelp_{&browser_, "projectURLHelp", art::questionMark(), PictureButton::Acts::OnClick};
  PictureButton saveSave_{&content(), "saveSave", art::pictureButton("Save", art::ButtonTone::Accent)};
};

}  // namespace kelo

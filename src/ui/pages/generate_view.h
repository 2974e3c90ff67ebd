#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <array>
#include <filesystem>

#include "run/driver.h"
#include "ui/location_lists.h"
#include "ui/page_art.h"
#include "ui/picture_button.h"
#include "ui/wizard_page.h"

namespace kelo {

class ProjectModel;
struct GeneratePage;
class GeneratePageLogic;

// The Generate page: the output folder and its files, the page choices
// behind FILE OPTIONS, ASP or PHP, GENERATE, and after a run the installed
// after-run page with the files the run wrote.
class GenerateView : public WizardPage, public AfterRunView {
 public:
  GenerateView(ProjectModel& model, GeneratePageLogic& logic, PageWindows& windows,
               std::filesystem::path afterRunPage);

  // After a run that reached the driver's end: the after-run page over the
  // page choices, the run's files, the output folder's files refreshed.
  void showAfterRun(const RunContext& run) override;
  void showStoppedRun(const RunContext& run, const std::string& report) override;
  // Between two files of a run (the files are written on a worker): the
  // page says which file is being written.
  void writing(const std::string& fileName);
  // Close stopped the run: the file being written is finished first.
  void finishing();
  void runEnded();

  PictureButton& generateButton() { return generate_; }
  PictureButton& optionsOnButton() { return selectOn_; }
  PictureButton& optionsOffButton() { return selectOff_; }
  QGroupBox& pageChoices() { return pages_; }
  QCheckBox& check(const std::string& name);
  FolderListWidget& folderList() { return generateDir_; }
  DriveCombo& driveList() { return generateDrive_; }
  QPushButton& newFolderButton() { return newFolder_; }
  QListWidget& fileList() { return generatedFiles_; }
  QTextBrowser& browser() { return browser_; }
  QListWidget& writtenList() { return written_; }
  QLabel& status() { return status_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The page's sections, built in the order they sit on the page.
  void buildLocation();
  void buildFilesList();
  void buildPageChoices(GeneratePage& page);
  void buildOptions(GeneratePage& page);
  void buildAfterRunDisplay(GeneratePage& page);
  void buildStatusAndGenerate();

  void showFiles();
  void showAfterRunDisplay();
  // The list of the run's files under its caption, and the folder's files.
  void showWritten(const RunContext& run);
  void placeRawPages();

  ProjectModel& model_;
  GeneratePageLogic& logic_;
  std::filesystem::path afterRunPage_;
  QGroupBox location_{"Select Generating Location (required)", &content()};
  DriveCombo generateDrive_{&location_};
  QLabel folderPath_{&location_};
  FolderListWidget generateDir_{&location_};
  QPushButton newFolder_{"New Folder", &location_};
  QGroupBox filesFrame_{"Files In Selected Location", &content()};
  QListWidget generatedFiles_{&filesFrame_};
  PictureButton selectOn_{&content(), "genSelectOn",
                          art::pictureButton("FILE OPTIONS", art::ButtonTone::Normal, {128, 24}),
                          PictureButton::Acts::OnRelease, true};
  PictureButton selectOff_{&content(), "genSelectOff",
                           art::pictureButton("FILE OPTIONS", art::ButtonTone::Normal, {128, 24}),
                           PictureButton::Acts::OnRelease, true};
  QGroupBox pages_{&content()};
  std::array<QCheckBox, 12> pageBoxes_;
  QFrame separator_{&pages_};
  PictureButton selectHelp_{&pages_, "genSelectHelp", art::questionMark(), PictureButton::Acts::OnClick};
  QGroupBox options_{"Generate Options", &content()};
  QCheckBox php_{"Generate PHP instead of ASP", &options_};
  QCheckBox phpVersion_{"PHP Version 2.1 or Higher", &options_};
  QCheckBox rawGen_{"Generate Raw Data", &options_};
  PictureButton optionsHelp_{&options_, "genOptionsHelp", art::questionMark(), PictureButton::Acts::OnClick};
  QTextBrowser browser_{&content()};
  QLabel writtenCaption_{&content()};
  QListWidget written_{&content()};
  QLabel status_{&content()};
  PictureButton generate_{&content(), "generateGenerate",
                          art::pictureButton("GENERATE", art::ButtonTone::Accent, {129, 28}),
                          PictureButton::Acts::OnRelease, true};
};

}  // namespace kelo

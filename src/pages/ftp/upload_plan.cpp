#include "pages/ftp/upload_plan.h"

#include "model/project_model.h"

namespace kelo {

SessionSettings ftpSessionSettings(const ProjectModel& model, const std::string& timeout) {
  return serverBoxSettings(model.frmFTP, timeout);
}

UploadPlan ftpUploadPlan(const ProjectModel& model, const std::string& localFolder,
                         const std::vector<UploadFile>& htmlAreaManifest) {
  UploadPlan plan;
  plan.localFolder = localFolder;
  plan.uploadList = model.frmFTP.ftpUploadList.items();
  plan.htmlAreaFiles = htmlAreaManifest;
  plan.htmlAreaWanted = !model.frmFormatting.chosenHTMLareaList.empty();
  plan.accessProject = model.frmLoad.accessOption.value() != 0;
  const DatabasePage& db = model.frmDatabase;
  plan.databasePath = db.dbPath.text();
  // A project that was not read from a file has no recorded name: the file
  // picked on the Database page is the one.
  plan.databaseFile = db.chosenDBFile.text().empty() ? db.fileText.text() : db.chosenDBFile.text();
  plan.databaseFolder = db.databaseDir.path();
  const OptionsPage& options = model.frmOptions;
  plan.pictureField = options.pictureField.text();
  plan.picturesFolder = options.picturesFolder.text();
  plan.thumbnailField = options.thumbnailField.text();
  plan.thumbnailsFolder = options.thumbnailsFolder.text();
  return plan;
}

}  // namespace kelo

// The upload jobs: back to the remote project folder, a walk to the job's
// folder, and its files one after the other.
#include <filesystem>

#include "publish/ftp_session.h"
#include "publish/remote_path.h"
#include "services/dialogs.h"

namespace kelo {
namespace {

std::string joinPath(const std::string& folder, const std::string& sub, const std::string& name) {
  std::filesystem::path path(folder);
  if (!sub.empty()) path /= sub;
  return (path / name).string();
}

// The status after a file of the editor: the toolbar pictures and the dialog
// pages by their folder, any other file by its name.
std::string htmlAreaStatus(const UploadFile& file) {
  const auto pieces = folderPieces(file.folder);
  const std::string last = pieces.empty() ? std::string() : pieces.back();
  if (last == "images") return "Uploaded HTML area images";
  if (last == "popups") return "Uploaded HTML area popups";
  return "Uploaded " + file.name;
}

}  // namespace

void FtpSession::moveToRoot() {
  if (dirNow_ == startDir_) return;
  display_.remoteListEnabled = false;
  display_.progress = 0;
  changed();
  // One absolute change of folder to where the log-on landed: a climb by
  // counting CDUPs goes wrong with an empty server folder or "../" groups.
  waitForFtp();
  run(cdCommand(loginFolder_.empty() ? std::string("/") : loginFolder_));
  waitForFtp();
  putFtpLog();
  requestListing();
  setStatus("Connected");
  resetStack();
  remoteFolderError_ = false;
  const auto s = settings_();
  waitForFtp();
  if (!s.serverFolder.empty()) goToServerFolder();
  waitForFtp();
  if (!s.subFolder.empty()) enterSubFolder();
  display_.remoteListEnabled = true;
  changed();
}

bool FtpSession::goToDir(const std::string& path) {
  display_.remoteListEnabled = false;
  display_.progress = 0;
  changed();
  bool reached = true;
  for (const auto& piece : strSplit(path, '/')) {
    if (piece.empty()) continue;
    if (piece == "..") {
      waitForFtp();
      const auto before = failures_.size();
      run(cdUpCommand());
      waitForFtp();
      if (failures_.size() != before) {
        reached = false;
        break;
      }
      putFtpLog();
      requestListing();
      setStatus("Connected");
      popStack();
      continue;
    }
    waitForFtp();
    run(mkDirCommand(piece));
    waitForFtp();
    const auto before = failures_.size();
    run(cdCommand(piece));
    waitForFtp();
    if (failures_.size() != before) {
      reached = false;
      break;
    }
    pushStack(piece);
    putFtpLog();
    requestListing();
    setStatus("Changed Directories ");
  }
  display_.remoteListEnabled = true;
  changed();
  return reached;
}

void FtpSession::uploadPages(const UploadPlan& plan) {
  const auto s = settings_();
  if (s.server.empty() || s.userName.empty() || s.password.empty()) {
    message("Please supply a valid FTP address, your user name and password, and try again.", kStyleCritical,
            "FTP Upload", false, 47);
    return;
  }
  if (!plan.uploadList.empty()) {
    display_.progressMax = static_cast<int>(plan.uploadList.size());
    display_.progress = 0;
    changed();
  }
  if (!ask("Would you like to upload your Web pages at this time?", "Dynamic Page Upload", 47)) return;
  Operation operation(*this);
  display_.remoteListEnabled = false;
  changed();
  moveToRoot();
  bool there = true;
  if (dirNow_ != startDir_) there = goToDir(s.subFolder);
  if (there) {
    for (const auto& name : plan.uploadList) {
      // Names come from the project file: only bare names of files in the
      // local folder are sent.
      if (!isBareName(name)) {
        failures_.push_back(name);
        lastRefusal_ = "Not a plain file name; it was not sent.";
        continue;
      }
      waitForFtp();
      run(putCommand(joinPath(plan.localFolder, "", name), name));
      waitForFtp();
      requestListing();
      setStatus("Uploading files complete");
      ++display_.progress;
      changed();
    }
  }
  finish("Files Uploaded", "Upload Failed");
  display_.remoteListEnabled = true;
  changed();
}

void FtpSession::uploadHtmlArea(const UploadPlan& plan) {
  const auto s = settings_();
  display_.progress = 0;
  changed();
  if (!ask("Would you like to upload the HTML support files at this time?", "HTML Area Upload", 47)) return;
  Operation operation(*this);
  const auto& files = plan.htmlAreaFiles;
  waitForFtp();
  moveToRoot();
  bool walked = true;
  if (dirNow_ != startDir_) walked = goToDir(s.subFolder);
  // The manifest names each file's folder: the files of one folder go
  // together, the walk leading from folder to folder.
  std::vector<std::string> at;
  for (std::size_t first = 0; walked && first < files.size();) {
    std::size_t end = first;
    while (end < files.size() && files[end].folder == files[first].folder) ++end;
    const auto target = folderPieces(files[first].folder);
    walked = goToDir(walkBetween(at, target));
    if (!walked) break;
    at = target;
    display_.remoteListEnabled = false;
    display_.progressMax = static_cast<int>(end - first);
    display_.progress = 0;
    changed();
    for (std::size_t i = first; i < end; ++i) {
      const UploadFile& file = files[i];
      if (!isBareName(file.name)) {
        failures_.push_back(file.name);
        lastRefusal_ = "Not a plain file name; it was not sent.";
        continue;
      }
      waitForFtp();
      run(putCommand(joinPath(plan.localFolder, file.folder, file.name), file.name));
      waitForFtp();
      requestListing();
      setStatus(htmlAreaStatus(file));
      ++display_.progress;
      changed();
    }
    first = end;
  }
  if (walked) walked = goToDir(walkBetween(at, {}));
  // Back to the project folder, wherever a refused folder stopped the walk.
  if (!walked) moveToRoot();
  finish("", "Upload Failed");
  display_.remoteListEnabled = true;
  changed();
}

void FtpSession::uploadDatabase(const UploadPlan& plan) {
  if (plan.databaseFile.empty()) {
    message("No database file is chosen on the Database page, so there is no database to upload.",
            kStyleExclamation, "Database Upload", true, 47);
    return;
  }
  if (!ask("Would you like to upload your database at this time?", "Database Upload", 47)) return;
  Operation operation(*this);
  moveToRoot();
  bool there = true;
  if (!plan.databasePath.empty()) there = goToDir(plan.databasePath);
  display_.remoteListEnabled = false;
  display_.progressMax = 1;
  display_.progress = 0;
  changed();
  if (!isBareName(plan.databaseFile)) {
    failures_.push_back(plan.databaseFile);
    lastRefusal_ = "Not a plain file name; it was not sent.";
  } else if (there) {
    waitForFtp();
    run(putCommand(joinPath(plan.databaseFolder, "", plan.databaseFile), plan.databaseFile));
    waitForFtp();
  }
  display_.progress = 1;
  clearListing();
  requestListing();
  finish("Uploaded database file", "Upload Failed");
  display_.remoteListEnabled = true;
  changed();
}

void FtpSession::prepareImageUpload(const UploadPlan& plan) {
  const std::string folder = plan.picturesFolder;
  display_.progress = 0;
  changed();
  if (!ask("Would you like to upload your images at this time?", "Image Upload", 47)) return;
  message("Kelo will change to the image directory '" + folder +
              "'. You will need to navigate to your image files locally and multi-select the images you wish to "
              "upload. Once you have selected these files then simply click on the right arrow to upload them.",
          80, "Upload Images", true, 51);
  if (!plan.thumbnailField.empty())
    message("You have also selected to use thumbnails in your project.  Once you have finished uploading your "
            "images then simply click on the small button with 3 colorful boxes to begin.",
            80, "Uploading Thumbnails", true, 51);
  openFolderForUpload(folder, "Ready to upload image files");
}

void FtpSession::openFolderForUpload(const std::string& folder, const std::string& readyText) {
  Operation operation(*this);
  display_.localFilesPanel = true;
  changed();
  moveToRoot();
  goToDir(folder);
  display_.remoteListEnabled = false;
  waitForFtp();
  clearListing();
  requestListing();
  finish(readyText, "Folder Not Ready");
  display_.remoteListEnabled = true;
  changed();
}

void FtpSession::prepareThumbnailUpload(const UploadPlan& plan) {
  const std::string folder = plan.thumbnailsFolder;
  display_.progress = 0;
  changed();
  if (!ask("Would you like to upload your thumbnails at this time?", "Thumbnails Upload", 47)) return;
  message("Kelo will change to the thumbnails directory '" + folder +
              "'.  You will need to navigate to your image files locally and multi-select the images you wish to "
              "upload. Once you have selected these files then simply click on the right arrow to upload them.",
          80, "Upload Images", true, 51);
  openFolderForUpload(folder, "Ready to upload thumbnail files");
}

bool FtpSession::uploadSite(const UploadPlan& plan) {
  if (!ftpIdle(true)) return false;
  // A run on a session that did not log on would only fail command by
  // command; it stops after the log-on's own message.
  if (!loggedOn_ && !logOn()) return false;
  const auto before = reportedFailures_;
  uploadPages(plan);
  if (plan.htmlAreaWanted) uploadHtmlArea(plan);
  if (plan.accessProject) uploadDatabase(plan);
  if (!plan.pictureField.empty()) prepareImageUpload(plan);
  waitForFtp();
  const bool complete = reportedFailures_ == before && loggedOn_;
  display_.badge = complete;
  display_.progress = 0;
  changed();
  return complete;
}

}  // namespace kelo

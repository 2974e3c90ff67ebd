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
  action([this] {
    if (stack_.atStart()) return;
    display_.remoteListEnabled = false;
    display_.progress = 0;
    changed();
    // One absolute change of folder to where the log-on landed: a climb by
    // counting CDUPs goes wrong with an empty server folder or "../" groups.
    command(cdCommand(loginFolder_.empty() ? std::string("/") : loginFolder_));
    putFtpLog();
    action([this] {
      requestListing();
      setStatus("Connected");
      resetStack();
      remoteFolderError_ = false;
      const auto s = settings_();
      if (!s.serverFolder.empty()) goToServerFolder();
      if (!s.subFolder.empty()) enterSubFolder();
      action([this] {
        display_.remoteListEnabled = true;
        changed();
      });
    });
  });
}

void FtpSession::goToDir(const std::string& path, std::function<void(bool)> reached) {
  action([this, path, reached = std::move(reached)] {
    display_.remoteListEnabled = false;
    display_.progress = 0;
    changed();
    auto pieces = std::make_shared<std::vector<std::string>>();
    for (auto& piece : strSplit(path, '/'))
      if (!piece.empty()) pieces->push_back(std::move(piece));
    walkPieces(pieces, 0, reached);
  });
}

void FtpSession::walkPieces(std::shared_ptr<std::vector<std::string>> pieces, std::size_t index,
                            std::function<void(bool)> reached) {
  auto end = [this, reached](bool ok) {
    display_.remoteListEnabled = true;
    changed();
    if (reached) reached(ok);
  };
  if (index == pieces->size()) return end(true);
  const std::string piece = (*pieces)[index];
  auto next = [this, pieces, index, reached] { walkPieces(pieces, index + 1, reached); };
  if (piece == "..") {
    command(cdUpCommand(), [this, end, next](bool climbed) {
      if (!climbed) return end(false);
      putFtpLog();
      action([this, next] {
        requestListing();
        setStatus("Connected");
        popStack();
        next();
      });
    });
    return;
  }
  command(mkDirCommand(piece));
  command(cdCommand(piece), [this, piece, end, next](bool entered) {
    if (!entered) return end(false);
    pushStack(piece);
    putFtpLog();
    action([this, next] {
      requestListing();
      setStatus("Changed Directories ");
      next();
    });
  });
}

void FtpSession::uploadPages(const UploadPlan& plan, SessionDone done) {
  const auto s = settings_();
  if (s.server.empty() || s.userName.empty() || s.password.empty()) {
    message("Please supply a valid FTP address, your user name and password, and try again.", MessageStyle::Critical,
            "FTP Upload", false, ShadowLevel::Darker);
    if (done) done(false);
    return;
  }
  if (!plan.uploadList.empty()) {
    display_.progressMax = static_cast<int>(plan.uploadList.size());
    display_.progress = 0;
    changed();
  }
  if (!ask("Would you like to upload your Web pages at this time?", "Dynamic Page Upload", ShadowLevel::Darker)) {
    if (done) done(false);
    return;
  }
  beginOperation();
  display_.remoteListEnabled = false;
  changed();
  auto p = std::make_shared<const UploadPlan>(plan);
  moveToRoot();
  action([this, p, s] {
    auto sendAll = [this, p](bool there) {
      if (!there) return;
      for (const auto& name : p->uploadList) {
        // Names come from the project file: only bare names of files in the
        // local folder are sent.
        if (!isBareName(name)) {
          action([this, name] {
            failures_.push_back(name);
            lastRefusal_ = "Not a plain file name; it was not sent.";
          });
          continue;
        }
        command(putCommand(joinPath(p->localFolder, "", name), name), [this](bool) {
          setStatus("Uploading files complete");
          ++display_.progress;
          changed();
        });
      }
      // One listing after the files: a listing per file would open a data
      // connection of its own between every two files.
      action([this] { requestListing(); });
    };
    if (!stack_.atStart()) {
      goToDir(s.subFolder, sendAll);
    } else {
      sendAll(true);
    }
  });
  endUploadJob("Files Uploaded", "Upload Failed", std::move(done));
}

// The last step of an upload job, run whatever happened before it: the status,
// the remote list usable again, the operation ended and the caller told.
void FtpSession::endUploadJob(const std::string& success, const std::string& failure, SessionDone done) {
  cleanup([this, success, failure, done = std::move(done)] {
    const bool ok = finish(success, failure);
    display_.remoteListEnabled = true;
    changed();
    endOperation();
    if (done) done(ok);
  });
  pump();
}

void FtpSession::uploadHtmlArea(const UploadPlan& plan, SessionDone done) {
  const auto s = settings_();
  display_.progress = 0;
  changed();
  if (!ask("Would you like to upload the HTML support files at this time?", "HTML Area Upload", ShadowLevel::Darker)) {
    if (done) done(false);
    return;
  }
  beginOperation();
  auto p = std::make_shared<const UploadPlan>(plan);
  moveToRoot();
  action([this, p, s] {
    auto start = [this, p](bool there) {
      if (there) {
        sendHtmlAreaFolders(p, 0, {});
      } else {
        moveToRoot();
      }
    };
    if (!stack_.atStart()) {
      goToDir(s.subFolder, start);
    } else {
      start(true);
    }
  });
  endUploadJob("", "Upload Failed", std::move(done));
}

void FtpSession::sendHtmlAreaFolders(std::shared_ptr<const UploadPlan> plan, std::size_t first,
                                     std::vector<std::string> at) {
  // The manifest names each file's folder: the files of one folder go
  // together, the walk leading from folder to folder and at the end back to
  // the project folder (wherever a refused folder stopped it).
  const auto& files = plan->htmlAreaFiles;
  if (first == files.size()) {
    goToDir(walkBetween(at, {}), [this](bool back) {
      if (!back) moveToRoot();
    });
    return;
  }
  std::size_t end = first;
  while (end < files.size() && files[end].folder == files[first].folder) ++end;
  auto target = folderPieces(files[first].folder);
  goToDir(walkBetween(at, target), [this, plan, first, end, target](bool reached) {
    if (!reached) return moveToRoot();
    display_.remoteListEnabled = false;
    display_.progressMax = static_cast<int>(end - first);
    display_.progress = 0;
    changed();
    for (std::size_t i = first; i < end; ++i) {
      const UploadFile& file = plan->htmlAreaFiles[i];
      if (!isBareName(file.name)) {
        action([this, file] {
          failures_.push_back(file.name);
          lastRefusal_ = "Not a plain file name; it was not sent.";
        });
        continue;
      }
      command(putCommand(joinPath(plan->localFolder, file.folder, file.name), file.name),
              [this, status = htmlAreaStatus(file)](bool) {
                setStatus(status);
                ++display_.progress;
                changed();
              });
    }
    action([this, plan, end, target] {
      requestListing();
      sendHtmlAreaFolders(plan, end, target);
    });
  });
}

void FtpSession::uploadDatabase(const UploadPlan& plan, SessionDone done) {
  if (plan.databaseFile.empty()) {
    message("No database file is chosen on the Database page, so there is no database to upload.",
            MessageStyle::Exclamation, "Database Upload", true, ShadowLevel::Darker);
    if (done) done(false);
    return;
  }
  if (!ask("Would you like to upload your database at this time?", "Database Upload", ShadowLevel::Darker)) {
    if (done) done(false);
    return;
  }
  beginOperation();
  auto p = std::make_shared<const UploadPlan>(plan);
  moveToRoot();
  action([this, p] {
    auto sendIt = [this, p](bool there) {
      display_.remoteListEnabled = false;
      display_.progressMax = 1;
      display_.progress = 0;
      changed();
      if (!isBareName(p->databaseFile)) {
        failures_.push_back(p->databaseFile);
        lastRefusal_ = "Not a plain file name; it was not sent.";
      } else if (there) {
        command(putCommand(joinPath(p->databaseFolder, "", p->databaseFile), p->databaseFile));
      }
      action([this] {
        display_.progress = 1;
        clearListing();
        requestListing();
      });
    };
    if (!p->databasePath.empty()) {
      goToDir(p->databasePath, sendIt);
    } else {
      sendIt(true);
    }
  });
  endUploadJob("Uploaded database file", "Upload Failed", std::move(done));
}

void FtpSession::prepareImageUpload(const UploadPlan& plan, SessionDone done) {
  const std::string folder = plan.picturesFolder;
  display_.progress = 0;
  changed();
  if (!ask("Would you like to upload your images at this time?", "Image Upload", ShadowLevel::Darker)) {
    if (done) done(false);
    return;
  }
  message("Kelo will change to the image directory '" + folder +
              "'. You will need to navigate to your image files locally and multi-select the images you wish to "
              "upload. Once you have selected these files then simply click on the right arrow to upload them.",
          MessageStyle::People, "Upload Images", true, ShadowLevel::Soft);
  if (!plan.thumbnailField.empty())
    message(
        "You have also selected to use thumbnails in your project.  Once you have finished uploading your "
        "images then simply click on the small button with 3 colorful boxes to begin.",
        MessageStyle::People, "Uploading Thumbnails", true, ShadowLevel::Soft);
  openFolderForUpload(folder, "Ready to upload image files", std::move(done));
}

void FtpSession::openFolderForUpload(const std::string& folder, const std::string& readyText, SessionDone done) {
  beginOperation();
  display_.localFilesPanel = true;
  changed();
  moveToRoot();
  goToDir(folder);
  action([this] {
    display_.remoteListEnabled = false;
    clearListing();
    requestListing();
  });
  endUploadJob(readyText, "Folder Not Ready", std::move(done));
}

void FtpSession::prepareThumbnailUpload(const UploadPlan& plan, SessionDone done) {
  const std::string folder = plan.thumbnailsFolder;
  display_.progress = 0;
  changed();
  if (!ask("Would you like to upload your thumbnails at this time?", "Thumbnails Upload", ShadowLevel::Darker)) {
    if (done) done(false);
    return;
  }
  message("Kelo will change to the thumbnails directory '" + folder +
              "'.  You will need to navigate to your image files locally and multi-select the images you wish to "
              "upload. Once you have selected these files then simply click on the right arrow to upload them.",
          MessageStyle::People, "Upload Images", true, ShadowLevel::Soft);
  openFolderForUpload(folder, "Ready to upload thumbnail files", std::move(done));
}

void FtpSession::uploadSite(const UploadPlan& plan, SessionDone done) {
  if (!ftpIdle(true)) {
    if (done) done(false);
    return;
  }
  auto p = std::make_shared<const UploadPlan>(plan);
  const auto before = reportedFailures_;
  // Each job starts (and asks its question) when the one before has ended.
  auto jobs = [this, p, before, done] {
    action([this, p] { uploadPages(*p); });
    if (p->htmlAreaWanted) action([this, p] { uploadHtmlArea(*p); });
    if (p->accessProject) action([this, p] { uploadDatabase(*p); });
    if (!p->pictureField.empty()) action([this, p] { prepareImageUpload(*p); });
    cleanup([this, before, done] {
      const bool complete = !stopped() && reportedFailures_ == before && loggedOn();
      display_.badge = complete;
      display_.progress = 0;
      changed();
      if (done) done(complete);
    });
  };
  // A run on a session that did not log on would only fail command by
  // command; it stops after the log-on's own message.
  if (loggedOn()) {
    jobs();
    pump();
    return;
  }
  logOn([this, jobs, done](bool on) {
    if (on) {
      jobs();
    } else if (done) {
      done(false);
    }
  });
}

}  // namespace kelo

// The upload jobs: back to the remote project folder, a walk to the job's
// folder, and its files one after the other.
#include "publish/upload_jobs.h"

#include <filesystem>

#include "publish/remote_path.h"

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

const char* const kNotPlain = "Not a plain file name; it was not sent.";

}  // namespace

void UploadJobs::moveToRoot() { s_.returnToProjectFolder(); }

void UploadJobs::goToDir(const std::string& path, std::function<void(bool)> reached) {
  s_.action([this, path, reached = std::move(reached)] {
    s_.setRemoteListEnabled(false);
    s_.setProgress(0);
    auto pieces = std::make_shared<std::vector<std::string>>();
    for (auto& piece : strSplit(path, '/'))
      if (!piece.empty()) pieces->push_back(std::move(piece));
    walkPieces(pieces, 0, reached);
  });
}

void UploadJobs::walkPieces(std::shared_ptr<std::vector<std::string>> pieces, std::size_t index,
                            std::function<void(bool)> reached) {
  auto end = [this, reached](bool ok) {
    s_.setRemoteListEnabled(true);
    if (reached) reached(ok);
  };
  if (index == pieces->size()) return end(true);
  const std::string piece = (*pieces)[index];
  auto next = [this, pieces, index, reached] { walkPieces(pieces, index + 1, reached); };
  if (piece == "..") {
    s_.command(cdUpCommand(), [this, end, next](bool climbed) {
      if (!climbed) return end(false);
      s_.leftFolder();
      s_.action([this, next] {
        s_.requestListing();
        s_.setStatus("Connected");
        next();
      });
    });
    return;
  }
  s_.command(mkDirCommand(piece));
  s_.command(cdCommand(piece), [this, piece, end, next](bool entered) {
    if (!entered) return end(false);
    s_.enteredFolder(piece);
    s_.action([this, next] {
      s_.requestListing();
      s_.setStatus("Changed Directories ");
      next();
    });
  });
}

void UploadJobs::uploadPages(const UploadPlan& plan, Done done) {
  const auto s = s_.settings();
  if (s.server.empty() || s.userName.empty() || s.password.empty()) {
    s_.message("Please supply a valid FTP address, your user name and password, and try again.", MessageStyle::Critical,
               "FTP Upload", false, ShadowLevel::Darker);
    if (done) done(false);
    return;
  }
  if (!plan.uploadList.empty()) s_.startProgress(static_cast<int>(plan.uploadList.size()));
  if (!s_.ask("Would you like to upload your Web pages at this time?", "Dynamic Page Upload", ShadowLevel::Darker)) {
    if (done) done(false);
    return;
  }
  s_.beginOperation();
  s_.setRemoteListEnabled(false);
  auto p = std::make_shared<const UploadPlan>(plan);
  moveToRoot();
  s_.action([this, p, s] {
    auto sendAll = [this, p](bool there) {
      if (!there) return;
      std::vector<FileSend> files;
      for (const auto& name : p->uploadList) {
        // Names come from the project file: only bare names of files in the
        // local folder are sent.
        if (!isBareName(name)) {
          s_.action([this, name] { s_.countFailure(name, kNotPlain); });
          continue;
        }
        files.push_back(
            {joinPath(p->localFolder, "", name), name, name, holdsConnection(name), "Uploading files complete"});
      }
      sendFiles(p, std::move(files));
    };
    if (!s_.atProjectFolder()) {
      goToDir(s.subFolder, sendAll);
    } else {
      sendAll(true);
    }
  });
  endUploadJob("Files Uploaded", "Upload Failed", std::move(done));
}

// The last step of an upload job, run whatever happened before it: the status,
// the remote list usable again, the operation ended and the caller told.
void UploadJobs::endUploadJob(const std::string& success, const std::string& failure, Done done) {
  s_.cleanup([this, success, failure, done = std::move(done)] {
    const bool ok = s_.endJob(success, failure);
    if (done) done(ok);
  });
  s_.pump();
}

void UploadJobs::uploadHtmlArea(const UploadPlan& plan, Done done) {
  const auto s = s_.settings();
  s_.setProgress(0);
  if (!s_.ask("Would you like to upload the HTML support files at this time?", "HTML Area Upload",
              ShadowLevel::Darker)) {
    if (done) done(false);
    return;
  }
  s_.beginOperation();
  auto p = std::make_shared<const UploadPlan>(plan);
  moveToRoot();
  s_.action([this, p, s] {
    auto start = [this, p](bool there) {
      if (there) {
        sendHtmlAreaFolders(p, 0, {});
      } else {
        moveToRoot();
      }
    };
    if (!s_.atProjectFolder()) {
      goToDir(s.subFolder, start);
    } else {
      start(true);
    }
  });
  endUploadJob("", "Upload Failed", std::move(done));
}

void UploadJobs::sendHtmlAreaFolders(std::shared_ptr<const UploadPlan> plan, std::size_t first,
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
  // The folder's files as the job sends them; a name that is not plain is
  // refused, said when the folder's turn comes.
  auto sends = std::make_shared<std::vector<FileSend>>();
  auto refused = std::make_shared<std::vector<std::string>>();
  for (std::size_t i = first; i < end; ++i) {
    const UploadFile& file = files[i];
    if (!isBareName(file.name)) {
      refused->push_back(file.name);
      continue;
    }
    sends->push_back({joinPath(plan->localFolder, file.folder, file.name), file.name,
                      sitePath(file.folder, file.name), false, htmlAreaStatus(file)});
  }
  auto sayRefused = [this, refused] {
    for (const auto& name : *refused) s_.action([this, name] { s_.countFailure(name, kNotPlain); });
  };
  if (plan->filter) {
    // Listed before the walk: a folder whose files the server holds as last
    // sent is not entered.
    s_.listFolderAt(walkBetween(at, target));
    s_.action([this, plan, first, end, at, target, sends, sayRefused] {
      s_.startProgress(static_cast<int>(end - first));
      sayRefused();
      auto chosen = wantedOf(*plan, *sends);
      if (chosen.empty()) return sendHtmlAreaFolders(plan, end, at);
      goToDir(walkBetween(at, target), [this, plan, end, target, sends, chosen](bool reached) {
        if (!reached) return moveToRoot();
        s_.setRemoteListEnabled(false);
        putAndRecord(plan, sends, chosen);
        s_.action([this, plan, end, target] { sendHtmlAreaFolders(plan, end, target); });
      });
    });
    return;
  }
  goToDir(walkBetween(at, target), [this, plan, first, end, target, sends, sayRefused](bool reached) {
    if (!reached) return moveToRoot();
    s_.setRemoteListEnabled(false);
    s_.startProgress(static_cast<int>(end - first));
    sayRefused();
    sendFiles(plan, *sends);
    s_.action([this, plan, end, target] { sendHtmlAreaFolders(plan, end, target); });
  });
}

void UploadJobs::uploadDatabase(const UploadPlan& plan, Done done) {
  if (plan.databaseFile.empty()) {
    s_.message("No database file is chosen on the Database page, so there is no database to upload.",
               MessageStyle::Exclamation, "Database Upload", true, ShadowLevel::Darker);
    if (done) done(false);
    return;
  }
  if (!s_.ask("Would you like to upload your database at this time?", "Database Upload", ShadowLevel::Darker)) {
    if (done) done(false);
    return;
  }
  s_.beginOperation();
  auto p = std::make_shared<const UploadPlan>(plan);
  moveToRoot();
  s_.action([this, p] {
    auto sendIt = [this, p](bool there) {
      s_.setRemoteListEnabled(false);
      s_.startProgress(1);
      if (!isBareName(p->databaseFile)) {
        s_.countFailure(p->databaseFile, kNotPlain);
      } else if (there) {
        sendFiles(p, {{joinPath(p->databaseFolder, "", p->databaseFile), p->databaseFile,
                       sitePath(p->databasePath, p->databaseFile), false, ""}});
        s_.action([this] { s_.setProgress(1); });
        return;
      }
      s_.action([this] {
        s_.setProgress(1);
        s_.clearListing();
        s_.requestListing();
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

void UploadJobs::prepareImageUpload(const UploadPlan& plan, Done done) {
  const std::string folder = plan.picturesFolder;
  s_.setProgress(0);
  if (!s_.ask("Would you like to upload your images at this time?", "Image Upload", ShadowLevel::Darker)) {
    if (done) done(false);
    return;
  }
  if (plan.pictureInstructions)
    s_.message("Kelo will change to the image directory '" + folder +
                   "'. You will need to navigate to your image files locally and multi-select the images you wish to "
                   "upload. Once you have selected these files then simply click on the right arrow to upload them.",
               MessageStyle::People, "Upload Images", true, ShadowLevel::Soft);
  if (plan.pictureInstructions && !plan.thumbnailField.empty())
    s_.message(
           "You have also selected to use thumbnails in your project.  Once you have finished uploading your "
           "images then simply click on the small button with 3 colorful boxes to begin.",
           MessageStyle::People, "Uploading Thumbnails", true, ShadowLevel::Soft);
  openFolderForUpload(folder, "Ready to upload image files", std::move(done));
}

void UploadJobs::openFolderForUpload(const std::string& folder, const std::string& readyText, Done done) {
  s_.beginOperation();
  s_.askForLocalFiles();
  moveToRoot();
  goToDir(folder);
  s_.action([this] {
    s_.setRemoteListEnabled(false);
    s_.clearListing();
    s_.requestListing();
  });
  endUploadJob(readyText, "Folder Not Ready", std::move(done));
}

void UploadJobs::prepareThumbnailUpload(const UploadPlan& plan, Done done) {
  const std::string folder = plan.thumbnailsFolder;
  s_.setProgress(0);
  if (!s_.ask("Would you like to upload your thumbnails at this time?", "Thumbnails Upload", ShadowLevel::Darker)) {
    if (done) done(false);
    return;
  }
  if (plan.pictureInstructions)
    s_.message("Kelo will change to the thumbnails directory '" + folder +
                   "'.  You will need to navigate to your image files locally and multi-select the images you wish "
                   "to upload. Once you have selected these files then simply click on the right arrow to upload "
                   "them.",
               MessageStyle::People, "Upload Images", true, ShadowLevel::Soft);
  openFolderForUpload(folder, "Ready to upload thumbnail files", std::move(done));
}

void UploadJobs::uploadSite(const UploadPlan& plan, Done done) {
  if (!s_.ftpIdle(true)) {
    if (done) done(false);
    return;
  }
  picturesReady_ = false;
  auto p = std::make_shared<const UploadPlan>(plan);
  const auto before = s_.reportedFailures();
  // Each job starts (and asks its question) when the one before has ended.
  auto jobs = [this, p, before, done] {
    s_.action([this, p] { uploadPages(*p, {}); });
    if (p->htmlAreaWanted) s_.action([this, p] { uploadHtmlArea(*p, {}); });
    if (p->accessProject) s_.action([this, p] { uploadDatabase(*p, {}); });
    if (!p->pictureField.empty())
      s_.action([this, p] { prepareImageUpload(*p, [this](bool ready) { picturesReady_ = ready; }); });
    s_.cleanup([this, before, done] {
      const bool complete = !s_.stopped() && s_.reportedFailures() == before && s_.loggedOn();
      s_.setBadge(complete);
      s_.setProgress(0);
      if (done) done(complete);
    });
  };
  // A run on a session that did not log on would only fail command by
  // command; it stops after the log-on's own message.
  if (s_.loggedOn()) {
    jobs();
    s_.pump();
    return;
  }
  s_.logOn([jobs, done](bool on) {
    if (on) {
      jobs();
    } else if (done) {
      done(false);
    }
  });
}

}  // namespace kelo

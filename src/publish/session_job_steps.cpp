// The FTP session's side of what its upload jobs may do (job_session.h):
// each change of the display, the folder stack or the failures a job asks
// for, made here so that the session's state has one owner.
#include "publish/ftp_session.h"

#include <memory>

namespace kelo {

bool FtpSession::finish(const std::string& success, const std::string& failure) {
  if (stopped()) {
    // Ended on purpose: what was not sent is no failure to report, and the
    // status line says it ended.
    failures_.clear();
    setStatus("Stopped");
    return false;
  }
  if (connectionLost_) {
    // The loss is said already by the state handler (the page shows "Not
    // Connected"); the files it kept from the server are named.
    if (failures_.empty()) {
      failures_.connectionLost();
    } else {
      message(failures_.report(), MessageStyle::Exclamation, "FTP Info", true, ShadowLevel::Light);
    }
    return false;
  }
  if (failures_.empty()) {
    if (!success.empty()) setStatus(success);
    return true;
  }
  setStatus(failure);
  message(failures_.report(), MessageStyle::Exclamation, "FTP Info", true, ShadowLevel::Light);
  return false;
}

bool FtpSession::endJob(const std::string& success, const std::string& failure) {
  const bool ok = finish(success, failure);
  display_.remoteListEnabled = true;
  changed();
  endOperation();
  return ok;
}

// One absolute change of folder to where the log-on landed, then the server
// folder and the sub folder as the log-on enters them: a climb by counting
// CDUPs goes wrong with an empty server folder or "../" groups.
void FtpSession::returnToProjectFolder() {
  action([this] {
    if (stack_.atStart()) return;
    display_.remoteListEnabled = false;
    display_.progress = 0;
    changed();
    command(cdCommand(loginFolder_.empty() ? std::string("/") : loginFolder_));
    putFtpLog();
    action([this] {
      requestListing();
      setStatus("Connected");
      resetStack();
      remoteFolderError_ = false;
      const auto s = settings_();
      auto reached = std::make_shared<bool>(true);
      if (!s.serverFolder.empty()) goToServerFolder(reached);
      if (!s.subFolder.empty())
        action([this, reached] {
          if (*reached) enterSubFolder(reached);
        });
      action([this, reached] {
        // The files still queued are not sent elsewhere (see admit).
        if (!*reached) folderLost_ = true;
        setRemoteListEnabled(true);
      });
    });
  });
}

// The remote list and the listings the jobs read.
void FtpSession::clearListing() {
  entries_.clear();
  changed();
}

void FtpSession::requestListing() {
  clearListing();
  if (listsForThePage_) queue_.command(QueuedCommand{dirCommand(), false, true});
}

void FtpSession::listFiles(std::vector<std::string> names) {
  queue_.command(QueuedCommand{factsCommand(std::move(names)), false, true});
}

void FtpSession::listFolderAt(std::string folder) {
  queue_.command(QueuedCommand{dirCommand(std::move(folder)), false, true});
}

void FtpSession::listFolder() {
  clearListing();
  queue_.command(QueuedCommand{dirCommand(), false, true});
}

void FtpSession::enteredFolder(const std::string& piece) {
  pushStack(piece);
  putFtpLog();
}

void FtpSession::leftFolder() {
  popStack();
  putFtpLog();
}

void FtpSession::setRemoteListEnabled(bool enabled) {
  display_.remoteListEnabled = enabled;
  changed();
}

void FtpSession::setProgress(int value) {
  display_.progress = value;
  changed();
}

void FtpSession::startProgress(int max) {
  display_.progressMax = max;
  display_.progress = 0;
  changed();
}

void FtpSession::stepProgress() {
  ++display_.progress;
  changed();
}

void FtpSession::setBadge(bool shown) {
  display_.badge = shown;
  changed();
}

void FtpSession::askForLocalFiles() {
  display_.localFilesPanel = true;
  changed();
}

}  // namespace kelo

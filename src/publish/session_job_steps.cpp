// The FTP session's side of what its upload jobs may do (job_session.h):
// each change of the display, the folder stack or the failures a job asks
// for, made here so that the session's state has one owner.
#include "publish/ftp_session.h"

namespace kelo {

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
      if (!s.serverFolder.empty()) goToServerFolder();
      if (!s.subFolder.empty()) enterSubFolder();
      action([this] { setRemoteListEnabled(true); });
    });
  });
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

// The folders a log-on enters: the project's server folder and its sub
// folder (made, parents first, when missing), each failure said as what it
// is: a stop is no refusal.
#include <algorithm>
#include <memory>

#include "base/reason_given.h"
#include "publish/ftp_session.h"
#include "publish/remote_path.h"

namespace kelo {

void FtpSession::goToServerFolder(const std::shared_ptr<bool>& reached) {
  const auto s = settings_();
  const int climbs = countChar(s.serverFolder);
  for (int i = 0; i < climbs; ++i)
    command(cdUpCommand(), [this](bool) {
      clearListing();
      setStatus("Connected");
    });
  // The folder's own message tells of a refused CD; it is not counted.
  quietCommand(cdCommand(s.serverFolder.substr(std::min(s.serverFolder.size(), std::size_t(3 * climbs)))),
               [this, s, reached](bool entered) {
                 requestListing();
                 setStatus("Changed to root directory");
                 // An empty CD (a server folder of climbs only) stays put.
                 if (!entered && (lastCancelled_ || transfer_.responseCode() != kCodeEmptyArgument))
                   *reached = false;
                 if (remoteFolderError_ || !*reached)
                   folderFailed(s.serverFolder, "No server folder " + s.serverFolder + " exists");
               });
}

void FtpSession::folderFailed(const std::string& folder, const std::string& text) {
  if (lastCancelled_) {
    logOnFailure_ = {SessionFailureKind::Stop, 0, {}, folder};
    return;
  }
  const int code = transfer_.responseCode();
  logOnFailure_ = {SessionFailureKind::Folder, code, withoutCredentials(transfer_.responseInfo()), folder};
  setStatus("Folder Not Entered");
  message(withReasonGiven(text, logOnFailure_.serverWords), MessageStyle::Critical, "No Directory", false,
          ShadowLevel::Light);
}

// Each folder of the sub folder's path is made when missing, parents first.
void FtpSession::enterSubFolder(const std::shared_ptr<bool>& reached) {
  const auto s = settings_();
  std::string path;
  for (const auto& piece : strSplit(s.subFolder, '/')) {
    if (piece.empty()) continue;
    path += (path.empty() ? "" : "/") + piece;
    command(mkDirCommand(path));
  }
  quietCommand(cdCommand(s.subFolder), [this, s, reached](bool entered) {
    if (!entered) {
      *reached = false;
      folderFailed(s.subFolder, "The sub folder " + s.subFolder + " could not be made or entered on the server");
      return;
    }
    putFtpLog();
    action([this] {
      requestListing();
      setStatus("Changed to sub folder");
    });
  });
}

}  // namespace kelo

// The operations on single remote entries: enter, delete, new folder,
// rename, size, up one folder, receive and send. Each ends with a cleanup
// step, so an operation that stop() ended still ends.
#include <filesystem>

#include "publish/ftp_session.h"
#include "publish/remote_path.h"
#include "publish/upload_file.h"
#include "services/dialogs.h"
#include "services/input_boxes.h"

namespace kelo {
namespace {

std::string entryAt(const std::vector<std::string>& entries, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < entries.size() ? entries[static_cast<std::size_t>(index)]
                                                                        : std::string();
}

bool isFolderEntry(const std::string& entry) { return !entry.empty() && entry.back() == '/'; }

std::string joinPath(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / name).string();
}

InputBoxRequest inputRequest(std::string prompt, std::string title) {
  InputBoxRequest request;
  request.prompt = std::move(prompt);
  request.title = std::move(title);
  request.noPointer = true;
  request.shadowLevel = ShadowLevel::Light;
  return request;
}

}  // namespace

void FtpSession::enterFolder(int index) {
  if (!ftpIdle(true)) return;
  const std::string entry = entryAt(entries_, index);
  if (!isFolderEntry(entry)) return;
  const std::string name = entry.substr(0, entry.size() - 1);
  if (!isBareName(name)) return;
  beginOperation();
  command(cdCommand(name), [this, name](bool entered) {
    if (!entered) {
      finish("Connected", "Folder Not Entered");
      return;
    }
    pushStack(name);
    putFtpLog();
    requestListing();
    action([this] { setStatus("Connected"); });
  });
  cleanup([this] { endOperation(); });
  pump();
}

void FtpSession::deleteEntry(int index) {
  const std::string entry = entryAt(entries_, index);
  if (entry.empty()) return;
  if (!ftpIdle(true)) return;
  if (!ask("Delete" + entry + " ?", "File Delete", ShadowLevel::Light)) return;
  beginOperation();
  command(isFolderEntry(entry) ? rmDirCommand(entry) : deleteCommand(entry), [this](bool) {
    requestListing();
    finish("File Deleted", "File Not Deleted");
  });
  cleanup([this] { endOperation(); });
  pump();
}

void FtpSession::newFolder() {
  if (!ftpIdle(true)) return;
  const std::string name = services_.inputs.inputBox(inputRequest("Enter new folder name", "New Folder"));
  for (const auto& entry : entries_)
    if (entry == name + "/") {
      message("Folder " + name + "already exists.", MessageStyle::Information, "FTP Info", true, ShadowLevel::Light);
      return;
    }
  beginOperation();
  command(mkDirCommand(name), [this](bool) {
    requestListing();
    setStatus("Connected");
  });
  cleanup([this] { endOperation(); });
  pump();
}

void FtpSession::renameEntry(int index) {
  if (!ftpIdle(true)) return;
  const std::string entry = entryAt(entries_, index);
  const std::string name = services_.inputs.inputBox(inputRequest("Enter new file name for " + entry, "Rename"));
  if (name.find_first_not_of(' ') == std::string::npos) {
    message("Invalid Name", MessageStyle::Information, "FTP Info", true, ShadowLevel::Light);
    return;
  }
  beginOperation();
  command(renameCommand(entry, name), [this](bool) {
    requestListing();
    finish("Connected", "Rename Failed");
  });
  cleanup([this] { endOperation(); });
  pump();
}

void FtpSession::sizeOf(int index) {
  if (!ftpIdle(true)) return;
  beginOperation();
  sizeRequested_ = true;
  sizeEntry_ = entryAt(entries_, index);
  command(sizeCommand(sizeEntry_), [this](bool) {
    setStatus("Connected");
    sizeRequested_ = false;
  });
  cleanup([this] { endOperation(); });
  pump();
}

void FtpSession::upFolder() {
  if (stack_.pieces().size() < 2) return;
  if (!ftpIdle(true)) return;
  beginOperation();
  command(cdUpCommand(), [this](bool climbed) {
    if (!climbed) {
      finish("Connected", "Folder Not Changed");
      return;
    }
    putFtpLog();
    requestListing();
    action([this] {
      setStatus("Connected");
      popStack();
    });
  });
  cleanup([this] { endOperation(); });
  pump();
}

void FtpSession::receive(int index, const std::string& localFolder) {
  if (!ftpIdle(true)) return;
  const std::string entry = entryAt(entries_, index);
  if (isFolderEntry(entry)) {
    message(entry + " is a folder and cannot be sent.", MessageStyle::Critical, "Folder Selected", false,
            ShadowLevel::Light);
    return;
  }
  beginOperation();
  // The name comes from the server's listing: only a bare name may become a
  // local file, so a listed "../x" cannot write outside the local folder.
  if (!isBareName(entry)) {
    failures_.count(entry.empty() ? std::string("(no file selected)") : entry, "Not a plain file name.");
  } else {
    command(getCommand(entry, joinPath(localFolder, entry)));
  }
  cleanup([this] {
    ++display_.localFilesRevision;
    finish("File Downloaded", "File Not Downloaded");
    endOperation();
  });
  pump();
}

void FtpSession::send(const std::string& localFolder, const std::vector<std::string>& selectedFiles,
                      SessionDone done) {
  if (!ftpIdle(true)) {
    if (done) done(false);
    return;
  }
  if (selectedFiles.empty()) {
    message("Please select a file to send", MessageStyle::Critical, "No File Selected", false, ShadowLevel::Light);
    if (done) done(false);
    return;
  }
  beginOperation();
  display_.progressMax = static_cast<int>(selectedFiles.size());
  display_.progress = 0;
  changed();
  for (const auto& name : selectedFiles)
    command(putCommand(joinPath(localFolder, name), name, holdsConnection(name)), [this](bool) {
      ++display_.progress;
      changed();
    });
  cleanup([this, done] {
    requestListing();
    const bool sent = finish("Files Uploaded", "Upload Failed");
    endOperation();
    if (done) done(sent);
  });
  pump();
}

}  // namespace kelo

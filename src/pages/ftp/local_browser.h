#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelo {

// The folder above a path: "/" stays "/", "/out" gives "/", "/out/site"
// gives "/out", and a name without any "/" gives "".
std::string parentFolder(std::string_view path);

// The files of a folder as the FTP page lists them: regular files only, no
// hidden ones, sorted by name ignoring case. Empty when the folder cannot be
// read.
std::vector<std::string> localFileNames(const std::string& folder);

// The FTP page's local side: a drive (a mount point), a folder on it and the
// folder's files.
class LocalBrowser {
 public:
  const std::string& drive() const { return drive_; }
  const std::string& folder() const { return folder_; }
  const std::vector<std::string>& files() const { return files_; }

  // Points the browser at a drive's root; false (and nothing changes but the
  // drive) when its folder cannot be read.
  bool setDrive(const std::string& drive);
  // Points the browser at a folder; false (nothing changes) when it is not a
  // readable folder.
  bool setFolder(const std::string& folder);
  // The folder above, unless the folder is the drive itself.
  void upOneDir();
  // Reads the folder's files again.
  void refresh();

 private:
  std::string drive_ = "/";
  std::string folder_ = "/";
  std::vector<std::string> files_;
};

}  // namespace kelo

#pragma once

#include <string>
#include <vector>

namespace kelo {

// The remote folders an FTP session has walked since its log-on: the path
// below the log-on folder ("www/shop/") and its pieces, "root" first, with
// the path of the project folder the jobs go back to.
class RemoteFolderStack {
 public:
  const std::string& path() const { return path_; }
  const std::vector<std::string>& pieces() const { return pieces_; }
  // The project folder, as set at log-on.
  const std::string& start() const { return start_; }
  bool atStart() const { return path_ == start_; }

  // A log-on: the project folder is the server folder's sub folder, and the
  // stack stands there.
  void logOn(const std::string& serverFolder, const std::string& subFolder);
  // Back in the project folder: "root", then the pieces of the server folder
  // and of the sub folder (no empty pieces).
  void reset(const std::string& serverFolder, const std::string& subFolder);
  // A folder entered; the folder left (nothing happens on an empty stack).
  void push(const std::string& piece);
  void pop();
  // A log-off: no pieces left; the path stays as it was.
  void clearPieces() { pieces_.clear(); }

 private:
  std::string path_;
  std::string start_;
  std::vector<std::string> pieces_;
};

}  // namespace kelo

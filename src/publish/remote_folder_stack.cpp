#include "publish/remote_folder_stack.h"

#include "publish/remote_path.h"

namespace kelo {

void RemoteFolderStack::logOn(const std::string& serverFolder, const std::string& subFolder) {
  start_ = serverFolder + "/" + subFolder + "/";
  reset(serverFolder, subFolder);
}

void RemoteFolderStack::reset(const std::string& serverFolder, const std::string& subFolder) {
  path_ = serverFolder + "/" + subFolder + "/";
  pieces_.clear();
  for (auto& piece : strSplit("root/" + serverFolder + "/" + subFolder, '/'))
    if (!piece.empty()) pieces_.push_back(std::move(piece));
}

void RemoteFolderStack::push(const std::string& piece) {
  path_ += piece + "/";
  pieces_.push_back(piece);
}

void RemoteFolderStack::pop() {
  if (pieces_.empty()) return;
  path_ = removeStrRight(path_, static_cast<int>(pieces_.back().size()) + 1);
  pieces_.pop_back();
}

}  // namespace kelo

#include "publish/remote_folder_stack.h"

#include "publish/remote_path.h"

namespace kelo {

namespace {

// The folders' pieces joined by "/", each followed by one: an empty sub
// folder or a doubled "/" adds no empty piece ("www/" rather than "www//"),
// so the path and the pieces always agree. A path from the root (no server
// folder, or one that starts with "/") keeps its leading "/".
std::string joinedPath(const std::string& serverFolder, const std::string& subFolder) {
  const std::string whole = serverFolder + "/" + subFolder;
  std::string path = whole.starts_with('/') ? "/" : "";
  for (const auto& piece : strSplit(whole, '/'))
    if (!piece.empty()) path += piece + "/";
  return path;
}

}  // namespace

void RemoteFolderStack::logOn(const std::string& serverFolder, const std::string& subFolder) {
  start_ = joinedPath(serverFolder, subFolder);
  reset(serverFolder, subFolder);
}

void RemoteFolderStack::reset(const std::string& serverFolder, const std::string& subFolder) {
  path_ = joinedPath(serverFolder, subFolder);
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

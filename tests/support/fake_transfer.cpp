#include "support/fake_transfer.h"

#include <fstream>
#include <sstream>

#include "publish/listing.h"

namespace kelo::testing {

FakeTransfer::FakeTransfer() { folders = {"/", "/home", "/home/kelo"}; }

std::string FakeTransfer::resolve(const std::string& name) const {
  std::string joined = !name.empty() && name[0] == '/' ? name : cwd + "/" + name;
  std::vector<std::string> parts;
  std::stringstream in(joined);
  for (std::string piece; std::getline(in, piece, '/');) {
    if (piece == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!piece.empty() && piece != ".") {
      parts.push_back(piece);
    }
  }
  std::string out;
  for (const auto& piece : parts) out += "/" + piece;
  return out.empty() ? "/" : out;
}

void FakeTransfer::execute(const FtpCommand& command) {
  begin();
  commands.push_back(command.text());
  if (command.ownerOnly) ownerOnly.push_back(command.second);
  if (breaksCommandLine(command.first) || breaksCommandLine(command.second))
    return finishError(kCodeBadName, transferCodeText(kCodeBadName));
  if (command.verb == FtpVerb::Close) {
    post(kStateDisconnecting);
    loggedOn_ = false;
    post(kStateDisconnected);
    return finishOk({});
  }
  if (command.verb == FtpVerb::Cd && command.first.empty())
    return finishError(kCodeEmptyArgument, transferCodeText(kCodeEmptyArgument));
  if (!loggedOn_) {
    post(kStateResolving);
    if (!hostFound) return finishError(kCodeHostNotFound, transferCodeText(kCodeHostNotFound));
    post(kStateResolved);
    post(kStateConnecting);
    if (!offersTls) post(kStatePlainFtp);
    if (password() != acceptedPassword || userName() == "anonymous")
      return finishError(kCodeLoginRefused, "530 Authentication failed.");
    loggedOn_ = true;
    cwd = loginAt;
    post(kStateConnected);
  }
  if (dropOnNext) {
    dropOnNext = false;
    loggedOn_ = false;
    return finishError(kCodeConnectionAborted, transferCodeText(kCodeConnectionAborted), true);
  }
  post(kStateRequesting);
  post(kStateRequestSent);
  if (refuse.count(command.text())) return finishError(kCodeRefused, "550 Refused by the test.");
  const std::string path = resolve(command.first);
  auto refused = [this] { finishError(kCodeRefused, "550 No such file or folder."); };
  switch (command.verb) {
    case FtpVerb::Dir: {
      std::vector<RemoteEntry> entries;
      const std::string folder = command.first.empty() ? cwd : path;
      if (!folders.count(folder)) return refused();
      const std::string prefix = folder == "/" ? "/" : folder + "/";
      for (const auto& folder : folders)
        if (folder.size() > prefix.size() && folder.rfind(prefix, 0) == 0 &&
            folder.find('/', prefix.size()) == std::string::npos)
          entries.push_back({folder.substr(prefix.size()), true, std::nullopt, {}});
      for (const auto& [file, bytes] : files)
        if (file.rfind(prefix, 0) == 0 && file.find('/', prefix.size()) == std::string::npos) {
          RemoteEntry entry{file.substr(prefix.size()), false, std::nullopt, {}};
          if (listsFacts) {
            entry.size = bytes.size();
            entry.modified = std::to_string(stamps[file]);
          }
          entries.push_back(std::move(entry));
        }
      for (const auto& extra : extraEntries) {
        const bool folder = !extra.empty() && extra.back() == '/';
        entries.push_back({folder ? extra.substr(0, extra.size() - 1) : extra, folder, std::nullopt, {}});
      }
      post(kStateReceiving);
      post(kStateResponseReceived);
      return finishListing(std::move(entries));
    }
    case FtpVerb::Cd:
      if (!folders.count(path)) return refused();
      cwd = path;
      break;
    case FtpVerb::CdUp:
      cwd = resolve("..");
      break;
    case FtpVerb::MkDir:
      // As servers do, a folder is made only inside one that exists.
      if (command.first.empty() || folders.count(path) || files.count(path) ||
          !folders.count(path.substr(0, std::max<std::size_t>(1, path.rfind('/')))))
        return refused();
      folders.insert(path);
      break;
    case FtpVerb::RmDir:
      if (!folders.erase(path)) return refused();
      break;
    case FtpVerb::Delete:
      if (!files.erase(path)) return refused();
      break;
    case FtpVerb::Rename: {
      auto it = files.find(path);
      if (it == files.end()) return refused();
      files[resolve(command.second)] = it->second;
      files.erase(path);
      break;
    }
    case FtpVerb::Size: {
      auto it = files.find(path);
      if (it == files.end()) return refused();
      return finishOk(std::to_string(it->second.size()));
    }
    case FtpVerb::Put: {
      std::ifstream in(command.first, std::ios::binary);
      if (!in) return finishError(kCodeLocalFile, transferCodeText(kCodeLocalFile));
      std::stringstream bytes;
      bytes << in.rdbuf();
      files[resolve(command.second)] = bytes.str();
      stamps[resolve(command.second)] = static_cast<int>(commands.size());
      break;
    }
    case FtpVerb::Get: {
      auto it = files.find(resolve(command.first));
      if (it == files.end()) return refused();
      std::ofstream(command.second, std::ios::binary) << it->second;
      break;
    }
    case FtpVerb::Close:
      break;
    case FtpVerb::Facts: {
      std::vector<RemoteEntry> entries;
      for (const auto& name : command.names)
        if (const auto it = files.find(resolve(name)); it != files.end()) {
          RemoteEntry entry{name, false, std::nullopt, {}};
          if (listsFacts) {
            entry.size = it->second.size();
            entry.modified = std::to_string(stamps[it->first]);
          }
          entries.push_back(std::move(entry));
        }
      post(kStateReceiving);
      post(kStateResponseReceived);
      return finishListing(std::move(entries));
    }
  }
  post(kStateReceiving);
  post(kStateResponseReceived);
  finishOk({});
}

}  // namespace kelo::testing

#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "publish/internet_transfer.h"

namespace kelo::testing {

// A transfer for the session's tests: a small remote tree in memory that
// answers each command at once (its states still arrive through the queue),
// records every command text, and refuses what the test names.
class FakeTransfer : public InternetTransfer {
 public:
  FakeTransfer();

  void execute(const FtpCommand& command) override;
  void cancel() override { ++cancels; }
  std::string loginFolder() const override { return loginAt; }

  // The folders and files of the remote tree, by absolute path.
  void addFolder(const std::string& path) { folders.insert(path); }
  void addFile(const std::string& path, std::string bytes = {}) { files[path] = std::move(bytes); }
  bool hasFile(const std::string& path) const { return files.count(path) > 0; }

  std::vector<std::string> commands;  // the command texts, in order
  std::vector<std::string> ownerOnly;  // the remote names of the PUTs for their owner only
  std::set<std::string> refuse;       // command texts the server refuses
  std::vector<std::string> extraEntries;  // listed in every folder besides the tree
  std::string acceptedPassword = "secret";
  bool hostFound = true;
  bool dropOnNext = false;  // the next command finds the connection gone
  bool offersTls = true;    // false: each log-on says it goes on in plain FTP
  bool listsFacts = true;   // listings give each file's size and time
  std::string loginAt = "/home/kelo";
  std::string cwd;
  std::set<std::string> folders;
  std::map<std::string, std::string> files;
  std::map<std::string, int> stamps;  // each file's time: the count of PUTs when it was sent
  int cancels = 0;

 private:
  std::string resolve(const std::string& name) const;
  bool loggedOn_ = false;
};

}  // namespace kelo::testing

#include "publish/ftp_command.h"

#include <vector>

#include "base/text.h"

namespace kelo {
namespace {

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The quoted arguments of a command text: "a" "b" gives a and b. A text that
// is not made of quoted pieces gives nothing.
std::optional<std::vector<std::string>> quotedArguments(std::string_view rest) {
  std::vector<std::string> pieces;
  std::size_t i = 0;
  while (i < rest.size()) {
    if (rest[i] == ' ') {
      ++i;
      continue;
    }
    if (rest[i] != '"') return std::nullopt;
    const auto end = rest.find('"', i + 1);
    if (end == std::string_view::npos) return std::nullopt;
    pieces.emplace_back(rest.substr(i + 1, end - i - 1));
    i = end + 1;
  }
  return pieces;
}

FtpCommand make(FtpVerb verb, std::string first = {}, std::string second = {}) {
  FtpCommand command;
  command.verb = verb;
  command.first = std::move(first);
  command.second = std::move(second);
  return command;
}

}  // namespace

std::string FtpCommand::text() const {
  switch (verb) {
    case FtpVerb::Dir: return first.empty() ? "DIR" : "DIR " + quoted(first);
    case FtpVerb::Cd: return "CD " + quoted(first);
    case FtpVerb::CdUp: return "CDUP";
    case FtpVerb::MkDir: return "MKDIR " + quoted(first);
    case FtpVerb::RmDir: return "RMDIR " + quoted(first);
    case FtpVerb::Delete: return "DELETE " + quoted(first);
    case FtpVerb::Rename: return "RENAME " + quoted(first) + " " + quoted(second);
    case FtpVerb::Size: return "SIZE " + quoted(first);
    case FtpVerb::Put: return "PUT " + quoted(first) + " " + quoted(second);
    case FtpVerb::Get: return "GET " + quoted(first) + " " + quoted(second);
    case FtpVerb::Close: return "CLOSE";
    case FtpVerb::Facts: {
      std::string text = "FACTS";
      for (const auto& name : names) text += " " + quoted(name);
      return text;
    }
  }
  return {};
}

FtpCommand dirCommand(std::string folder) { return make(FtpVerb::Dir, std::move(folder)); }
FtpCommand cdCommand(std::string folder) { return make(FtpVerb::Cd, std::move(folder)); }
FtpCommand cdUpCommand() { return make(FtpVerb::CdUp); }
FtpCommand mkDirCommand(std::string folder) { return make(FtpVerb::MkDir, std::move(folder)); }
FtpCommand rmDirCommand(std::string entry) { return make(FtpVerb::RmDir, std::move(entry)); }
FtpCommand deleteCommand(std::string entry) { return make(FtpVerb::Delete, std::move(entry)); }
FtpCommand renameCommand(std::string from, std::string to) {
  return make(FtpVerb::Rename, std::move(from), std::move(to));
}
FtpCommand sizeCommand(std::string entry) { return make(FtpVerb::Size, std::move(entry)); }
FtpCommand putCommand(std::string localPath, std::string remoteName, bool ownerOnly) {
  FtpCommand command = make(FtpVerb::Put, std::move(localPath), std::move(remoteName));
  command.ownerOnly = ownerOnly;
  return command;
}
FtpCommand getCommand(std::string remoteName, std::string localPath) {
  return make(FtpVerb::Get, std::move(remoteName), std::move(localPath));
}
FtpCommand closeCommand() { return make(FtpVerb::Close); }
FtpCommand factsCommand(std::vector<std::string> names) {
  FtpCommand command = make(FtpVerb::Facts);
  command.names = std::move(names);
  return command;
}

std::optional<FtpCommand> parseFtpCommand(std::string_view text) {
  const auto blank = text.find(' ');
  const std::string word = lowerAscii(text.substr(0, blank));
  const std::string_view rest = blank == std::string_view::npos ? std::string_view{} : text.substr(blank + 1);
  if (rest.empty()) {
    if (word == "dir") return dirCommand();
    if (word == "cdup") return cdUpCommand();
    if (word == "close") return closeCommand();
  }
  if (word == "cd") {
    // "CD www" goes unquoted; "CD "x"" quoted.
    if (auto args = quotedArguments(rest); args && args->size() == 1) return cdCommand((*args)[0]);
    return cdCommand(std::string(rest));
  }
  const auto args = quotedArguments(rest);
  if (!args) return std::nullopt;
  if (args->size() == 1) {
    if (word == "mkdir") return mkDirCommand((*args)[0]);
    if (word == "rmdir") return rmDirCommand((*args)[0]);
    if (word == "delete") return deleteCommand((*args)[0]);
    if (word == "size") return sizeCommand((*args)[0]);
  }
  if (args->size() == 2) {
    if (word == "rename") return renameCommand((*args)[0], (*args)[1]);
    if (word == "put") return putCommand((*args)[0], (*args)[1]);
    if (word == "get") return getCommand((*args)[0], (*args)[1]);
  }
  return std::nullopt;
}

bool breaksCommandLine(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace kelo

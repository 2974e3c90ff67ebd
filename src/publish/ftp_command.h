#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelo {

// The commands the FTP code hands to its transfer, one at a time.
enum class FtpVerb { Dir, Cd, CdUp, MkDir, RmDir, Delete, Rename, Size, Put, Get, Close, Facts };

// One command with its arguments kept apart, so a name holding a quote or a
// blank reaches the server whole. `first`/`second`: CD the folder (relative,
// or absolute when it starts with "/"); MKDIR, RMDIR, DELETE, SIZE the entry;
// RENAME old and new; PUT local path and remote name; GET remote name and
// local path; FACTS the names in `names`.
struct FtpCommand {
  FtpVerb verb = FtpVerb::Dir;
  std::string first;
  std::string second;
  // PUT: the file is for its owner only (SITE CHMOD 600 where the server
  // allows it), set before it takes its name.
  bool ownerOnly = false;
  // FACTS: the files of the current folder whose size and time are asked;
  // the answer is a listing (listedEntries), of those files or of the
  // whole folder.
  std::vector<std::string> names;

  // The command as the user would type it: DIR, CD "x", PUT "a" "b", ...
  std::string text() const;
  bool operator==(const FtpCommand&) const = default;
};

// DIR lists the current folder; given a folder (relative, or absolute),
// that one, for what a job reads of it.
FtpCommand dirCommand(std::string folder = {});
FtpCommand cdCommand(std::string folder);
FtpCommand cdUpCommand();
FtpCommand mkDirCommand(std::string folder);
FtpCommand rmDirCommand(std::string entry);
FtpCommand deleteCommand(std::string entry);
FtpCommand renameCommand(std::string from, std::string to);
FtpCommand sizeCommand(std::string entry);
FtpCommand putCommand(std::string localPath, std::string remoteName, bool ownerOnly = false);
FtpCommand getCommand(std::string remoteName, std::string localPath);
FtpCommand closeCommand();
FtpCommand factsCommand(std::vector<std::string> names);

// Reads a command text: DIR, CDUP, CLOSE (any case), CD followed by a quoted
// or unquoted rest, MKDIR/RMDIR/DELETE/SIZE "x", RENAME/PUT/GET "a" "b".
// Nothing when the text is none of these.
std::optional<FtpCommand> parseFtpCommand(std::string_view text);

// True when the text holds CR, LF or NUL, which would end an FTP command line
// early and let the rest pass as a command of its own.
bool breaksCommandLine(std::string_view text);

}  // namespace kelo

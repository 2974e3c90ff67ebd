#include "generate/line_sink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>

#include "generate/generation_error.h"

namespace kelo {
namespace {

// The failure with the system's reason for it ("Permission denied"), when
// the system gave one.
GenerationError failure(const std::string& what, int error) {
  if (error == 0) return GenerationError(what);
  return GenerationError(what + ": " + std::generic_category().message(error));
}

// Removes a file that a new one will replace, when nothing tells the two
// apart but the inode: on ext4, truncating a file written a moment ago waits
// for its old contents to reach the disk (milliseconds a file each time a
// site is generated again), while a new file does not wait. Returns the old
// file's permissions for the new one. Symbolic links, files with more than
// one name, files of another owner or group and files the program may not
// write are left to be truncated as before.
std::optional<std::filesystem::perms> removeForReplacement(const std::filesystem::path& path) {
  struct stat old {};
  if (::lstat(path.c_str(), &old) != 0 || !S_ISREG(old.st_mode) || old.st_nlink != 1) return std::nullopt;
  if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) return std::nullopt;
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 || ::unlink(path.c_str()) != 0) return std::nullopt;
  return static_cast<std::filesystem::perms>(old.st_mode & 07777);
}

// Creates the file (or empties the one that stays) readable and writable by
// its owner only, before any text reaches it.
void createOwnerOnly(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) throw failure("cannot create " + path.string(), errno);
  const bool restricted = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
  const int error = errno;
  ::close(fd);
  if (!restricted) throw failure("cannot make " + path.string() + " readable by its owner only", error);
}

}  // namespace

FileLineSink::FileLineSink(std::filesystem::path path, FileAccess access) : path_(std::move(path)) {
  const auto oldPerms = removeForReplacement(path_);
  if (access == FileAccess::OwnerOnly) createOwnerOnly(path_);
  errno = 0;
  out_.open(path_, std::ios::binary | std::ios::trunc);
  if (!out_) throw failure("cannot create " + path_.string(), errno);
  buffer_.reserve(kBlock + 4096);
  std::error_code ignored;
  if (oldPerms && access == FileAccess::Usual) std::filesystem::permissions(path_, *oldPerms, ignored);
}

FileLineSink::~FileLineSink() {
  if (!out_.is_open()) return;
  // What was written so far stays, as a stream would have left it.
  out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  out_.close();
}

void FileLineSink::writeLine(std::string_view text) {
  buffer_.append(text);
  buffer_.append("\r\n", 2);
  if (buffer_.size() >= kBlock) flushBlock();
}

void FileLineSink::flushBlock() {
  errno = 0;
  out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  buffer_.clear();
  if (!out_) throw failure("cannot write " + path_.string(), errno);
}

void FileLineSink::close() {
  if (!out_.is_open()) return;
  flushBlock();
  errno = 0;
  out_.flush();
  const bool ok = static_cast<bool>(out_);
  out_.close();
  if (!ok || out_.fail()) throw failure("cannot write " + path_.string(), errno);
}

std::string StringLineSink::text() const {
  std::string text;
  for (const auto& line : lines_) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace kelo

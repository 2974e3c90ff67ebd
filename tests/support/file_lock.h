#pragma once

#include <filesystem>

namespace kelo::testing {

// An exclusive lock on a file (flock), for what tests running side by side
// in their own processes share: taken when made, waiting while another
// process holds it, and let go when the object goes. The file is made if
// it is missing and left in place.
class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& file);
  ~FileLock();
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&&) = delete;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace kelo::testing

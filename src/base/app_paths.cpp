#include "base/app_paths.h"

#include <cstdlib>
#include <system_error>

namespace kelo {

std::filesystem::path userDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "kelo";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "kelo";
  return std::filesystem::temp_directory_path() / "kelo";
}

std::filesystem::path installedDataDir() {
  if (const char* dir = std::getenv("KELO_DATA_DIR"); dir && *dir) return dir;
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const auto installed = exe.parent_path().parent_path() / "share" / "kelo";
    if (std::filesystem::is_directory(installed, ec)) return installed;
  }
#ifdef KELO_SOURCE_MEDIA_DIR
  return KELO_SOURCE_MEDIA_DIR;
#else
  return "/usr/share/kelo";
#endif
}

}  // namespace kelo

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

std::filesystem::path userCacheDir() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "kelo";
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".cache" / "kelo";
  return std::filesystem::temp_directory_path() / "kelo-cache";
}

std::filesystem::path installedDataDir() {
  if (const char* dir = std::getenv("KELO_DATA_DIR"); dir && *dir) return dir;
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "/usr/share/kelo";
  // An installed program keeps its files in <prefix>/share/kelo beside
  // <prefix>/bin, wherever the prefix was moved to.
  const auto installed = exe.parent_path().parent_path() / "share" / "kelo";
  if (std::filesystem::is_directory(installed, ec)) return installed;
#if defined(KELO_SOURCE_MEDIA_DIR) && defined(KELO_BUILD_DIR)
  // Run from its build folder, the program reads the source tree's media; an
  // installed copy never does (the source tree may be gone or newer).
  const auto inBuild = exe.lexically_relative(std::filesystem::weakly_canonical(KELO_BUILD_DIR, ec));
  if (!inBuild.empty() && *inBuild.begin() != "..") return KELO_SOURCE_MEDIA_DIR;
#endif
  return installed;
}

}  // namespace kelo

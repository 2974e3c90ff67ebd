#include "project/app_paths.h"

#include <cstdlib>

namespace kelo {

std::filesystem::path userDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "kelo";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "kelo";
  return std::filesystem::temp_directory_path() / "kelo";
}

}  // namespace kelo

#include "app/full_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace kelo {

int runFullProgram(char** argv) {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    std::cerr << "kelogen: cannot find its own folder: " << ec.message() << '\n';
    return 127;
  }
  const auto full = self.parent_path() / "kelogen-full";
  // argv[0] stays as given: Qt names the application after it.
  ::execv(full.c_str(), argv);
  std::cerr << "kelogen: cannot start " << full.string() << ": " << std::strerror(errno) << '\n';
  return 127;
}

}  // namespace kelo

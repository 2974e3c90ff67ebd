#include "app/full_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace kelo {

namespace {

int runBeside(const char* program, char** argv) {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    std::cerr << "kelogen: cannot find its own folder: " << ec.message() << '\n';
    return 127;
  }
  const auto beside = self.parent_path() / program;
  // argv[0] stays as given: Qt names the application after it.
  ::execv(beside.c_str(), argv);
  const int error = errno;
  std::cerr << "kelogen: cannot start " << beside.string() << ": " << std::strerror(error) << '\n';
  // scripts/run-example builds only the command line, which the examples need.
  if (error == ENOENT)
    std::cerr << "kelogen: the wizard is in kelogen-full; in a build folder, build it with\n"
                 "  cmake --build build --target kelogen-full\n";
  return 127;
}

}  // namespace

int runFullProgram(char** argv) { return runBeside("kelogen-full", argv); }


}  // namespace kelo

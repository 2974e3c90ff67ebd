#pragma once

#include <string>
#include <variant>

namespace kelo {

// A project file named on the command line.
struct CommandLineProject {
  std::string folder;    // existing folder, absolute
  std::string fileName;  // "shop.sss"
  std::string name;      // "shop"
  bool exists = false;   // whether the file is there yet
};

// Why an argument cannot name a project file, as told to the user.
struct UnusableArgument {
  std::string message;
};

// The project path given on the command line: quotes around it are dropped
// when present, a relative path is taken from the current folder. It must
// name a ".sss" file in an existing folder.
std::variant<CommandLineProject, UnusableArgument> parseProjectArgument(const std::string& argument);

}  // namespace kelo

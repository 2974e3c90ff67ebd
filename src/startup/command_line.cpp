/*
 * Turns a command-line argument into the folder, file name and project name of a .sss project, or
 * into the message that tells the user why it cannot be used.
 */
#include "startup/command_line.h"

#include <cctype>
#include <filesystem>

#include "base/text.h"

namespace kelo {

namespace fs = std::filesystem;

std::variant<CommandLineProject, UnusableArgument> parseProjectArgument(const std::string& argument) {
  std::string text = argument;
  // Only a pair of quotes at both ends is removed; a lone quote stays part of the path.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  auto unusable = [&argument](const std::string& why) {
    return UnusableArgument{"The project file " + argument + " cannot be opened: " + why};
  };
  if (text.empty()) return unusable("no file is named.");
  const bool windowsDrive = text.size() >= 2 && text[1] == ':' && std::isalpha(static_cast<unsigned char>(text[0]));
  if (windowsDrive || text.find('\\') != std::string::npos) return unusable("Windows paths cannot be reached here.");

  std::error_code ec;
  fs::path path = fs::absolute(fs::path(text), ec);
  if (ec) return unusable("the path is not valid.");
  path = path.lexically_normal();
  const std::string file = path.filename().string();
  const std::string ext = lowerAscii(path.extension().string());
  // A size of four or less refuses a name that is only ".sss". The project name drops the last
  // four characters, so shop.sss gives shop.
  if (file.size() <= 4 || ext != ".sss") return unusable("project files end in \".sss\".");
  if (!fs::is_directory(path.parent_path(), ec)) return unusable("its folder does not exist.");

  CommandLineProject p;
  p.folder = path.parent_path().string();
  p.fileName = file;
  p.name = file.substr(0, file.size() - 4);
  p.exists = fs::is_regular_file(path, ec);
  return p;
}

}  // namespace kelo

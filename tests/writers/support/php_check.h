#pragma once

// PHP-level checks of generated files, run with the installed PHP command
// line. Tests leave them out when PHP is not installed, except under
// KELO_REQUIRE_SERVICES=1, where a missing PHP fails the test that asked.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/required_part.h"
#include "support/temp_dir.h"

namespace kelo::testing {

// Whether the php command runs.
inline bool phpInstalledQuietly() {
  static const bool installed = std::system("php -v >/dev/null 2>&1") == 0;
  return installed;
}

inline bool phpInstalled() {
  const bool installed = phpInstalledQuietly();
  if (!installed && partsRequired()) ADD_FAILURE() << "PHP is not installed (scripts/install-deps installs it)";
  return installed;
}

// Quotes a path for the shell.
inline std::string shellQuoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// The output of a PHP command line, stdout and stderr together; empty
// output of a command that failed is reported as "exit status N".
inline std::string runPhp(const std::string& arguments, const std::filesystem::path& scratch) {
  const auto out = scratch / "php-output.txt";
  const int status = std::system(("php " + arguments + " >" + shellQuoted(out.string()) + " 2>&1").c_str());
  std::string text = readFile(out);
  std::filesystem::remove(out);
  if (status != 0 && text.empty()) text = "exit status " + std::to_string(status);
  return text;
}

// "" when php -l finds the file sound, else its complaint. The output goes to
// a folder of its own: the file's folder may be one another test lists.
inline std::string phpSyntaxError(const std::filesystem::path& file) {
  const TempDir scratch;
  const std::string text = runPhp("-l " + shellQuoted(file.string()), scratch.path());
  return text.rfind("No syntax errors detected", 0) == 0 ? std::string() : text;
}

}  // namespace kelo::testing

// In a test's body that is about PHP alone: without PHP the test skips, or
// fails under KELO_REQUIRE_SERVICES=1. (A skip after a failure would still
// print SKIPPED, which CTest counts as skipped, not failed.)
#define KELO_REQUIRE_PHP()                                                                                      \
  do {                                                                                                         \
    if (!::kelo::testing::phpInstalledQuietly())                                                               \
      KELO_MISSING_PART("PHP is not installed (scripts/install-deps installs it)");                          \
  } while (false)

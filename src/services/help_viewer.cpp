/*
 * Builds a help topic's page path and checks whether that page can be shown, giving the error box
 * text when it cannot.
 */
#include "services/help_viewer.h"

#include <algorithm>
#include <cctype>

#include "base/text.h"

namespace kelo {

std::filesystem::path helpPagePath(const std::filesystem::path& helpFolder, int topic) {
  return helpFolder / (std::to_string(topic) + ".html");
}

std::optional<std::string> helpPageProblem(const std::filesystem::path& page) {
  const std::string text = page.string();
  const std::string ext = lowerAscii(page.extension().string());
  if (ext != ".html" && ext != ".htm") return text + " is not a valid help page.";
  std::error_code ec;
  // With an error code passed, a failed check gives false instead of throwing, so an unreadable
  // path is reported as missing.
  if (!std::filesystem::is_regular_file(page, ec))
    return "The file " + text + " does not exist.\nPlease make sure that the help files of Kelo are installed.";
  return std::nullopt;
}

}  // namespace kelo

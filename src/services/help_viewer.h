#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kelo {

// The program's help: one HTML page per topic number in the help folder,
// shown in one help window.
class HelpViewer {
 public:
  virtual ~HelpViewer() = default;
  virtual void showTopic(int topic) = 0;
  // Closes the help window if one is open.
  virtual void closeAll() = 0;
};

// The page of a topic: <folder>/<topic>.html.
std::filesystem::path helpPagePath(const std::filesystem::path& helpFolder, int topic);

// Why the page cannot be shown (not an HTML page, or missing), as the text of
// the error box; nothing when it can.
std::optional<std::string> helpPageProblem(const std::filesystem::path& page);

// Title of the help viewer's error box.
inline constexpr std::string_view kHelpErrorTitle = "Kelo Help";

}  // namespace kelo

#pragma once

// The check before log-on of what a folder's pages link to, show and load
// (run/page_links.h), said as `kelogen --publish` says a missing page: each
// file with the page that needs it, and the `--generate` command of the
// project that makes it (a project beside this one whose pages are named
// so, else this one, which writes the log-in, administration and editor's
// files it links to).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kelo {

// The refusal for the files `pages` (names in `folder`, sent for `project`)
// need and the folder lacks; nothing when it holds them all. `present` is
// filled with the pages they need that the folder holds.
std::optional<std::string> linkedPagesRefusal(const std::filesystem::path& project, const std::filesystem::path& folder,
                                              const std::vector<std::string>& pages, bool php,
                                              std::vector<std::string>& present);

}  // namespace kelo

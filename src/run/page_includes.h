#pragma once

// The files a site's pages need beside them: what a page includes or
// requires (PHP's require and include, ASP's #include file), the
// stylesheets it links and the scripts it loads, each named in the page
// itself. A page served without one fails (PHP: "Failed opening required")
// or shows unstyled.

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kelo {

// The names of the files in the folder that `text` includes, requires, links
// as a stylesheet or loads as a script, each once: only
// names written out whole (none built by code), inside the folder.
std::vector<std::string> filesNamedBy(std::string_view text);

// A file a page needs that the folder lacks, and the first page that needs it.
struct MissingInclude {
  std::string name;
  std::string neededBy;
};

// The files the pages (names in `folder`) and, in turn, the files they
// include need and the folder lacks, in the order found; `present` is
// filled with the needed files the folder holds (the pages' own aside).
std::vector<MissingInclude> missingIncludes(const std::filesystem::path& folder, const std::vector<std::string>& pages,
                                            std::vector<std::string>& present);

}  // namespace kelo

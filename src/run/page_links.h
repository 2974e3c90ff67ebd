#pragma once

// The pages a site's pages send the visitor to or show, and the files they
// load by script: a link's, a frame's, a form's or a redirect's page named
// out whole in the page (a related table's results page in its frame, a
// drop-down's look-up, the log-in and administration pages), and the
// rich-text editor's scripts, pictures and dialogs, which a page that
// carries the editor loads through `document.write`. Served without one,
// the page answers but what it shows or sends to answers "not found".

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kelo {

// The pages of the folder that `text` names as a quoted address (before
// any query or anchor), or after a redirect's "Location:", each once: only
// names written out whole, inside the folder.
std::vector<std::string> pagesNamedBy(std::string_view text);

// A page or file the site's pages need that the folder lacks, and the first
// page that needs it.
struct MissingLinked {
  std::string name;
  std::string neededBy;
};

// The pages that `pages` (names in `folder`) and, in turn, the pages they
// name link to or show, and the editor's files where one of them loads the
// editor, which the folder lacks, in the order found; `present` is filled
// with those the folder holds (the pages' own aside).
std::vector<MissingLinked> missingLinkedPages(const std::filesystem::path& folder,
                                              const std::vector<std::string>& pages,
                                              std::vector<std::string>& present);

}  // namespace kelo

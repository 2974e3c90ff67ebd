#pragma once

#include <array>
#include <iosfwd>
#include <optional>
#include <string_view>

namespace kelo {

// The wizard's pages, in the order Next walks them.
enum class PageId {
  Start,
  Load,
  Database,
  Tables,
  Fields,
  MySQL,
  Formatting,
  Advanced,
  DropDown,
  Relations,
  Design,
  Options,
  Generate,
  FTP,
  Save,
};

inline constexpr std::size_t kPageCount = 15;

// Every page, in the order Next walks them.
const std::array<PageId, kPageCount>& allPages();

// The page's form name ("frmTables"): what its controls are addressed by
// ("frmTables.tableName"), its window's object name and its screenshot's name.
std::string_view pageName(PageId page);
// The page of a form name; none for a name no page has.
std::optional<PageId> pageNamed(std::string_view name);

// Writes the page's form name (what test failures and logs show).
std::ostream& operator<<(std::ostream& out, PageId page);

}  // namespace kelo

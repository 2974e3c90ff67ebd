#include "model/page_id.h"

#include <ostream>

namespace kelo {

namespace {

struct PageNameRow {
  PageId page;
  std::string_view name;
};

// The one place a page's form name is written.
constexpr std::array<PageNameRow, kPageCount> kNames{{
    {PageId::Start, "frmStart"},
    {PageId::Load, "frmLoad"},
    {PageId::Database, "frmDatabase"},
    {PageId::Tables, "frmTables"},
    {PageId::Fields, "frmFields"},
    {PageId::MySQL, "frmMySQL"},
    {PageId::Formatting, "frmFormatting"},
    {PageId::Advanced, "frmAdvanced"},
    {PageId::DropDown, "frmDropDown"},
    {PageId::Relations, "frmRelations"},
    {PageId::Design, "frmDesign"},
    {PageId::Options, "frmOptions"},
    {PageId::Generate, "frmGenerate"},
    {PageId::FTP, "frmFTP"},
    {PageId::Save, "frmSave"},
}};

constexpr bool rowsInEnumOrder() {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (static_cast<std::size_t>(kNames[i].page) != i) return false;
  return true;
}
static_assert(rowsInEnumOrder(), "one row per page, in the enum's order");

}  // namespace

const std::array<PageId, kPageCount>& allPages() {
  static constexpr auto pages = [] {
    std::array<PageId, kPageCount> all{};
    for (std::size_t i = 0; i < kNames.size(); ++i) all[i] = kNames[i].page;
    return all;
  }();
  return pages;
}

std::string_view pageName(PageId page) { return kNames[static_cast<std::size_t>(page)].name; }

std::optional<PageId> pageNamed(std::string_view name) {
  for (const PageNameRow& row : kNames)
    if (row.name == name) return row.page;
  return std::nullopt;
}

std::ostream& operator<<(std::ostream& out, PageId page) { return out << pageName(page); }

}  // namespace kelo

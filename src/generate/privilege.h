#pragma once

// The levels of the login table's privilege column, what a user may do on
// the site, and the level each guarded page asks in one table: a user of a
// page's level or a higher one may see it.

#include <array>
#include <string>
#include <string_view>

#include "generate/printer.h"

namespace kelo {

enum class Privilege { View = 1, Modify = 2, Add = 3, Delete = 4, Administration = 5 };

inline constexpr std::array<Privilege, 5> kPrivileges{Privilege::View, Privilege::Modify, Privilege::Add,
                                                      Privilege::Delete, Privilege::Administration};

constexpr int levelOf(Privilege privilege) { return static_cast<int>(privilege); }

// The level as the login table holds it and a page compares it: "1".."5".
std::string levelText(Privilege privilege);

// Its name on the administration's forms.
constexpr std::string_view privilegeName(Privilege privilege) {
  switch (privilege) {
    case Privilege::View:
      return "View";
    case Privilege::Modify:
      return "Modify";
    case Privilege::Add:
      return "Add";
    case Privilege::Delete:
      return "Delete";
    case Privilege::Administration:
      return "Administration";
  }
  return "";
}

// The levels run on from the lowest, one digit each: the pages read a
// posted level as one digit between them ("[1-5]").
constexpr bool privilegeLevelsInOrder() {
  for (std::size_t i = 0; i < kPrivileges.size(); ++i)
    if (levelOf(kPrivileges[i]) != levelOf(kPrivileges.front()) + static_cast<int>(i)) return false;
  return levelOf(kPrivileges.front()) >= 0 && levelOf(kPrivileges.back()) <= 9;
}
static_assert(privilegeLevelsInOrder());

// «lowestLevel» and «highestLevel», for a template that reads or names the
// range of levels.
Printer::VarList privilegeRangeVars();

// The pages a log-in guards, each asking a level of the one table below.
enum class GuardedPage {
  Search,  // the search form and the results
  Detail,
  EditForm,
  Update,
  AddForm,
  Add,
  Delete,
  Administration,  // every page of the administration
};

struct PageThreshold {
  GuardedPage page;
  Privilege threshold;
};

inline constexpr std::array<PageThreshold, 8> kPageThresholds{{
    {GuardedPage::Search, Privilege::View},
    {GuardedPage::Detail, Privilege::View},
    {GuardedPage::EditForm, Privilege::Modify},
    {GuardedPage::Update, Privilege::Modify},
    {GuardedPage::AddForm, Privilege::Add},
    {GuardedPage::Add, Privilege::Add},
    {GuardedPage::Delete, Privilege::Delete},
    {GuardedPage::Administration, Privilege::Administration},
}};

// Every page has one row.
constexpr bool everyGuardedPageOnce() {
  for (int page = 0; page <= static_cast<int>(GuardedPage::Administration); ++page) {
    int rows = 0;
    for (const auto& row : kPageThresholds) rows += static_cast<int>(row.page) == page ? 1 : 0;
    if (rows != 1) return false;
  }
  return kPageThresholds.size() == static_cast<std::size_t>(GuardedPage::Administration) + 1;
}
static_assert(everyGuardedPageOnce());

constexpr Privilege thresholdOf(GuardedPage page) {
  for (const auto& row : kPageThresholds)
    if (row.page == page) return row.threshold;
  return Privilege::Administration;  // not reached: every page has its row
}

}  // namespace kelo

// Which of a table's record pages a log-in guards, at which level, and the
// page a log-in comes back to from each: one decision per page, which the
// PHP and the ASP guards print alike.
#pragma once

#include <optional>
#include <string>

#include "generate/privilege.h"

namespace kelo {

class RunContext;

struct PageGuard {
  // The level the page asks (kPageThresholds).
  Privilege threshold = Privilege::View;
  // The page a log-in returns to (its file name with the run's extension),
  // with this request's whole query after it, or alone (a post's page
  // returns to its form, which the post's query would not name).
  std::string returnFile;
  bool withQuery = true;
};

// None where the project asks no log-in for the page. The search's and
// the administration's guards are their own (searchFormGuard,
// writeAdminGuard): none here.
std::optional<PageGuard> pageGuardOf(const RunContext& run, GuardedPage page);

// The guard's return page as a script expression of the run's language.
std::string guardReturnPage(const RunContext& run, const PageGuard& guard);

}  // namespace kelo

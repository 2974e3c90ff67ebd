#include "writers/common/page_guard.h"

#include "generate/run_context.h"
#include "writers/common/requested_page.h"

namespace kelo {

std::optional<PageGuard> pageGuardOf(const RunContext& run, GuardedPage page) {
  const RunOptions& options = run.options();
  const std::string base = run.pageBaseName();
  const std::string ext = run.pageExt();
  switch (page) {
    case GuardedPage::Detail:
      if (!options.login.toView) return std::nullopt;
      return PageGuard{.threshold = thresholdOf(page), .returnFile = base + "_detail" + ext, .withQuery = true};
    // The update returns to the form of the record its request names.
    case GuardedPage::EditForm:
    case GuardedPage::Update:
      if (!options.login.toModify) return std::nullopt;
      return PageGuard{.threshold = thresholdOf(page), .returnFile = base + "_edit_detail" + ext, .withQuery = true};
    case GuardedPage::AddForm:
      if (!options.login.toAdd) return std::nullopt;
      return PageGuard{.threshold = thresholdOf(page), .returnFile = base + "_add_form" + ext, .withQuery = true};
    case GuardedPage::Add:
      if (!options.login.toAdd) return std::nullopt;
      return PageGuard{.threshold = thresholdOf(page), .returnFile = base + "_add_form" + ext, .withQuery = false};
    case GuardedPage::Delete:
      if (!options.login.toDelete) return std::nullopt;
      return PageGuard{.threshold = thresholdOf(page), .returnFile = base + "_delete" + ext, .withQuery = true};
    case GuardedPage::Search:
    case GuardedPage::Administration:
      return std::nullopt;
  }
  return std::nullopt;
}

std::string guardReturnPage(const RunContext& run, const PageGuard& guard) {
  if (guard.withQuery) return requestedPage(run, guard.returnFile);
  return "\"" + guard.returnFile + "\"";
}

}  // namespace kelo

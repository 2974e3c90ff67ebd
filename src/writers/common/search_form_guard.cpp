#include "writers/common/search_form_guard.h"

#include "generate/login_keys.h"
#include "generate/run_options.h"

namespace kelo {

LoginGuard searchFormGuard(const RunOptions& options) {
  LoginGuard guard;
  guard.threshold = thresholdOf(GuardedPage::Search);
  guard.returnPage = "\"" + options.pageBaseName + "_search_form" + options.pageExt + "\"";
  guard.sessionKey = returnPageKey(options);
  return guard;
}

}  // namespace kelo

#include "writers/common/search_form_guard.h"

#include "generate/run_options.h"

namespace kelo {

LoginGuard searchFormGuard(const RunOptions& options) {
  LoginGuard guard;
  guard.returnPage = "\"" + options.pageBaseName + "_search_form" + options.pageExt + "\"";
  guard.sessionKey = "SSS_page_" + options.runToken;
  return guard;
}

}  // namespace kelo

#include "writers/common/requested_page.h"

#include "generate/run_context.h"

namespace kelo {

std::string requestedPage(const RunContext& run, const std::string& file) {
  if (run.options().php()) {
    return "\"" + file +
           "\" . (isset($_SERVER['QUERY_STRING']) && (string)$_SERVER['QUERY_STRING'] !== '' ? '?' . "
           "$_SERVER['QUERY_STRING'] : '')";
  }
  // An empty query leaves a bare "?", which the log-in check takes as none.
  return "\"" + file + "?\" & Request.ServerVariables(\"QUERY_STRING\")";
}

}  // namespace kelo

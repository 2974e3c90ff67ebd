#include "writers/scripts/include_files.h"

#include <string>

#include "generate/clean_include.h"
#include "generate/compat_include.h"
#include "generate/login_store_include.h"
#include "generate/run_context.h"
#include "writers/scripts/site_files.h"

namespace kelo {

// media/site/kelo_compat.php. It is PHP only, without a closing tag, so
// nothing it holds can send output before a page's headers.
void writeCompatIncludeFile(RunContext& run) {
  auto sink = run.create(std::string(kCompatIncludeName));
  writeSiteFile(*sink, kCompatIncludeName);
  sink->close();
}

// media/site/kelo_clean.php or .asp. The PHP one holds no closing tag, so it
// sends nothing before a page's headers.
void writeCleanIncludeFile(RunContext& run) {
  if (!runCleansRichText(run)) return;
  const std::string_view name = run.options().php() ? kCleanIncludePhp : kCleanIncludeAsp;
  auto sink = run.create(std::string(name));
  writeSiteFile(*sink, name);
  sink->close();
}

void writeLoginStoreFile(RunContext& run) {
  if (run.options().php() || !run.options().login.pages) return;
  auto sink = run.create(std::string(kLoginStoreInclude));
  writeSiteFile(*sink, kLoginStoreInclude);
  sink->close();
}

}  // namespace kelo

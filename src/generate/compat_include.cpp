#include "generate/compat_include.h"

#include <string>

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

}  // namespace kelo

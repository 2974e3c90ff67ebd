#include "writers/scripts/include_files.h"

#include <string>

#include "generate/clean_include.h"
#include "generate/compat_include.h"
#include "generate/login_store_include.h"
#include "generate/printer.h"
#include "generate/run_context.h"
#include "writers/scripts/cleaner_stamp.h"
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
  if (run.options().php()) {
    writeSiteFile(*sink, name);
  } else {
    // Stamped with its own text (writers/scripts/cleaner_stamp.h).
    const std::string text = aspCleanerAsWritten();
    Printer out(*sink, {});
    for (std::size_t at = 0; at < text.size();) {
      const auto end = text.find("\r\n", at);
      out.raw(std::string_view(text).substr(at, end - at));
      at = end == std::string::npos ? text.size() : end + 2;
    }
  }
  sink->close();
}

void writeLoginStoreFile(RunContext& run) {
  if (run.options().php() || !run.options().login.pages) return;
  auto sink = run.create(std::string(kLoginStoreInclude));
  writeSiteFile(*sink, kLoginStoreInclude);
  sink->close();
}

}  // namespace kelo

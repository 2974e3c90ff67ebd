#include "writers/scripts/include_files.h"

#include <string>

#include "generate/clean_include.h"
#include "generate/php_site_includes.h"
#include "generate/login_store_include.h"
#include "generate/printer.h"
#include "generate/run_context.h"
#include "writers/scripts/cleaner_stamp.h"
#include "writers/scripts/site_files.h"

namespace kelo {

namespace {

// Every file kelo_page.php loads, and the files some pages load besides when
// the run writes those pages.
std::vector<std::string_view> phpSiteIncludes(const RunOptions* options) {
  std::vector<std::string_view> files{kPageInclude};
  files.insert(files.end(), kEveryPageIncludes.begin(), kEveryPageIncludes.end());
  files.push_back(phpIncludeFile(PhpInclude::Order));
  const bool login = !options || options->login.pages;
  if (login)
    for (const PhpInclude include : kLoginCheckIncludes) files.push_back(phpIncludeFile(include));
  if (login && (!options || options->pages.admin)) files.push_back(phpIncludeFile(PhpInclude::UserChange));
  return files;
}

}  // namespace

std::vector<std::string_view> phpSiteIncludesOf(const RunOptions& options) {
  if (!options.php()) return {};
  return phpSiteIncludes(&options);
}

std::vector<std::string_view> allPhpSiteIncludes() { return phpSiteIncludes(nullptr); }

// Each is PHP only, without a closing tag, so nothing it holds can send
// output before a page's headers.
void writePhpSiteIncludeFiles(RunContext& run) {
  for (const std::string_view name : phpSiteIncludesOf(run.options())) {
    auto sink = run.create(std::string(name));
    writeSiteFile(*sink, name);
    sink->close();
  }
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

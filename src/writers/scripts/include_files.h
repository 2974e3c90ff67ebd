#pragma once

// The includes the run writes from the files it carries (media/site): the
// site's files of functions of each language and the rich-text cleaner.

#include <span>
#include <string_view>
#include <vector>

#include "generate/asp_site_includes.h"
#include "generate/page_frame.h"
#include "generate/php_site_includes.h"

namespace kelo {

class RunContext;

// Every PHP site file (generate/php_site_includes.h), and every ASP one
// (generate/asp_site_includes.h), for the lists of files a site may hold.
std::vector<std::string_view> allPhpSiteIncludes();
std::vector<std::string_view> allAspSiteIncludes();

// kelo_page.php and the files it loads, for a PHP run.
void writeEveryPageIncludeFiles(RunContext& run);

// The site's files a page includes besides, each written once in a run,
// by the first page that includes it.
void writeIncludedFiles(RunContext& run, std::span<const PhpInclude> includes);
void writeIncludedFiles(RunContext& run, std::span<const AspInclude> includes);
// Those of a page of the frame (PageMember::phpIncludes or aspIncludes, in
// the run's language).
void writeIncludedFiles(RunContext& run, const PageMember& member);

// The cleaner of the run's language and its parts (generate/clean_include.h)
// when the run has a rich-text memo; nothing otherwise.
void writeCleanIncludeFile(RunContext& run);

}  // namespace kelo

#pragma once

// The includes the run writes from the files it carries (media/site): the
// PHP site's files, the rich-text cleaner and ASP's log-in store.

#include <string_view>
#include <vector>

namespace kelo {

class RunContext;
struct RunOptions;

// The PHP site's files a run writes (generate/php_site_includes.h): those
// every page loads, the order's, and the log-in checks' and the user
// change's with the pages that load them; none for an ASP run.
std::vector<std::string_view> phpSiteIncludesOf(const RunOptions& options);

// Every PHP site file, for the lists of files a site may hold.
std::vector<std::string_view> allPhpSiteIncludes();

void writePhpSiteIncludeFiles(RunContext& run);

// The cleaner of the run's language (generate/clean_include.h) when the run
// has a rich-text memo; nothing otherwise.
void writeCleanIncludeFile(RunContext& run);

// kelo_login_store.asp (generate/login_store_include.h), for an ASP run
// that writes the log-in pages; nothing otherwise.
void writeLoginStoreFile(RunContext& run);

}  // namespace kelo

#pragma once

// The includes the run writes from the files it carries (media/site): the
// PHP compatibility include, the rich-text cleaner and ASP's log-in store.

namespace kelo {

class RunContext;

// kelo_compat.php (generate/compat_include.h), for a PHP run.
void writeCompatIncludeFile(RunContext& run);

// The cleaner of the run's language (generate/clean_include.h) when the run
// has a rich-text memo; nothing otherwise.
void writeCleanIncludeFile(RunContext& run);

// kelo_login_store.asp (generate/login_store_include.h), for an ASP run
// that writes the log-in pages; nothing otherwise.
void writeLoginStoreFile(RunContext& run);

}  // namespace kelo

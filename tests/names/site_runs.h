#pragma once

// Generated sites whose every page the names check reads: the example
// projects as the golden-copy test generates them (PHP and ASP), and runs
// that write every page family with every feature that brings a name of its
// own: the log-in and administration pages, rich text, totals, search
// ranges, a key of two columns, related tables in frames and as links, and
// look-ups, the report alone, the detail page alone with forms in two
// columns; PHP on MySQL, ASP on MySQL, on an Access file and on SQL Server.

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "generate/run_options.h"
#include "model/project_model.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace kelo::testing {

// One generated site: every file it holds, by its path under the site, and
// the run's options (its columns, session suffixes and login keys).
struct GeneratedSite {
  std::string name;
  std::map<std::string, std::string> files;
  RunOptions options;
  // The printer's report of the run: the variables a template was given
  // and never used, the page frame's variables and those a template used.
  std::vector<std::string> unusedVariables;
  std::set<std::string> pageVariables;
  std::set<std::string> pageVariablesUsed;
};

// Every site, generated once for the test program.
const std::vector<GeneratedSite>& generatedSites();

}  // namespace kelo::testing

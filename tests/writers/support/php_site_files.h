#pragma once

// The site's PHP files as the run writes them, for a test's PHP probe that
// loads them as the pages do.

#include <filesystem>
#include <string>

#include "support/temp_dir.h"
#include "writers/scripts/include_files.h"
#include "writers/scripts/site_files.h"

namespace kelo::testing {

// Writes every PHP file of the site into dir: kelo_page.php, the files it
// loads and those some pages load besides.
inline void writePhpSiteFiles(const std::filesystem::path& dir) {
  for (const std::string_view name : allPhpSiteIncludes()) writeFile(dir / std::string(name), siteFileAsWritten(name));
}

}  // namespace kelo::testing

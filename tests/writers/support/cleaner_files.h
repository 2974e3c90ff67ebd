#pragma once

// The rich-text cleaner as the tests load and read it: kelo_clean.php or
// kelo_clean.asp with the parts it loads beside it (generate/clean_include.h),
// each as the run writes it.

#include <filesystem>
#include <string>
#include <string_view>

#include "generate/clean_include.h"
#include "support/temp_dir.h"
#include "writers/scripts/cleaner_stamp.h"
#include "writers/scripts/site_files.h"

namespace kelo::testing {

// Writes the cleaner of one language into dir, its parts beside it, as a
// run writes them (the ASP one stamped); the path of its first file.
inline std::filesystem::path writeCleanerInto(const std::filesystem::path& dir, bool php = true) {
  for (const std::string_view part : php ? kCleanPartsPhp : kCleanPartsAsp)
    writeFile(dir / std::string(part), siteFileAsWritten(part));
  const std::filesystem::path first = dir / std::string(php ? kCleanIncludePhp : kCleanIncludeAsp);
  writeFile(first, php ? siteFileAsWritten(kCleanIncludePhp) : aspCleanerAsWritten());
  return first;
}

// The whole cleaner of one language as one text to read: its first file,
// then each part, as the run writes them (the ASP one unstamped).
inline std::string cleanerText(bool php) {
  std::string text = siteFileAsWritten(php ? kCleanIncludePhp : kCleanIncludeAsp);
  for (const std::string_view part : php ? kCleanPartsPhp : kCleanPartsAsp) text += siteFileAsWritten(part);
  return text;
}

}  // namespace kelo::testing

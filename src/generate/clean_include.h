#pragma once

#include <array>
#include <string_view>

#include "generate/run_options.h"

namespace kelo {

class Printer;
class RunContext;

// The rich-text cleaner every page that stores or shows a rich-text memo
// calls (kelo_clean_html / KeloCleanHtml): one allow-list include per
// language, carried under media/site. It keeps what the site's own editor
// makes and drops scripts, event attributes and script addresses.
inline constexpr std::string_view kCleanIncludePhp = "kelo_clean.php";
inline constexpr std::string_view kCleanIncludeAsp = "kelo_clean.asp";
// Its other files, each named for what it holds, which the first loads
// (PHP) or includes (ASP) in this order: the values' reading and writing,
// the tree of kept elements, the kept markup of long values.
inline constexpr std::array<std::string_view, 3> kCleanPartsPhp{"kelo_clean_values.php", "kelo_clean_tree.php",
                                                               "kelo_clean_cache.php"};
inline constexpr std::array<std::string_view, 3> kCleanPartsAsp{"kelo_clean_values.asp", "kelo_clean_tree.asp",
                                                               "kelo_clean_cache.asp"};

// True when the run has a rich-text memo, so its pages call the cleaner.
bool runCleansRichText(const RunContext& run);


// The line that loads the cleaner into a page: PHP after the compatibility
// include. ASP after the connection include, when the run has a rich-text
// memo (nothing otherwise): its functions serve the whole page wherever
// they stand, and no code may come before a page's Option Explicit.
void writeCleanIncludeLine(Printer& out, Script pages);
void writeAspCleanInclude(Printer& out, const RunContext& run);

}  // namespace kelo

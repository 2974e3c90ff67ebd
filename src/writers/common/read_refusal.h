// What a page answers when the database refuses one of its reads (a column
// or a table gone, a grant taken back, a lock waited for in vain): a
// failure, never an empty result. Both languages print this sentence from
// their site files (PHP's kelo_compat.php, ASP's kelo_read.asp) with status
// 500; the driver's own message goes to the web server's log only.
#pragma once

#include <string_view>

namespace kelo {

inline constexpr std::string_view kQueryRefusedReason =
    "The database refused the query of this page, so the page cannot be shown: the web server log holds the reason.";

}  // namespace kelo

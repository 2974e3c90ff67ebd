#pragma once

#include <string_view>

namespace kelo {

// The include every generated PHP page loads first. The pages are written
// for the PHP of their time; on PHP 7 and 8 this file supplies what they use
// of it (the mysql_* functions over mysqli, session_register, split,
// get_magic_quotes_gpc and the $HTTP_*_VARS arrays). On an old PHP it
// defines nothing.
inline constexpr std::string_view kCompatIncludeName = "kelo_compat.php";

}  // namespace kelo

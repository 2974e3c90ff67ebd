#pragma once

// The PHP files of the site the run carries (media/site), each named for
// what it holds, and which page loads which. Every page's first line loads
// kelo_page.php, which loads the files every page needs; a page that needs
// more names those on the same line (writePageInclude in
// generate/page_fragments.h).

#include <array>
#include <string_view>

namespace kelo {

// What every page loads first: the files below, in this order.
inline constexpr std::string_view kPageInclude = "kelo_page.php";
inline constexpr std::array<std::string_view, 6> kEveryPageIncludes{
    "kelo_cookies.php",     // the log-in's cookies' flags
    "kelo_request.php",     // the request's checks and the answer's headers
    "kelo_session.php",     // the session's name and log-in fingerprint
    "kelo_post_limit.php",  // the most a post may hold, a larger one named
    // The functions and arrays of PHP 4 the pages use (the mysql_*
    // functions over mysqli, session_register, split,
    // get_magic_quotes_gpc and the $HTTP_*_VARS arrays), after the checks.
    "kelo_compat.php",
    // The rules a typed value is read by (keloDate), the ASP pages' twins.
    "kelo_value_rules.php",
};

// The files some pages load besides.
enum class PhpInclude {
  Order,       // kelo_order.php: the search's order and the neighbours
  LoginStore,  // kelo_login_store.php: failed log-ins and their keys
  Device,      // kelo_device.php: a browser's device tokens
  UserChange,  // kelo_user_change.php: a user changed, the last administrator kept
  // kelo_column_checks.php: keloUnfit, keloUnsearchable and keloOutside, an ENUM's or SET's
  // members, for the pages that read their table's columns
  // (writers/record_entry/column_facts.h).
  ColumnChecks,
  Started,  // kelo_started.php: keloStarted, a box's default or what was typed
};

constexpr std::string_view phpIncludeFile(PhpInclude include) {
  switch (include) {
    case PhpInclude::Order:
      return "kelo_order.php";
    case PhpInclude::LoginStore:
      return "kelo_login_store.php";
    case PhpInclude::Device:
      return "kelo_device.php";
    case PhpInclude::UserChange:
      return "kelo_user_change.php";
    case PhpInclude::ColumnChecks:
      return "kelo_column_checks.php";
    case PhpInclude::Started:
      return "kelo_started.php";
  }
  return "";
}

inline constexpr std::array<PhpInclude, 6> kPhpIncludes{PhpInclude::Order,      PhpInclude::LoginStore,
                                                        PhpInclude::Device,     PhpInclude::UserChange,
                                                        PhpInclude::ColumnChecks, PhpInclude::Started};

// The log-in checks' files (login.php, admin_login.php).
inline constexpr std::array<PhpInclude, 2> kLoginCheckIncludes{PhpInclude::LoginStore, PhpInclude::Device};

}  // namespace kelo

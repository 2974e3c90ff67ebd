#pragma once

#include <string_view>

namespace kelo {

// ASP's store of failed log-ins: the functions the log-in checks (login.asp,
// admin_login.asp) count failures with, carried under media/site and
// written with the log-in pages of an ASP run. PHP's are in
// kelo_login_store.php. Both take their keys and limits from one table
// (generate/login_limits.h).
inline constexpr std::string_view kLoginStoreInclude = "kelo_login_store.asp";

}  // namespace kelo

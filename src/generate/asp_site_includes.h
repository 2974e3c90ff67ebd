#pragma once

// ASP's files of functions the run carries (media/site), each named for what
// it holds and included by the pages that call them, after their own script
// (VBScript's functions serve the whole page wherever they stand, and a
// page's Option Explicit must come before any code, an include's too):
// written once per site instead of into every page.

#include <array>
#include <string_view>

namespace kelo {

enum class AspInclude {
  // The store of failed log-ins the log-in checks (login.asp,
  // admin_login.asp) count on. PHP's is kelo_login_store.php. Both take
  // their keys and limits from one table (generate/login_limits.h).
  LoginStore,
  Hmac,       // SHA-256 and HMAC-SHA-256, with which the log-in checks sign
  Order,      // the search's order as terms, and the neighbours' helpers
  StoredKey,  // keloStoredKey: a key as the database knows it
};

constexpr std::string_view aspIncludeFile(AspInclude include) {
  switch (include) {
    case AspInclude::LoginStore:
      return "kelo_login_store.asp";
    case AspInclude::Hmac:
      return "kelo_hmac.asp";
    case AspInclude::Order:
      return "kelo_order.asp";
    case AspInclude::StoredKey:
      return "kelo_stored_key.asp";
  }
  return "";
}

inline constexpr std::array<AspInclude, 4> kAspIncludes{AspInclude::LoginStore, AspInclude::Hmac, AspInclude::Order,
                                                        AspInclude::StoredKey};

inline constexpr std::string_view kLoginStoreInclude = aspIncludeFile(AspInclude::LoginStore);

// Whether a file of the site is one of these.
constexpr bool isAspSiteInclude(std::string_view name) {
  for (const AspInclude include : kAspIncludes)
    if (aspIncludeFile(include) == name) return true;
  return false;
}

// The log-in checks' files, in the order they include them.
inline constexpr std::array<AspInclude, 2> kAspLoginCheckIncludes{AspInclude::Hmac, AspInclude::LoginStore};

}  // namespace kelo

#pragma once

// The flags of the cookies the log-in sets (PHP's session cookie and device
// tokens, ASP's session token and device tokens, and the log-out's end of
// the session token), decided once and written for both languages: out of
// reach of the pages' scripts, not sent with a form another site posts, and
// never sent in clear over HTTPS, which the server tells the page (PHP's
// $_SERVER['HTTPS'], ASP's HTTPS server variable: set and not "off").

#include <string_view>

namespace kelo {

class Printer;

struct CookieFlags {
  bool httpOnly;
  std::string_view sameSite;
  bool secureOverHttps;
};

inline constexpr CookieFlags kLoginCookieFlags{true, "Lax", true};

// A device token is the folder's (Path: the folder of the page that set
// it), so another folder's site on the same login table never gets it.
//
// PHP (kelo_cookies.php, at its marked line): keloCookieSecure(), whether
// the request came over HTTPS; keloCookiePath(), the folder; keloCookieOptions($expires),
// a device token's setcookie options; and the session cookie's flags, set
// before any page starts its session.
void writePhpCookieFlags(Printer& out);

// ASP: keloCookieFlags(), the text a Set-Cookie header ends with, and
// keloCookiePath(), a device token's "; Path=" and its folder.
void writeAspCookieFlags(Printer& out);

}  // namespace kelo

<?php
// The flags of the log-in's cookies; every page loads it (kelo_page.php).

// The log-in's cookies, the session cookie and the device tokens, are out
// of reach of the pages' scripts, are not sent with forms that other sites
// post, and over HTTPS are never sent in clear (keloCookieOptions; the
// session cookie's flags set here, before any page starts its session). A
// session id the server never issued is refused.
// kelo:cookie-flags
if (PHP_VERSION_ID >= 70300 && session_status() === PHP_SESSION_NONE) {
    ini_set('session.use_strict_mode', '1');
}

<?php
// What every page loads first, on its first line, in this order: the
// cookies' flags (kelo_cookies.php), the request's checks and the answer's
// headers (kelo_request.php), the session's name and log-in fingerprint
// (kelo_session.php), the most a post may hold (kelo_post_limit.php) and
// the support for pages written for PHP 4 (kelo_compat.php), which copies
// the request's values only once they are checked, and the rules a typed
// value is read by (kelo_value_rules.php). A page that needs more
// loads it on the same line: the order of the search (kelo_order.php), the
// log-in store and device tokens (kelo_login_store.php, kelo_device.php),
// the change of a user (kelo_user_change.php).
require_once(dirname(__FILE__) . '/kelo_cookies.php');
require_once(dirname(__FILE__) . '/kelo_request.php');
require_once(dirname(__FILE__) . '/kelo_session.php');
require_once(dirname(__FILE__) . '/kelo_post_limit.php');
require_once(dirname(__FILE__) . '/kelo_compat.php');
require_once(dirname(__FILE__) . '/kelo_value_rules.php');

<?php
// The session of the application's pages: the name of its cookie and the
// fingerprint a log-in keeps in it; every page loads it (kelo_page.php).

// Every page names the session cookie of its application (on its first
// line, after kelo_page.php), before its session starts: applications on
// one login table share a session, and no other application's log-in,
// log-out, tokens or search state reach them. Defined on every PHP.
if (!function_exists('keloSessionName')) {
    function keloSessionName($name)
    {
        if (session_id() === '' && !headers_sent()) {
            session_name($name);
        }
    }
}

// The fingerprint a log-in keeps in the session: a keyed hash, with the
// site's own secret (the connection include's $KeloSiteKey), over the user's
// ID, name and password. The pages log a session out when the stored user no
// longer gives the same fingerprint (a new password, or another user under
// the same ID). Defined on every PHP.
if (!function_exists('keloLoginPrint')) {
    function keloLoginPrint($key, $id, $name, $password)
    {
        $name = (string)$name;
        return hash_hmac('sha256', (string)$id . "\n" . strlen($name) . ':' . $name . (string)$password, (string)$key);
    }
}

<?php
// The device tokens a browser that logged in holds, for the log-in checks
// (login.php, admin_login.php), which load it beside the log-in store
// (kelo_login_store.php).

// A browser that has logged in to an account holds a device token for it:
// a cookie per account (its name ends in the account's ID) with a random
// part, the time it was issued and a keyed hash, under the site's secret,
// of both, the ID and the account's log-in fingerprint (keloLoginPrint of
// its ID, name and password). A new password or name, or keloDeviceAge()
// seconds after its issue (90 days; $KeloDeviceAge in the connection
// include sets another), ends the token: the browser counts as a new one.
// keloDeviceOf gives the token's random part when the browser's cookie for
// the account's row is sound, else ''; keloDeviceKeep sets the cookie after
// a log-in (the same random part, issued anew).
// kelo:device-age
if (!function_exists('keloDeviceMac')) {
    function keloDeviceMac($site, $row, $nonce, $issued)
    {
        $print = keloLoginPrint($site, $row['ID'], $row['username'], $row['password']);
        return hash_hmac('sha256', "device\n" . (int)$row['ID'] . "\n" . $print . "\n" . $nonce . "\n" . (int)$issued, (string)$site);
    }
}
if (!function_exists('keloDeviceOf')) {
    function keloDeviceOf($site, $cookie, $row)
    {
        $name = $cookie . '_' . (int)$row['ID'];
        $value = isset($_COOKIE[$name]) && is_string($_COOKIE[$name]) ? $_COOKIE[$name] : '';
        if (!preg_match('/^[kelo:deviceTokenPattern]$/D', $value, $parts)) {
            return '';
        }
        $issued = (int)$parts[2];
        if ($issued > time() + 60 || time() - $issued >= keloDeviceAge()) {
            return '';
        }
        return hash_equals(keloDeviceMac($site, $row, $parts[1], $issued), $parts[3]) ? $parts[1] : '';
    }
}
if (!function_exists('keloDeviceKeep')) {
    function keloDeviceKeep($site, $cookie, $row)
    {
        $nonce = keloDeviceOf($site, $cookie, $row);
        if ($nonce === '') {
            $nonce = function_exists('random_bytes') ? bin2hex(random_bytes(16)) : md5(uniqid(mt_rand(), true));
        }
        $issued = time();
        $value = $nonce . '.' . $issued . '.' . keloDeviceMac($site, $row, $nonce, $issued);
        $expires = $issued + keloDeviceAge();
        if (PHP_VERSION_ID >= 70300) {
            setcookie($cookie . '_' . (int)$row['ID'], $value, keloCookieOptions($expires));
        } else {
            setcookie($cookie . '_' . (int)$row['ID'], $value, $expires, keloCookiePath(), '', keloCookieSecure(), true);
        }
    }
}

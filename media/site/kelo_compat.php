<?php
// Support for pages written for PHP 4: on PHP 7 and 8 it supplies the
// functions and arrays those pages use. Everything is defined only when the
// running PHP lacks it, so on an old PHP this file does nothing; it keeps to
// syntax that PHP 5 still reads.

// The log-in's cookies, the session cookie and the device tokens, are out
// of reach of the pages' scripts, are not sent with forms that other sites
// post, and over HTTPS are never sent in clear (keloCookieOptions; the
// session cookie's flags set here, before any page starts its session). A
// session id the server never issued is refused.
// kelo:cookie-flags
if (PHP_VERSION_ID >= 70300 && session_status() === PHP_SESSION_NONE) {
    ini_set('session.use_strict_mode', '1');
}

// The address a page redirects to is sent percent-encoded: a page named
// after a table whose name goes beyond ASCII, or a value carried along, is
// UTF-8, which a Location header may not hold raw. Bytes outside printable
// ASCII are encoded; what is encoded already stays as it is.
if (!function_exists('keloLocationEncoded')) {
    function keloLocationEncoded($address)
    {
        return preg_replace_callback('/[^\x21-\x7E]/', 'keloLocationByte', (string)$address);
    }

    function keloLocationByte($found)
    {
        return rawurlencode($found[0]);
    }

    // A page asked for with more path after its name (/page.php/extra) sends
    // its redirects where its own folder has them: a Location the page gives
    // as a bare name ("login_form.php") is made the script's folder and that
    // name, which the extra path cannot bend (the browser would resolve it
    // under the extra path, back to this page, again and again).
    function keloPlainLocation($address)
    {
        if (!isset($_SERVER['PATH_INFO']) || (string)$_SERVER['PATH_INFO'] === '' || !isset($_SERVER['SCRIPT_NAME'])
            || preg_match('#\A(?:[a-z][a-z0-9+.-]*:|[/\\\\])#i', $address)) {
            return $address;
        }
        $folder = rtrim(str_replace('\\', '/', dirname((string)$_SERVER['SCRIPT_NAME'])), '/');
        return implode('/', array_map('rawurlencode', explode('/', $folder))) . '/' . $address;
    }

    // Headers can have one callback: it mends every Location the page set.
    function keloLocationHeader()
    {
        foreach (headers_list() as $line) {
            if (strncasecmp($line, 'Location:', 9) == 0) {
                $address = ltrim(substr($line, 9));
                $sent = keloLocationEncoded(keloPlainLocation($address));
                if ($sent !== $address) {
                    header('Location: ' . $sent, true);
                }
            }
        }
    }

    if (function_exists('header_register_callback')) {
        header_register_callback('keloLocationHeader');
    }
}

// Every page names the session cookie of its application (on the line that
// includes this file), before its session starts: applications on one login
// table share a session, and no other application's log-in, log-out, tokens
// or search state reach them. Defined on every PHP.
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

// Failed log-ins, counted where every worker of the server sees them: one
// small file per key (an address, or an IPv6 address's nets; an account and
// an address; an account; an account and one of its browsers; a name no
// account has) in a folder of the session folder (or the temporary folder)
// that only the server's user may read (0700, files 0600). The files are
// the slots of two kinds of region, so the store stays bounded without ever
// being listed:
// - an account's keys are slots of a folder of that account's own (named
//   by a keyed hash of its ID; the login table bounds how many): no key of
//   another account or of a made-up name ever takes their place. Its 64
//   slots hold far more keys than the account's limits let failures make
//   within the window.
// - the keys anyone can make up (addresses, names no account has) are the
//   slots of a table of fixed size: 256 shard folders of 80 slots (the
//   environment's KELO_LOGIN_SLOTS sets another total, for tests of a full
//   store), named by a keyed hash of the key.
// A key starts at its own slot (keloLoginFile) and goes on to the next of
// its region, up to 8 slots in the table, past slots that other keys hold
// with failures inside the window: those are never taken over, only a slot
// whose failures are all older. A key that finds no slot counts as over
// its limit, but for a log-in of an account, whose own counts hold it: a
// flood of made-up keys keeps out new addresses' made-up names only, and
// lets no one guess uncounted. Each file begins with its key's hash; the
// folder names no address or account.
// Defined on every PHP.
if (!function_exists('keloLoginFile')) {
    function keloLoginFile($site, $key)
    {
        $folder = (string)session_save_path();
        if (strpos($folder, ';') !== false) {
            $folder = substr($folder, strrpos($folder, ';') + 1);
        }
        if ($folder === '' || !@is_dir($folder) || !@is_writable($folder)) {
            $folder = sys_get_temp_dir();
        }
        $store = rtrim($folder, '/\\') . DIRECTORY_SEPARATOR . 'kelo_login_store_' . substr(hash('sha256', 'logins' . $site), 0, 24);
        $name = hash_hmac('sha256', (string)$key, 'logins' . $site);
        $account = keloLoginAccountOf($key);
        if ($account !== null) {
            $region = 'i' . substr(hash_hmac('sha256', 'account ' . $account, 'logins' . $site), 0, 24);
            return array($store . DIRECTORY_SEPARATOR . $region . DIRECTORY_SEPARATOR . (hexdec(substr($name, 2, 6)) % 64), substr($name, 8, 32), 64, 64);
        }
        $total = getenv('KELO_LOGIN_SLOTS');
        $total = is_string($total) && ctype_digit($total) && (int)$total > 0 ? min((int)$total, 1048576) : 20480;
        $shards = max(1, min(256, (int)floor($total / 80)));
        $slots = max(1, (int)floor($total / $shards));
        $shard = sprintf('%02x', hexdec(substr($name, 0, 2)) % $shards);
        return array($store . DIRECTORY_SEPARATOR . $shard . DIRECTORY_SEPARATOR . (hexdec(substr($name, 2, 6)) % $slots), substr($name, 8, 32), $slots, min(8, $slots));
    }
}

// One slot of the store, opened (its file made with $write), locked and
// read: array(handle, whether the key of $mark holds it, the failures in it
// within the window), or null when the slot was never used.
if (!function_exists('keloLoginSlot')) {
    function keloLoginSlot($file, $mark, $window, $write)
    {
        $old = umask(077);
        $handle = @fopen($file, $write ? 'c+' : 'r');
        if ($handle === false && $write) {
            @mkdir(dirname($file), 0700, true);
            $handle = @fopen($file, 'c+');
        }
        umask($old);
        if ($handle === false) {
            return null;
        }
        flock($handle, $write ? LOCK_EX : LOCK_SH);
        $parts = explode(' ', trim((string)stream_get_contents($handle)));
        $times = array();
        foreach (array_slice($parts, 1) as $time) {
            if (ctype_digit($time) && (int)$time > time() - $window) {
                $times[] = (int)$time;
            }
        }
        return array($handle, $parts[0] === $mark, $times);
    }
}

// A key's slot, locked for writing with its failures read: array(handle,
// file, mark, the key's failures within the window), or null when the key
// finds no slot it may take.
if (!function_exists('keloLoginHold')) {
    function keloLoginHold($site, $key, $window)
    {
        list($home, $mark, $slots, $probes) = keloLoginFile($site, $key);
        $region = dirname($home);
        $first = (int)basename($home);
        for ($attempt = 0; $attempt < 3; $attempt++) {
            // The key's own slot, else the first it may take.
            $own = null;
            $free = null;
            for ($probe = 0; $probe < $probes && $own === null; $probe++) {
                $file = $region . DIRECTORY_SEPARATOR . (($first + $probe) % $slots);
                $slot = keloLoginSlot($file, $mark, $window, false);
                if ($slot === null) {
                    if ($free === null) {
                        $free = $file;
                    }
                    break;
                }
                flock($slot[0], LOCK_UN);
                fclose($slot[0]);
                if ($slot[1]) {
                    $own = $file;
                } elseif (!$slot[2] && $free === null) {
                    $free = $file;
                }
            }
            if ($own === null && $free === null) {
                return null;
            }
            $file = $own !== null ? $own : $free;
            $slot = keloLoginSlot($file, $mark, $window, true);
            if ($slot === null) {
                return null;
            }
            list($handle, $mine, $times) = $slot;
            if ($mine || !$times) {
                return array($handle, $file, $mark, $mine ? $times : array());
            }
            // Taken meanwhile by another key's failure: look again.
            flock($handle, LOCK_UN);
            fclose($handle);
        }
        return null;
    }
}

// Writes a held slot's failures and lets it go.
if (!function_exists('keloLoginPut')) {
    function keloLoginPut($held, $times)
    {
        ftruncate($held[0], 0);
        rewind($held[0]);
        fwrite($held[0], $held[2] . ' ' . implode(' ', $times));
        fflush($held[0]);
        flock($held[0], LOCK_UN);
        fclose($held[0]);
    }
}

// A key's failures within the window, oldest first; with $failed one more
// is written (only the newest $limit kept). A key that finds no slot has
// none (keloLoginTake counts it as over its limit).
if (!function_exists('keloLoginTimes')) {
    function keloLoginTimes($site, $key, $limit, $window, $failed)
    {
        if (!$failed) {
            list($home, $mark, $slots, $probes) = keloLoginFile($site, $key);
            for ($probe = 0; $probe < $probes; $probe++) {
                $slot = keloLoginSlot(dirname($home) . DIRECTORY_SEPARATOR . (((int)basename($home) + $probe) % $slots), $mark, $window, false);
                if ($slot === null) {
                    break;
                }
                flock($slot[0], LOCK_UN);
                fclose($slot[0]);
                if ($slot[1]) {
                    return $slot[2];
                }
            }
            return array();
        }
        $held = keloLoginHold($site, $key, $window);
        if ($held === null) {
            return array();
        }
        $times = $held[3];
        $times[] = time();
        $times = array_slice($times, -max(1, (int)$limit));
        keloLoginPut($held, $times);
        return $times;
    }
}

// A log-in counted on one key in one step, under the slot's lock: with
// $check, a key at its limit is left as it is and the seconds until its
// oldest counted failure leaves the window are given; else one more is
// written. array(seconds to wait, what keloLoginGive needs to take it back
// or null). A key that finds no slot waits a whole window, unless $spared
// (the log-in's account counts it).
if (!function_exists('keloLoginTake')) {
    function keloLoginTake($site, $key, $limit, $window, $check, $spared)
    {
        $held = keloLoginHold($site, $key, $window);
        if ($held === null) {
            return array($check && !$spared ? $window : 0, null);
        }
        $times = $held[3];
        if ($check && count($times) >= $limit) {
            flock($held[0], LOCK_UN);
            fclose($held[0]);
            return array(max(1, $times[count($times) - $limit] + $window - time()), null);
        }
        $now = time();
        $times[] = $now;
        // A checked key never holds more than its limit; a key only counted
        // keeps more, so taking back what was counted never loses an older one.
        keloLoginPut($held, array_slice($times, $check ? -$limit : -4 * $limit));
        return array(0, array($held[1], $held[2], $now, $window));
    }
}

// Takes back a log-in keloLoginTake counted (it was let in, or refused on
// another key).
if (!function_exists('keloLoginGive')) {
    function keloLoginGive($taken)
    {
        list($file, $mark, $time, $window) = $taken;
        $slot = keloLoginSlot($file, $mark, $window, true);
        if ($slot === null) {
            return;
        }
        list($handle, $mine, $times) = $slot;
        $at = array_search($time, array_reverse($times, true), true);
        if ($mine && $at !== false) {
            unset($times[$at]);
            keloLoginPut(array($handle, $file, $mark), array_values($times));
            return;
        }
        flock($handle, LOCK_UN);
        fclose($handle);
    }
}

// The seconds a log-in must wait: past a key's limit of failures within
// $window seconds, until the oldest of those is that old; else 0. $limits
// maps each key to its limit; a key whose limit is negative is only counted
// (its failures weigh on other log-ins, never on this one). The wait is
// asked before the password is looked at, so a refused log-in costs the
// server little, and the log-in it lets through is already counted on every
// key: simultaneous guesses each take their own place below the limit. The
// count is given back when the request ends unless keloLoginWait(..., true)
// says the password was wrong (a log-in that is let in costs nothing). With
// $failed and nothing counted before, the failure is counted on every key.
if (!function_exists('keloLoginWait')) {
    function keloLoginWait($site, $limits, $window, $failed)
    {
        static $pending = null;
        $window = max(1, (int)$window);
        if ($failed) {
            if ($pending !== null) {
                $pending = array();  // the counts stand
                return 0;
            }
            foreach ($limits as $key => $limit) {
                keloLoginTimes($site, $key, abs((int)$limit), $window, true);
            }
            return 0;
        }
        // First only read (a shared lock): a log-in past a limit is refused
        // without a write, so a guesser who is refused costs the store little.
        $wait = 0;
        foreach ($limits as $key => $limit) {
            if ((int)$limit > 0) {
                $times = keloLoginTimes($site, $key, (int)$limit, $window, false);
                if (count($times) >= (int)$limit) {
                    $wait = max($wait, 1, $times[count($times) - (int)$limit] + $window - time());
                }
            }
        }
        if ($wait > 0) {
            return $wait;
        }
        // A log-in of an account (a checked key of its own): a key anyone
        // can make up that finds no slot in a full table is left to the
        // account's own counts, which no flood of made-up keys reaches; a
        // log-in of keys anyone can make up alone is refused.
        $account = false;
        foreach ($limits as $key => $limit) {
            if ((int)$limit > 0 && keloLoginAccountOf($key) !== null) {
                $account = true;
            }
        }
        $taken = array();
        foreach ($limits as $key => $limit) {
            $checked = (int)$limit > 0;
            $limit = max(1, abs((int)$limit));
            if ($wait > 0 && !$checked) {
                continue;
            }
            list($seconds, $count) = keloLoginTake($site, $key, $limit, $window, $checked, $account && keloLoginAccountOf($key) === null);
            $wait = max($wait, $seconds);
            if ($count !== null) {
                $taken[] = $count;
            }
        }
        if ($wait > 0) {
            foreach ($taken as $count) {
                keloLoginGive($count);
            }
            return $wait;
        }
        if ($pending === null) {
            $pending = array();
            register_shutdown_function(function () use (&$pending) {
                foreach ($pending as $count) {
                    keloLoginGive($count);
                }
            });
        }
        $pending = array_merge($pending, $taken);
        return 0;
    }
}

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
        if (!preg_match('/\A([0-9a-f]{32})\.([0-9]{1,12})\.([0-9a-f]{64})\z/', $value, $parts)) {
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
            setcookie($cookie . '_' . (int)$row['ID'], $value, $expires, '', '', keloCookieSecure(), true);
        }
    }
}

// The keys a log-in is counted on, each with its limit, from the rows the
// database matched to the typed name (its collation may match other
// spellings to an account: the account's ID is counted, not the spelling).
// A browser with a sound device token for a matched account: that token,
// and the account's device tokens together (four times $tries, so minting
// more tokens buys no more guesses); its failures count against the account
// from anywhere too, but others' failures there never keep it out. Else the
// address (four times $tries: it may be a whole office's; an IPv6 address
// by its /64, which one holder has whole, and by its /56 and /48, eight and
// sixteen times $tries, so a block held whole makes at most so many
// failures and keys of the store within the window), each matched
// account from this address, and each matched account from anywhere (four
// times $tries, against guessing from many addresses). A name that matched
// no account is counted as an account would be, so the lock-out answers
// alike for both.
// kelo:login-limits

// The administration's update or delete of one user is one statement that
// changes the user only while another administrator (level 5) stays, and
// the database locks what it reads: of two administrators demoting or
// deleting each other at once, the second sees the first's change. A
// statement the database gave up in a deadlock runs again. What it did:
// 'done', 'last' (it kept the last administrator), 'gone' (no such user) or
// 'failed' (mysql_errno says why). $level: an update's new level; null for
// a delete.
if (!function_exists('keloUserChange')) {
    function keloUserChange($link, $query, $id, $level)
    {
        $result = mysql_query($query, $link);
        for ($try = 0; !$result && $try < 3 && in_array(mysql_errno($link), array(1205, 1213)); $try++) {
            $result = mysql_query($query, $link);
        }
        if (!$result) {
            return 'failed';
        }
        if (mysql_affected_rows($link) > 0) {
            return 'done';
        }
        // No row changed: the user is gone, is the last administrator, or
        // already held these values.
        $found = mysql_query('SELECT login.privilege FROM login WHERE login.ID = ' . (int)$id, $link);
        if (!$found) {
            return 'failed';
        }
        $row = mysql_fetch_row($found);
        if (!$row) {
            return 'gone';
        }
        // kelo:last-administrator
    }
}

// The visitor's order is kept as terms, each array(column, descending,
// how it compares, name), the column as SQL names it ("t.`a`"), the name
// alone ("a"); the pages' ORDER BY text is made from them, so no page reads
// SQL back. How a term compares: '' by value; 'n' by member number (ENUM
// and SET, which ORDER BY sorts by their numbers, not their text); 't' a
// text, by value while the current row's value is short enough that ORDER
// BY sorts on all of it (keloNeighbourQuery), or, before the database is
// asked (keloOrderCompared), any column the driver called a text.
if (!function_exists('keloOrderBy')) {
    function keloOrderBy($terms)
    {
        if (!is_array($terms) || !$terms) {
            return '';
        }
        $by = array();
        foreach ($terms as $term) {
            $by[] = $term[0] . ($term[1] ? ' DESC' : '');
        }
        return ' ORDER BY ' . implode(', ', $by);
    }
}

// The terms kept beside an order's text, when they made that text (a
// session from before, or another page's text, names no terms); else false.
if (!function_exists('keloStoredOrder')) {
    function keloStoredOrder($terms, $order)
    {
        if (!is_array($terms) || !$terms) {
            return false;
        }
        foreach ($terms as $term) {
            if (!is_array($term) || count($term) != 4 || !is_string($term[0]) || !is_bool($term[1])
                || !in_array($term[2], array('', 'n', 't'), true) || !is_string($term[3])) {
                return false;
            }
        }
        return keloOrderBy($terms) === (string)$order ? $terms : false;
    }
}

// The drivers call an ENUM or SET column a text ("char"), so how each 't'
// term of $table (its name as SQL text) compares is asked of the database:
// an ENUM or SET by its number ('n'; a counted ENUM's term then holds how
// many members it has), a text or bytes as a text ('t'), anything else by
// value, by the rules the run writes at the marked line (the ASP pages'
// are written from the same). Terms the database does not name stay as
// they are; when it cannot be asked, false (no terms: the page counts).
if (!function_exists('keloOrderCompared')) {
    function keloOrderCompared($link, $table, $terms)
    {
        if (!is_array($terms)) {
            return $terms;
        }
        $asked = false;
        foreach ($terms as $term) {
            $asked = $asked || $term[2] === 't';
        }
        $found = $asked ? mysql_query("SELECT COLUMN_NAME, DATA_TYPE, COLUMN_TYPE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '" . $table . "'", $link) : false;
        if ($asked && !$found) {
            // Not known how they compare: the page counts instead.
            return false;
        }
        $types = array();
        $members = array();
        while ($found && ($row = mysql_fetch_row($found))) {
            $types[strtolower($row[0])] = strtolower($row[1]);
            $members[strtolower($row[0])] = preg_match_all("/'(?:[^']|'')*'/", (string)$row[2]);
        }
        foreach ($terms as $i => $term) {
            $name = strtolower($term[3]);
            if ($term[2] !== 't' || !isset($types[$name])) {
                continue;
            }
            $type = $types[$name];
            $count = $members[$name];
            // kelo:order-classing
        }
        return $terms;
    }
}

// The same order walked backwards (NULL last where it came first), or ''
// without terms.
if (!function_exists('keloReversedOrder')) {
    function keloReversedOrder($terms)
    {
        if (!is_array($terms) || !$terms) {
            return '';
        }
        $by = array();
        foreach ($terms as $term) {
            $by[] = $term[0] . ($term[1] ? ' ASC' : ' DESC');
        }
        return ' ORDER BY ' . implode(', ', $by);
    }
}

// The detail page's record before or after the current one, found from the
// current row's own sort values rather than by counting rows up to it, so
// the order's index serves it wherever the record stands. The query reads
// the neighbour's key as keloNeighbour, with $select (the rest of the
// table's key, ", ... AS keloKey1"). The current row: $table's $keyColumn
// (SQL names) equal to $keySql, with $rowSql (" AND ..."). $terms: the
// visitor's order (keloStoredOrder); without terms, or with a search of
// another form, '' and the page counts rows instead. NULL sorts before
// every value, as MySQL sorts it.
// ORDER BY sorts a text on its first max_sort_length bytes as the
// collation weighs them (up to 4 a character, more where one expands):
// values that share those bytes tie and go by the key, where a comparison
// of whole values would part them. So while the current row's value of a
// 't' term may be that long (8 bytes a character, against the server's
// setting), the query finds the search's first row marked keloCounted and
// the page counts instead. The mark is the current row's, a constant to
// the server: a short value leaves the walk as the order's index serves it.
if (!function_exists('keloNeighbourQuery')) {
    function keloNeighbourQuery($table, $keyColumn, $keySql, $rowSql, $select, $where, $terms, $before)
    {
        $where = trim((string)$where);
        if (!is_array($terms) || !$terms || ($where !== '' && !preg_match('/\AWHERE\s+(.+)\z/is', $where, $condition))) {
            return '';
        }
        $values = array();
        $steps = array();
        $same = array();
        $by = array();
        $long = array();
        foreach ($terms as $i => $term) {
            $column = $term[0];
            $value = 'keloCurrent.keloSort' . $i;
            // An ENUM or SET by its number, unsigned, as ORDER BY sorts it.
            // kelo:member-number
            $values[] = $compared . ' AS keloSort' . $i;
            if ($term[2] === 't') {
                $long[] = 'COALESCE(CHAR_LENGTH(' . $column . '), 0) * 8 >= @@max_sort_length';
            }
            // Walking on in an ascending term, or back in a descending one.
            $up = $term[1] === (bool)$before;
            $step = $up ? '(' . $compared . ' > ' . $value . ' OR (' . $compared . ' IS NOT NULL AND ' . $value . ' IS NULL))'
                : '(' . $compared . ' < ' . $value . ' OR (' . $compared . ' IS NULL AND ' . $value . ' IS NOT NULL))';
            $equal = $compared . ' <=> ' . $value;
            if ($term[2] === 'n' && isset($term[4])) {
                // An ENUM of $term[4] members (0 the empty error value)
                // in lists of numbers, which its index serves where a
                // comparison would not: the current row's number is a
                // constant to the server, so all lists but its own fall
                // away.
                $next = array();
                $equals = array();
                for ($m = 0; $m <= $term[4]; $m++) {
                    $others = $up ? range($m + 1, $term[4]) : range(0, $m - 1);
                    if ($m != ($up ? $term[4] : 0)) {
                        $next[] = '(' . $value . ' = ' . $m . ' AND ' . $column . ' IN (' . implode(', ', $others) . '))';
                    }
                    $equals[] = '(' . $value . ' = ' . $m . ' AND ' . $column . ' IN (' . $m . '))';
                }
                $next[] = $up ? '(' . $column . ' IS NOT NULL AND ' . $value . ' IS NULL)' : '(' . $column . ' IS NULL AND ' . $value . ' IS NOT NULL)';
                $step = '(' . implode(' OR ', $next) . ')';
                $equal = '(' . implode(' OR ', $equals) . ' OR (' . $column . ' IS NULL AND ' . $value . ' IS NULL))';
            }
            $steps[] = $same ? '(' . implode(' AND ', $same) . ' AND ' . $step . ')' : $step;
            $same[] = $equal;
            $by[] = $column . ($up ? ' ASC' : ' DESC');
        }
        $values[] = ($long ? '(' . implode(' OR ', $long) . ')' : '0') . ' AS keloCounted';
        $walk = '(' . implode(' OR ', $steps) . ')';
        if ($long) {
            $walk = '(keloCurrent.keloCounted OR ' . $walk . ')';
        }
        return 'SELECT ' . $table . '.' . $keyColumn . ' AS keloNeighbour' . $select . ', keloCurrent.keloCounted FROM ' . $table
            . ' JOIN (SELECT ' . implode(', ', $values) . ' FROM ' . $table . ' WHERE ' . $table . '.' . $keyColumn . ' = ' . $keySql . $rowSql . ') AS keloCurrent'
            . ' WHERE ' . ($where === '' ? $walk : '(' . $condition[1] . ') AND ' . $walk)
            . ' ORDER BY ' . implode(', ', $by) . ' LIMIT 1';
    }
}

// Every page: the browser takes the page for what it is said to be, and
// only the site's own pages may show it in a frame (the site frames its
// own pages).
if (!headers_sent()) {
    header('X-Content-Type-Options: nosniff');
    header('X-Frame-Options: SAMEORIGIN');
}

// A request value that is not a single string (x[]=1) is refused: the page
// runs without any such value, the values that name a record or carry the
// change token are dropped too, so a record page shows its "not found" view
// and a page that changes data its failure view, and $keloBadRequest tells
// the search results page to find nothing. Always defined: the pages test
// the flag on every PHP.
$keloBadRequest = false;
foreach (array('_GET', '_POST', '_COOKIE', '_REQUEST', 'HTTP_GET_VARS', 'HTTP_POST_VARS', 'HTTP_COOKIE_VARS') as $keloSource) {
    if (!isset($GLOBALS[$keloSource]) || !is_array($GLOBALS[$keloSource])) {
        continue;
    }
    foreach ($GLOBALS[$keloSource] as $keloName => $keloValue) {
        if (!is_string($keloValue)) {
            $keloBadRequest = true;
            unset($GLOBALS[$keloSource][$keloName]);
        }
    }
}
if ($keloBadRequest) {
    foreach (array('_GET', '_POST', '_REQUEST', 'HTTP_GET_VARS', 'HTTP_POST_VARS') as $keloSource) {
        if (isset($GLOBALS[$keloSource]) && is_array($GLOBALS[$keloSource])) {
            unset($GLOBALS[$keloSource]['keloToken']);
            $GLOBALS[$keloSource]['key'] = '';
        }
    }
    if (!headers_sent()) {
        header('HTTP/1.1 400 Bad Request');
    }
}
unset($keloSource, $keloName, $keloValue);

// A post larger than the server's post_max_size reaches the page with no
// values at all: every page would take it for an empty form or an expired
// one. It is named as what it is, before any page reads a value, and
// nothing is stored; going back keeps what the visitor typed in the form.
if (!function_exists('keloPostLimit')) {
    // post_max_size in bytes as PHP itself reads it, which the edit form's
    // note reads too; 0 or less when there is none. PHP takes the whole
    // number it starts with and the unit of its last character: "1.5M" is
    // 1 MiB, "0.5G" none (PHP 8.2 names the setting in its log); before
    // 8.2, the number as C's strtol reads it (base 0).
    function keloPostLimit()
    {
        $limit = (string)ini_get('post_max_size');
        if (function_exists('ini_parse_quantity')) {
            return @ini_parse_quantity($limit);
        }
        $scale = array('k' => 1024, 'm' => 1048576, 'g' => 1073741824);
        $unit = strtolower(substr($limit, -1));
        return intval($limit, 0) * (isset($scale[$unit]) ? $scale[$unit] : 1);
    }
}
if (isset($_SERVER['REQUEST_METHOD']) && $_SERVER['REQUEST_METHOD'] === 'POST' && empty($_POST) && empty($_FILES)
    && isset($_SERVER['CONTENT_LENGTH']) && keloPostLimit() > 0 && (float)$_SERVER['CONTENT_LENGTH'] > keloPostLimit()) {
    if (!headers_sent()) {
        header('HTTP/1.1 413 Payload Too Large');
        header('Content-Type: text/html; charset=UTF-8');
    }
    $keloMegabytes = round(keloPostLimit() / 1048576, 1);
    echo "<!DOCTYPE html>\n<html><head><title>The form was too large</title></head><body>\n",
        "<p>The form was larger than this server accepts (", $keloMegabytes, " MB at most); nothing was stored.</p>\n",
        "<p>Go back to the form, shorten the longest field or send a smaller file, and send it again.</p>\n",
        "<p><button type=\"button\" onclick=\"history.back()\">Back to the form</button></p>\n",
        "</body></html>\n";
    exit;
}

if (!function_exists('mysql_pconnect')) {
    // The old functions returned false on failure; mysqli throws by default.
    mysqli_report(MYSQLI_REPORT_OFF);
    $GLOBALS['kelo_mysql_link'] = null;

    function kelo_mysql_link($link = null)
    {
        return $link !== null ? $link : $GLOBALS['kelo_mysql_link'];
    }

    // "host", "host:port" or ":/path/to/socket", as the old functions took it.
    function kelo_mysql_open($server, $user, $password, $persistent)
    {
        $host = (string)$server;
        $port = null;
        $socket = null;
        $colon = strrpos($host, ':');
        if ($colon !== false) {
            $tail = substr($host, $colon + 1);
            if (ctype_digit($tail)) {
                $port = (int)$tail;
                $host = substr($host, 0, $colon);
            } elseif (strlen($tail) > 0 && $tail[0] === '/') {
                $socket = $tail;
                $host = substr($host, 0, $colon);
            }
        }
        if ($host === '') {
            $host = 'localhost';
        }
        $link = @mysqli_connect(($persistent ? 'p:' : '') . $host, (string)$user, (string)$password, '', $port, $socket);
        if ($link) {
            mysqli_set_charset($link, 'utf8mb4');
            kelo_mysql_strict($link);
            $GLOBALS['kelo_mysql_link'] = $link;
        }
        return $link;
    }

    function mysql_connect($server = null, $user = null, $password = null)
    {
        return kelo_mysql_open($server, $user, $password, false);
    }

    function mysql_pconnect($server = null, $user = null, $password = null)
    {
        return kelo_mysql_open($server, $user, $password, true);
    }

    function mysql_select_db($database, $link = null)
    {
        $link = kelo_mysql_link($link);
        return $link ? mysqli_select_db($link, $database) : false;
    }

    // The session refuses a value its column cannot hold, whatever the
    // server's own mode: without STRICT_ALL_TABLES the server stores "?" for
    // a character the column lacks, clips a number to its range or stores a
    // zero date, and only warns. The server's other flags are kept.
    function kelo_mysql_strict($link)
    {
        @mysqli_query($link, "SET SESSION sql_mode = IF(@@SESSION.sql_mode = '', 'STRICT_ALL_TABLES', "
            . "CONCAT(@@SESSION.sql_mode, ',STRICT_ALL_TABLES'))");
    }

    // What the last write left to read after its own COMMIT or ROLLBACK:
    // array(errno, error, affected rows, insert id), or null.
    $GLOBALS['kelo_mysql_write'] = null;

    // A write the database still took with a warning that it stored a
    // value other than the one given (cut, clipped, replaced by "?", a zero
    // date or a default) is undone and read as refused by that warning's
    // number, which the pages name the field by. Other warnings (an unsafe
    // statement for the binary log, say) and notes refuse nothing.
    function kelo_mysql_write($link, $query)
    {
        mysqli_begin_transaction($link);
        $result = mysqli_query($link, $query);
        $state = array(mysqli_errno($link), mysqli_error($link), mysqli_affected_rows($link), mysqli_insert_id($link));
        if ($result && mysqli_warning_count($link) > 0 && ($warnings = mysqli_query($link, 'SHOW WARNINGS'))) {
            while ($warning = mysqli_fetch_row($warnings)) {
                if (strcasecmp($warning[0], 'Note') != 0
                    && in_array((int)$warning[1], array(1048, 1261, 1262, 1263, 1264, 1265, 1292, 1364, 1366, 1406))) {
                    $state = array((int)$warning[1], (string)$warning[2], -1, 0);
                    $result = false;
                    break;
                }
            }
            mysqli_free_result($warnings);
        }
        if ($result) {
            mysqli_commit($link);
        } else {
            mysqli_rollback($link);
        }
        $GLOBALS['kelo_mysql_write'] = $state;
        return $result;
    }

    function mysql_query($query, $link = null)
    {
        $link = kelo_mysql_link($link);
        $GLOBALS['kelo_mysql_write'] = null;
        if (!$link) {
            return false;
        }
        return preg_match('/\A\s*(INSERT|UPDATE|REPLACE)\b/i', (string)$query) ? kelo_mysql_write($link, $query)
                                                                               : mysqli_query($link, $query);
    }

    function mysql_fetch_assoc($result)
    {
        $row = $result ? mysqli_fetch_assoc($result) : null;
        return $row !== null ? $row : false;
    }

    function mysql_fetch_array($result, $type = MYSQLI_BOTH)
    {
        $row = $result ? mysqli_fetch_array($result, $type) : null;
        return $row !== null ? $row : false;
    }

    function mysql_fetch_row($result)
    {
        $row = $result ? mysqli_fetch_row($result) : null;
        return $row !== null ? $row : false;
    }

    function mysql_num_rows($result)
    {
        return $result ? mysqli_num_rows($result) : false;
    }

    function mysql_num_fields($result)
    {
        return $result ? mysqli_num_fields($result) : false;
    }

    function mysql_field_name($result, $index)
    {
        $field = $result ? mysqli_fetch_field_direct($result, $index) : false;
        return $field ? $field->name : false;
    }

    function mysql_data_seek($result, $row)
    {
        return $result ? mysqli_data_seek($result, $row) : false;
    }

    function mysql_result($result, $row, $field = 0)
    {
        if (!$result || !mysqli_data_seek($result, $row)) {
            return false;
        }
        $values = mysqli_fetch_array($result, MYSQLI_BOTH);
        return ($values !== null && array_key_exists($field, $values)) ? $values[$field] : false;
    }

    function mysql_free_result($result)
    {
        if ($result instanceof mysqli_result) {
            mysqli_free_result($result);
        }
        return true;
    }

    function mysql_insert_id($link = null)
    {
        $link = kelo_mysql_link($link);
        if ($link && $GLOBALS['kelo_mysql_write'] !== null) {
            return $GLOBALS['kelo_mysql_write'][3];
        }
        return $link ? mysqli_insert_id($link) : false;
    }

    function mysql_affected_rows($link = null)
    {
        $link = kelo_mysql_link($link);
        if ($link && $GLOBALS['kelo_mysql_write'] !== null) {
            return $GLOBALS['kelo_mysql_write'][2];
        }
        return $link ? mysqli_affected_rows($link) : -1;
    }

    function mysql_error($link = null)
    {
        $link = kelo_mysql_link($link);
        if ($link && $GLOBALS['kelo_mysql_write'] !== null) {
            return $GLOBALS['kelo_mysql_write'][1];
        }
        return $link ? mysqli_error($link) : (string)mysqli_connect_error();
    }

    function mysql_errno($link = null)
    {
        $link = kelo_mysql_link($link);
        if ($link && $GLOBALS['kelo_mysql_write'] !== null) {
            return $GLOBALS['kelo_mysql_write'][0];
        }
        return $link ? mysqli_errno($link) : (int)mysqli_connect_errno();
    }

    function mysql_real_escape_string($text, $link = null)
    {
        $link = kelo_mysql_link($link);
        // Without a connection the server's escaping is unknown: a quote is
        // doubled and a backslash too, which no server reads as the end of
        // the text.
        return $link ? mysqli_real_escape_string($link, (string)$text)
                     : str_replace(array('\\', "'"), array('\\\\', "''"), (string)$text);
    }

    function mysql_escape_string($text)
    {
        return mysql_real_escape_string($text);
    }

    function mysql_close($link = null)
    {
        return true;
    }
}

if (!function_exists('get_magic_quotes_gpc')) {
    function get_magic_quotes_gpc()
    {
        return false;
    }
}

if (!function_exists('split')) {
    function split($pattern, $text, $limit = -1)
    {
        return preg_split('/' . str_replace('/', '\/', $pattern) . '/', $text, $limit);
    }
}

if (!function_exists('session_register')) {
    // Makes the global variables of these names session values, as the old
    // function did: later changes to the variable are stored too.
    function session_register()
    {
        $names = func_get_args();
        if (session_status() !== PHP_SESSION_ACTIVE) {
            session_start();
        }
        foreach ($names as $name) {
            if (!array_key_exists($name, $GLOBALS)) {
                $GLOBALS[$name] = null;
            }
            $_SESSION[$name] = &$GLOBALS[$name];
        }
        return true;
    }
}

if (!isset($HTTP_GET_VARS) && !isset($HTTP_POST_VARS)) {
    $HTTP_GET_VARS = $_GET;
    $HTTP_POST_VARS = $_POST;
    $HTTP_COOKIE_VARS = $_COOKIE;
    $HTTP_SERVER_VARS = $_SERVER;

    // Reads and writes the live session, also when the page starts the
    // session after this file: session_start() replaces $_SESSION, so a
    // plain alias taken now would be lost.
    final class KeloSessionVars implements ArrayAccess, Countable, IteratorAggregate
    {
        #[\ReturnTypeWillChange]
        public function offsetExists($key)
        {
            return isset($_SESSION[$key]);
        }

        #[\ReturnTypeWillChange]
        public function offsetGet($key)
        {
            return isset($_SESSION[$key]) ? $_SESSION[$key] : null;
        }

        #[\ReturnTypeWillChange]
        public function offsetSet($key, $value)
        {
            if ($key === null) {
                $_SESSION[] = $value;
            } else {
                $_SESSION[$key] = $value;
            }
        }

        #[\ReturnTypeWillChange]
        public function offsetUnset($key)
        {
            unset($_SESSION[$key]);
        }

        #[\ReturnTypeWillChange]
        public function count()
        {
            return isset($_SESSION) ? count($_SESSION) : 0;
        }

        #[\ReturnTypeWillChange]
        public function getIterator()
        {
            return new ArrayIterator(isset($_SESSION) ? $_SESSION : array());
        }
    }

    $HTTP_SESSION_VARS = new KeloSessionVars();
}

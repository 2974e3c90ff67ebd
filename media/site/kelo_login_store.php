<?php
// The store of failed log-ins and the keys a log-in is counted on, for
// the log-in checks (login.php, admin_login.php), which load it beside
// the device tokens (kelo_device.php).

// Failed log-ins, counted where every worker of the server sees them: one
// small file per key (an address, or an IPv6 address's nets; an account and
// an address; an account; an account and one of its browsers; a name no
// account has) in a folder of the session folder (or the temporary folder)
// that only the server's user may read (0700, files 0600). The files are
// the slots of two kinds of region, so the store stays bounded without ever
// being listed:
// - an account's keys are slots of a folder of that account's own (named
//   by a keyed hash of its ID; the login table bounds how many): no key of
//   another account or of a made-up name ever takes their place. Its [kelo:loginAccountSlots]
//   slots hold far more keys than the account's limits let failures make
//   within the window.
// - the keys anyone can make up (addresses, names no account has) are the
//   slots of a table of fixed size: [kelo:loginShards] shard folders of [kelo:loginShardSlots] slots (the
//   environment's KELO_LOGIN_SLOTS sets another total, for tests of a full
//   store), named by a keyed hash of the key.
// A key starts at its own slot (keloLoginFile) and goes on to the next of
// its region, up to [kelo:loginProbes] slots in the table, past slots that other keys hold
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
            return array($store . DIRECTORY_SEPARATOR . $region . DIRECTORY_SEPARATOR . (hexdec(substr($name, 2, 6)) % [kelo:loginAccountSlots]), substr($name, 8, 32), [kelo:loginAccountSlots], [kelo:loginAccountSlots]);
        }
        $total = getenv('KELO_LOGIN_SLOTS');
        $total = is_string($total) && ctype_digit($total) && (int)$total > 0 ? min((int)$total, [kelo:loginTableSlotsMost]) : [kelo:loginTableSlots];
        $shards = max(1, min([kelo:loginShards], (int)floor($total / [kelo:loginShardSlots])));
        $slots = max(1, (int)floor($total / $shards));
        $shard = sprintf('%02x', hexdec(substr($name, 0, 2)) % $shards);
        return array($store . DIRECTORY_SEPARATOR . $shard . DIRECTORY_SEPARATOR . (hexdec(substr($name, 2, 6)) % $slots), substr($name, 8, 32), $slots, min([kelo:loginProbes], $slots));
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

<?php
// The rich-text cleaner's kept markup of long values (kelo_clean.php loads
// it).

// A long value's cleaned markup is kept, so that showing the same stored
// value again costs one hash of what the cleaner reads instead of the
// cleaning (a value of deeply nested markup costs a good part of a second).
// The entries live in a folder only the site's own user may read and write:
// KELO_CLEAN_CACHE (a constant defined before this file, else the server's
// environment variable) names it, "off" or "" keeps nothing; without it, a
// folder of the site's own in the system's temporary folder (none for a
// command-line run). The folder is used only when it is a real folder of
// the running user that no one else may enter (so an entry in it was
// written here), and only where PHP can tell the running user (its POSIX
// functions; not on Windows); an entry is used only when it is a plain file
// of that user naming the value's key and its markup's length and checksum,
// so a damaged or misplaced one is cleaned anew. Entries are bounded in
// number and bytes (the oldest go first), and are written whole under a
// name of their own, then renamed into place.
define('KELO_CLEAN_REMEMBER', [kelo:keptFrom]);                  // shorter values are cleaned each time
if (!defined('KELO_CLEAN_KEPT')) {
    define('KELO_CLEAN_KEPT', [kelo:keptFiles]);                   // entries at most
}
if (!defined('KELO_CLEAN_KEPT_BYTES')) {
    define('KELO_CLEAN_KEPT_BYTES', [kelo:keptMebibytes] * 1024 * 1024); // their bytes at most
}

// The checked folder of kept values, or '' when there is none to trust.
function kelo_clean_cache_folder()
{
    static $folder = null;
    if ($folder !== null) {
        return $folder;
    }
    $folder = '';
    $default = false;
    if (defined('KELO_CLEAN_CACHE')) {
        $setting = (string)KELO_CLEAN_CACHE;
    } else {
        $setting = getenv('KELO_CLEAN_CACHE');
        if ($setting === false) {
            if (PHP_SAPI === 'cli') {
                return $folder;  // a command-line run leaves nothing behind
            }
            $setting = rtrim(sys_get_temp_dir(), '/') . '/kelo-clean-' . substr(sha1(dirname(__FILE__)), 0, 16);
            $default = true;
        }
    }
    if ($setting === '' || $setting === 'off' || DIRECTORY_SEPARATOR !== '/' || !function_exists('posix_geteuid')) {
        return $folder;
    }
    $setting = rtrim($setting, '/');
    if (@lstat($setting) === false) {
        @mkdir($setting, 0700);  // the umask narrows it, never widens it
        clearstatcache();
    }
    if (kelo_clean_cache_ours($setting)) {
        $folder = $setting;
    } elseif ($default) {
        $folder = kelo_clean_cache_elsewhere($setting);
    }
    if ($folder === '') {
        // Said once a request (the folder is decided once): the site is
        // slower than it should be, and its owner ought to know why.
        error_log('kelo: the rich-text cache is off: ' . $setting . ' is not this site\'s own folder (another user\'s, a link or '
            . 'open to others)' . ($default ? ' and no folder of its own could be made beside it' : '')
            . '; long rich texts are cleaned on every view (KELO_CLEAN_CACHE names another folder)');
    }
    return $folder;
}

// Whether a folder is a real folder of the running user that no one else
// may enter (not a link, a file, another user's or open to others).
function kelo_clean_cache_ours($path)
{
    $info = @lstat($path);
    return $info !== false && ($info['mode'] & 0170000) == 0040000 && $info['uid'] == posix_geteuid() && ($info['mode'] & 0077) == 0;
}

// The default folder taken by someone else (anyone may make a folder of
// that name in the temporary folder first): the site's own beside it, its
// name the default's and a random part no one can make first. It is found
// again among the folders of that name's kind that are the site's own;
// folders others made beside it, of whatever name and however many, are
// passed over, and a new one is made while none is found. The time it is
// made, PHP's error log says why.
function kelo_clean_cache_elsewhere($taken)
{
    $found = glob(preg_replace('/[\\\\*?\[]/', '\\\\$0', $taken) . '-*', GLOB_NOSORT | GLOB_ONLYDIR);
    foreach (is_array($found) ? $found : array() as $candidate) {
        if (preg_match('/-[0-9a-f]{32}\z/', $candidate) && kelo_clean_cache_ours($candidate)) {
            return $candidate;
        }
    }
    if (!function_exists('random_bytes')) {
        return '';
    }
    $made = $taken . '-' . bin2hex(random_bytes(16));
    if (!@mkdir($made, 0700)) {
        return '';
    }
    clearstatcache();
    if (!kelo_clean_cache_ours($made)) {
        return '';
    }
    error_log('kelo: the rich-text cache folder ' . $taken . ' is not this site\'s own (another user\'s, a link or open to others); '
        . 'cleaned values are kept in ' . $made . ' instead (KELO_CLEAN_CACHE names another folder)');
    return $made;
}

// The key of a value: a hash of exactly what the cleaner reads, whether it
// was cut, and the cleaner itself (its allow list included), so a changed
// cleaner never shows what an older one wrote. The hash is one no one can
// make two values share, so a value never shows another's markup.
function kelo_clean_cache_key($html, $cut)
{
    static $version = null;
    if ($version === null) {
        // The whole cleaner: each of its files.
        $version = '';
        foreach (array('kelo_clean.php', 'kelo_clean_values.php', 'kelo_clean_tree.php', 'kelo_clean_cache.php') as $part) {
            $version .= (string)@md5_file(dirname(__FILE__) . DIRECTORY_SEPARATOR . $part);
        }
        $version = md5($version);
    }
    $head = 'kelo-clean ' . $version . ($cut ? ' cut' : ' whole') . "\n";
    if (function_exists('sodium_crypto_generichash_init')) {
        // BLAKE2b (PHP's sodium, in most builds): as strong as SHA-256 and
        // about twice as fast as SHA-384, the most of a view's cost left.
        $state = sodium_crypto_generichash_init('', 32);
        sodium_crypto_generichash_update($state, $head);
        sodium_crypto_generichash_update($state, $html);
        return bin2hex(sodium_crypto_generichash_final($state, 32));
    }
    // SHA-384: as strong as SHA-256 and about twice as fast on 64 bits.
    $hash = hash_init('sha384');
    hash_update($hash, $head);
    hash_update($hash, $html);
    return hash_final($hash);
}

// An entry's first line: its key, and its markup's length and checksum (so
// a damaged or cut entry is not used).
function kelo_clean_cache_header($key, $markup)
{
    return 'kelo-clean ' . $key . ' ' . strlen($markup) . ' ' . hash('crc32b', $markup);
}

// The kept markup of a key, or null when there is none to trust.
function kelo_clean_cache_read($folder, $key)
{
    $path = $folder . '/' . $key;
    $info = @lstat($path);
    if ($info === false || ($info['mode'] & 0170000) != 0100000 || $info['uid'] != posix_geteuid()
            || $info['size'] > [kelo:keptMarkupTimes] * KELO_CLEAN_MOST + [kelo:keptHeaderMost]) {
        return null;
    }
    $entry = @file_get_contents($path);
    if (!is_string($entry)) {
        return null;
    }
    $line = strpos($entry, "\n");
    if ($line === false) {
        return null;
    }
    $markup = (string)substr($entry, $line + 1);
    if (substr($entry, 0, $line) !== kelo_clean_cache_header($key, $markup)) {
        return null;
    }
    return $markup;
}

// Makes room for an entry of $size bytes, written already as $own: the
// oldest entries go while the folder holds too many or too much. A new
// entry being written by another request counts but stays. The caller holds
// the folder's lock.
function kelo_clean_cache_trim($folder, $size, $own)
{
    $names = @scandir($folder);
    if ($names === false) {
        return;
    }
    $ages = array();
    $sizes = array();
    $total = $size;
    $count = 1;
    foreach ($names as $name) {
        if ($name === '.' || $name === '..' || $name === $own) {
            continue;
        }
        $info = @lstat($folder . '/' . $name);
        if ($info === false) {
            continue;
        }
        if (strncmp($name, '.new-', 5) == 0) {
            // Another request's entry being written; one over a minute old
            // was left by a request that died.
            if ($info['mtime'] < time() - 60 && @unlink($folder . '/' . $name)) {
                continue;
            }
            $total += $info['size'];
            $count++;
            continue;
        }
        $total += $info['size'];
        $count++;
        $ages[$name] = $info['mtime'];
        $sizes[$name] = $info['size'];
    }
    asort($ages);
    foreach ($ages as $name => $age) {
        if ($count <= KELO_CLEAN_KEPT && $total <= KELO_CLEAN_KEPT_BYTES) {
            break;
        }
        if (@unlink($folder . '/' . $name)) {
            $total -= $sizes[$name];
            $count--;
        }
    }
}

// Keeps the markup of a key: written whole under a name of its own, then
// renamed into place, so a reader sees the whole entry or none. Room is
// made and the entry put in place under the folder's lock, one request at a
// time: requests that each saw room for their own entry never together put
// the folder past its bounds. Without the lock the entry is not kept.
function kelo_clean_cache_write($folder, $key, $markup)
{
    if (strlen($markup) > [kelo:keptMarkupTimes] * KELO_CLEAN_MOST || strlen($markup) + [kelo:keptHeaderMost] > KELO_CLEAN_KEPT_BYTES) {
        return;  // more than a reader takes, or than the folder holds
    }
    $name = '.new-' . str_replace('.', '', uniqid('', true)) . mt_rand();
    $temp = $folder . '/' . $name;
    $file = @fopen($temp, 'x');  // never an existing file or link
    if ($file === false) {
        return;
    }
    @chmod($temp, 0600);
    $entry = kelo_clean_cache_header($key, $markup) . "\n" . $markup;
    $written = @fwrite($file, $entry);
    $lock = @fopen($folder, 'r');
    if (!@fclose($file) || $written !== strlen($entry) || $lock === false || !flock($lock, LOCK_EX)) {
        @unlink($temp);
        if ($lock !== false) {
            fclose($lock);
        }
        return;
    }
    kelo_clean_cache_trim($folder, strlen($entry), $name);
    if (!@rename($temp, $folder . '/' . $key)) {
        @unlink($temp);
    }
    flock($lock, LOCK_UN);
    fclose($lock);
}

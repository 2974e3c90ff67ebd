<?php
// Support for pages written for PHP 4: on PHP 7 and 8 it supplies the
// functions and arrays those pages use. Everything is defined only when the
// running PHP lacks it, so on an old PHP this file does nothing; it keeps to
// syntax that PHP 5 still reads. Every page loads it (kelo_page.php),
// after the request checks (kelo_request.php), so the old arrays hold only
// the values they let through.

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
        if (!$result) {
            kelo_mysql_log_write_refusal($state[0], $state[1]);
        }
        return $result;
    }

    // A write the database refused (an update, an add, a delete) is named on
    // the page as the page words it; its number and the server's own reason
    // go to the server's log, as a refused read's do.
    function kelo_mysql_log_write_refusal($number, $reason)
    {
        error_log('The database refused a write of ' . (isset($_SERVER['SCRIPT_NAME']) ? $_SERVER['SCRIPT_NAME'] : 'a page')
            . ': ' . $number . ' ' . $reason);
    }

    // A read the database refused (a column or a table gone, a grant taken
    // back, a lock waited for in vain, the server out of reach) ends the
    // page as a failure: read as no rows, it would say that nothing matched
    // or that the record was deleted. The visitor gets one sentence and
    // status 500; the driver's own message goes to the server's log, never
    // to the page. What the page wrote before is dropped: every page is held
    // in a buffer until it ends (below), so its status can still change.
    // A refused write is the page's to name, as it names each.
    function kelo_mysql_log_refusal($link)
    {
        $why = $link ? mysqli_errno($link) . ' ' . mysqli_error($link)
                     : 'no connection: ' . mysqli_connect_errno() . ' ' . mysqli_connect_error();
        error_log('The database refused a read of ' . (isset($_SERVER['SCRIPT_NAME']) ? $_SERVER['SCRIPT_NAME'] : 'a page')
            . ': ' . $why);
    }

    function kelo_mysql_read_refused($link)
    {
        kelo_mysql_log_refusal($link);
        while (ob_get_level() > 0 && @ob_end_clean()) {
        }
        if (!headers_sent()) {
            header('HTTP/1.1 500 Internal Server Error');
            header('Content-Type: text/html; charset=UTF-8');
        }
        echo "<!DOCTYPE html>\n<html><head><title>The page cannot be shown</title></head><body>\n",
            "<p>[kelo:queryRefusedReason]</p>\n",
            "</body></html>\n";
        exit;
    }
    ob_start();

    function mysql_query($query, $link = null)
    {
        $link = kelo_mysql_link($link);
        $GLOBALS['kelo_mysql_write'] = null;
        $read = preg_match('/\A\s*\(*\s*(SELECT|SHOW)\b/i', (string)$query);
        $mayFail = !empty($GLOBALS['kelo_read_may_fail']);
        if (!$link) {
            if ($read && $mayFail) {
                kelo_mysql_log_refusal(null);
                return false;
            }
            return $read ? kelo_mysql_read_refused(null) : false;
        }
        if (preg_match('/\A\s*(INSERT|UPDATE|REPLACE)\b/i', (string)$query)) {
            return kelo_mysql_write($link, $query);
        }
        $result = mysqli_query($link, $query);
        if ($result === false && !$read) {
            kelo_mysql_log_write_refusal(mysqli_errno($link), mysqli_error($link));
            return false;
        }
        if ($result === false && $read && $mayFail) {
            kelo_mysql_log_refusal($link);
            return false;
        }
        return ($result === false && $read) ? kelo_mysql_read_refused($link) : $result;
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

// A read whose failure the page answers itself (the update page's recount
// of the stored search, after the change is stored): false, and the reason
// in the server's log, where any other refused read ends the page.
function kelo_mysql_read_may_fail($query, $link = null)
{
    $GLOBALS['kelo_read_may_fail'] = true;
    $result = mysql_query($query, $link);
    $GLOBALS['kelo_read_may_fail'] = false;
    return $result;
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

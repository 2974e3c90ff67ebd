<?php
// What every request and its answer go through before the page's own
// code: the answer's headers (redirect addresses encoded, no type
// sniffing, frames of the site's own) and the request's values checked;
// every page loads it (kelo_page.php).

// The address a page redirects to is sent percent-encoded: a page named
// after a table whose name goes beyond ASCII, or a value carried along, is
// UTF-8, which a Location header may not hold raw. Bytes outside printable
// ASCII are encoded; what is encoded already stays as it is.
if (!function_exists('keloLocationEncoded')) {
    function keloLocationEncoded($address)
    {
        return preg_replace_callback('/[kelo:notPrintableAsciiPattern]/', 'keloLocationByte', (string)$address);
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
            || preg_match('/^[kelo:absoluteAddressPattern]/i', $address)) {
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
            unset($GLOBALS[$keloSource]['[kelo:tokenParam]']);
            $GLOBALS[$keloSource]['[kelo:keyParam]'] = '';
        }
    }
    if (!headers_sent()) {
        header('HTTP/1.1 400 Bad Request');
    }
}
unset($keloSource, $keloName, $keloValue);

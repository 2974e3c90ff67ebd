<?php
// The most a post may hold (post_max_size), as the edit form's note reads
// it, and a post past it named as what it is; every page loads it
// (kelo_page.php).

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

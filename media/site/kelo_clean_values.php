<?php
// The rich-text cleaner's reading and writing of values (kelo_clean.php
// loads it): a text between tags, an attribute's value, address and style,
// and the attributes of a tag, each checked and written again.

// The text without control characters but tab, line feed and carriage
// return: a page read in another character set (ISO-2022-JP shifts on ESC)
// would read the bytes after one as other markup.
function kelo_clean_controls($text)
{
    static $controls = null;
    static $mask = '';
    if ($controls === null) {
        $controls = array();
        for ($code = 0; $code < 32; $code++) {
            if ($code != 9 && $code != 10 && $code != 13) {
                $controls[] = chr($code);
            }
        }
        $mask = implode('', $controls);
    }
    if (strcspn($text, $mask) == strlen($text)) {
        return $text;
    }
    return str_replace($controls, '', $text);
}

// Text between tags: "<" and ">" escaped, an "&" that starts no character
// reference too, a reference to a control character dropped; every other
// byte as it is. null when a pattern failed.
function kelo_clean_text($text)
{
    if (strcspn($text, "&<>\0\1\2\3\4\5\6\7\10\13\14\16\17\20\21\22\23\24\25\26\27\30\31\32\33\34\35\36\37") == strlen($text)) {
        return $text;  // plain words, the most of a value
    }
    $text = preg_replace('/&(?!#[0-9]+;|#[xX][0-9a-fA-F]+;|[a-zA-Z][a-zA-Z0-9]*;)/', '&amp;', kelo_clean_controls($text));
    if ($text === null) {
        return null;
    }
    // After the escaping, so what is dropped never joins two pieces into a
    // reference.
    $text = preg_replace('/&#0*(?:[1-8]|1[124-9]|2[0-9]|3[01]);|&#[xX]0*(?:[1-8bBcCeEfF]|1[0-9a-fA-F]);/', '', $text);
    if ($text === null) {
        return null;
    }
    return str_replace(array('<', '>'), array('&lt;', '&gt;'), $text);
}

// An attribute's value as the browser reads it (for the checks) and as the
// page will carry it (re-escaped), from one reading of its references: a
// reference this cleaner does not know is written as plain text, so the
// browser reads exactly what was checked. A number's leading zeros count
// for nothing, as in a browser.
function kelo_clean_value($raw)
{
    $raw = kelo_clean_controls($raw);
    $plain = '';
    $written = '';
    $named = array('amp' => '&', 'lt' => '<', 'gt' => '>', 'quot' => '"', 'apos' => "'");
    $letters = 'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ';
    $length = strlen($raw);
    $at = 0;
    while ($at < $length) {
        $amp = strpos($raw, '&', $at);
        if ($amp === false) {
            $amp = $length;
        }
        if ($amp > $at) {
            $part = substr($raw, $at, $amp - $at);
            $plain .= $part;
            $written .= htmlspecialchars($part, ENT_QUOTES, 'ISO-8859-1');
            $at = $amp;
            continue;
        }
        $code = -1;
        $end = $at + 1;
        if ($end < $length && $raw[$end] === '#') {
            $hex = $end + 1 < $length && ($raw[$end + 1] === 'x' || $raw[$end + 1] === 'X');
            $from = $end + ($hex ? 2 : 1);
            $size = strspn($raw, $hex ? '0123456789abcdefABCDEF' : '0123456789', $from);
            if ($size > 0) {
                $digits = ltrim(substr($raw, $from, $size), '0');
                if (strlen($digits) > ($hex ? 6 : 7)) {
                    $code = 0x110000;
                } elseif ($digits === '') {
                    $code = 0;
                } else {
                    $code = $hex ? hexdec($digits) : (int)$digits;
                }
                $end = $from + $size;
                if ($end < $length && $raw[$end] === ';') {
                    $end++;
                }
            }
        } elseif ($end < $length && strspn($raw, $letters, $end, 1) == 1) {
            $size = strspn($raw, $letters . '0123456789', $end);
            $name = strtolower(substr($raw, $end, $size));
            if ($end + $size < $length && $raw[$end + $size] === ';') {
                if (isset($named[$name])) {
                    $plain .= $named[$name];
                    $written .= htmlspecialchars($named[$name], ENT_QUOTES, 'ISO-8859-1');
                    $at = $end + $size + 1;
                    continue;
                }
                if ($name === 'nbsp') {
                    $plain .= ' ';
                    $written .= '&nbsp;';
                    $at = $end + $size + 1;
                    continue;
                }
            }
        }
        if ($code < 0) {
            // An "&" of no reference read here: itself.
            $plain .= '&';
            $written .= '&amp;';
            $at++;
            continue;
        }
        $at = $end;
        if ($code > 0 && $code < 128) {
            if ($code < 32 && $code != 9 && $code != 10 && $code != 13) {
                continue;  // never a control character
            }
            $plain .= chr($code);
            $written .= htmlspecialchars(chr($code), ENT_QUOTES, 'ISO-8859-1');
        } else {
            // Beyond ASCII: never part of an address's scheme or a style's syntax.
            if ($code == 0 || $code > 0x10FFFF || ($code >= 0xD800 && $code <= 0xDFFF)) {
                $code = 0xFFFD;
            }
            $plain .= '?';
            $written .= '&#' . $code . ';';
        }
    }
    // A carriage return as a reference: a browser reads a raw one as a line
    // feed, and the value would change when it comes back.
    return array($plain, str_replace("\r", '&#13;', $written));
}

// True for an address the page may link to (picture: may load); false too
// when a pattern failed.
function kelo_clean_address_allowed($plain, $picture)
{
    // Browsers skip control characters and blanks in a scheme.
    $compact = preg_replace('/[\x00-\x20\x7f]+/', '', $plain);
    if ($compact === null) {
        return false;
    }
    $found = preg_match('/^([a-z][a-z0-9+.\-]*):/', strtolower($compact), $scheme);
    if ($found === 0) {
        return true;  // relative
    }
    if ($found !== 1) {
        return false;
    }
    $schemes = kelo_clean_set($picture ? 'picture' : 'link');
    return isset($schemes[$scheme[1]]);
}

// True when every "(" of a style's value opens one of the colour functions
// and every one is closed.
function kelo_clean_style_calls($value)
{
    $opens = substr_count($value, '(');
    if ($opens != substr_count($value, ')')) {
        return false;
    }
    $functions = kelo_clean_set('functions');
    $nameChars = 'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-';
    $at = -1;
    while (($at = strpos($value, '(', $at + 1)) !== false) {
        // The name before it, blanks between.
        $end = $at;
        while ($end > 0 && $value[$end - 1] === ' ') {
            $end--;
        }
        $start = $end;
        while ($start > 0 && strpos($nameChars, $value[$start - 1]) !== false) {
            $start--;
        }
        if (!isset($functions[strtolower(substr($value, $start, $end - $start))])) {
            return false;
        }
    }
    return true;
}

// The style's plain declarations, written again; '' when none is left (or
// a pattern failed).
function kelo_clean_style($plain)
{
    $properties = kelo_clean_set('style');
    $noNegative = kelo_clean_set('no-negative');
    $wordsOnly = kelo_clean_set('words-only');
    // Tabs and line ends read as blanks.
    $plain = str_replace(array("\t", "\r", "\n"), ' ', $plain);
    $kept = '';
    $length = strlen($plain);
    $at = 0;
    while ($at < $length) {
        $end = strpos($plain, ';', $at);
        if ($end === false) {
            $end = $length;
        }
        $declaration = substr($plain, $at, $end - $at);
        $at = $end + 1;
        $colon = strpos($declaration, ':');
        if ($colon === false) {
            continue;
        }
        $property = strtolower(trim(substr($declaration, 0, $colon)));
        $value = trim(substr($declaration, $colon + 1));
        if (!isset($properties[$property]) || $value === '') {
            continue;
        }
        // No escapes, comments, addresses or expressions: letters, digits,
        // quotes, "#%.,-+!" and the colour functions only.
        if (preg_match('/^[a-zA-Z0-9#%., \'"!+\-()]*$/', $value) !== 1 || !kelo_clean_style_calls($value)) {
            continue;
        }
        // Nothing pulled out of its box over the page around it.
        if (isset($noNegative[$property]) && strpos($value, '-') !== false) {
            continue;
        }
        if (isset($wordsOnly[$property]) && preg_match('/^[a-zA-Z\-]+$/', $value) !== 1) {
            continue;
        }
        $kept .= ($kept === '' ? '' : '; ') . $property . ': ' . $value;
    }
    return $kept;
}

// One attribute written again, or '' when it goes.
function kelo_clean_attribute($name, $rule, $raw)
{
    list($plain, $written) = kelo_clean_value($raw);
    switch ($rule) {
        case 'address':
        case 'picture':
            $ok = kelo_clean_address_allowed($plain, $rule == 'picture');
            break;
        case 'number':
            // Trimmed first, the blanks before a unit taken once: two runs
            // of blanks side by side cost a pattern the square of their length.
            $ok = preg_match('/^[+\-]?[0-9]{1,6}(\.[0-9]++)?\s*+(%|px)?$/iD', trim($plain)) === 1;
            break;
        case 'colour':
            $ok = preg_match('/^\s*#?[a-zA-Z0-9]{1,20}\s*$/', $plain) === 1;
            break;
        case 'align':
            $words = kelo_clean_set('align');
            $ok = preg_match('/^\s*([a-zA-Z]+)\s*$/', $plain, $word) === 1 && isset($words[strtolower($word[1])]);
            break;
        case 'words':
            $ok = preg_match('/^[a-zA-Z0-9 ,_\'"\-]*$/', $plain) === 1;
            break;
        case 'flag':
            return ' ' . $name;
        case 'classes':
            // Only the classes the editor's own controls make: one of the
            // page's or the editor's would style the value as part of the
            // page (a page without a DOCTYPE matches classes in any case).
            $classes = kelo_clean_set('classes');
            $kept = array();
            foreach (explode(' ', str_replace(array("\t", "\r", "\n"), ' ', strtolower($plain))) as $class) {
                if ($class !== '' && isset($classes[$class])) {
                    $kept[] = $class;
                }
            }
            return count($kept) == 0 ? '' : ' class="' . htmlspecialchars(implode(' ', $kept), ENT_QUOTES, 'ISO-8859-1') . '"';
        case 'style':
            $style = kelo_clean_style($plain);
            return $style === '' ? '' : ' style="' . htmlspecialchars($style, ENT_QUOTES, 'ISO-8859-1') . '"';
        default:
            $ok = true;
    }
    return $ok ? ' ' . $name . '="' . $written . '"' : '';
}

// The kept attributes of a tag (the text between its name and its ">"),
// written again.
function kelo_clean_attributes($element, $text)
{
    static $rulesOf = array();
    if (!isset($rulesOf[$element])) {
        $elements = kelo_clean_elements();
        $rulesOf[$element] = $elements[$element] + kelo_clean_common_attributes();
    }
    $rules = $rulesOf[$element];
    if ($text === '') {
        return '';
    }
    $blanks = " \t\n\r\x0B\x0C";
    $seen = array();
    $result = '';
    $length = strlen($text);
    $at = 0;
    while ($at < $length) {
        $size = strcspn($text, $blanks . '"\'>/=', $at);
        if ($size == 0) {
            $at++;
            continue;
        }
        $name = strtolower(substr($text, $at, $size));
        $at += $size;
        // "=" and the value, blanks around the "=".
        $raw = '';
        $look = $at + strspn($text, $blanks, $at);
        if ($look < $length && $text[$look] === '=') {
            $look += 1 + strspn($text, $blanks, $look + 1);
            $quote = $look < $length ? $text[$look] : '';
            $close = ($quote === '"' || $quote === "'") ? strpos($text, $quote, $look + 1) : false;
            if ($close !== false) {
                $raw = (string)substr($text, $look + 1, $close - $look - 1);
                $at = $close + 1;
            } else {
                $size = strcspn($text, $blanks . '>', $look);
                $raw = (string)substr($text, $look, $size);
                $at = $look + $size;
            }
        }
        // The browser takes the first of two attributes of one name.
        if (!isset($rules[$name]) || isset($seen[$name])) {
            continue;
        }
        $seen[$name] = true;
        $result .= kelo_clean_attribute($name, $rules[$name], $raw);
    }
    return $result;
}

// Where the tag whose attributes start at $from ends (its ">", the first
// outside quotes), or -1 when the text ends first.
function kelo_clean_tag_end($html, $from, $length)
{
    $at = $from;
    while ($at < $length) {
        $at += strcspn($html, '>"\'', $at);
        if ($at >= $length) {
            return -1;
        }
        if ($html[$at] === '>') {
            return $at;
        }
        $close = strpos($html, $html[$at], $at + 1);
        if ($close === false) {
            return -1;
        }
        $at = $close + 1;
    }
    return -1;
}

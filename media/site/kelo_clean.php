<?php
// The cleaner of rich text (the memo fields edited with the HTML editor).
// Every page runs a rich-text value through kelo_clean_html() before it
// stores it and before it shows it, so nothing an editor or a visitor typed
// runs in another visitor's browser.
//
// It keeps what the editor's own buttons make and rebuilds the markup from
// an allow list: the elements below with their listed attributes, each
// value checked and written again in double quotes; every other tag goes
// (its text stays, escaped), and script, style, frames, objects, forms and
// the like go with their content. Table parts are kept only in their place
// in a table the value opened itself, and the elements are nested and
// closed as a browser's parser builds them, so the value's markup never
// closes or extends the page's own elements; a class is kept only when the
// editor's own controls make it. Addresses may be http, https, mailto (a
// picture: http or https) or relative; a style keeps only plain properties
// whose values hold no function but a colour, and nothing that moves text
// out of its box. Control characters (but tab and line ends) go. Every
// element left open is closed, so a value cannot break the page around it.
//
// It reads the text once from start to end: each "<" and ">" is found
// once and the open elements are counted by name, so its time grows with
// the length of the text whatever its shape. What it keeps and writes is
// bounded too: elements nest KELO_CLEAN_DEPTH deep at most (a browser caps
// its own tree the same way; an element past it goes with every tag inside
// it but breaks and pictures, its text stays), the markup written grows to
// four times the text at most, and only the first KELO_CLEAN_MOST bytes of
// a longer text are read (the pages refuse to store a longer one; one
// stored before shows its beginning). A pattern that fails shows the
// whole value as escaped text, or drops the one attribute it checked. It
// needs only PCRE, which every PHP has; it keeps to syntax that PHP 5 still
// reads and passes every other byte of the text as it is, whatever the
// page's character set.

if (!function_exists('kelo_clean_html')) {

// The most of a rich text the pages store and show, in bytes.
define('KELO_CLEAN_MOST', [kelo:richTextMost]);
// How deep the kept elements nest: an element past it goes with every tag
// inside it but breaks and pictures; its text stays.
define('KELO_CLEAN_DEPTH', [kelo:cleanDepth]);

// kelo:rich-text-rules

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

// The tree of the kept elements as a browser's parser builds it from the
// cleaned markup. $t holds the open elements (innermost last), for each key
// the innermost open element it names (an element's own name, '#bound' for
// a table, caption or cell, '#table', '#stop' for what ends the search for
// an open list item) and, key by key, the ones they named before each open
// element; and the output: one piece for the value and one for each open
// table, so that text a browser would put before a table goes there.
// 'over' counts the elements open past the depth (or past the tables' own
// nesting): none of them is kept, and while one is open no tag inside it
// may close or reopen a kept element either, as a row or an item would.
function kelo_clean_tree()
{
    return array('open' => array(), 'last' => array(), 'prev' => array(), 'out' => array(''), 'size' => 0, 'over' => 0);
}

// The keys an element is found by.
function kelo_clean_keys($name)
{
    static $keys = array();
    if (!isset($keys[$name])) {
        $bounds = kelo_clean_set('bounds');
        $stops = kelo_clean_set('list-stops');
        $keys[$name] = array($name);
        if (isset($bounds[$name])) {
            $keys[$name][] = '#bound';
        }
        if ($name === 'table') {
            $keys[$name][] = '#table';
        }
        if (isset($stops[$name])) {
            $keys[$name][] = '#stop';
        }
    }
    return $keys[$name];
}

// Where the innermost open element of a key stands; -1 when none is open.
function kelo_clean_last(&$t, $key)
{
    return isset($t['last'][$key]) ? $t['last'][$key] : -1;
}

// The innermost open element's name; '' at the value's top.
function kelo_clean_current(&$t)
{
    $depth = count($t['open']);
    return $depth > 0 ? $t['open'][$depth - 1] : '';
}

// Opens an element, unless it would stand deeper than a value's elements
// may: then its tag goes (its text stays), as does a part a browser would
// imply there.
function kelo_clean_open_element(&$t, $name, $tag)
{
    $at = count($t['open']);
    if ($at >= KELO_CLEAN_DEPTH) {
        return;
    }
    $t['open'][] = $name;
    foreach (kelo_clean_keys($name) as $key) {
        $t['prev'][] = isset($t['last'][$key]) ? $t['last'][$key] : -1;
        $t['last'][$key] = $at;
    }
    if ($name === 'table') {
        $t['out'][] = $tag;
    } else {
        $t['out'][count($t['out']) - 1] .= $tag;
    }
    $t['size'] += strlen($tag);
}

// Closes the innermost open element.
function kelo_clean_pop(&$t)
{
    $name = array_pop($t['open']);
    foreach (array_reverse(kelo_clean_keys($name)) as $key) {
        $t['last'][$key] = array_pop($t['prev']);
    }
    $top = count($t['out']) - 1;
    $t['out'][$top] .= '</' . $name . '>';
    $t['size'] += strlen($name) + 3;
    if ($name === 'table') {
        $t['out'][$top - 1] .= array_pop($t['out']);
    }
}

// Closes the element at $at and everything open inside it.
function kelo_clean_pop_to(&$t, $at)
{
    while (count($t['open']) > $at) {
        kelo_clean_pop($t);
    }
}

// Text where a browser puts it: in a table but outside its cells and
// caption, anything but blanks goes before the table.
function kelo_clean_put_text(&$t, $text)
{
    static $inTable = null;
    if ($inTable === null) {
        $inTable = kelo_clean_set('in-table');
    }
    $top = count($t['out']) - 1;
    if ($top > 0 && isset($inTable[kelo_clean_current($t)]) && strspn($text, " \t\n\r") < strlen($text)) {
        $top--;
    }
    $t['out'][$top] .= $text;
    $t['size'] += strlen($text);
}

// A kept element's start tag, placed as a browser's parser places it; the
// markup holds every end tag the browser would imply, so a browser builds
// from it the tree built here, and cleaning it again changes nothing. Table
// parts stand only in their place in a table of the value's own (a
// browser would close the page's cell or add a row to the page's table
// with them); a second table started in a table closes the first.
// $attributes is the text after the tag's name, null for a part a browser
// implies.
function kelo_clean_start_tag(&$t, $name, $attributes)
{
    static $inTable = null, $tableParts, $closesP, $headings, $voids;
    if ($inTable === null) {
        $inTable = kelo_clean_set('in-table');
        $tableParts = kelo_clean_set('table');
        $closesP = kelo_clean_set('closes-p');
        $headings = kelo_clean_set('headings');
        $voids = kelo_clean_set('void');
    }
    if ($t['over'] > 0) {
        // Inside an element too deep to keep: a start tag goes, and with it
        // what it would imply (a row or an item past the depth would end
        // the kept cell or item, again and again). A break or a picture
        // stays with the text, where it closes nothing.
        if (!isset($voids[$name])) {
            $t['over']++;
            return;
        }
        if (isset($closesP[$name])) {
            return;
        }
    }
    while (true) {
        $current = kelo_clean_current($t);
        if (isset($inTable[$current])) {
            if ($name === 'table') {
                kelo_clean_pop_to($t, kelo_clean_last($t, '#table'));
                continue;
            }
            if (!isset($tableParts[$name])) {
                return;  // its tag goes; its text goes before the table
            }
            if ($name === 'tr' || $name === 'td' || $name === 'th') {
                if ($current === 'table') {
                    kelo_clean_open_element($t, 'tbody', '<tbody>');
                } elseif ($current === 'tr' && $name === 'tr') {
                    kelo_clean_pop($t);
                }
                if ($name !== 'tr' && $current !== 'tr') {
                    kelo_clean_open_element($t, 'tr', '<tr>');
                }
            } else {
                // A caption or a row group starts in the table itself.
                kelo_clean_pop_to($t, kelo_clean_last($t, '#table') + 1);
            }
            break;
        }
        $bound = kelo_clean_last($t, '#bound');
        if (isset($tableParts[$name])) {
            if ($bound < 0) {
                return;  // no table of the value's own: its tag goes
            }
            kelo_clean_pop_to($t, $bound);  // the cell or caption ends first
            continue;
        }
        if ($name === 'li' || $name === 'dd' || $name === 'dt') {
            // An open item of its kind ends, unless a list or block stands between.
            $stop = kelo_clean_last($t, '#stop');
            if ($name === 'li') {
                $item = kelo_clean_last($t, 'li');
                $stop = max($stop, kelo_clean_last($t, 'dd'), kelo_clean_last($t, 'dt'));
            } else {
                $item = max(kelo_clean_last($t, 'dd'), kelo_clean_last($t, 'dt'));
                $stop = max($stop, kelo_clean_last($t, 'li'));
            }
            if ($item > $stop) {
                kelo_clean_pop_to($t, $item);
            }
        }
        if (isset($closesP[$name]) && kelo_clean_last($t, 'p') > $bound) {
            kelo_clean_pop_to($t, kelo_clean_last($t, 'p'));
        }
        if (isset($headings[$name]) && isset($headings[kelo_clean_current($t)])) {
            kelo_clean_pop($t);
        }
        if ($name === 'a' && kelo_clean_last($t, 'a') > $bound) {
            kelo_clean_pop_to($t, kelo_clean_last($t, 'a'));  // a link never holds a link
        }
        if ($name === 'table' && count($t['out']) > 32) {
            $t['over'] = 1;  // tables nest 32 deep at most, so the cost stays linear
            return;
        }
        break;
    }
    if (!isset($voids[$name]) && count($t['open']) >= KELO_CLEAN_DEPTH) {
        $t['over'] = 1;  // too deep to be opened (see below): its attributes go unread
        return;
    }
    $tag = '<' . $name . ($attributes === null ? '' : kelo_clean_attributes($name, $attributes)) . '>';
    if (isset($voids[$name])) {
        $t['out'][count($t['out']) - 1] .= $tag;
        $t['size'] += strlen($tag);
    } else {
        kelo_clean_open_element($t, $name, $tag);
    }
}

// An end tag closes its element and what is still open inside it when a
// browser's would: a table part within the innermost table, anything else
// within its cell or caption. Any other end tag goes.
function kelo_clean_end_tag(&$t, $name)
{
    static $tableParts = null, $voids;
    if ($tableParts === null) {
        $tableParts = kelo_clean_set('table');
        $voids = kelo_clean_set('void');
    }
    if ($t['over'] > 0) {
        // It ends the innermost element past the depth; the kept ones stay.
        if (!isset($voids[$name])) {
            $t['over']--;
        }
        return;
    }
    if ($name === 'table') {
        $at = kelo_clean_last($t, '#table');
    } elseif (isset($tableParts[$name])) {
        $at = kelo_clean_last($t, $name) > kelo_clean_last($t, '#table') ? kelo_clean_last($t, $name) : -1;
    } else {
        $at = kelo_clean_last($t, $name) > kelo_clean_last($t, '#bound') ? kelo_clean_last($t, $name) : -1;
    }
    if ($at >= 0) {
        kelo_clean_pop_to($t, $at);
    }
}

// The cleaned markup, or null when a pattern failed.
function kelo_clean_markup($html)
{
    $elements = kelo_clean_elements();
    $dropped = kelo_clean_set('dropped');
    $letters = 'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ';
    $length = strlen($html);
    $t = kelo_clean_tree();
    $dropping = '';     // an element that goes with its content, to its end tag
    // The markup written grows to four times the text at most (each "<" of
    // text written as "&lt;"); the rest of a text that would grow more goes.
    $most = [kelo:markupGrowth] * $length + [kelo:markupSlack];
    $at = 0;
    while ($at < $length && $t['size'] <= $most) {
        $lt = strpos($html, '<', $at);
        if ($lt === false) {
            $lt = $length;
        }
        if ($lt > $at) {
            if ($dropping === '') {
                $text = kelo_clean_text(substr($html, $at, $lt - $at));
                if ($text === null) {
                    return null;
                }
                kelo_clean_put_text($t, $text);
            }
            $at = $lt;
            continue;
        }
        if (substr($html, $at, 4) === '<!--') {
            // A comment, to its end or the end of the text.
            $end = strpos($html, '-->', $at + 4);
            if ($end === false) {
                break;
            }
            $at = $end + 3;
            continue;
        }
        $next = $at + 1 < $length ? $html[$at + 1] : '';
        $closing = $next === '/';
        $nameAt = $at + ($closing ? 2 : 1);
        $nameSize = 0;
        if ($nameAt < $length && strspn($html, $letters, $nameAt, 1) == 1) {
            $nameSize = strspn($html, $letters . '0123456789', $nameAt);
        }
        if ($nameSize == 0) {
            if ($next === '!' || $next === '?' || $next === '/') {
                // A declaration or other markup, to its ">": it goes.
                $end = strpos($html, '>', $at + 1);
                if ($end === false) {
                    break;
                }
                $at = $end + 1;
                continue;
            }
            // A "<" that starts nothing is text.
            if ($dropping === '') {
                kelo_clean_put_text($t, '&lt;');
            }
            $at++;
            continue;
        }
        $end = kelo_clean_tag_end($html, $nameAt + $nameSize, $length);
        if ($end < 0) {
            // A tag that never ends: a browser reads the rest of the text
            // as its inside. The rest of a start tag shows as text.
            if ($dropping === '' && !$closing) {
                $text = kelo_clean_text(substr($html, $at));
                if ($text === null) {
                    return null;
                }
                kelo_clean_put_text($t, $text);
            }
            break;
        }
        $name = strtolower(substr($html, $nameAt, $nameSize));
        $attributesAt = $nameAt + $nameSize;
        $at = $end + 1;
        if ($dropping !== '') {
            // Inside an element that goes with its content, up to its end.
            if ($closing && $name === $dropping) {
                $dropping = '';
            }
            continue;
        }
        if (isset($dropped[$name])) {
            // A "/" before ">" closes none of them in a browser.
            if (!$closing) {
                $dropping = $name;
            }
            continue;
        }
        if (!isset($elements[$name])) {
            continue;  // an unknown element: its tags go, its text stays
        }
        if ($closing) {
            kelo_clean_end_tag($t, $name);
        } else {
            kelo_clean_start_tag($t, $name, substr($html, $attributesAt, $end - $attributesAt));
        }
    }
    // Every element left open is closed.
    kelo_clean_pop_to($t, 0);
    return $t['out'][0];
}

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
        $version = (string)@md5_file(__FILE__);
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

// The rich text with only what the editor makes.
function kelo_clean_html($html)
{
    $html = (string)$html;
    if ($html === '') {
        return '';
    }
    // A longer text (stored before the pages refused one) shows its
    // beginning, cut before a character, tag or character reference it
    // would split, and "...": cleaning what that shows cuts it at the same
    // place, so a cut value cleaned again stays as it is.
    $more = '';
    if (strlen($html) > KELO_CLEAN_MOST) {
        $end = KELO_CLEAN_MOST;
        for ($back = 0; $back < 3 && (ord($html[$end]) & 0xC0) == 0x80; $back++) {
            $end--;
        }
        $html = substr($html, 0, $end);
        $lt = strrpos($html, '<');
        if ($lt !== false && strpos($html, '>', $lt) === false) {
            $html = substr($html, 0, $lt);
        }
        $amp = strrpos($html, '&');
        if ($amp !== false && strlen($html) - $amp <= 32 && strpos($html, ';', $amp) === false) {
            $html = substr($html, 0, $amp);
        }
        $more = '&#8230;';
    }
    // A long value shown before costs a hash.
    $folder = strlen($html) >= KELO_CLEAN_REMEMBER ? kelo_clean_cache_folder() : '';
    if ($folder !== '') {
        $key = kelo_clean_cache_key($html, $more !== '');
        $kept = kelo_clean_cache_read($folder, $key);
        if ($kept !== null) {
            return $kept;
        }
    }
    $out = kelo_clean_markup($html);
    if ($out === null) {
        // Beyond what PCRE can read: all of it as text.
        return htmlspecialchars(kelo_clean_controls($html), ENT_QUOTES, 'ISO-8859-1') . $more;
    }
    if ($folder !== '') {
        kelo_clean_cache_write($folder, $key, $out . $more);
    }
    return $out . $more;
}

}

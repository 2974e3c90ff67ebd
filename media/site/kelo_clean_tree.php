<?php
// The rich-text cleaner's tree (kelo_clean.php loads it): the kept
// elements nested and closed as a browser's parser builds them, and the
// cleaned markup read from the text once.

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

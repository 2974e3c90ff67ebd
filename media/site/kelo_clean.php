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

// The cleaner's other parts, each named for what it holds.
require_once(dirname(__FILE__) . '/kelo_clean_values.php');
require_once(dirname(__FILE__) . '/kelo_clean_tree.php');
require_once(dirname(__FILE__) . '/kelo_clean_cache.php');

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

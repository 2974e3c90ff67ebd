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
// the like go with their content. Addresses may be http, https, mailto (a
// picture: http or https) or relative; a style keeps only plain properties
// whose values hold no function but a colour. Every element left open is
// closed, so a value cannot break the page around it. It needs only PCRE,
// which every PHP has; it keeps to syntax that PHP 5 still reads and passes
// every byte of the text as it is, whatever the page's character set.

if (!function_exists('kelo_clean_html')) {

// Element => its own attributes and how each value is checked.
function kelo_clean_elements()
{
    static $elements = null;
    if ($elements === null) {
        $none = array();
        $cell = array('colspan' => 'number', 'rowspan' => 'number', 'width' => 'number', 'height' => 'number',
                      'valign' => 'align', 'bgcolor' => 'colour', 'nowrap' => 'flag');
        $elements = array(
            'a' => array('href' => 'address'),
            'b' => $none, 'strong' => $none, 'i' => $none, 'em' => $none, 'u' => $none, 's' => $none,
            'strike' => $none, 'sub' => $none, 'sup' => $none, 'small' => $none, 'big' => $none,
            'p' => $none, 'div' => $none, 'span' => $none, 'br' => $none, 'center' => $none, 'pre' => $none,
            'blockquote' => $none, 'code' => $none,
            'hr' => array('size' => 'number', 'width' => 'number', 'noshade' => 'flag', 'color' => 'colour'),
            'font' => array('color' => 'colour', 'face' => 'words', 'size' => 'number'),
            'h1' => $none, 'h2' => $none, 'h3' => $none, 'h4' => $none, 'h5' => $none, 'h6' => $none,
            'ul' => array('type' => 'words'), 'ol' => array('type' => 'words', 'start' => 'number'), 'li' => $none,
            'dl' => $none, 'dt' => $none, 'dd' => $none,
            'img' => array('src' => 'picture', 'alt' => 'text', 'width' => 'number', 'height' => 'number',
                           'border' => 'number', 'hspace' => 'number', 'vspace' => 'number'),
            'table' => array('border' => 'number', 'cellspacing' => 'number', 'cellpadding' => 'number',
                             'width' => 'number', 'bgcolor' => 'colour'),
            'caption' => $none, 'thead' => $none, 'tbody' => $none, 'tfoot' => $none,
            'tr' => array('valign' => 'align', 'bgcolor' => 'colour'),
            'td' => $cell, 'th' => $cell,
        );
    }
    return $elements;
}

// Attributes every kept element may carry.
function kelo_clean_common_attributes()
{
    return array('align' => 'align', 'style' => 'style', 'class' => 'words', 'title' => 'text', 'dir' => 'align');
}

// Elements that go with everything inside them, up to their end tag (the
// browser reads most of them as plain text to there). Other elements not
// kept (embed, form, input, svg...) lose their tags only.
function kelo_clean_dropped($name)
{
    return in_array($name, array('script', 'style', 'iframe', 'frameset', 'object', 'applet', 'noscript',
        'noembed', 'noframes', 'template', 'textarea', 'title', 'xmp', 'plaintext', 'select', 'head'), true);
}

// Elements that never hold anything.
function kelo_clean_void($name)
{
    return in_array($name, array('br', 'hr', 'img'), true);
}

// Text between tags: "<" and ">" escaped, an "&" that starts no character
// reference too; every other byte as it is.
function kelo_clean_text($text)
{
    $text = preg_replace('/&(?!#[0-9]+;|#[xX][0-9a-fA-F]+;|[a-zA-Z][a-zA-Z0-9]*;)/', '&amp;', $text);
    return str_replace(array('<', '>'), array('&lt;', '&gt;'), $text);
}

// An attribute's value as the browser reads it (for the checks) and as the
// page will carry it (re-escaped), from one reading of its references: a
// reference this cleaner does not know is written as plain text, so the
// browser reads exactly what was checked.
function kelo_clean_value($raw)
{
    $plain = '';
    $written = '';
    $named = array('amp' => '&', 'lt' => '<', 'gt' => '>', 'quot' => '"', 'apos' => "'");
    preg_match_all('/&#([0-9]+);?|&#[xX]([0-9a-fA-F]+);?|&([a-zA-Z][a-zA-Z0-9]*);|[^&]+|&/', $raw, $parts, PREG_SET_ORDER);
    foreach ($parts as $part) {
        $code = -1;
        if (isset($part[1]) && $part[1] !== '') {
            $code = strlen($part[1]) > 7 ? 0x110000 : (int)$part[1];
        } elseif (isset($part[2]) && $part[2] !== '') {
            $code = strlen(ltrim($part[2], '0')) > 6 ? 0x110000 : hexdec($part[2]);
        } elseif (isset($part[3]) && $part[3] !== '' && isset($named[strtolower($part[3])])) {
            $char = $named[strtolower($part[3])];
            $plain .= $char;
            $written .= htmlspecialchars($char, ENT_QUOTES, 'ISO-8859-1');
            continue;
        } elseif (isset($part[3]) && $part[3] !== '' && strtolower($part[3]) === 'nbsp') {
            $plain .= ' ';
            $written .= '&nbsp;';
            continue;
        }
        if ($code < 0) {
            $plain .= $part[0];
            $written .= htmlspecialchars($part[0], ENT_QUOTES, 'ISO-8859-1');
        } elseif ($code > 0 && $code < 128) {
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
    return array($plain, $written);
}

// True for an address the page may link to (picture: may load).
function kelo_clean_address_allowed($plain, $picture)
{
    // Browsers skip control characters and blanks in a scheme.
    $compact = strtolower(preg_replace('/[\x00-\x20\x7f]+/', '', $plain));
    if (!preg_match('/^([a-z][a-z0-9+.\-]*):/', $compact, $scheme)) {
        return true;  // relative
    }
    $schemes = $picture ? array('http', 'https') : array('http', 'https', 'mailto');
    return in_array($scheme[1], $schemes, true);
}

// The style's plain declarations, written again; '' when none is left.
function kelo_clean_style($plain)
{
    $properties = array('color', 'background-color', 'font-family', 'font-size', 'font-style', 'font-weight',
        'font-variant', 'text-align', 'text-decoration', 'text-indent', 'text-transform', 'line-height',
        'letter-spacing', 'vertical-align', 'white-space', 'direction', 'list-style-type', 'width', 'height',
        'margin', 'margin-left', 'margin-right', 'margin-top', 'margin-bottom', 'padding', 'padding-left',
        'padding-right', 'padding-top', 'padding-bottom', 'border', 'border-width', 'border-style',
        'border-color', 'border-collapse');
    $kept = array();
    foreach (explode(';', $plain) as $declaration) {
        $colon = strpos($declaration, ':');
        if ($colon === false) {
            continue;
        }
        $property = strtolower(trim(substr($declaration, 0, $colon)));
        $value = trim(substr($declaration, $colon + 1));
        if (!in_array($property, $properties, true) || $value === '') {
            continue;
        }
        // No escapes, comments, addresses or expressions: letters, digits,
        // quotes, "#%.,-+!" and the colour functions only.
        if (!preg_match('/^[a-zA-Z0-9#%.,\s\'"!+\-()]*$/', $value)) {
            continue;
        }
        preg_match_all('/([a-zA-Z\-]*)\s*\(/', $value, $calls);
        $plainCalls = true;
        foreach ($calls[1] as $call) {
            if (!in_array(strtolower($call), array('rgb', 'rgba', 'hsl', 'hsla'), true)) {
                $plainCalls = false;
            }
        }
        if ($plainCalls && substr_count($value, '(') == substr_count($value, ')')) {
            $kept[] = $property . ': ' . $value;
        }
    }
    return implode('; ', $kept);
}

// One attribute written again, or '' when it goes.
function kelo_clean_attribute($name, $rule, $raw, $element)
{
    list($plain, $written) = kelo_clean_value($raw);
    switch ($rule) {
        case 'address':
        case 'picture':
            $ok = kelo_clean_address_allowed($plain, $rule == 'picture');
            break;
        case 'number':
            $ok = (bool)preg_match('/^\s*[+\-]?[0-9]{1,6}(\.[0-9]+)?\s*(%|px)?\s*$/i', $plain);
            break;
        case 'colour':
            $ok = (bool)preg_match('/^\s*#?[a-zA-Z0-9]{1,20}\s*$/', $plain);
            break;
        case 'align':
            $ok = (bool)preg_match('/^\s*(left|right|center|justify|top|middle|bottom|baseline|absmiddle|texttop|absbottom|ltr|rtl)\s*$/i', $plain);
            break;
        case 'words':
            $ok = (bool)preg_match('/^[a-zA-Z0-9 ,_\'"\-]*$/', $plain);
            break;
        case 'flag':
            return ' ' . $name;
        case 'style':
            $style = kelo_clean_style($plain);
            return $style === '' ? '' : ' style="' . htmlspecialchars($style, ENT_QUOTES, 'ISO-8859-1') . '"';
        default:
            $ok = true;
    }
    return $ok ? ' ' . $name . '="' . $written . '"' : '';
}

// The kept attributes of a tag, written again.
function kelo_clean_attributes($element, $text)
{
    $elements = kelo_clean_elements();
    $rules = $elements[$element] + kelo_clean_common_attributes();
    $seen = array();
    $result = '';
    preg_match_all('/([^\s"\'>\/=]+)(?:\s*=\s*(?:"([^"]*)"|\'([^\']*)\'|([^\s>]*)))?/', $text, $found, PREG_SET_ORDER);
    foreach ($found as $attribute) {
        $name = strtolower($attribute[1]);
        // The browser takes the first of two attributes of one name.
        if (isset($seen[$name])) {
            continue;
        }
        $seen[$name] = true;
        if (!isset($rules[$name])) {
            continue;
        }
        $raw = '';
        for ($i = 2; $i <= 4; $i++) {
            if (isset($attribute[$i]) && $attribute[$i] !== '') {
                $raw = $attribute[$i];
            }
        }
        $result .= kelo_clean_attribute($name, $rules[$name], $raw, $element);
    }
    return $result;
}

// The rich text with only what the editor makes.
function kelo_clean_html($html)
{
    $html = (string)$html;
    if ($html === '') {
        return '';
    }
    $elements = kelo_clean_elements();
    // A comment, a tag, a declaration or other markup, a lone "<", text.
    // (Possessive: a tag as long as the text never runs out of stack.)
    $found = preg_match_all('/<!--[\s\S]*?(?:-->|$)|<(\/?)([a-zA-Z][a-zA-Z0-9]*)((?:[^>"\']++|"[^"]*+"|\'[^\']*+\')*+)>|<[!?\/][^>]*+>?|<|[^<]++/',
                            $html, $tokens, PREG_SET_ORDER);
    if ($found === false) {
        // Beyond what PCRE can read: all of it as text.
        return htmlspecialchars($html, ENT_QUOTES, 'ISO-8859-1');
    }
    $out = '';
    $open = array();
    $dropping = '';
    foreach ($tokens as $token) {
        $whole = $token[0];
        $isTag = isset($token[2]) && $token[2] !== '';
        $name = $isTag ? strtolower($token[2]) : '';
        $closing = $isTag && $token[1] === '/';
        if ($dropping !== '') {
            // Inside an element that goes with its content, up to its end.
            if ($closing && $name === $dropping) {
                $dropping = '';
            }
            continue;
        }
        if (!$isTag) {
            if ($whole[0] === '<' && strlen($whole) > 1) {
                continue;  // a comment, a declaration or other markup
            }
            $out .= kelo_clean_text($whole);
            continue;
        }
        if (kelo_clean_dropped($name)) {
            // A "/" before ">" closes none of them in a browser.
            if (!$closing) {
                $dropping = $name;
            }
            continue;
        }
        if (!isset($elements[$name])) {
            continue;  // an unknown element: its tags go, its text stays
        }
        if (!$closing) {
            $out .= '<' . $name . kelo_clean_attributes($name, $token[3]) . '>';
            if (!kelo_clean_void($name)) {
                $open[] = $name;
            }
            continue;
        }
        // An end tag closes its element and what is still open inside it;
        // one without its element goes.
        $at = array_search($name, array_reverse($open, true), true);
        if ($at === false) {
            continue;
        }
        while (count($open) > $at) {
            $out .= '</' . array_pop($open) . '>';
        }
    }
    while (count($open) > 0) {
        $out .= '</' . array_pop($open) . '>';
    }
    return $out;
}

}

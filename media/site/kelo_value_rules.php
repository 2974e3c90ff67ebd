<?php
// The rules a typed value is read by, each one function, the ASP pages'
// twins standing in kelo_value_rules.asp; a table of cases runs both
// (tests/fixtures/value_rules/cases.tsv). Every page loads it (kelo_page.php).

// A date typed in the project's order ($order: "mdy", "dmy" or "ymd"):
// four digits of a year from $least on (never the year 0, which the
// calendar has not), a month and a day of one or two digits that the
// calendar has, parted by "/", "." or "-". The date as the database writes
// it (year-mm-dd), or "" for anything else.
function keloDate($value, $order, $least)
{
    if (!is_string($value) || !preg_match('/^[kelo:datePartsPattern]$/D', $value, $parts))
        return '';
    $year = $parts[1 + strpos($order, 'y')];
    $month = $parts[1 + strpos($order, 'm')];
    $day = $parts[1 + strpos($order, 'd')];
    if (strlen($year) != 4 || strlen($month) > 2 || strlen($day) > 2)
        return '';
    if ((int)$year < max(1, $least) || !checkdate((int)$month, (int)$day, (int)$year))
        return '';
    return sprintf('%04d-%02d-%02d', $year, $month, $day);
}

// Whether a value is blanks only: any white space, a non-breaking space
// among them, as a required field's check reads it (ASP's twin stands in
// kelo_blank.asp).
function keloBlank($value)
{
    return is_string($value) && preg_match('/^[kelo:blankPattern]$/Du', $value) === 1;
}

// A text without the blanks at its ends, the blanks keloBlank reads (PHP's
// trim takes a NUL and leaves a non-breaking space; ASP's twin stands in
// kelo_trim.asp). A text that is not UTF-8 is left as it is: no rule that
// reads it takes it.
function keloTrim($value)
{
    $trimmed = preg_replace('/[kelo:blankEndsPattern]/Du', '', (string)$value);
    return $trimmed === null ? (string)$value : $trimmed;
}

// A number as a box takes it, for a column of the form $form: "any" a
// sign, digits, a point and decimals (no exponent, no blanks); "whole" a
// sign and digits; "zeros" a whole number perhaps with a point and zeros
// after it, which a decimal of no places takes without loss (93.0);
// "float" any perhaps with an exponent, as a FLOAT or DOUBLE is shown.
function keloTypedNumber($value, $form)
{
    $pattern = $form == 'whole' ? '/^[kelo:wholeNumberPattern]$/D'
        : ($form == 'zeros' ? '/^[kelo:wholeWithZerosPattern]$/D'
        : ($form == 'float' ? '/^[kelo:floatNumberPattern]$/D' : '/^[kelo:typedNumberPattern]$/D'));
    return is_string($value) && preg_match($pattern, $value) === 1;
}

// A number put into a statement bare (a look-up's stored value, a key's
// part a link names): its text when it is a number in any form the
// databases read as one (a sign, digits, a point, an exponent), else
// NULL, which no comparison matches.
function keloSqlNumber($value)
{
    if (!is_string($value) && !is_int($value) && !is_float($value))
        return 'NULL';
    $value = (string)$value;
    return preg_match('/^[kelo:sqlNumberPattern]$/D', $value) ? $value : 'NULL';
}

// A key's part a link names (the rest of a table's key), as SQL, each
// else NULL, which no comparison matches. A moment of the one form a link
// carries (a date, a date and time, or a TIME as MySQL writes it, a day's
// or beyond one: -01:00:00, 838:59:59) between the marks $mark.
function keloRowDate($value, $mark)
{
    return is_string($value) && preg_match('/^[kelo:linkedMomentPattern]$/D', $value) ? $mark . $value . $mark : 'NULL';
}

// A FLOAT's part named by its text (compared as MySQL spells the column):
// a number's form holds no quote.
function keloRowFloat($value)
{
    $number = keloSqlNumber($value);
    return $number === 'NULL' ? $number : "'" . $number . "'";
}

// Bytes or a BIT named by their hexadecimal digits: MySQL's hexadecimal
// literal (UNHEX gives a string, which a BIT reads as the number 0).
function keloRowBytes($value)
{
    if (!is_string($value) || !preg_match('/^[kelo:hexDigitsPattern]$/D', $value))
        return 'NULL';
    return $value === '' ? "''" : '0x' . $value;
}

// A date and time as its box takes it, blanks off its ends (keloTrim): the
// date in the project's order as keloDate reads it, perhaps blanks and a
// time of day after it, its seconds and a fraction of one (up to six
// digits) perhaps left out. The date as the database writes it, the time
// after it with two-digit parts and the fraction as typed when one was
// typed (a date alone is that day: its midnight to the database, the whole
// day to a search); "" for anything else.
function keloMoment($value, $order, $least)
{
    if (!is_string($value)
        || !preg_match('/^[kelo:datedMomentPattern]$/Du', keloTrim($value), $parts))
        return '';
    $day = keloDate($parts[1], $order, $least);
    if ($day == '' || !isset($parts[2]))
        return $day;
    return $day . sprintf(' %02d:%02d:%02d', $parts[3], $parts[4], isset($parts[6]) ? $parts[6] : 0)
        . (isset($parts[7]) ? $parts[7] : '');
}

// A moment a related table's link names as the detail page shows it, as
// SQL between the marks $mark, or NULL, which matches no row: of $kind
// "date" a date (keloDate), "datetime" a date and time (keloMoment),
// "time" a time (keloTime), the date in the project's order from the year
// $least. A date between "#" (Access's) keeps no fraction of a second.
function keloRelatedMoment($value, $kind, $order, $least, $mark)
{
    if ($kind == 'time')
        $moment = keloTime($value);
    elseif ($kind == 'date')
        $moment = keloDate($value, $order, $least);
    else
        $moment = $mark == '#' ? substr(keloMoment($value, $order, $least), 0, 19) : keloMoment($value, $order, $least);
    return $moment === '' ? 'NULL' : $mark . $moment . $mark;
}

// A user's level as the administration pages read it typed (add, update
// and search): one of the levels, blanks off its ends (keloTrim). The level, a
// number, or null for anything else ("2x", "1e1", "abc", a list): never a
// guess at what was meant.
function keloLevelOf($value)
{
    if (!is_string($value) || !preg_match('/^[kelo:userLevelPattern]$/D', keloTrim($value)))
        return null;
    return (int)keloTrim($value);
}

// A time as MySQL's TIME takes it typed: a time of day or a duration (an
// optional sign, up to 838 hours, minutes, perhaps seconds and a fraction
// of one). The value without the blanks at its ends (keloTrim), or "".
function keloTime($value)
{
    if (!is_string($value))
        return '';
    $value = keloTrim($value);
    return preg_match('/^[kelo:typedTimePattern]$/D', $value) ? $value : '';
}

<?php
// A value's checks against its column, for the pages that read the
// catalogue's facts of the table's columns ($keloColumns): the add and
// update pages and the search results.

// Why a value does not fit its column, in the visitor's words; "" when it
// fits. $columns: the page's $keloColumns; typed: a rich text as the
// visitor typed it, before cleaning; refused: the database refused the
// value, naming its column.
function keloUnfit($columns, $name, $value, $number, $typed = null, $refused = false)
{
     $column = isset($columns[$name]) ? $columns[$name] : array($name, '', null, null, null, null, null, '', null, null);
     $type = strtolower($column[1]);
     $decimal = in_array($type, array('decimal', 'numeric')) && $column[4] !== null;
     $float = in_array($type, array('float', 'double', 'real'));
     if ($number)
     {
          // A decimal is judged by its value: zeros after its last
          // digit lose nothing (93.60 is 93.6, 93.0 a whole 93).
          if (in_array($type, array('tinyint', 'smallint', 'mediumint', 'int', 'integer', 'bigint', 'year')) || ($decimal && (int)$column[4] == 0))
          {
               if (!keloTypedNumber((string)$value, $decimal ? 'zeros' : 'whole'))
                    return '[kelo:notAWholeNumber]';
          }
          else
          {
               // A FLOAT or DOUBLE takes an exponent, as its pages show it.
               if (!keloTypedNumber((string)$value, $float ? 'float' : 'any'))
                    return $float ? '[kelo:notAFloat]' : '[kelo:notANumber]';
               // Past a DOUBLE's largest the database cannot read the
               // number at all, and its refusal names no column.
               if ($float && is_infinite((float)$value))
                    return $type == 'float' ? [kelo:outOfRange|from='-3.402823466e38'|to='3.402823466e38'] : [kelo:outOfRange|from='-1.7976931348623157e308'|to='1.7976931348623157e308'];
               $point = strpos($value, '.');
               if ($decimal && $point !== false && strlen(rtrim(substr($value, $point + 1), '0')) > (int)$column[4])
                    return (int)$column[4] == 1 ? [kelo:tooManyDecimal|typed=(strlen($value) - $point - 1)] : [kelo:tooManyDecimals|most=$column[4]|typed=(strlen($value) - $point - 1)];
          }
          // The column's range, its digits compared as text: no number
          // is too long to be read.
          $unsigned = strpos(strtolower((string)$column[7]), 'unsigned') !== false;
          $negative = $value[0] === '-';
          $digits = ltrim($value, '+-');
          if (($point = strpos($digits, '.')) !== false)
               $digits = substr($digits, 0, $point);
          $digits = ltrim($digits, '0');
          if ($unsigned && $negative && preg_match('/^[kelo:nonZeroDigitPattern]/', $value))
               return '[kelo:belowZero]';
          if ($decimal && $column[6] !== null && strlen($digits) > (int)$column[6] - (int)$column[4])
               return [kelo:tooManyWholeDigits|most=((int)$column[6] - (int)$column[4])|typed=strlen($digits)];
          // Each whole-number type's largest value, its smallest (as digits
          // after the minus sign) and its largest unsigned, in $limits.
          // kelo:whole-number-limits
          if (isset($limits[$type]))
          {
               $top = $limits[$type][$unsigned ? 2 : ($negative ? 1 : 0)];
               if (strlen($digits) > strlen($top) || (strlen($digits) == strlen($top) && strcmp($digits, $top) > 0))
                    return [kelo:outOfRange|from=($unsigned ? '0' : '-' . $limits[$type][1])|to=$limits[$type][$unsigned ? 2 : 0]];
          }
          return '';
     }
     // A date and time's or a TIME's fraction of a second finer than its
     // column keeps (DATETIME_PRECISION), which the database would cut or
     // round without a word; zeros after its last digit lose nothing.
     if (in_array($type, array('datetime', 'timestamp', 'time')))
     {
          $kept = (int)$column[9];
          preg_match('/[kelo:secondFractionPattern]$/D', (string)$value, $fraction);
          $digits = isset($fraction[1]) ? substr($fraction[1], 1) : '';
          if (strlen(rtrim($digits, '0')) <= $kept)
               return '';
          if ($kept == 0)
               return [kelo:wholeSecondsOnly|typed=strlen($digits)];
          return $kept == 1 ? [kelo:tooFineSecond|typed=strlen($digits)] : [kelo:tooFineSeconds|most=$kept|typed=strlen($digits)];
     }
     // kelo:text-checks
     // Outside an ENUM's or SET's list (keloOutside, below); null: left to
     // the database.
     $outside = keloOutside($column, $value, $refused);
     if ($outside === null)
          return '';
     if ($outside !== '')
          return $outside;
     if ($column[2] !== null)
     {
          // Characters of the UTF-8 checked above.
          $length = keloCharacters($value);
          // A value refused for its length goes back to the form cut,
          // far past its field's limit (the refusal view cuts it).
          if ($length > (int)$column[2])
               $GLOBALS['keloTooLong'][] = array($typed !== null ? $typed : $value, (int)$column[2]);
          elseif ($column[3] !== null && strlen($value) > (int)$column[3] && strncmp(strtolower((string)$column[5]), 'utf8', 4) == 0)
               $GLOBALS['keloTooLong'][] = array($typed !== null ? $typed : $value, (int)$column[3]);
          if ($length > (int)$column[2] && $typed !== null && $typed !== $value)
               return [kelo:tooLongCharactersCleaned|most=$column[2]|typed=keloCharacters($typed)|cleaned=$length];
          if ($length > (int)$column[2])
               return [kelo:tooLongCharacters|most=$column[2]|typed=$length];
          if ($column[3] !== null && strlen($value) > (int)$column[3] && strncmp(strtolower((string)$column[5]), 'utf8', 4) == 0 && $typed !== null && $typed !== $value)
               return [kelo:tooLongBytesCleaned|most=$column[3]|typed=strlen($typed)|cleaned=strlen($value)];
          if ($column[3] !== null && strlen($value) > (int)$column[3] && strncmp(strtolower((string)$column[5]), 'utf8', 4) == 0)
               return [kelo:tooLongBytes|most=$column[3]|typed=strlen($value)];
     }
     // A rich text longer than the cleaner reads, refused as typed, or
     // once cleaned: the pages would show only its beginning.
     if ($typed !== null && (strlen($typed) > KELO_CLEAN_MOST || strlen($value) > KELO_CLEAN_MOST))
          $GLOBALS['keloTooLong'][] = array($typed, KELO_CLEAN_MOST);
     if ($typed !== null && strlen($typed) > KELO_CLEAN_MOST)
          return [kelo:tooLongRichText|most=KELO_CLEAN_MOST|typed=strlen($typed)];
     if ($typed !== null && strlen($value) > KELO_CLEAN_MOST)
          return [kelo:tooLongRichTextCleaned|most=KELO_CLEAN_MOST|typed=strlen($typed)|cleaned=strlen($value)];
     return '';
}

// Why a text criterion of the search can find nothing, in the visitor's
// words; "" when it can: bytes that are not UTF-8, a control character, or
// more characters than its column holds. $columns: the page's $keloColumns.
// Each test takes about as long as reading the value, so a long value
// costs no search.
function keloUnsearchable($columns, $name, $value)
{
     // kelo:text-checks
     $most = isset($columns[$name]) ? $columns[$name][2] : null;
     $length = keloCharacters($value);
     if ($most !== null && $length > (int)$most)
          return substr([kelo:tooLongCharacters|most=$most|typed=$length], 0, -1) . '[kelo:noValueHoldsIt]';
     return '';
}

// A text's characters, its UTF-8 read as the database counts them: its
// bytes but those that continue a character (a long text costs no more to
// count than to read).
function keloCharacters($value)
{
     return strlen($value) - preg_match_all('/[kelo:utf8ContinuationPattern]/', $value);
}

// Why a value is not one its ENUM or SET column takes, in the visitor's
// words; "" when it is, or the column has no list; null when the database
// is left to judge it. $column: the catalogue's row keloUnfit reads (the
// type at 1, the character set at 5, COLUMN_TYPE at 7, the collation at 8).
// An ENUM takes one of its list's values, a SET any of them joined
// by commas; the database compares them without case or trailing
// blanks, and takes a position in the list (ENUM) or a sum of the
// positions' bits (SET) too. The catalogue writes its lists in
// utf8mb3: a member of a column that holds characters past it (an
// emoji in utf8mb4) reads "?" where it has one, so such a member is
// neither shown nor matched, and a value the others do not take is
// left to the database, whose strict session refuses one that is no
// member ($refused: it did, naming this field).
function keloOutside($column, $value, $refused)
{
     $type = strtolower($column[1]);
     if ($type != 'enum' && $type != 'set')
          return '';
     preg_match_all("/[kelo:sqlQuotedTextPattern]/", (string)$column[7], $found);
     $listed = array();
     foreach ($found[0] as $quoted)
          $listed[] = str_replace("''", "'", substr($quoted, 1, -1));
     $wide = in_array(strtolower((string)$column[5]), array('utf8mb4', 'utf16', 'utf16le', 'utf32'), true);
     $spelled = array();
     foreach ($listed as $member)
          if (!$wide || strpos($member, '?') === false)
               $spelled[] = $member;
     $unspelled = count($listed) - count($spelled);
     $lower = function_exists('mb_strtolower') ? 'mb_strtolower' : 'strtolower';
     $members = array();
     foreach ($spelled as $member)
          $members[] = $lower(rtrim($member, ' '));
     $fits = preg_match('/^[kelo:memberNumberPattern]$/D', $value) && ($type == 'enum' ? (int)$value >= 1 && (int)$value <= count($listed) : count($listed) >= [kelo:setMembersAnyNumber] || (int)$value < (1 << count($listed)));
     if (!$fits)
     {
          $fits = true;
          foreach (($type == 'set' ? ($value === '' ? array() : explode(',', $value)) : array($value)) as $one)
               if (!in_array($lower(rtrim($one, ' ')), $members, true))
                    $fits = false;
     }
     // A member typed otherwise than listed (an accented capital for
     // its small letter) fits where the column's collation holds the
     // two equal, as the database compares them; it stores the member's
     // own spelling.
     if (!$fits && $spelled && preg_match('/^[kelo:catalogueWordPattern]$/D', (string)$column[5]) && preg_match('/^[kelo:catalogueWordPattern]$/D', (string)$column[8]))
     {
          $fits = true;
          $in = array();
          foreach ($spelled as $member)
               $in[] = "'" . mysql_real_escape_string($member) . "'";
          foreach (($type == 'set' ? ($value === '' ? array() : explode(',', $value)) : array($value)) as $one)
          {
               $asked = mysql_query("SELECT CONVERT('" . mysql_real_escape_string($one) . "' USING " . $column[5] . ") COLLATE " . $column[8] . " IN (" . implode(', ', $in) . ")");
               $answer = $asked ? mysql_fetch_row($asked) : false;
               if (!$answer || (string)$answer[0] !== '1')
                    $fits = false;
          }
     }
     if ($fits)
          return '';
     if ($unspelled > 0 && !$refused)
          return null;
     $shown = implode(', ', $spelled);
     if ($unspelled > 0)
          $shown = $shown === '' ? ($unspelled == 1 ? [kelo:unspelledMember|count=$unspelled] : [kelo:unspelledMembers|count=$unspelled])
               : [kelo:moreUnspelled|members=$shown|count=$unspelled];
     return $type == 'enum' ? [kelo:notAMember|members=$shown] : [kelo:notMembers|members=$shown];
}

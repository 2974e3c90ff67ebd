<?php
// A value's checks against its column that no page varies, for the pages
// whose keloUnfit reads the catalogue's facts of the table's columns
// ($keloColumns): the add and update pages and the search results.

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
     preg_match_all("/'((?:[^']|'')*)'/", (string)$column[7], $found);
     $listed = str_replace("''", "'", $found[1]);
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
     $fits = preg_match('/^[0-9]{1,[kelo:memberNumberDigits]}$/D', $value) && ($type == 'enum' ? (int)$value >= 1 && (int)$value <= count($listed) : count($listed) >= [kelo:setMembersAnyNumber] || (int)$value < (1 << count($listed)));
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
     if (!$fits && $spelled && preg_match('/^[A-Za-z0-9_]+$/D', (string)$column[5]) && preg_match('/^[A-Za-z0-9_]+$/D', (string)$column[8]))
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

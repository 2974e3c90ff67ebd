<?php require_once('kelo_page.php'); require_once('kelo_column_checks.php'); keloSessionName('kelo_fa24826dd086434d'); ?>
<?php

session_start();
$redirect = "login_form.php";
$SSS_page = "dogs_add_form.php";
$SSS_page_fa24826dd086434d = $SSS_page;  // sets unique SSS_page
if (!isset($HTTP_SESSION_VARS['SSS_page_fa24826dd086434d']))
     session_register("SSS_page_fa24826dd086434d");
else
     $HTTP_SESSION_VARS['SSS_page_fa24826dd086434d'] = $SSS_page;

if (isset($HTTP_SESSION_VARS['SSS_user_fa24826dd086434d']) && is_numeric($HTTP_SESSION_VARS['SSS_user_fa24826dd086434d']))  // the level as the login table holds it now
{
     require("dogs_connect.php");
     $keloLevelLink = mysql_pconnect($Host, $User, $Password);
     mysql_select_db($DBName, $keloLevelLink);
     $keloLevelRows = mysql_query("SELECT privilege, password, username FROM login WHERE ID = " . (int)$HTTP_SESSION_VARS['SSS_user_fa24826dd086434d'], $keloLevelLink);
     $keloLevelRow = $keloLevelRows ? mysql_fetch_row($keloLevelRows) : false;
     // A level from 1 to 5, and still the user (ID, name and password) the session logged in as.
     if ($keloLevelRow && in_array((string)$keloLevelRow[0], array('1', '2', '3', '4', '5'), true)
         && isset($HTTP_SESSION_VARS['SSS_pass_fa24826dd086434d'])
         && (string)$HTTP_SESSION_VARS['SSS_pass_fa24826dd086434d'] === keloLoginPrint($KeloSiteKey, (int)$HTTP_SESSION_VARS['SSS_user_fa24826dd086434d'], $keloLevelRow[2], $keloLevelRow[1]))
          $HTTP_SESSION_VARS['SSS_privilege_fa24826dd086434d'] = (int)$keloLevelRow[0];
     else  // the user is gone or another, has a level outside 1 to 5 or a new password: logged out
          unset($HTTP_SESSION_VARS['SSS_user_fa24826dd086434d'], $HTTP_SESSION_VARS['SSS_privilege_fa24826dd086434d'], $HTTP_SESSION_VARS['SSS_pass_fa24826dd086434d']);
}
else
     unset($HTTP_SESSION_VARS['SSS_privilege_fa24826dd086434d']);
if (isset($HTTP_SESSION_VARS['SSS_privilege_fa24826dd086434d']) && is_numeric($HTTP_SESSION_VARS['SSS_privilege_fa24826dd086434d']))
{
 if ($HTTP_SESSION_VARS['SSS_privilege_fa24826dd086434d'] < 3) // If person has not logged in with view privileges...
 {
     $HTTP_SESSION_VARS['SSS_denied_fa24826dd086434d'] = 1;  // the login form says why
     header("Location:$redirect");  // Send him/her to the login page!
     exit;
 }
}
else
{
header("Location:$redirect");  // Send him/her to the login page!
     exit;
}
require("dogs_connect.php");

$Link = mysql_pconnect ($Host, $User, $Password);
mysql_select_db($DBName, $Link);
// Nothing is added without the session's change token.
$keloValid = (isset($HTTP_SESSION_VARS['keloToken_dogs_57']) && isset($HTTP_POST_VARS['keloToken']) && (string)$HTTP_POST_VARS['keloToken'] === (string)$HTTP_SESSION_VARS['keloToken_dogs_57']);
// constants //
$fieldname = "";
$insertfield = "";

$keloRefused = array();
$keloTexts = array();
// What each column takes, from the database's catalogue: a value that
// does not fit is refused, its field and the reason named, before any
// SQL runs.
$keloColumns = array();
$keloFacts = mysql_query("SELECT COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, CHARACTER_OCTET_LENGTH, NUMERIC_SCALE, CHARACTER_SET_NAME, NUMERIC_PRECISION, COLUMN_TYPE, COLLATION_NAME, DATETIME_PRECISION FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'dogs'", $Link);
while ($keloFacts && ($keloFact = mysql_fetch_row($keloFacts)))
     $keloColumns[$keloFact[0]] = $keloFact;

// update fields below: // 
$fieldname = $fieldname . "name,";
$name = (isset($HTTP_POST_VARS['name']) && is_string($HTTP_POST_VARS['name'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['name']) : $HTTP_POST_VARS['name']) : "";
$keloTexts['name'] = array('Name', $name);
if (keloBlank($name))
{
$keloValid = false;
$keloRefused[] = 'Name: required, it may not be left empty.';
}
else
{
if (($keloWhy = keloUnfit($keloColumns, 'name', $name, false)) == "")
     $insertfield = $insertfield . "'" . mysql_real_escape_string($name, $Link) . "',";
else
{
     $keloValid = false;
     $keloRefused[] = 'Name: ' . $keloWhy;
}
}
$fieldname = $fieldname . "born,";
$born = (isset($HTTP_POST_VARS['born']) && is_string($HTTP_POST_VARS['born'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['born']) : $HTTP_POST_VARS['born']) : "";
$born = trim($born, ' ');
if ($born === "")
{
$insertfield = $insertfield . "NULL,";
}
else
{
$keloDay = keloDate($born, 'dmy', 1);
if ($keloDay != '')
{
$born = $keloDay;
$insertfield = $insertfield . "'" . mysql_real_escape_string($born, $Link) . "',";
}
else
{
     $keloValid = false;
     $keloRefused[] = 'Born: not a date in the form DD/MM/YYYY.';
}
}
$fieldname = $fieldname . "price,";
$price = (isset($HTTP_POST_VARS['price']) && is_string($HTTP_POST_VARS['price'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['price']) : $HTTP_POST_VARS['price']) : "";
$price = trim($price, ' ');
if ($price === "")
{
$insertfield = $insertfield . "NULL,";
}
else
{
if (($keloWhy = keloUnfit($keloColumns, 'price', $price, true)) == "")
     $insertfield = $insertfield . "" . $price . ",";
else
{
     $keloValid = false;
     $keloRefused[] = 'Price: ' . $keloWhy;
}
}
$fieldname = $fieldname . "breed_id,";
$keloHeld = count($keloRefused);
$breed_id = (isset($HTTP_POST_VARS['breed_id']) && is_string($HTTP_POST_VARS['breed_id'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['breed_id']) : $HTTP_POST_VARS['breed_id']) : "";
if (!isset($HTTP_POST_VARS['breed_id']))
     $breed_id = "0";
if ($breed_id === "0" || $breed_id === "1")
     $insertfield = $insertfield . "" . $breed_id . ",";
else
{
     $keloValid = false;
     $keloRefused[] = 'Breed: not a yes/no value (tick the box, or leave it unticked).';
}
if (count($keloRefused) == $keloHeld && isset($HTTP_POST_VARS['breed_id']) && (string)$breed_id !== "")
{
     // One of the values the drop-down offers: its list asked for this one.
     $keloOffered = "'" . mysql_real_escape_string((string)$breed_id, $Link) . "'";
     $keloOffered = mysql_query("SELECT 1 FROM breeds WHERE id = " . $keloOffered . " LIMIT 1", $Link);
     if (!$keloOffered || !mysql_fetch_row($keloOffered))
     {
          $keloValid = false;
          $keloRefused[] = 'Breed: not one of the values its list offers.';
     }
}
$fieldname = $fieldname . "vaccinated,";
$vaccinated = (isset($HTTP_POST_VARS['vaccinated']) && is_string($HTTP_POST_VARS['vaccinated'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['vaccinated']) : $HTTP_POST_VARS['vaccinated']) : "";
if (!isset($HTTP_POST_VARS['vaccinated']))
     $vaccinated = "0";
if ($vaccinated === "0" || $vaccinated === "1")
     $insertfield = $insertfield . "" . $vaccinated . ",";
else
{
     $keloValid = false;
     $keloRefused[] = 'Vaccinated: not a yes/no value (tick the box, or leave it unticked).';
}
$fieldname = $fieldname . "notes,";
$notes = (isset($HTTP_POST_VARS['notes']) && is_string($HTTP_POST_VARS['notes'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['notes']) : $HTTP_POST_VARS['notes']) : "";
$keloTexts['notes'] = array('Notes', $notes);
if ($notes === "")
{
$insertfield = $insertfield . "NULL,";
}
else
{
if (($keloWhy = keloUnfit($keloColumns, 'notes', $notes, false)) == "")
     $insertfield = $insertfield . "'" . mysql_real_escape_string($notes, $Link) . "',";
else
{
     $keloValid = false;
     $keloRefused[] = 'Notes: ' . $keloWhy;
}
}
$fieldname = $fieldname . "owner,";
$owner = (isset($HTTP_POST_VARS['owner']) && is_string($HTTP_POST_VARS['owner'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['owner']) : $HTTP_POST_VARS['owner']) : "";
$keloTexts['owner'] = array('Owner', $owner);
if ($owner === "")
{
$insertfield = $insertfield . "NULL,";
}
else
{
if (($keloWhy = keloUnfit($keloColumns, 'owner', $owner, false)) == "")
     $insertfield = $insertfield . "'" . mysql_real_escape_string($owner, $Link) . "',";
else
{
     $keloValid = false;
     $keloRefused[] = 'Owner: ' . $keloWhy;
}
}
$fieldname = $fieldname . "shape,";
$insertfield = $insertfield . "NULL,";
$fieldnamestr = $fieldname;

$newfieldname = rtrim($fieldnamestr); 

$fieldnames = substr($newfieldname,0,strlen($newfieldname)-1);   //  strip off ',' 
$insertfieldstr = $insertfield;

$newinsertfield = rtrim($insertfieldstr); 

$insertfields = substr($newinsertfield,0,strlen($newinsertfield)-1); 

$Query = "";
if ($keloValid && $fieldnames != "")
{
$query1 = "INSERT INTO dogs (" . $fieldnames . ")";
$query2 = " VALUES (" . $insertfields . ")";
$Query = $query1 . $query2;
}
$Result = false;
if ($Query != "")
     $Result = mysql_query($Query, $Link);
if (!$Result)
{
// Why nothing was stored, in the visitor's words; the database's
// refusal is read from its error number, never from its text, in
// which only the page's own column names and the table's own index
// names (from the catalogue) are looked for, to name the fields by
// their labels.
if (count($keloRefused) == 0)
{
$keloErrno = $Query != "" ? mysql_errno($Link) : 0;
$keloError = $keloErrno ? mysql_error($Link) : '';
$keloLabels = array('name' => 'Name', 'born' => 'Born', 'price' => 'Price', 'breed_id' => 'Breed', 'vaccinated' => 'Vaccinated', 'notes' => 'Notes', 'owner' => 'Owner');
$keloNamed = '';
$keloNamedColumn = null;
if (in_array($keloErrno, array(1264, 1265, 1292, 1366, 1406)))
     foreach ($keloLabels as $keloName => $keloLabel)
          if (strpos($keloError, "'" . $keloName . "' at row") !== false || strpos($keloError, '`' . $keloName . '` at row') !== false)
          {
               $keloNamed = $keloLabel . ': ';
               $keloNamedColumn = $keloName;
          }
// A value a column's own check refused: MariaDB names the check
// `table.column` (a JSON column's json_valid too), MySQL's JSON
// names the column.
if ($keloErrno == 4025 || $keloErrno == 3140)
     foreach ($keloLabels as $keloName => $keloLabel)
          if (strpos($keloError, 'CONSTRAINT `dogs.' . $keloName . '` failed') !== false || strpos($keloError, 'for column \'dogs.' . $keloName . '\'') !== false)
               $keloNamed = $keloLabel . ': ';
// The columns of a foreign key that found no parent: those of the
// page's columns the key's column list names.
$keloParent = array();
if ($keloErrno == 1452 && ($keloAt = strpos($keloError, 'FOREIGN KEY (')) !== false)
{
     $keloList = substr($keloError, $keloAt + 13);
     $keloList = substr($keloList, 0, (int)strpos($keloList, ')'));
     foreach ($keloLabels as $keloName => $keloLabel)
          if (strpos($keloList, '`' . str_replace('`', '``', $keloName) . '`') !== false)
               $keloParent[] = $keloLabel;
}
// The columns of the unique index the database names, from the
// catalogue's list of the table's unique indexes.
$keloTaken = array();
if ($keloErrno == 1062 || $keloErrno == 1586)
{
     $keloIndexes = mysql_query("SELECT INDEX_NAME, COLUMN_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'dogs' AND NON_UNIQUE = 0 ORDER BY INDEX_NAME, SEQ_IN_INDEX", $Link);
     while ($keloIndexes && ($keloIndex = mysql_fetch_row($keloIndexes)))
     {
          foreach (array("for key '" . $keloIndex[0] . "'", "for key 'dogs." . $keloIndex[0] . "'") as $keloEnd)
               if (substr($keloError, -strlen($keloEnd)) === $keloEnd)
                    $keloTaken[$keloIndex[1]] = isset($keloLabels[$keloIndex[1]]) ? $keloLabels[$keloIndex[1]] : $keloIndex[1];
     }
}
if (!((isset($HTTP_SESSION_VARS['keloToken_dogs_57']) && isset($HTTP_POST_VARS['keloToken']) && (string)$HTTP_POST_VARS['keloToken'] === (string)$HTTP_SESSION_VARS['keloToken_dogs_57'])))
     $keloRefused[] = 'The form has expired or did not come from this site: open it again and send it once more.';
elseif ($keloErrno == 1406 || $keloErrno == 1265)
{
     // The column the database names, when it names one: no other
     // was refused.
     foreach ($keloTexts as $keloName => $keloText)
          if (($keloNamedColumn === null || $keloName === $keloNamedColumn) && ($keloWhy = keloUnfit($keloColumns, $keloName, $keloText[1], false, null, $keloName === $keloNamedColumn)) != "")
               $keloRefused[] = $keloText[0] . ': ' . $keloWhy;
     if (count($keloRefused) == 0)
          $keloRefused[] = $keloNamed != '' ? $keloNamed . 'too long for its field.' : 'A text is too long for its field.';
}
elseif (($keloErrno == 1062 || $keloErrno == 1586) && count($keloTaken) == 1)
     $keloRefused[] = implode('', $keloTaken) . ': this value is already taken by another record.';
elseif ($keloErrno == 1062 || $keloErrno == 1586)
     $keloRefused[] = count($keloTaken) > 1 ? implode(', ', $keloTaken) . ': this combination of values is already taken by another record.' : 'This record already exists: a value that must be unique is already taken.';
elseif ($keloErrno == 1452 || $keloErrno == 1216)
     $keloRefused[] = count($keloParent) == 1 ? $keloParent[0] . ': no record it refers to has this value.' : (count($keloParent) > 1 ? implode(', ', $keloParent) . ': no record they refer to has these values.' : 'A value refers to a record that does not exist.');
elseif (($keloErrno == 1451 || $keloErrno == 1217) && preg_match('/fails \(`(?:[^`]|``)*`\.`((?:[^`]|``)+)`/', $keloError, $keloList))
     $keloRefused[] = 'This record is still used by other records (in ' . str_replace('``', '`', $keloList[1]) . '), so it was not changed.';
elseif ($keloErrno == 1451 || $keloErrno == 1217)
     $keloRefused[] = 'This record is still used by other records, so it was not changed.';
elseif (in_array($keloErrno, array(1288, 1348, 1368, 1393, 1394, 1395, 1443, 1471)))
     $keloRefused[] = 'These records are shown through a view that the database does not let change: nothing was stored.';
elseif (($keloErrno == 1048 || $keloErrno == 1364) && preg_match("/(?:Field|Column) '(.*)' (?:doesn't have a default value|cannot be null)/", $keloError, $keloList))
     // The column the database names: by its label where the form
     // shows it.
     $keloRefused[] = isset($keloLabels[$keloList[1]]) ? $keloLabels[$keloList[1]] . ': a value is required.' : 'The field ' . $keloList[1] . ' needs a value, and this form has no box for it.';
elseif ($keloErrno == 1048 || $keloErrno == 1364)
     $keloRefused[] = 'A required field was left empty.';
elseif ($keloErrno == 1366)
     $keloRefused[] = $keloNamed != '' ? $keloNamed . 'holds characters its field cannot store.' : 'A text holds characters its field cannot store.';
elseif ($keloErrno == 1264)
     $keloRefused[] = $keloNamed != '' ? $keloNamed . 'too large or too small for its field.' : 'A number is too large or too small for its field.';
elseif ($keloErrno == 1292)
     $keloRefused[] = $keloNamed != '' ? $keloNamed . 'not a date its field takes.' : 'A date is not one its field takes.';
elseif ($keloErrno == 4025 || $keloErrno == 3140)
     $keloRefused[] = $keloNamed != '' ? $keloNamed . 'not a value its field takes (the database\'s check of the field refused it).' : 'A value is not one its field takes (a check in the database refused it).';
if (count($keloRefused) == 0)
     $keloRefused[] = 'The record could not be stored.';
}
}
?>
<html>
<head>
<title>Acme  Add</title>
<link rel="stylesheet" href="dogs_styles.css" type="text/css">
</head>
<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
<?php
require("dogs_header.inc");
?>
<?php
if ($Result)
{
?>
<p><div class='pagetext' align="center"><b>Record successfully added!</b></div>
<?php
}
else
{
?>

<p><div class='pagetext' align='center'>ERROR:  Record was not successfully added!</div><p>
<?php
foreach ($keloRefused as $keloReason)
{
?>
<div class='pagetext' align='center'><?=htmlspecialchars($keloReason, ENT_QUOTES, 'ISO-8859-1')?></div>
<?php
}
?>
<form method="post" action="<?=htmlspecialchars("dogs_add_form.php", ENT_QUOTES, 'ISO-8859-1')?>" name="keloBack">
<?php
// What the visitor typed goes back to the form, which shows it again. A
// value refused for its length is kept whole while it is at most twice
// its field's limit or 64 KB, to be mended; a longer one only up to its
// limit or 64 KB, whichever is more (at a character's start), so a
// refusal costs no more than the request.
// Each value cut: the characters kept and typed.
$keloCut = array();
foreach ($HTTP_POST_VARS as $keloName => $keloValue)
{
     if (!is_string($keloName) || !is_string($keloValue) || $keloName === 'keloRetry')
          continue;
     foreach (isset($GLOBALS['keloTooLong']) ? $GLOBALS['keloTooLong'] : array() as $keloLong)
     {
          $keloKeep = max($keloLong[1], 65536);
          if (strlen($keloValue) > max(2 * $keloLong[1], 65536) && $keloValue === $keloLong[0])
          {
               while ($keloKeep > 0 && (ord($keloValue[$keloKeep]) & 0xC0) == 0x80)
                    $keloKeep--;
               $keloCutTyped = strlen($keloValue) - preg_match_all('/[\x80-\xBF]/', $keloValue);
               $keloValue = substr($keloValue, 0, $keloKeep);
               $keloCut[] = array(strlen($keloValue) - preg_match_all('/[\x80-\xBF]/', $keloValue), $keloCutTyped);
          }
     }
     echo '<input type="hidden" name="' . htmlspecialchars($keloName, ENT_QUOTES, 'ISO-8859-1') . '" value="' . htmlspecialchars($keloValue, ENT_QUOTES, 'ISO-8859-1') . '">' . "\n";
}
foreach ($keloCut as $keloKept)
     echo "<div class='pagetext' align='center'>A value far too long for its field goes back to the form cut to its first " . $keloKept[0] . " characters (" . $keloKept[1] . " typed): the rest was not kept.</div>\n";
?>
<input type="hidden" name="keloRetry" value="1">
<p><div align='center'><input type="submit" value="<?=((isset($HTTP_SESSION_VARS['keloToken_dogs_57']) && isset($HTTP_POST_VARS['keloToken']) && (string)$HTTP_POST_VARS['keloToken'] === (string)$HTTP_SESSION_VARS['keloToken_dogs_57'])) ? 'Back to the form' : 'Open the form again (what you typed is not kept)'?>"></div>
</form>
<p><div align='center'><a class='links' href='dogs_menu.php'>Continue</a></div>
<?php
}
?>
<!-- Acme  web application generated by Kelo! 3.2.6 -->
</body>
</html>

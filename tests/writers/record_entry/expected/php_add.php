<?php require_once('kelo_compat.php'); keloSessionName('kelo_fa24826dd086434d'); ?>
<?php

session_start();
$redirect = "login_form.php";
$SSS_page = "dogs_add_form.php";
$SSS_page_dogs_57 = $SSS_page;  // sets unique SSS_page
if (!isset($HTTP_SESSION_VARS['SSS_page_dogs_57']))
     session_register("SSS_page_dogs_57");
else
     $HTTP_SESSION_VARS['SSS_page_dogs_57'] = $SSS_page;

if (isset($HTTP_SESSION_VARS['SSS_user_fa24826dd086434d']) && is_numeric($HTTP_SESSION_VARS['SSS_user_fa24826dd086434d']))  // the level as the login table holds it now
{
     require("dogs_connect.php");
     $keloLevelLink = mysql_pconnect($Host, $User, $Password);
     mysql_select_db($DBName, $keloLevelLink);
     $keloLevelRows = mysql_query("SELECT privilege, password FROM login WHERE ID = " . (int)$HTTP_SESSION_VARS['SSS_user_fa24826dd086434d'], $keloLevelLink);
     $keloLevelRow = $keloLevelRows ? mysql_fetch_row($keloLevelRows) : false;
     // The password must still be the one the session logged in with.
     if ($keloLevelRow && is_numeric($keloLevelRow[0]) && isset($HTTP_SESSION_VARS['SSS_pass_fa24826dd086434d'])
         && (string)$HTTP_SESSION_VARS['SSS_pass_fa24826dd086434d'] === md5((string)$keloLevelRow[1]))
          $HTTP_SESSION_VARS['SSS_privilege_fa24826dd086434d'] = (int)$keloLevelRow[0];
     else  // the user is gone or has a new password: logged out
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

// update fields below: // 
$fieldname = $fieldname . "name,";
$name = (isset($HTTP_POST_VARS['name']) && is_string($HTTP_POST_VARS['name'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['name']) : $HTTP_POST_VARS['name']) : "";
$keloTexts['name'] = array('Name', $name);
if ($name === "")
{
$keloValid = false;
$keloRefused[] = 'Name: required, it may not be left empty.';
}
else
{
$insertfield = $insertfield . "'" . mysql_real_escape_string($name, $Link) . "',";
}
$fieldname = $fieldname . "born,";
$born = (isset($HTTP_POST_VARS['born']) && is_string($HTTP_POST_VARS['born'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['born']) : $HTTP_POST_VARS['born']) : "";
if ($born === "")
{
$insertfield = $insertfield . "NULL,";
}
else
{
$date_input = $born;
     list($day, $month, $year) = array_pad(split('[/.-]', $date_input), 3, "");
if (preg_match('/^[0-9]{1,2}$/', $month) && preg_match('/^[0-9]{1,2}$/', $day) && preg_match('/^[0-9]{4}$/', $year) && checkdate((int)$month, (int)$day, (int)$year))
{
$born = $year . "-" . $month . "-" . $day;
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
if ($price === "")
{
$insertfield = $insertfield . "NULL,";
}
else
{
if (is_numeric($price))
     $insertfield = $insertfield . "" . $price . ",";
else
{
     $keloValid = false;
     $keloRefused[] = 'Price: not a number (digits, with a point before any decimals: 12.50).';
}
}
$fieldname = $fieldname . "breed_id,";
$breed_id = (isset($HTTP_POST_VARS['breed_id']) && is_string($HTTP_POST_VARS['breed_id'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['breed_id']) : $HTTP_POST_VARS['breed_id']) : "";
$breed_id = ($breed_id == "1") ? "1" : "0";
$insertfield = $insertfield . "" . $breed_id . ",";
$fieldname = $fieldname . "vaccinated,";
$vaccinated = (isset($HTTP_POST_VARS['vaccinated']) && is_string($HTTP_POST_VARS['vaccinated'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['vaccinated']) : $HTTP_POST_VARS['vaccinated']) : "";
$vaccinated = ($vaccinated == "1") ? "1" : "0";
$insertfield = $insertfield . "" . $vaccinated . ",";
$fieldname = $fieldname . "notes,";
$notes = (isset($HTTP_POST_VARS['notes']) && is_string($HTTP_POST_VARS['notes'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['notes']) : $HTTP_POST_VARS['notes']) : "";
$keloTexts['notes'] = array('Notes', $notes);
if ($notes === "")
{
$insertfield = $insertfield . "NULL,";
}
else
{
$insertfield = $insertfield . "'" . mysql_real_escape_string($notes, $Link) . "',";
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
$insertfield = $insertfield . "'" . mysql_real_escape_string($owner, $Link) . "',";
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
// refusal is read from its error number, never from its text.
if (count($keloRefused) == 0)
{
$keloErrno = $Query != "" ? mysql_errno($Link) : 0;
if (!((isset($HTTP_SESSION_VARS['keloToken_dogs_57']) && isset($HTTP_POST_VARS['keloToken']) && (string)$HTTP_POST_VARS['keloToken'] === (string)$HTTP_SESSION_VARS['keloToken_dogs_57'])))
     $keloRefused[] = 'The form has expired or did not come from this site: open it again and send it once more.';
elseif ($keloErrno == 1406 || $keloErrno == 1265)
{
     $keloLimits = array();
     $keloColumns = mysql_query("SELECT COLUMN_NAME, CHARACTER_MAXIMUM_LENGTH, CHARACTER_OCTET_LENGTH FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'dogs'", $Link);
     while ($keloColumns && ($keloColumn = mysql_fetch_row($keloColumns)))
          $keloLimits[$keloColumn[0]] = $keloColumn;
     foreach ($keloTexts as $keloName => $keloText)
     {
          if (!isset($keloLimits[$keloName]) || $keloLimits[$keloName][1] === null)
               continue;
          $keloLength = preg_match_all('/./su', $keloText[1]);
          if ($keloLength === false)
               $keloLength = strlen($keloText[1]);
          if ($keloLength > (int)$keloLimits[$keloName][1] || strlen($keloText[1]) > (int)$keloLimits[$keloName][2])
               $keloRefused[] = $keloText[0] . ': too long, at most ' . $keloLimits[$keloName][1] . ' characters (' . $keloLength . ' typed).';
     }
}
elseif ($keloErrno == 1062 || $keloErrno == 1586)
     $keloRefused[] = 'This record already exists: a value that must be unique is already taken.';
elseif ($keloErrno == 1048 || $keloErrno == 1364)
     $keloRefused[] = 'A required field was left empty.';
elseif ($keloErrno == 1366 || $keloErrno == 1264)
     $keloRefused[] = 'A number is not one its field takes (too large, or not a number).';
elseif ($keloErrno == 1292)
     $keloRefused[] = 'A date is not one its field takes.';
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
// What the visitor typed goes back to the form, which shows it again.
foreach ($HTTP_POST_VARS as $keloName => $keloValue)
{
     if (is_string($keloName) && is_string($keloValue) && $keloName !== 'keloRetry')
          echo '<input type="hidden" name="' . htmlspecialchars($keloName, ENT_QUOTES, 'ISO-8859-1') . '" value="' . htmlspecialchars($keloValue, ENT_QUOTES, 'ISO-8859-1') . '">' . "\n";
}
?>
<input type="hidden" name="keloRetry" value="1">
<p><div align='center'><input type="submit" value="Back to the form"></div>
</form>
<p><div align='center'><a class='links' href='dogs_menu.php'>Continue</a></div>
<?php
}
?>
<!-- Acme  web application generated by Kelo! 3.2.6 -->
</body>
</html>

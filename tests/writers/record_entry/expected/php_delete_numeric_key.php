<?php require_once('kelo_page.php'); keloSessionName('kelo_fa24826dd086434d'); ?>
<?php

session_start();

$key = "";
if (isset($HTTP_POST_VARS['key']) && is_string($HTTP_POST_VARS['key']))
     $key = $HTTP_POST_VARS['key'];
$total_results = $HTTP_SESSION_VARS['total_results_dogs_57'];

// iframe stuff here: for this request only ------
if (isset($HTTP_GET_VARS['keloIfr']))
    $keloIfr = 1;

if (isset($HTTP_POST_VARS['itemNumber']))
{
 $itemNumber = (isset($HTTP_POST_VARS['itemNumber']) && is_string($HTTP_POST_VARS['itemNumber']) && preg_match('/^[0-9]{1,9}$/D', $HTTP_POST_VARS['itemNumber']) ? (int)$HTTP_POST_VARS['itemNumber'] : 0);
 if ($itemNumber == 0)
 {
 $screen = 1;
 }
 else
 {
$itemNumber = $itemNumber - 1;
 if (($itemNumber / 10 ) < ceil($itemNumber / 10))
      {
      $screen = ceil($itemNumber / 10);
      }
      else
      {
      $screen = ceil($itemNumber / 10) + 1;
      }
 }
$backToSearch = "dogs_search_results.php?screen=" . $screen;
}
$redirect = "login_form.php";
$SSS_page = "dogs_delete.php" . (isset($_SERVER['QUERY_STRING']) && (string)$_SERVER['QUERY_STRING'] !== '' ? '?' . $_SERVER['QUERY_STRING'] : '');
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
 if ($HTTP_SESSION_VARS['SSS_privilege_fa24826dd086434d'] < 4) // If person has not logged in with view privileges...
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
$keloKeySql = "";
if (preg_match('/^[-+]?[0-9]+$/D', (string)$key))
     $keloKeySql = $key;
// What the edit form showed of the record: only a record that still
// holds it is deleted, and one at most, even where others share its key.
$keloShown = "";
if (isset($HTTP_POST_VARS['keloShown']) && is_string($HTTP_POST_VARS['keloShown']) && preg_match('/^[0-9a-f]{32}$/D', $HTTP_POST_VARS['keloShown']))
     $keloShown = $HTTP_POST_VARS['keloShown'];
$keloRefused = array();
$keloDeleted = false;
if (!(isset($HTTP_SESSION_VARS['keloToken_dogs_57']) && isset($HTTP_POST_VARS['keloToken']) && (string)$HTTP_POST_VARS['keloToken'] === (string)$HTTP_SESSION_VARS['keloToken_dogs_57']) || $keloShown == "")
     $keloRefused[] = 'The form has expired or did not come from this site: open it again and send it once more.';
elseif ($keloKeySql == "")
     $keloRefused[] = 'The record was not found: it may have been deleted meanwhile.';
elseif (mysql_query("DELETE FROM dogs WHERE dogs.id = " . $keloKeySql . " AND MD5(CONCAT(IF(name IS NULL, '-', SHA1(name)), ',', IF(born IS NULL, '-', SHA1(born)), ',', IF(price IS NULL, '-', SHA1(price)))) = '" . $keloShown . "' LIMIT 1", $Link))
{
     if (mysql_affected_rows($Link) > 0)
          $keloDeleted = true;
     else
     {
          // Nothing deleted: the record is gone, or holds other values now.
          $keloNow = mysql_query("SELECT COUNT(*) AS n FROM dogs WHERE dogs.id = " . $keloKeySql, $Link);
          $Row = $keloNow ? mysql_fetch_assoc($keloNow) : false;
          $keloRefused[] = ($Row && $Row['n'] > 0) ? 'This record was changed by someone else after you opened it.' : 'The record was not found: it may have been deleted meanwhile.';
     }
}
elseif (in_array(mysql_errno($Link), array(1451, 1217)))
{
     // Other records refer to it; the database names their table as
     // `database`.`table`, where it names it.
     if (preg_match('/fails \(`(?:[^`]|``)*`\.`((?:[^`]|``)+)`/', mysql_error($Link), $keloMatch))
          $keloRefused[] = 'This record is still used by other records (in ' . str_replace('``', '`', $keloMatch[1]) . '), so it was not deleted.';
     else
          $keloRefused[] = 'This record is still used by other records, so it was not deleted.';
}
else
     $keloRefused[] = 'Record not successfully deleted.  Please try again later and contact your software vendor, if the problem persists.';
?>
<html>
<head>
<title>Acme  Delete</title>
<link rel="stylesheet" href="dogs_styles.css" type="text/css">
</head>
<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
<?php
if (!isset($keloIfr))
     require("dogs_header.inc");
?>
<?php
if ($keloDeleted)
{
?>
<p><div class='pagetext' align='center'><b>Record successfully deleted!</b></div>
<?php
if (isset($itemNumber))
{
     if (!isset($keloIfr))
     {
?>
<p><div align='center'><a class='links' href='<?=$backToSearch?>'>Back to Search Results</a></div>
<?php
     }
}
?>
<?php
}
else
{
?>
<p><div class='pagetext' align='center'><b>ERROR:</b></div>
<?php
     foreach ($keloRefused as $keloReason)
     {
?>
<p><div class='pagetext' align='center'><?=htmlspecialchars($keloReason, ENT_QUOTES, 'ISO-8859-1')?></div>
<?php
     }
}
?>
<!-- Acme  web application generated by Kelo! 3.2.6 -->
</body>
</html>

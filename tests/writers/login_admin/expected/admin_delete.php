<?php require_once('kelo_page.php'); require_once('kelo_user_change.php'); keloSessionName('kelo_2661a28e12642a37'); ?>
<?php
session_start();
$redirect = "admin_login_form.php";
$SSS_page = "admin_edit_search_form.php";
$SSS_page_admin_fa24826dd086434d = $SSS_page;  // sets unique SSS_page
if (!isset($HTTP_SESSION_VARS['SSS_page_admin_fa24826dd086434d']))
{
session_register("SSS_page_admin_fa24826dd086434d");
}
else
{
$HTTP_SESSION_VARS['SSS_page_admin_fa24826dd086434d'] = $SSS_page;
}
if (isset($HTTP_SESSION_VARS['SSS_user_fa24826dd086434d']) && is_numeric($HTTP_SESSION_VARS['SSS_user_fa24826dd086434d']))  // the level as the login table holds it now
{
     require("admin_connect.php");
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
if (isset($HTTP_SESSION_VARS['SSS_privilege_fa24826dd086434d']))
{
 if ($HTTP_SESSION_VARS['SSS_privilege_fa24826dd086434d'] < 5) // If person has not logged in with admin privileges...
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
$ID = (isset($HTTP_POST_VARS['ID']) && is_string($HTTP_POST_VARS['ID']) && preg_match('/^[-+]?[0-9]+$/D', (string)$HTTP_POST_VARS['ID'])) ? intval($HTTP_POST_VARS['ID']) : 0;
require("admin_connect.php");

$Link = mysql_pconnect($Host, $User, $Password);
mysql_select_db($DBName, $Link); 
// One statement: the user goes only while another administrator stays.
$Query = "DELETE login FROM login LEFT JOIN login AS kelo_other ON kelo_other.privilege = 5 AND kelo_other.ID <> login.ID WHERE login.ID = " . $ID . " AND (login.privilege IS NULL OR login.privilege <> 5 OR kelo_other.ID IS NOT NULL)";
$keloChange = '';
$keloDeleted = (isset($HTTP_SESSION_VARS['keloToken_dogs_57']) && isset($HTTP_POST_VARS['keloToken']) && (string)$HTTP_POST_VARS['keloToken'] === (string)$HTTP_SESSION_VARS['keloToken_dogs_57']) && ($keloChange = keloUserChange($Link, $Query, $ID, null)) == 'done';
?>
<html>
<link rel="stylesheet" href="admin_styles.css" type="text/css">
<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
<?php
require("admin_header.inc");
?>
<p><div align="center">
<?php
if ($keloDeleted)
{
?>
<b>Record successfully deleted!</b>
<?php
}
elseif ($keloChange == 'last')
{
?>
<p><b>ERROR:</b></p>
<p>This user is the last administrator (level 5) and was not deleted: the site would be left without one. Give another user level 5 first.
<?php
}
else
{
?>
<p><b>ERROR:</b></p>
<p>Record not successfully deleted.  Please try again later and contact your software vendor, if the problem persists.
<?php
}
?>
</div>
</body>
</html>

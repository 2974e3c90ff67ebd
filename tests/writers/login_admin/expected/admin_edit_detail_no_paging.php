<?php require_once('kelo_page.php'); keloSessionName('kelo_2661a28e12642a37'); ?>
<?php

session_start();
$redirect = "admin_login_form.php";
$SSS_page = "admin_edit_detail.php" . (isset($_SERVER['QUERY_STRING']) && (string)$_SERVER['QUERY_STRING'] !== '' ? '?' . $_SERVER['QUERY_STRING'] : '');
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
if (!isset($HTTP_SESSION_VARS['keloToken_dogs_57']))
     $HTTP_SESSION_VARS['keloToken_dogs_57'] = function_exists('random_bytes') ? bin2hex(random_bytes(16)) : md5(uniqid(mt_rand(), true));
$keloToken = $HTTP_SESSION_VARS['keloToken_dogs_57'];

$itemNumber = (isset($HTTP_GET_VARS['itemNumber']) && is_string($HTTP_GET_VARS['itemNumber']) && preg_match('/^[-+]?[0-9]+$/D', (string)$HTTP_GET_VARS['itemNumber'])) ? intval($HTTP_GET_VARS['itemNumber']) : 0;
$itemNumber = max(0, $itemNumber);
$ID = (isset($HTTP_GET_VARS['ID']) && is_string($HTTP_GET_VARS['ID']) && preg_match('/^[-+]?[0-9]+$/D', (string)$HTTP_GET_VARS['ID'])) ? intval($HTTP_GET_VARS['ID']) : 0;
require("admin_connect.php");

$Link = mysql_pconnect ($Host, $User, $Password);
mysql_select_db($DBName, $Link);
if ($itemNumber == 0)
{
$screen = 1;
}
else
{
$screen = 1;
}
$backToSearch = "admin_edit_search_results.php?screen=" . $screen;

$Query = "SELECT * FROM login WHERE  login.ID = " . $ID;

$Result = mysql_query($Query, $Link);

$Row = mysql_fetch_assoc($Result);

$username = $Row ? $Row['username'] : "";
$privilege = $Row ? $Row['privilege'] : "";
// Sent back from a refusal, the form shows the typed name and level.
if ($Row && isset($HTTP_POST_VARS['keloRetry']) && (isset($HTTP_SESSION_VARS['keloToken_dogs_57']) && isset($HTTP_POST_VARS['keloToken']) && (string)$HTTP_POST_VARS['keloToken'] === (string)$HTTP_SESSION_VARS['keloToken_dogs_57']))
{
     if (isset($HTTP_POST_VARS['username']) && is_string($HTTP_POST_VARS['username']))
          $username = $HTTP_POST_VARS['username'];
     if (isset($HTTP_POST_VARS['privilege']) && keloLevelOf($HTTP_POST_VARS['privilege']) !== null)
          $privilege = keloLevelOf($HTTP_POST_VARS['privilege']);
}

?>
<html>
<head>
<title>Edit Detail</title>
<link rel="stylesheet" href="admin_styles.css" type="text/css">
</head>
<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
<?php
require("admin_header.inc");
?>
<?php
if ($Row)
{
?>
<form method="post" action="admin_edit_update.php" name="main">
<table class="detail" cellpadding="0" cellspacing="0" align="center">
  <tr>
    <td class="strip">&nbsp;&nbsp;EDIT RECORD</td>
  </tr>
  <tr>
    <td class="data3">
      <table cellspacing="0" cellpadding="0" border="0" width="100%">
        <tr>
          <td height="16" colspan="3" valign="top"><hr class="line" size="1"></td>
        </tr>
        <tr>
          <td width="18%" valign="top"><div align="right">
            <table cellpadding="1" cellspacing="0" width="80%">
              <tr><td class="fieldname">USERNAME</td></tr>
            </table></div></td>
          <td width="2%" valign="top"></td>
          <td width="80%" valign="top" class="data3"><input type="text" name="username" size="40" value="<?=htmlspecialchars((string)$username, ENT_QUOTES)?>"></td>
        </tr>
        <tr>
          <td height="16" colspan="3" valign="top"><hr class="line" size="1"></td>
        </tr>
        <tr>
          <td width="18%" valign="top"><div align="right">
            <table cellpadding="1" cellspacing="0" width="80%">
              <tr><td class="fieldname">PASSWORD</td></tr>
            </table></div></td>
          <td width="2%" valign="top"></td>
          <td width="80%" valign="top" class="data3"><input type="password" name="password" value=""> (left empty, the password stays as it is)</td>
        </tr>
        <tr>
          <td height="16" colspan="3" valign="top"><hr class="line" size="1"></td>
        </tr>
        <tr>
          <td width="18%" valign="top"><div align="right">
            <table cellpadding="1" cellspacing="0" width="80%">
              <tr><td class="fieldname">PRIVILEGE</td></tr>
            </table></div></td>
          <td width="2%" valign="top"></td>
          <td width="80%" valign="top" class="data3">
<table border="0" cellspacing="0" cellpadding="0" width="100%">
  <tr>
    <td height="20" class="data3">
<?php
if ($privilege == 1)
{
?>
<input type="radio" name="privilege" value="1" checked>
<?php
}
else
{
?>
<input type="radio" name="privilege" value="1">
<?php
}
?>
View </td>
  </tr>
  <tr>
    <td height="20" class="data3">
<?php
if ($privilege == 2)
{
?>
<input type="radio" name="privilege" value="2" checked>
<?php
}
else
{
?>
<input type="radio" name="privilege" value="2">
<?php
}
?>
Modify </td>
  </tr>
  <tr>
    <td height="20" class="data3">
<?php
if ($privilege == 3)
{
?>
<input type="radio" name="privilege" value="3" checked>
<?php
}
else
{
?>
<input type="radio" name="privilege" value="3">
<?php
}
?>
Add </td>
  </tr>
  <tr>
    <td height="20" class="data3">
<?php
if ($privilege == 4)
{
?>
<input type="radio" name="privilege" value="4" checked>
<?php
}
else
{
?>
<input type="radio" name="privilege" value="4">
<?php
}
?>
Delete </td>
  </tr>
  <tr>
    <td height="20" class="data3">
<?php
if ($privilege == 5)
{
?>
<input type="radio" name="privilege" value="5" checked>
<?php
}
else
{
?>
<input type="radio" name="privilege" value="5">
<?php
}
?>
Administration </td>
  </tr>
</table>
          </td>
        </tr>
        <tr>
          <td valign="top" height="1" width="194"><img src="transparent.gif" width="194" height="1"></td>
          <td valign="top" height="1" width="6"><img src="transparent.gif" width="6" height="1"></td>
          <td valign="top" height="1" width="410"><img src="transparent.gif" width="410" height="1"></td>
        </tr>
      </table>
    </td>
  </tr>
  <tr>
    <td class="strip">&nbsp;</td>
  </tr>
  <tr>
    <td width="600" colspan="2"><div align="center">
      <input type="hidden" name="itemNumber" value="<?=$itemNumber?>">
      <input type="hidden" name="ID" value="<?=$ID?>">
      <input type="hidden" name="keloToken" value="<?=$keloToken?>">
          <input type="submit" name="update" value="Update Individual"></div></td>
  </tr>
</table>
  <br>
<table width="250" border="1" cellspacing="0" cellpadding="0" align="center" bordercolor="#000000" bgcolor="#CCCCCC">
  <tr>
    <td class="button"><p align="center"><a class="button" href="javascript:if (confirm(&quot;Delete this record?&quot;) == true) document.forms.keloDelete.submit()">Remove This Individual</a></p></td>
  </tr>
</table>
</form>
<form name="keloDelete" method="post" action="admin_delete.php" style="margin:0"><input type="hidden" name="ID" value="<?=$ID?>"><input type="hidden" name="keloToken" value="<?=$keloToken?>"></form>
<?php
}
else
{
?>
<p><div align="center"><b>Sorry, this individual could not be found.</b></div>
<?php
}
?>
<div align="center"><a href="<?=$backToSearch?>">Back To Search Results</a></div>
<!--  web application generated by Kelo! 3.2.6 -->
</body>
</html>

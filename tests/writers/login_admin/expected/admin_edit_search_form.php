<?php require_once('kelo_page.php'); keloSessionName('kelo_2661a28e12642a37'); ?>
<?php

session_start();

$redirect = "admin_login_form.php";
$SSS_page = "admin_edit_search_form.php" . (isset($_SERVER['QUERY_STRING']) && (string)$_SERVER['QUERY_STRING'] !== '' ? '?' . $_SERVER['QUERY_STRING'] : '');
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

?>
<html>
<title>/Login Edit search</title>
<link rel="stylesheet" href="admin_styles.css" type="text/css">
<script language="javascript">
<!--
var bName = navigator.appName;
var bVer = parseFloat(navigator.appVersion);
var browser;

if (bName == "Netscape")
 browser = "Netscape Navigator"
else
 browser = bName;

  // return 1 for Internet Explorer
  if (browser == "Netscape Navigator")
document.write("<!-- This is Netscape //-->")

  // return 2 for Navigator
  else
document.write("<style type=\"text/css\">")
document.write("<!--")
document.write(".fields{")
document.write("border : #000000;")
document.write("border-style: solid;")
document.write("border-width: 1px;")
document.write("}")
document.write("-->")
document.write("</style>")

  // return 0 for other browsers

//-->

</script>
<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
<?php
require("admin_header.inc");
?>
<form method="POST" action="admin_edit_search_results.php">
<table class="detail" cellpadding="0" cellspacing="0" align="center">
  <tr>
    <td class="strip">&nbsp;&nbsp;SEARCH INDIVIDUALS</td>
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
          <td width="80%" valign="top" class="data3"><input type="text" class="fields" name="username" size="40" value=""></td>
        </tr>
        <tr>
          <td height="16" colspan="3" valign="top"><hr class="line" size="1"></td>
        </tr>
        <tr>
          <td width="18%" valign="top"><div align="right">
            <table cellpadding="1" cellspacing="0" width="80%">
              <tr><td class="fieldname">PRIVILEGES</td></tr>
            </table></div></td>
          <td width="2%" valign="top"></td>
          <td width="80%" valign="top" class="data3">
<div class="data3" align="left">
<input type="radio" name="privilege" value="1">
View<br>
<input type="radio" name="privilege" value="2">
Modify<br>
<input type="radio" name="privilege" value="3">
Add<br>
<input type="radio" name="privilege" value="4">
Delete<br>
<input type="radio" name="privilege" value="5">
Administration</div>
          </td>
        </tr>
      </table>
    </td>
  </tr>
  <tr>
    <td class="strip">&nbsp;</td>
  </tr>
  <tr>
    <td width="600" colspan="2"><div align="center"><input name='begin_search' type='hidden' id='begin_search' value='1'>
      <input type="submit" name="add" value="Search Users"></div></td>
  </tr>
</table>
<div align="center"><br>
<table width="540" border="0" cellspacing="0" cellpadding="0">
  <tr>
    <td><div align="left">
          Leave all fields blank to see all records. Enter information you may 
          know about the record you are searching for into any of the fields and 
          then click <b>Search</b>.<br>
          <br>
          Follow partial entries with the % symbol. For example, entering <b>A%</b> 
          into a field would narrow your search to records in which that field 
          contains text beginning with the letter <b>A</b>.</div>
    </td>
  </tr>
</table>
</div>
</form>
<!--  web application generated by Kelo! 3.2.6 -->
</body>
</html>

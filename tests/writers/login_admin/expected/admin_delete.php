<?php require_once('kelo_compat.php'); ?>
<?php
session_start();
$redirect = "admin_login_form.php";
$SSS_page = "admin_edit_search_form.php";
if (!isset($HTTP_SESSION_VARS['SSS_page']))
{
session_register("SSS_page");
}
else
{
$HTTP_SESSION_VARS['SSS_page'] = $SSS_page;
}
if (isset($HTTP_SESSION_VARS['SSS_privilege']))
{
 if ($HTTP_SESSION_VARS['SSS_privilege'] < 5) // If person has not logged in with admin privileges...
 {
     header("Location:$redirect");  // Send him/her to the login page!
     exit;
 }
}
else
{
header("Location:$redirect");  // Send him/her to the login page!
exit;
}
$ID = (isset($HTTP_GET_VARS['ID']) && is_scalar($HTTP_GET_VARS['ID'])) ? intval($HTTP_GET_VARS['ID']) : 0;
require("admin_connect.php");

$Link = mysql_pconnect($Host, $User, $Password);
mysql_select_db($DBName, $Link); 
$Query = "DELETE FROM login WHERE login.ID = " . $ID;
if ((isset($HTTP_SESSION_VARS['keloToken_dogs_57']) && isset($HTTP_GET_VARS['keloToken']) && (string)$HTTP_GET_VARS['keloToken'] === (string)$HTTP_SESSION_VARS['keloToken_dogs_57']) && ($Result = mysql_query($Query, $Link)) && mysql_affected_rows($Link) > 0)
{
?>
<html>
<link rel="stylesheet" href="admin_styles.css" type="text/css">
<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
<?php
require("admin_header.inc");
?>
<p><div align="center"><b>Record successfully deleted!</b>
<?php
}
else
{
?>
<p>Record not successfully deleted.  Please try again later and contact your software vendor, if the problem persists.
<?php
}
?>
</div>
</body>
</html>

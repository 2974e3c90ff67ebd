<?php require_once('kelo_compat.php'); ?>
<?php

session_start();

$redirect = "admin_login_form.php";
$SSS_page = "admin_add_form.php";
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
$username = ((isset($HTTP_POST_VARS['username']) && is_string($HTTP_POST_VARS['username'])) ? $HTTP_POST_VARS['username'] : "");
if (get_magic_quotes_gpc()) $username = stripslashes($username);
$password = ((isset($HTTP_POST_VARS['password']) && is_string($HTTP_POST_VARS['password'])) ? $HTTP_POST_VARS['password'] : "");
if (get_magic_quotes_gpc()) $password = stripslashes($password);
$privilege = 1;
if (isset($HTTP_POST_VARS['privilege']) && is_scalar($HTTP_POST_VARS['privilege']))
{
$privilege = max(1, min(5, intval($HTTP_POST_VARS['privilege'])));
}

require("admin_connect.php");

$Link = mysql_pconnect($Host, $User, $Password);
mysql_select_db($DBName, $Link); 
$username = mysql_real_escape_string($username, $Link);
$password = mysql_real_escape_string($password, $Link);
$fieldname = "";
$fieldname = $fieldname . "username,";
$fieldname = $fieldname . "password,";
$fieldname = $fieldname . "privilege";
$insertfield = "";
$insertfield = $insertfield . "'" . $username . "',";
$insertfield = $insertfield . "'" . $password . "',";
$insertfield = $insertfield . $privilege;
$query1 = "INSERT INTO login (" . $fieldname . ")";
$query2 = " VALUES (" . $insertfield . ")";
$Query = $query1 . $query2;
if ((isset($HTTP_SESSION_VARS['keloToken_dogs_57']) && isset($HTTP_POST_VARS['keloToken']) && (string)$HTTP_POST_VARS['keloToken'] === (string)$HTTP_SESSION_VARS['keloToken_dogs_57']) && ($Result = mysql_query($Query, $Link)))
{
?>
<html>
<link rel="stylesheet" href="admin_styles.css" type="text/css">
<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
<?php
require("admin_header.inc");
?>
<p><div align="center"><b>Record successfully added!</b></div>
</body>
</html>
<?php
}
else
{
?>
<html>
<link rel="stylesheet" href="admin_styles.css" type="text/css">
<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
<?php
require("admin_header.inc");
?>
<p><b>ERROR:  Record was not successfully added</b></p>
<p>Chances are a required field was left blank.  Click back and try again.
<p><a href="admin_menu.php">Continue</a>
</body>
</html>
<?php
}
?>

<?php require_once('kelo_page.php'); keloSessionName('kelo_2661a28e12642a37'); ?>
<?php

session_start();

$redirect = "admin_login_form.php";
$SSS_page = "admin_add_form.php";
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
$username = ((isset($HTTP_POST_VARS['username']) && is_string($HTTP_POST_VARS['username'])) ? $HTTP_POST_VARS['username'] : "");
if (get_magic_quotes_gpc()) $username = stripslashes($username);
$password = ((isset($HTTP_POST_VARS['password']) && is_string($HTTP_POST_VARS['password'])) ? $HTTP_POST_VARS['password'] : "");
if (get_magic_quotes_gpc()) $password = stripslashes($password);
$privilege = 1;
$keloPrivilegeOk = true;
if (isset($HTTP_POST_VARS['privilege']))
{
// A level from 1 to 5 (the site's keloLevelOf), nothing else: any other value stores nothing.
$keloPrivilegeOk = keloLevelOf($HTTP_POST_VARS['privilege']) !== null;
$privilege = $keloPrivilegeOk ? keloLevelOf($HTTP_POST_VARS['privilege']) : 1;
}

require("admin_connect.php");

$Link = mysql_pconnect($Host, $User, $Password);
mysql_select_db($DBName, $Link); 
// No empty or all-blank name or password, no level outside 1 to 5 and no
// name another user has. Name and password are stored trimmed, as the
// log-in reads what the user types.
$username = keloTrim($username);
$keloAccountOk = ($username != "" && keloTrim($password) != "" && $keloPrivilegeOk);
$password = keloTrim($password);
if ($keloAccountOk)
{
     $keloSame = mysql_query("SELECT COUNT(*) FROM login WHERE login.username = '" . mysql_real_escape_string($username, $Link) . "'", $Link);
     $keloSameRow = $keloSame ? mysql_fetch_row($keloSame) : false;
     $keloAccountOk = ($keloSameRow && (int)$keloSameRow[0] == 0);
}
// Why the account is refused, each reason naming its field; the limits
// are the login table's own, read from the database's catalogue.
$keloRefused = array();
$keloTypedName = $username;
$keloLimits = array();
$keloFacts = mysql_query("SELECT LOWER(COLUMN_NAME), CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'login'", $Link);
while ($keloFacts && ($keloFact = mysql_fetch_row($keloFacts)))
     $keloLimits[$keloFact[0]] = $keloFact[1];
foreach (array('username' => $username, 'password' => $password) as $keloName => $keloText)
{
     $keloLength = preg_match_all('/./su', $keloText);
     if ($keloLength === false)
          $keloLength = strlen($keloText);
     $keloLabel = ($keloName == 'username') ? 'Username' : 'Password';
     if (keloTrim($keloText) == "" && ($keloName == 'username' || true))
          $keloRefused[] = $keloLabel . ': required, it may not be left empty (blanks alone do not count).';
     elseif (preg_match('/[\x00-\x08\x0B\x0C\x0E-\x1F\x7F]/', $keloText))
          $keloRefused[] = $keloLabel . ': holds a control character (a NUL byte, say), which a text may not hold.';
     elseif (isset($keloLimits[$keloName]) && $keloLimits[$keloName] !== null && $keloLength > (int)$keloLimits[$keloName])
          $keloRefused[] = $keloLabel . ': too long, at most ' . $keloLimits[$keloName] . ' characters (' . $keloLength . ' typed).';
}
if (isset($keloPrivilegeOk) && !$keloPrivilegeOk)
     $keloRefused[] = 'Privilege: not a level from 1 to 5.';
// The name another user has: asked only of an account no other reason refuses.
if (count($keloRefused) == 0 && $username != "" && isset($keloSameRow) && $keloSameRow && (int)$keloSameRow[0] > 0)
     $keloRefused[] = 'Username: this name is already taken by another user.';
if (count($keloRefused) > 0)
     $keloAccountOk = false;
$keloMissing = array();
foreach (array('username' => 'Username', 'password' => 'Password', 'privilege' => 'Privilege') as $keloField => $keloLabel)
     if (!isset($HTTP_POST_VARS[$keloField]) || !is_string($HTTP_POST_VARS[$keloField]))
          $keloMissing[] = $keloLabel;
if (count($keloMissing) > 0)
{
     $keloRefused[] = 'The form is incomplete, so nothing was changed: open it again and send it once more. Missing: ' . implode(', ', $keloMissing) . '.';
     $keloAccountOk = false;
}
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
if ((isset($HTTP_SESSION_VARS['keloToken_dogs_57']) && isset($HTTP_POST_VARS['keloToken']) && (string)$HTTP_POST_VARS['keloToken'] === (string)$HTTP_SESSION_VARS['keloToken_dogs_57']) && $keloAccountOk && ($Result = mysql_query($Query, $Link)))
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
<?php
// The database's refusal is read from its error number, never its text.
if (count($keloRefused) == 0)
{
     $keloErrno = mysql_errno($Link);
     if (!((isset($HTTP_SESSION_VARS['keloToken_dogs_57']) && isset($HTTP_POST_VARS['keloToken']) && (string)$HTTP_POST_VARS['keloToken'] === (string)$HTTP_SESSION_VARS['keloToken_dogs_57'])))
          $keloRefused[] = 'The form has expired or did not come from this site: open it again and send it once more.';
     elseif (isset($keloChange) && $keloChange == 'gone')
          $keloRefused[] = 'The user was not found: it may have been deleted meanwhile.';
     elseif (isset($keloChange) && $keloChange == 'last')
          $keloRefused[] = 'Privilege: this user is the last administrator (level 5), and the site would be left without one. Give another user level 5 first.';
     elseif ($keloErrno == 1062 || $keloErrno == 1586)
          $keloRefused[] = 'Username: this name is already taken by another user.';
     elseif ($keloErrno == 1406)
          $keloRefused[] = 'The name or the password is too long for its field.';
     else
          $keloRefused[] = 'The user could not be stored.';
}
foreach ($keloRefused as $keloReason)
     echo '<p>' . htmlspecialchars($keloReason, ENT_QUOTES, 'ISO-8859-1') . "\n";
?>
<form method="post" action="<?=htmlspecialchars("admin_add_form.php", ENT_QUOTES, 'ISO-8859-1')?>" name="keloBack">
<input type="hidden" name="username" value="<?=htmlspecialchars(isset($keloTypedName) ? $keloTypedName : '', ENT_QUOTES, 'ISO-8859-1')?>">
<input type="hidden" name="privilege" value="<?=(int)$privilege?>">
<input type="hidden" name="keloToken" value="<?=htmlspecialchars(isset($HTTP_POST_VARS['keloToken']) ? (string)$HTTP_POST_VARS['keloToken'] : '', ENT_QUOTES, 'ISO-8859-1')?>">
<input type="hidden" name="keloRetry" value="1">
<p><input type="submit" value="Back to the form">
</form>
<p><a href="admin_menu.php">Continue</a>
</body>
</html>
<?php
}
?>

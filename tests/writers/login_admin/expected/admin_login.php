<?php require_once('kelo_page.php'); require_once('kelo_login_store.php'); require_once('kelo_device.php'); keloSessionName('kelo_2661a28e12642a37'); ?>
<?php

session_start();

$invalid = "admin_login_invalid.php";
$username = keloTrim(((isset($HTTP_POST_VARS['username']) && is_string($HTTP_POST_VARS['username'])) ? $HTTP_POST_VARS['username'] : ""));
$password = keloTrim(((isset($HTTP_POST_VARS['password']) && is_string($HTTP_POST_VARS['password'])) ? $HTTP_POST_VARS['password'] : ""));
if (get_magic_quotes_gpc())
{
     $username = stripslashes($username);
     $password = stripslashes($password);
}
$typed = $password;
// Back to the page that asked: a page beside this one, as a page of the
// site stored it (its file name and query), never an address from
// elsewhere; else the menu.
$SSS_page = $HTTP_SESSION_VARS['SSS_page_admin_fa24826dd086434d'];
if (!is_string($SSS_page) || !preg_match('/^([^\/\x5c:?#%\x00-\x20\x7f]+)(\?[^\x00-\x20\x7f#]*)?$/D', $SSS_page, $keloReturn)
    || $keloReturn[1][0] == '.' || !is_file(__DIR__ . '/' . $keloReturn[1]))
     $SSS_page = "admin_menu.php";
// An empty name or password never logs in, nor does a login without the
// token of this session's login form (one posted from another site).
$keloLoginOk = isset($HTTP_SESSION_VARS['keloLogin_fa24826dd086434d']) && ((isset($HTTP_POST_VARS['keloLogin']) && is_string($HTTP_POST_VARS['keloLogin'])) ? $HTTP_POST_VARS['keloLogin'] : "") === (string)$HTTP_SESSION_VARS['keloLogin_fa24826dd086434d'];
if ($username == "" || $password == "" || !$keloLoginOk)
{
     header("Location:$invalid");
     exit;
}

require("admin_connect.php");
$Link = mysql_pconnect ($Host, $User, $Password);
mysql_select_db($DBName, $Link);
// The rows the database matches to the name: failures count against
// their accounts (the collation may match other spellings), this
// address, and this browser when it has logged in to one of them before.
// Past a limit the log-in is refused at once, without a look at the
// password, until the failures are old enough.
$keloAddress = isset($_SERVER['REMOTE_ADDR']) ? (string)$_SERVER['REMOTE_ADDR'] : '';
$keloName = $username;
$username = mysql_real_escape_string($username, $Link);
$Query = "SELECT * FROM login WHERE login.username = '" . $username . "'";
$Recordset = mysql_query($Query, $Link);
$keloRows = array();
while ($Recordset && ($Row = mysql_fetch_assoc($Recordset)))
     $keloRows[] = $Row;
$keloLimits = keloLoginLimits($KeloSiteKey, 'keloDevice_fa24826dd086434d', $keloRows, $keloName, $keloAddress, $KeloLoginTries);
$keloWait = keloLoginWait($KeloSiteKey, $keloLimits, $KeloLoginWindow, false);
if ($keloWait > 0)
{
     header("Location:$invalid?wait=" . $keloWait);
     exit;
}
$found = 0;
foreach ($keloRows as $Row)
{
     if ((string)$Row['password'] === $typed && (int)$Row['privilege'] >= 5)
     {
          $privilege = $Row['privilege'];
          $userId = (int)$Row['ID'];
          $storedName = (string)$Row['username'];
          $storedPassword = (string)$Row['password'];
          $found = 1;
     }
}
if ($Recordset)
     mysql_free_result($Recordset);
if ($found == 1)
{
 session_regenerate_id(true);
 // No search of the session before the log-in stays (a
 // browser that planted the session's ID may have left it),
 // as on ASP; the page asked for was read above.
 foreach (array_keys($_SESSION) as $keloKey)
      if (preg_match('/^(?:whereclause_|fullOrderBy_|keloOrder_|SSS_query_|uniqueID_|total_results_|total_changed_|allRecords_|keloSearchAgain_|keloSearchTyped_|keloSearchRefused_|key_|itemNumber_)/', (string)$keloKey)) unset($_SESSION[$keloKey]);
 $SSS_privilege = (int)$privilege;
 $HTTP_SESSION_VARS['SSS_privilege_fa24826dd086434d'] = $SSS_privilege;
 $HTTP_SESSION_VARS['SSS_user_fa24826dd086434d'] = $userId;
 $HTTP_SESSION_VARS['SSS_pass_fa24826dd086434d'] = keloLoginPrint($KeloSiteKey, $userId, $storedName, $storedPassword);  // a new password ends this login
 $HTTP_SESSION_VARS['keloLogin_fa24826dd086434d'] = (function_exists('random_bytes') ? bin2hex(random_bytes(16)) : md5(uniqid(mt_rand(), true)));  // a new login, new tokens
 unset($HTTP_SESSION_VARS['SSS_denied_fa24826dd086434d'], $HTTP_SESSION_VARS['keloToken_dogs_57']);
 // This browser is the owner's from now on, until the password changes.
 keloDeviceKeep($KeloSiteKey, 'keloDevice_fa24826dd086434d', array('ID' => $userId, 'username' => $storedName, 'password' => $storedPassword));
 header("Location:$SSS_page");  // Send him/her to the page they requested!
 exit;
}
else
{
// Counted: the failure costs the next guesses, not the server.
keloLoginWait($KeloSiteKey, $keloLimits, $KeloLoginWindow, true);
header("Location:$invalid");  // Send him/her login invalid!
exit;
}

?>

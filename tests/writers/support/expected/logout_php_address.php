<?php require_once('kelo_page.php'); keloSessionName('kelo_2661a28e12642a37'); ?>
<?php

session_start();
$keloLoggedIn = isset($HTTP_SESSION_VARS['keloLogin_fa24826dd086434d']) && is_string($HTTP_SESSION_VARS['keloLogin_fa24826dd086434d']) && $HTTP_SESSION_VARS['keloLogin_fa24826dd086434d'] !== '';
if ($keloLoggedIn && isset($HTTP_POST_VARS['keloLogin']) && (string)$HTTP_POST_VARS['keloLogin'] === (string)$HTTP_SESSION_VARS['keloLogin_fa24826dd086434d'])
{
     session_unset();
     session_destroy();
     $keloLoggedIn = false;
}
else
     session_write_close();  // not this session's log-out button: nothing changes
$redirect = "http://www.example.com/\$x\"y\\";
$root = isset($HTTP_GET_VARS['root']) ? $HTTP_GET_VARS['root'] : "";
$keloRootOk = is_string($root) && preg_match('/^[A-Za-z0-9_-]+$/D', $root);
if ($keloRootOk && is_file(__DIR__ . '/' . $root . '_menu.php'))
     $rooturl = $root . "_menu.php";
else
     $rooturl = "dogs_search_form.php";
if ($keloLoggedIn)
{
     // Not this session's log-out button: one button that posts it.
     $keloAction = "logout.php" . ($keloRootOk ? "?root=" . $root : "");
?>
<html>
<head>
<title>Log out</title>
<meta name="robots" content="noindex">
</head>
<body style="font-family: Arial, Helvetica, sans-serif; font-size: 12px; text-align: center">
<form name="keloLogout" method="post" action="<?php echo htmlspecialchars($keloAction, ENT_QUOTES); ?>" style="margin-top: 40px">
<input type="hidden" name="keloLogin" value="<?php echo htmlspecialchars($HTTP_SESSION_VARS['keloLogin_fa24826dd086434d'], ENT_QUOTES); ?>">
<input type="submit" value="Log out">
</form>
<p><a href="http://www.example.com/$x&quot;y\">Stay logged in</a></p>
</body>
</html>
<?php
}
else
header("Location:$redirect");  // Send him/her to the login page!
?>

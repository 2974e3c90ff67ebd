<?php require_once('kelo_compat.php'); keloSessionName('kelo_2661a28e12642a37'); ?>
<?php

session_start();
if (isset($HTTP_SESSION_VARS['keloLogin_fa24826dd086434d']) && isset($HTTP_POST_VARS['keloLogin']) && (string)$HTTP_POST_VARS['keloLogin'] === (string)$HTTP_SESSION_VARS['keloLogin_fa24826dd086434d'])
{
     session_unset();
     session_destroy();
}
else
     session_write_close();  // not this session's log-out button: nothing changes
$redirect = "http://www.example.com/\$x\"y\\";
$root = isset($HTTP_GET_VARS['root']) ? $HTTP_GET_VARS['root'] : "";
if (is_string($root) && preg_match('/\A[A-Za-z0-9_-]+\z/', $root) && is_file(__DIR__ . '/' . $root . '_menu.php'))
     $rooturl = $root . "_menu.php";
else
     $rooturl = "dogs_search_form.php";
header("Location:$redirect");  // Send him/her to the login page!
?>

<?php require_once('kelo_compat.php'); ?>
<?php

session_start();
session_unset();
session_destroy();
$redirect = "";
$root = isset($HTTP_GET_VARS['root']) ? $HTTP_GET_VARS['root'] : "";
if (is_string($root) && preg_match('/\A[A-Za-z0-9_-]+\z/', $root) && is_file(__DIR__ . '/' . $root . '_menu.php'))
     $rooturl = $root . "_menu.php";
else
     $rooturl = "dogs_menu.php";
header("Location:$rooturl");
?>

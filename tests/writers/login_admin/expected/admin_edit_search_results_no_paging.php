<?php require_once('kelo_page.php'); keloSessionName('kelo_2661a28e12642a37'); ?>
<?php
session_start();

$redirect = "admin_login_form.php";
$SSS_page = "admin_edit_search_results.php" . (isset($_SERVER['QUERY_STRING']) && (string)$_SERVER['QUERY_STRING'] !== '' ? '?' . $_SERVER['QUERY_STRING'] : '');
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

require("admin_connect.php");
// hardwire stuff here //
$lineIndex = 0;
$itemNumber = 0;
$pages = 1;
$screen = 1;
$Link = mysql_pconnect ($Host, $User, $Password);
mysql_select_db($DBName, $Link);
$username = "";
if (isset($HTTP_POST_VARS['username']))
{
$username = ((isset($HTTP_POST_VARS['username']) && is_string($HTTP_POST_VARS['username'])) ? $HTTP_POST_VARS['username'] : "");
if (get_magic_quotes_gpc()) $username = stripslashes($username);
$username = mysql_real_escape_string($username, $Link);
}
// A level from the levels alone (the site's keloLevelOf): any other
// value is named and searches for no one.
$keloLevelRefused = false;
if (isset($HTTP_POST_VARS['privilege']) && $HTTP_POST_VARS['privilege'] !== "")
{
$privilege = keloLevelOf($HTTP_POST_VARS['privilege']);
if ($privilege === null)
{
$keloLevelRefused = true;
$privilege = "";
}
}
if (!isset($privilege))
{
$privilege = "";
}
if (isset($HTTP_POST_VARS['begin_search']) && !$keloLevelRefused)
{
$whereclause = "WHERE ";
if ($username <> "")
{
$whereclause = $whereclause . "login.username LIKE '" . $username . "' AND ";
}
if ($privilege <> "")
{
$whereclause = $whereclause . "login.privilege = " . $privilege . " AND ";
}
if ( substr($whereclause,-5) == " AND ")
{
$whereclause = substr_replace($whereclause,"",-5);  // strip off ' AND'
}
else
{
$whereclause = substr_replace($whereclause,"",-6);  // strip off 'WHERE '
}
$HTTP_SESSION_VARS['whereclause_admin_fa24826dd086434d'] = $whereclause;
}
if (!isset($whereclause))
{
 $whereclause = $HTTP_SESSION_VARS['whereclause_admin_fa24826dd086434d'];
 if (!is_string($whereclause))
      $whereclause = "";
}
// a request the request checks refused, or a level that is none, finds no one
if ($keloBadRequest || $keloLevelRefused)
     $whereclause = "WHERE 1 = 0";
// counting records here //
$Count = "SELECT COUNT(*) FROM login " . $whereclause;
$Recordset = mysql_query($Count, $Link);
$CountRow = mysql_fetch_row($Recordset);
$total_records = $CountRow ? (int)$CountRow[0] : 0;
$total_results = $total_records - 1;
$HTTP_SESSION_VARS['total_results_admin_fa24826dd086434d'] = $total_results;
mysql_free_result($Recordset);
$Query = "SELECT * FROM login " . $whereclause . " ORDER BY login.username, login.ID";
$Recordset = mysql_query($Query, $Link);
$rows = mysql_num_rows($Recordset);
// total of chapters
$Chapters = ceil($pages / 10);
// the chapter of the current page
$Chapter = ceil($screen * .1);
// first page of the chapter
$start10 = ($Chapter * 10) - 9;
// last page of the chapter
$stop10 = $Chapter * 10;
if ($stop10 > $pages)
{
$stop10 = $pages;
}
$next1 = $stop10 + 1;
$previous1 = $start10 - 1;
$Next = "admin_edit_search_results.php?screen=" . $next1;
$Previous = "admin_edit_search_results.php?screen=" . $previous1;
?>
<HTML>
<head>
<title>Admin Search Results</title>
<link rel="stylesheet" href="admin_styles.css" type="text/css">
</head>
<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
<?php
require("admin_header.inc");
?>

<table class="results" width="100%" cellpadding="0" cellspacing="0">
  <tr>
    <td>
      <table width="100%" border="0" cellpadding="0" cellspacing="0">
        <tr>
          <td width="10" class="strip">&nbsp;</td>
          <td class="strip">USERNAME</td>
          <td class="strip">PASSWORD</td>
          <td class="strip">PRIVILEGE</td>
        </tr>
<?php
  while ($Row = mysql_fetch_assoc($Recordset)) 
  {
$newitemNumber = $itemNumber;
if ($lineIndex % 2 == 0)
{
?>
        <tr>
          <td width="10" class="data1">&nbsp;</td>
          <td class="data1"><a class="datalink" href="admin_edit_detail.php?ID=<?php echo (int)$Row['ID']; ?>&itemNumber=<?php echo $newitemNumber; ?>"><?php echo htmlspecialchars((string)$Row['username'], ENT_QUOTES); ?></a></td>
          <td class="data1">********</td>
          <td class="data1"><?php echo htmlspecialchars((string)$Row['privilege'], ENT_QUOTES); ?></td>
        </tr>
<?php
}
else
{
?>
        <tr>
          <td width="10" class="data2">&nbsp;</td>
          <td class="data2"><a class="datalink" href="admin_edit_detail.php?ID=<?php echo (int)$Row['ID']; ?>&itemNumber=<?php echo $newitemNumber; ?>"><?php echo htmlspecialchars((string)$Row['username'], ENT_QUOTES); ?></a></td>
          <td class="data2">********</td>
          <td class="data2"><?php echo htmlspecialchars((string)$Row['privilege'], ENT_QUOTES); ?></td>
        </tr>
<?php
}
$lineIndex = $lineIndex + 1;
$itemNumber = $itemNumber + 1;
  }
?>
      </table>
    </td>
  </tr>
  <tr>
    <td class="strip">&nbsp;</td>
  </tr>
</table>
<?php
$previousurl = "admin_edit_search_results.php?" . SID . "&screen=" . ($screen - 1);
$nexturl = "admin_edit_search_results.php?" . SID . "&screen=" . ($screen + 1);
?>
<br><br>
<div align="center">
<table class="detail" border="0" cellspacing="0" cellpadding="0" width="600">
  <tr>
    <td width="35%"><div align="center">
<?php
if ($screen > 1 && $screen < $pages)
{
?>
      <table width="150" border="1" cellpadding="0" cellspacing="0" bordercolor="#000000" bgcolor="#CCCCCC"><tr><td class="button"><div align="center"><p><a class="button" href="<?=$previousurl?>">PREVIOUS</a></p></div></td></tr></table>
      </div></td>
    <td width="30%"><div align="center"> </div></td>
    <td width="35%"><div align="center">
<?php
}
elseif ($screen > 1 && $screen == $pages)
{
?>
      <table width="150" border="1" cellpadding="0" cellspacing="0" bordercolor="#000000" bgcolor="#CCCCCC"><tr><td class="button"><div align="center"><p><a class="button" href="<?=$previousurl?>">PREVIOUS</a></p></div></td></tr></table>
<?php
}
elseif ($screen < $pages && $screen == 1)
{
?>
      <table width="150" border="1" cellpadding="0" cellspacing="0" bordercolor="#000000" bgcolor="#CCCCCC"><tr><td class="button"><div align="center"><p><a class="button" href="<?=$nexturl?>"> NEXT</a></p></div></td></tr></table>
<?php
}
if ($screen < $pages && $screen > 1)
{
?>
      <table width="150" border="1" cellpadding="0" cellspacing="0" bordercolor="#000000" bgcolor="#CCCCCC"><tr><td class="button"><div align="center"><p><a class="button" href="<?=$nexturl?>"> NEXT</a></p></div></td></tr></table>
<?php
}
?>
      </div></td>
  </tr>
</table>
  <br>
<?php
if ($keloBadRequest)
{
?>
  <b>Sorry, this request was refused: a value in it came as a list (as name[]=1) where the page takes one value, so nothing was searched. Click Back and try again.</b>
<?php
}
elseif ($keloLevelRefused)
{
?>
  <b>Privilege: not a level from 1 to 5. Nothing was searched. Click Back and try again.</b>
<?php
}
elseif ($total_records == 0)
{
?>
  <b>Sorry, no records in the database matched your search parameters. Click Back and try again. </b>
<?php
}
?>
</div>
<div align="center">
</div>
<div align="center">
<table width="540" border="0" cellspacing="0" cellpadding="0">
  <tr>
    <td><div align="center">Click on the hyperlinks in the leftmost column for 
more information. </div></td>
  </tr>
</table>
</div>
<!--  web application generated by Kelo! 3.2.6 -->
</BODY>
</HTML>

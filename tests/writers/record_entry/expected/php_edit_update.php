<?php require_once('kelo_compat.php'); ?>
<?php

session_start();

// constants // 
$itemNumber = 0;
if (isset($HTTP_GET_VARS['itemNumber']))
{
$itemNumber = (int)$HTTP_GET_VARS['itemNumber'];
}
if ($itemNumber < 0)
     $itemNumber = 0;
$key = "";
if (isset($HTTP_GET_VARS['key']) && is_string($HTTP_GET_VARS['key']))
{
$key = $HTTP_GET_VARS['key'];
}
$whereclause = $HTTP_SESSION_VARS['whereclause_dogs_57'];
$fullOrderBy = $HTTP_SESSION_VARS['fullOrderBy_dogs_57'];
$total_results = $HTTP_SESSION_VARS['total_results_dogs_57'];
$updatefield = "";

// iframe stuff here: for this request only ------
if (isset($HTTP_GET_VARS['keloIfr']))
    $keloIfr = 1;
$redirect = "login_form.php";
$SSS_page = "dogs_edit_detail.php?key=" . urlencode($key) . "&itemNumber=" . $itemNumber;
$SSS_page_dogs_57 = $SSS_page;  // sets unique SSS_page
if (!isset($HTTP_SESSION_VARS['SSS_page_dogs_57']))
     session_register("SSS_page_dogs_57");
else
     $HTTP_SESSION_VARS['SSS_page_dogs_57'] = $SSS_page;

if (isset($HTTP_SESSION_VARS['SSS_user_fa24826dd086434d']) && is_numeric($HTTP_SESSION_VARS['SSS_user_fa24826dd086434d']))  // the level as the login table holds it now
{
     require("dogs_connect.php");
     $keloLevelLink = mysql_pconnect($Host, $User, $Password);
     mysql_select_db($DBName, $keloLevelLink);
     $keloLevelRows = mysql_query("SELECT privilege FROM login WHERE ID = " . (int)$HTTP_SESSION_VARS['SSS_user_fa24826dd086434d'], $keloLevelLink);
     $keloLevelRow = $keloLevelRows ? mysql_fetch_row($keloLevelRows) : false;
     if ($keloLevelRow && is_numeric($keloLevelRow[0]))
          $HTTP_SESSION_VARS['SSS_privilege_fa24826dd086434d'] = (int)$keloLevelRow[0];
     else
          unset($HTTP_SESSION_VARS['SSS_user_fa24826dd086434d'], $HTTP_SESSION_VARS['SSS_privilege_fa24826dd086434d']);  // the user is gone: logged out
}
else
     unset($HTTP_SESSION_VARS['SSS_privilege_fa24826dd086434d']);
if (isset($HTTP_SESSION_VARS['SSS_privilege_fa24826dd086434d']) && is_numeric($HTTP_SESSION_VARS['SSS_privilege_fa24826dd086434d']))
{
 if ($HTTP_SESSION_VARS['SSS_privilege_fa24826dd086434d'] < 2) // If person has not logged in with view privileges...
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
require("dogs_connect.php");

$Link = mysql_pconnect ($Host, $User, $Password);
mysql_select_db($DBName, $Link);
// Nothing changes without the session's change token.
$keloValid = (isset($HTTP_SESSION_VARS['keloToken_dogs_57']) && isset($HTTP_POST_VARS['keloToken']) && (string)$HTTP_POST_VARS['keloToken'] === (string)$HTTP_SESSION_VARS['keloToken_dogs_57']);
// update fields below: // 
$name = (isset($HTTP_POST_VARS['name']) && is_string($HTTP_POST_VARS['name'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['name']) : $HTTP_POST_VARS['name']) : "";
$updatefield = $updatefield . "name='" . mysql_real_escape_string($name, $Link) . "',";
$born = (isset($HTTP_POST_VARS['born']) && is_string($HTTP_POST_VARS['born'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['born']) : $HTTP_POST_VARS['born']) : "";
if ($born === "")
{
$updatefield = $updatefield . "born=NULL,";
}
else
{
$date_input = $born;
     list($month, $day, $year) = array_pad(split('[/.-]', $date_input), 3, "");
$born = $year . "-" . $month . "-" . $day;
$updatefield = $updatefield . "born='" . mysql_real_escape_string($born, $Link) . "',";
}
$price = (isset($HTTP_POST_VARS['price']) && is_string($HTTP_POST_VARS['price'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['price']) : $HTTP_POST_VARS['price']) : "";
if ($price === "")
{
$updatefield = $updatefield . "price=NULL,";
}
else
{
if (is_numeric($price))
     $updatefield = $updatefield . "price=" . $price . ",";
else
     $keloValid = false;
}
$breed_id = (isset($HTTP_POST_VARS['breed_id']) && is_string($HTTP_POST_VARS['breed_id'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['breed_id']) : $HTTP_POST_VARS['breed_id']) : "";
$breed_id = ($breed_id == "1") ? "1" : "0";
$updatefield = $updatefield . "breed_id=" . $breed_id . ",";
$vaccinated = (isset($HTTP_POST_VARS['vaccinated']) && is_string($HTTP_POST_VARS['vaccinated'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['vaccinated']) : $HTTP_POST_VARS['vaccinated']) : "";
$vaccinated = ($vaccinated == "1") ? "1" : "0";
$updatefield = $updatefield . "vaccinated=" . $vaccinated . ",";
$notes = (isset($HTTP_POST_VARS['notes']) && is_string($HTTP_POST_VARS['notes'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['notes']) : $HTTP_POST_VARS['notes']) : "";
if ($notes === "")
{
$updatefield = $updatefield . "notes=NULL,";
}
else
{
$updatefield = $updatefield . "notes='" . mysql_real_escape_string($notes, $Link) . "',";
}
$owner = (isset($HTTP_POST_VARS['owner']) && is_string($HTTP_POST_VARS['owner'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['owner']) : $HTTP_POST_VARS['owner']) : "";
if ($owner === "")
{
$updatefield = $updatefield . "owner=NULL,";
}
else
{
$updatefield = $updatefield . "owner='" . mysql_real_escape_string($owner, $Link) . "',";
}
$loginID = (isset($HTTP_POST_VARS['loginID']) && is_string($HTTP_POST_VARS['loginID'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['loginID']) : $HTTP_POST_VARS['loginID']) : "";
if (is_numeric($loginID))
     $updatefield = $updatefield . "loginID=" . $loginID . ",";
else
     $keloValid = false;
$udfield = $updatefield;

$newudfield = rtrim($udfield); 

$updatefields = substr($newudfield,0,strlen($newudfield)-1); 
$keloKeySql = "";
if (is_numeric($key))
     $keloKeySql = $key;
$keloNewKey = $key;
$redirect = "dogs_detail.php?edit=1&key=" . urlencode($keloNewKey) . "&itemNumber=" . $itemNumber;

$Query = "";
if ($keloValid && $keloKeySql != "" && $updatefields != "")
     $Query = "UPDATE dogs SET " . $updatefields . " WHERE dogs.id = " . $keloKeySql;

// A key that names no record changes nothing: that is a failure.
$keloFound = false;
if ($Query != "")
{
 $keloCount = mysql_query("SELECT COUNT(*) AS n FROM dogs WHERE dogs.id = " . $keloKeySql, $Link);
 if ($keloCount && ($Row = mysql_fetch_assoc($keloCount)) && $Row['n'] > 0)
      $keloFound = true;
}

if ($keloFound && ($Result = mysql_query($Query, $Link)))
{
 // The stored search counted again; a count that fails leaves the update done.
 if (isset($total_results))
 {
 $Recordset = mysql_query("SELECT COUNT(*) AS n FROM dogs " . $whereclause, $Link);
 if ($Recordset && ($Row = mysql_fetch_assoc($Recordset)))
 {
 $newCount = $Row['n'] - 1;
 if ($newCount <> $total_results)
 {
     $total_changed = 1;
     $HTTP_SESSION_VARS['total_results_dogs_57'] = $newCount;
 }
 else
 {
     $total_changed = 0;
 }
 $HTTP_SESSION_VARS['total_changed_dogs_57'] = $total_changed;
 }
 }
 header("Location:$redirect");
 exit;
}
else
{
?>
<html>
<head>
<title>Acme  Edit Detail</title>
<link rel="stylesheet" href="dogs_styles.css" type="text/css">
</head>
<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
<?php
if (!isset($keloIfr))
     require("dogs_header.inc");
?>
<p><div class='pagetext' align='center'><b>ERROR:</b></div>
<div class='pagetext' align='center'>Chances are a required field was left blank.</div>

<?php
}
?>

<!-- Acme  web application generated by Kelo! 3.2.6 -->
</body>
</html>

<?php require_once('kelo_compat.php'); ?>
<?php

session_start();
$redirect = "login_form.php";
$SSS_page = "dogs_add_form.php";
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
 if ($HTTP_SESSION_VARS['SSS_privilege_fa24826dd086434d'] < 3) // If person has not logged in with view privileges...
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
// Nothing is added without the session's change token.
$keloValid = (isset($HTTP_SESSION_VARS['keloToken_dogs_57']) && isset($HTTP_POST_VARS['keloToken']) && (string)$HTTP_POST_VARS['keloToken'] === (string)$HTTP_SESSION_VARS['keloToken_dogs_57']);
// constants //
$fieldname = "";
$insertfield = "";

// update fields below: // 
$fieldname = $fieldname . "name,";
$name = (isset($HTTP_POST_VARS['name']) && is_string($HTTP_POST_VARS['name'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['name']) : $HTTP_POST_VARS['name']) : "";
$insertfield = $insertfield . "'" . mysql_real_escape_string($name, $Link) . "',";
$fieldname = $fieldname . "born,";
$born = (isset($HTTP_POST_VARS['born']) && is_string($HTTP_POST_VARS['born'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['born']) : $HTTP_POST_VARS['born']) : "";
if ($born === "")
{
$insertfield = $insertfield . "NULL,";
}
else
{
$date_input = $born;
     list($day, $month, $year) = array_pad(split('[/.-]', $date_input), 3, "");
$born = $year . "-" . $month . "-" . $day;
$insertfield = $insertfield . "'" . mysql_real_escape_string($born, $Link) . "',";
}
$fieldname = $fieldname . "price,";
$price = (isset($HTTP_POST_VARS['price']) && is_string($HTTP_POST_VARS['price'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['price']) : $HTTP_POST_VARS['price']) : "";
if ($price === "")
{
$insertfield = $insertfield . "NULL,";
}
else
{
if (is_numeric($price))
     $insertfield = $insertfield . "" . $price . ",";
else
     $keloValid = false;
}
$fieldname = $fieldname . "breed_id,";
$breed_id = (isset($HTTP_POST_VARS['breed_id']) && is_string($HTTP_POST_VARS['breed_id'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['breed_id']) : $HTTP_POST_VARS['breed_id']) : "";
$breed_id = ($breed_id == "1") ? "1" : "0";
$insertfield = $insertfield . "" . $breed_id . ",";
$fieldname = $fieldname . "vaccinated,";
$vaccinated = (isset($HTTP_POST_VARS['vaccinated']) && is_string($HTTP_POST_VARS['vaccinated'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['vaccinated']) : $HTTP_POST_VARS['vaccinated']) : "";
$vaccinated = ($vaccinated == "1") ? "1" : "0";
$insertfield = $insertfield . "" . $vaccinated . ",";
$fieldname = $fieldname . "notes,";
$notes = (isset($HTTP_POST_VARS['notes']) && is_string($HTTP_POST_VARS['notes'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['notes']) : $HTTP_POST_VARS['notes']) : "";
if ($notes === "")
{
$insertfield = $insertfield . "NULL,";
}
else
{
$insertfield = $insertfield . "'" . mysql_real_escape_string($notes, $Link) . "',";
}
$fieldname = $fieldname . "owner,";
$owner = (isset($HTTP_POST_VARS['owner']) && is_string($HTTP_POST_VARS['owner'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['owner']) : $HTTP_POST_VARS['owner']) : "";
if ($owner === "")
{
$insertfield = $insertfield . "NULL,";
}
else
{
$insertfield = $insertfield . "'" . mysql_real_escape_string($owner, $Link) . "',";
}
$fieldname = $fieldname . "shape,";
$insertfield = $insertfield . "NULL,";
$fieldnamestr = $fieldname;

$newfieldname = rtrim($fieldnamestr); 

$fieldnames = substr($newfieldname,0,strlen($newfieldname)-1);   //  strip off ',' 
$insertfieldstr = $insertfield;

$newinsertfield = rtrim($insertfieldstr); 

$insertfields = substr($newinsertfield,0,strlen($newinsertfield)-1); 

$Query = "";
if ($keloValid && $fieldnames != "")
{
$query1 = "INSERT INTO dogs (" . $fieldnames . ")";
$query2 = " VALUES (" . $insertfields . ")";
$Query = $query1 . $query2;
}
?>
<html>
<head>
<title>Acme  Add</title>
<link rel="stylesheet" href="dogs_styles.css" type="text/css">
</head>
<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
<?php
require("dogs_header.inc");
?>
<?php
if ($Query != "" && ($Result = mysql_query($Query, $Link)))
{
?>
<p><div class='pagetext' align="center"><b>Record successfully added!</b></div>
<?php
}
else
{
?>

<p><div class='pagetext' align='center'>ERROR:  Record was not successfully added!</div><p>
<p><div class='pagetext' align='center'>Chances are a required field was left blank or this record already exists.  Click back and try again.</div>
<p><div align='center'><a class='links' href='dogs_menu.php'>Continue</a></div>
<?php
}
?>
<!-- Acme  web application generated by Kelo! 3.2.6 -->
</body>
</html>

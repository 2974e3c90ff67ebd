<?php require_once('kelo_page.php'); keloSessionName('kelo_fa24826dd086434d'); ?>
<?php
session_start();


$redirect = "login_form.php";
$SSS_page = "dogs_search_form.php";
$SSS_page_fa24826dd086434d = $SSS_page; // sets unique SSS_page

if (!isset($HTTP_SESSION_VARS['SSS_page_fa24826dd086434d']))
{
session_register("SSS_page_fa24826dd086434d");
}
else
{
$HTTP_SESSION_VARS['SSS_page_fa24826dd086434d'] = $SSS_page;
}
if (isset($HTTP_SESSION_VARS['SSS_user_fa24826dd086434d']) && is_numeric($HTTP_SESSION_VARS['SSS_user_fa24826dd086434d']))  // the level as the login table holds it now
{
     require("dogs_connect.php");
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
 if ($HTTP_SESSION_VARS['SSS_privilege_fa24826dd086434d'] < 1) // If person has not logged in with view privileges...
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
// A search the results page refused comes back once: its reasons, and
// the values as they were typed for the inputs (keloTyped).
$keloAgain = isset($HTTP_SESSION_VARS['keloSearchAgain_dogs_57']) ? $HTTP_SESSION_VARS['keloSearchAgain_dogs_57'] : array();
unset($HTTP_SESSION_VARS['keloSearchAgain_dogs_57']);
$keloRefused = isset($keloAgain['refused']) && is_array($keloAgain['refused']) ? $keloAgain['refused'] : array();
$keloTyped = isset($keloAgain['typed']) && is_array($keloAgain['typed']) ? $keloAgain['typed'] : array();
function keloTyped($key)
{
     global $keloTyped;
     return isset($keloTyped[$key]) ? (string) $keloTyped[$key] : '';
}
// every session value is stored: released, so the visitor's other pages need not wait //
session_write_close();
require("dogs_connect.php");
$Link = mysql_pconnect ($Host, $User, $Password);
mysql_select_db($DBName, $Link); 

?>
<html>
<head>

<title>Acmedogs Search</title>
<link rel="stylesheet" href="styles.css" type="text/css">
<script language="javascript">
<!--
var bName = navigator.appName;
var bVer = parseFloat(navigator.appVersion);
var browser;

if (bName == "Netscape")
 browser = "Netscape Navigator"
else
 browser = bName;

  // return 1 for Internet Explorer
  if (browser == "Netscape Navigator")
document.write("<!-- This is Netscape //-->")

  // return 2 for Navigator
  else
document.write("<style type=\"text/css\">")
document.write("<!--")
document.write(".fields{")
document.write("border : #000000;")
document.write("border-style: solid;")
document.write("border-width: 1px;")
document.write("}")
document.write("-->")
document.write("</style>")

  // return 0 for other browsers

//-->

</script>
<script language="JavaScript1.2" src="main.js" type="text/javascript"></script>
<script language="JavaScript">
<!--
function validateForm() 
{
var errors = '';

   if (errors) alert('The following error(s) occurred:\n' + errors);

  document.returnValue = (errors == '');
}

function callJavaScript(functionName) 
{
  return eval(functionName)
}
//-->
</script>

<meta name="x">
</head>
<body bgcolor="#FFFFFF">
<td>
<DIV id="TipLayer" style="visibility:hidden;position:absolute;z-index:1000;top:-100;"></DIV>
<script language="JavaScript1.2" src="dogs_style_sf.js" type="text/javascript"></script>
<?php
require("dogs_personal_header.inc");
?>
<div align="center"> 
<table width="100%" cellpadding="0" cellspacing="0">
<tr> 
<td>
<?php
foreach ($keloRefused as $keloReason)
     echo "<div class='pagetext' align='center'>" . htmlspecialchars((string) $keloReason, ENT_QUOTES) . "</div>\n";
?>
<form name="search" onSubmit="validateForm();return document.returnValue" method="POST" action="dogs_search_results.php">
<div align="center">
  <table width="100%" class="report" cellpadding="0" cellspacing="0">
    <tr> 
      <td class="strip">&nbsp;&nbsp;SEARCH RECORDS</td>
    </tr>
    <tr> 
      <td class="data3"> 
        <table cellspacing="0" cellpadding="0" border="0" width="100%">
          <tr> 
            <td height="16" colspan="4" valign="top"> 
              <hr class="line" size="1">
            </td>
          </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="18%" valign="top"> 
              <div align="right"> 
                <table cellpadding="1" cellspacing="0" width="100%">
                  <tr> 
                    <td class="fieldname">Breed <a class="tooltips" href="#" onMouseOver="stm(Text[5],Style[1])" onMouseOut="htm()">[?]</a></td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3">
             <input class="fields" type="text" name="breed" value="<?php echo htmlspecialchars(keloTyped('breed'), ENT_QUOTES); ?>">
          </td>
          </tr>
          <tr> 
            <td height="16" colspan="4" valign="top"> 
              <hr class="line" size="1">
            </td>
          </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="18%" valign="top"> 
              <div align="right"> 
                <table cellpadding="1" cellspacing="0" width="100%">
                  <tr> 
                    <td class="fieldname">Kind <a class="tooltips" href="#" onMouseOver="stm(Text[3],Style[1])" onMouseOut="htm()">[?]</a></td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3">
<?php
// A list too long to send is a box: one value past the most is read to know.
$keloProbe = mysql_query("SELECT COUNT(*) FROM (SELECT DISTINCT kind_id FROM kinds LIMIT 20001) AS keloProbe", $Link);
$keloProbeRow = $keloProbe ? mysql_fetch_row($keloProbe) : false;
if ($keloProbeRow && (int)$keloProbeRow[0] > 20000)
{
?>
<input class="fields" type="text" name="kind" size="20" value="<?=htmlspecialchars(keloTyped('kind'), ENT_QUOTES)?>">
<?php
}
else
{
?>
              <select name="kind">
<?php
$Query2 = "Select DISTINCT kind_id,kind from kinds ORDER BY kind, kind_id";
$Recordset2 = mysql_query($Query2, $Link);

?>
                <option value="" selected>Choose</option>
<?php
while ($Row = mysql_fetch_assoc ($Recordset2))
{
?>
                <option value="<?php echo htmlspecialchars((string) $Row['kind_id'], ENT_QUOTES); ?>"<?php if (keloTyped('kind') !== '' && keloTyped('kind') === (string) $Row['kind_id']) echo ' selected'; ?>><?php echo htmlspecialchars((string) $Row['kind'], ENT_QUOTES); ?></option>
<?php
} 
mysql_free_result($Recordset2);
?>
</select>
<?php
}
?>
          </td>
          </tr>
          <tr> 
            <td height="16" colspan="4" valign="top"> 
              <hr class="line" size="1">
            </td>
          </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="18%" valign="top"> 
              <div align="right"> 
                <table cellpadding="1" cellspacing="0" width="100%">
                  <tr> 
                    <td class="fieldname">unknown</td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3">
<select name="neutered">
  <option value=""<?php if (keloTyped('neutered') !== '1' && keloTyped('neutered') !== '0') echo ' selected'; ?>>Any</option>
  <option value="1"<?php if (keloTyped('neutered') === '1') echo ' selected'; ?>>Yes</option>
  <option value="0"<?php if (keloTyped('neutered') === '0') echo ' selected'; ?>>No</option>
</select>
          </td>
          </tr>
          <tr> 
            <td height="16" colspan="4" valign="top"> 
              <hr class="line" size="1">
            </td>
          </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="18%" valign="top"> 
              <div align="right"> 
                <table cellpadding="1" cellspacing="0" width="100%">
                  <tr> 
                    <td class="fieldname">Born on <a class="tooltips" href="#" onMouseOver="stm(Text[2],Style[1])" onMouseOut="htm()">[?]</a></td>
                  </tr>
                </table>
<span class='data3'>(yyyy/mm/dd)</span>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3">
             <input class="fields" type="text" name="born" value="<?php echo htmlspecialchars(keloTyped('born'), ENT_QUOTES); ?>">
          </td>
          </tr>
          <tr> 
            <td height="16" colspan="4" valign="top"> 
              <hr class="line" size="1">
            </td>
          </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="18%" valign="top"> 
              <div align="right"> 
                <table cellpadding="1" cellspacing="0" width="100%">
                  <tr> 
                    <td class="fieldname">Active</td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3">
<select name="active">
  <option value=""<?php if (keloTyped('active') !== '1' && keloTyped('active') !== '0') echo ' selected'; ?>>Any</option>
  <option value="1"<?php if (keloTyped('active') === '1') echo ' selected'; ?>>Yes</option>
  <option value="0"<?php if (keloTyped('active') === '0') echo ' selected'; ?>>No</option>
</select>
          </td>
          </tr>
        </table>
      </td>
    </tr>
    <tr> 
      <td class="strip">&nbsp;</td>
    </tr>
<tr>
<td colspan="2">
<div align="center">
<input name='begin_search' type='hidden' id='begin_search' value='1'>
<input type="submit" name="submit" value="SEARCH">
</div>
</td>
</tr>
  </table>
</div>
</form>
</td>
</tr>
</table>
</div>
  <br>
<!-- Acme web application generated by Kelo! 3.2.6 -->
</td>
</body>
</html>

<?php require_once('kelo_page.php'); keloSessionName('kelo_fa24826dd086434d'); ?>
<?php

session_start();
$redirect = "login_form.php";
$SSS_page = "dogs_add_form.php" . (isset($_SERVER['QUERY_STRING']) && (string)$_SERVER['QUERY_STRING'] !== '' ? '?' . $_SERVER['QUERY_STRING'] : '');
$SSS_page_fa24826dd086434d = $SSS_page;  // sets unique SSS_page
if (!isset($HTTP_SESSION_VARS['SSS_page_fa24826dd086434d']))
     session_register("SSS_page_fa24826dd086434d");
else
     $HTTP_SESSION_VARS['SSS_page_fa24826dd086434d'] = $SSS_page;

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
if (!isset($HTTP_SESSION_VARS['keloToken_dogs_57']))
     $HTTP_SESSION_VARS['keloToken_dogs_57'] = function_exists('random_bytes') ? bin2hex(random_bytes(16)) : md5(uniqid(mt_rand(), true));
$keloToken = $HTTP_SESSION_VARS['keloToken_dogs_57'];
// every session value is stored: released, so the visitor's other pages need not wait //
session_write_close();
require("dogs_connect.php");

$Link = mysql_pconnect ($Host, $User, $Password);
mysql_select_db($DBName, $Link);
// Sent back from a refusal of the add page: the inputs show what the
// visitor typed.
$keloTyped = array();
if (isset($HTTP_POST_VARS['keloRetry']) && (isset($HTTP_SESSION_VARS['keloToken_dogs_57']) && isset($HTTP_POST_VARS['keloToken']) && (string)$HTTP_POST_VARS['keloToken'] === (string)$HTTP_SESSION_VARS['keloToken_dogs_57']))
     $keloTyped = $HTTP_POST_VARS;
function keloTyped($name)
{
     global $keloTyped;
     return (isset($keloTyped[$name]) && is_string($keloTyped[$name])) ? htmlspecialchars($keloTyped[$name], ENT_QUOTES, 'ISO-8859-1') : '';
}
?>
<html>
<head>
<title>Acme dogs Add</title>
<link rel="stylesheet" href="dogs_styles.css" type="text/css">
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

      if (/^[\u0009-\u000D\u0020\u0085\u00A0\u1680\u180E\u2000-\u200A\u2028-\u2029\u202F\u205F\u3000]*$/.test(document.add.name.value)) errors += 'Field name is required.  Please fill in this field and try again.\n'
      if (/^[\u0009-\u000D\u0020\u0085\u00A0\u1680\u180E\u2000-\u200A\u2028-\u2029\u202F\u205F\u3000]*$/.test(document.add.breed_id.value)) errors += 'Field breed_id is required.  Please fill in this field and try again.\n'
      else if (isNaN(document.add.breed_id.value)) errors += 'Field breed_id is numeric.  Please enter a number in this field and try again.\n'
      if (/^[\u0009-\u000D\u0020\u0085\u00A0\u1680\u180E\u2000-\u200A\u2028-\u2029\u202F\u205F\u3000]*$/.test(document.add.loginID.value)) errors += 'Field loginID is required.  Please fill in this field and try again.\n'
      else if (isNaN(document.add.loginID.value)) errors += 'Field loginID is numeric.  Please enter a number in this field and try again.\n'

   if (errors) alert('The following error(s) occurred:\n' + errors);

  document.returnValue = (errors == '');
}

function callJavaScript(functionName) 
{
  return eval(functionName)
}
//-->
</script>
</head>
<body onLoad="callJavaScript('document.add.name.focus()')" topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
<DIV id="TipLayer" style="visibility:hidden;position:absolute;z-index:1000;top:-100;"></DIV>
<script language="JavaScript1.2" src="dogs_style.js" type="text/javascript"></script>
<?php
require("dogs_personal_header.inc");
?>
<?php
require("dogs_header.inc");
?>
<div align="center"> 
<table width="650" cellpadding="0" cellspacing="0">
<tr> 
<td>
<form onSubmit="validateForm();return document.returnValue" name="add" method="post" action="dogs_add.php">
<div align="center"> 
  <table width="100%" class="report" cellpadding="0" cellspacing="0">
    <tr> 
      <td class="strip">&nbsp;&nbsp;ADD NEW RECORD</td>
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
                    <td class="fieldname">Name <a class="tooltips" href="#" onMouseOver="stm(Text[0],Style[12])" onMouseOut="htm()">[?]</a></td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3">
<input class="fields" type="text" name="name" value="<?=keloTyped('name')?>" size="40">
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
                    <td class="fieldname">Born <a class="tooltips" href="#" onMouseOver="stm(Text[4],Style[12])" onMouseOut="htm()">[?]</a></td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3">
<input class="fields" type="text" name="born" value="<?=keloTyped('born')?>" size="40">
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
                    <td class="fieldname">Breed</td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3">
<?php
// A list too long to send is a box: one value past the most is read to know.
$keloProbe = mysql_query("SELECT COUNT(*) FROM (SELECT DISTINCT id FROM breeds LIMIT 20001) AS keloProbe", $Link);
$keloProbeRow = $keloProbe ? mysql_fetch_row($keloProbe) : false;
if ($keloProbeRow && (int)$keloProbeRow[0] > 20000)
{
?>
<input class="fields" type="text" name="breed_id" size="20" value="<?=keloTyped('breed_id')?>">
<?php
}
else
{
?>
              <select name="breed_id">
<?php
$Query2 = "Select DISTINCT id,breed from breeds ORDER BY breed, id";
$Recordset2 = mysql_query($Query2, $Link);
?>
                <option value="" selected>Choose</option>
<?php
while ($Row = mysql_fetch_assoc ($Recordset2))
{
?>
                <option value="<?php echo htmlspecialchars((string)$Row['id'], ENT_QUOTES, 'ISO-8859-1'); ?>"<?php if (htmlspecialchars((string)$Row['id'], ENT_QUOTES, 'ISO-8859-1') === keloTyped('breed_id')) echo ' selected'; ?>><?php echo htmlspecialchars((string)$Row['breed'], ENT_QUOTES, 'ISO-8859-1'); ?></option>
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
                    <td class="fieldname">Vaccinated</td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3">
<input type="checkbox" name="vaccinated" value="1"<?=keloTyped('vaccinated') === '1' ? ' checked' : ''?>>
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
                    <td class="fieldname">Notes</td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3">
<textarea class="fields" name="notes" cols="40" rows="4">
<?=keloTyped('notes')?></textarea>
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
                    <td class="fieldname">Owner</td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3">
<textarea class="fields" name="owner" cols="40" rows="4">
<?=keloTyped('owner')?></textarea>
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
<?php
// A list too long to send is a box: one value past the most is read to know.
$keloProbe = mysql_query("SELECT COUNT(*) FROM (SELECT DISTINCT id FROM login LIMIT 20001) AS keloProbe", $Link);
$keloProbeRow = $keloProbe ? mysql_fetch_row($keloProbe) : false;
if ($keloProbeRow && (int)$keloProbeRow[0] > 20000)
{
?>
<input class="fields" type="text" name="loginID" size="20" value="<?=keloTyped('loginID')?>">
<?php
}
else
{
?>
              <select name="loginID">
<?php
$Query2 = "Select DISTINCT id,user from login ORDER BY user, id";
$Recordset2 = mysql_query($Query2, $Link);
?>
                <option value="" selected>Choose</option>
<?php
while ($Row = mysql_fetch_assoc ($Recordset2))
{
?>
                <option value="<?php echo htmlspecialchars((string)$Row['id'], ENT_QUOTES, 'ISO-8859-1'); ?>"<?php if (htmlspecialchars((string)$Row['id'], ENT_QUOTES, 'ISO-8859-1') === keloTyped('loginID')) echo ' selected'; ?>><?php echo htmlspecialchars((string)$Row['user'], ENT_QUOTES, 'ISO-8859-1'); ?></option>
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
        </table>
      </td>
    </tr>
    <tr> 
      <td class="strip">&nbsp;</td>
    </tr>
<tr>
<td colspan="2">
<div align="center">
<input type="hidden" name="keloToken" value="<?=$keloToken?>">
<input type="submit" name="add" value="Add New Record">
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
<!-- Acme  web application generated by Kelo! 3.2.6 -->
<p>
<div align="center">
<?php
require("dogs_personal_footer.inc");
?>
</div>
</body>
</html>

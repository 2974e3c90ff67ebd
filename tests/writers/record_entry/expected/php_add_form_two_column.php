<?php require_once('kelo_page.php'); keloSessionName('kelo_2661a28e12642a37'); ?>
<?php

session_start();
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
<script language="Javascript1.2"><!-- // load htmlarea
_editor_url = "htmlarea/";                     // URL to htmlarea files
var win_ie_ver = parseFloat(navigator.appVersion.split("MSIE")[1]);
if (navigator.userAgent.indexOf('Mac')        >= 0) { win_ie_ver = 0; }
if (navigator.userAgent.indexOf('Windows CE') >= 0) { win_ie_ver = 0; }
if (navigator.userAgent.indexOf('Opera')      >= 0) { win_ie_ver = 0; }
if (win_ie_ver >= 5.5 || window.getSelection) {
  document.write('<scr' + 'ipt src="' +_editor_url+ 'editor.js"');
  document.write(' language="Javascript1.2"></scr' + 'ipt>');  
  document.write('<scr' + 'ipt src="' +_editor_url+ 'editor_clean.js"');
  document.write(' language="Javascript1.2"></scr' + 'ipt>');  
  document.write('<scr' + 'ipt src="' +_editor_url+ 'editor_commands.js"');
  document.write(' language="Javascript1.2"></scr' + 'ipt>');  
  document.write('<scr' + 'ipt src="' +_editor_url+ 'editor_dialogs.js"');
  document.write(' language="Javascript1.2"></scr' + 'ipt>');  
} else { document.write('<scr'+'ipt>function editor_generate() { return false; }</scr'+'ipt>'); }
// --></script>

<script language="JavaScript">
<!--
function validateForm() 
{
var errors = '';

      if (document.add.id.value == '' || isNaN(document.add.id.value)) errors += 'Field id is the primary key.  Please enter a number in this field and try again.\n'
      if (/^[\u0009-\u000D\u0020\u0085\u00A0\u1680\u180E\u2000-\u200A\u2028-\u2029\u202F\u205F\u3000]*$/.test(document.add.name.value)) errors += 'Field name is required.  Please fill in this field and try again.\n'
      if (/^[\u0009-\u000D\u0020\u0085\u00A0\u1680\u180E\u2000-\u200A\u2028-\u2029\u202F\u205F\u3000]*$/.test(document.add.kf_first_20name.value)) errors += 'Field first name is required.  Please fill in this field and try again.\n'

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
<body onLoad="callJavaScript('document.add.id.focus()')" topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
<DIV id="TipLayer" style="visibility:hidden;position:absolute;z-index:1000;top:-100;"></DIV>
<script language="JavaScript1.2" src="dogs_style.js" type="text/javascript"></script>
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
            <td width="2%" valign="top">&nbsp;</td>
            <td width="48%" valign="top"> 
            <span class="fieldname2">Dog No</span><br>
<input class="fields" type="text" name="id" value="<?=keloTyped('id')?>" size="40">
          </td>
            <td width="2%" valign="top">&nbsp;</td>
            <td width="48%" valign="top">&nbsp;</td>
           </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="98%"colspan="3" valign="top"> 
            <span class="fieldname2">Notes</span><br>
<textarea class="fields" name="notes" cols="70" rows="12">
<?=keloTyped('notes')?></textarea>
<script language="javascript1.2">
editor_generate('notes');
</script>
          </td>
          </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="48%" valign="top"> 
            <span class="fieldname2">Name <a class="tooltips2" href="#" onMouseOver="stm(Text[0],Style[12])" onMouseOut="htm()">[?]</a></span><br>
<input class="fields" type="text" name="name" value="<?=keloTyped('name')?>" size="40">
          </td>
            <td width="2%" valign="top">&nbsp;</td>
            <td width="48%" valign="top"> 
            <span class="fieldname2">unknown</span><br>
<input class="fields" type="text" name="kf_first_20name" value="<?=keloTyped('kf_first_20name')?>" size="40">
          </td>
          </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="48%" valign="top"> 
            <span class="fieldname2">Born <a class="tooltips2" href="#" onMouseOver="stm(Text[4],Style[12])" onMouseOut="htm()">[?]</a></span><br>
<span class='data3'>(yyyy/mm/dd)</span><br>
<input class="fields" type="text" name="born" value="<?=keloTyped('born')?>" size="40">
          </td>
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
</body>
</html>

<?php require_once('kelo_page.php'); keloSessionName('kelo_2661a28e12642a37'); ?>
<?php
session_start();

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
<body onLoad="callJavaScript('document.search.elements[0].focus()')" topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
<DIV id="TipLayer" style="visibility:hidden;position:absolute;z-index:1000;top:-100;"></DIV>
<script language="JavaScript1.2" src="dogs_style_sf.js" type="text/javascript"></script>
<?php
require("dogs_header.inc");
?>
<div align="center"> 
<table width="650" cellpadding="0" cellspacing="0">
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
            <td width="48%" valign="top"> 
                    <span class="fieldname2">Breed <a class="tooltips2" href="#" onMouseOver="stm(Text[5],Style[3])" onMouseOut="htm()">[?]</a></span><br>
             <input class="fields" type="text" name="breed" value="<?php echo htmlspecialchars(keloTyped('breed'), ENT_QUOTES); ?>">
          </td>
            <td width="2%" valign="top">&nbsp;</td>
            <td width="48%" valign="top"> 
                    <span class="fieldname2">Born on <a class="tooltips2" href="#" onMouseOver="stm(Text[2],Style[3])" onMouseOut="htm()">[?]</a></span><br>
<span class='data3'>(mm/dd/yyyy)</span><br>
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
            <td width="48%" valign="top"> 
                    <span class="fieldname2">Kind <a class="tooltips2" href="#" onMouseOver="stm(Text[3],Style[3])" onMouseOut="htm()">[?]</a></span><br>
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
<p>
<div align="center">
<?php
require("dogs_personal_footer.inc");
?>
</div>
</body>
</html>

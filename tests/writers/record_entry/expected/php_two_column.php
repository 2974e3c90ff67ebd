<?php require_once('kelo_page.php'); require_once('kelo_order.php'); keloSessionName('kelo_fa24826dd086434d'); ?>
<?php require_once('kelo_clean.php'); ?>
<?php
session_start();

$itemNumber = (isset($HTTP_GET_VARS['itemNumber']) && is_string($HTTP_GET_VARS['itemNumber']) && preg_match('/^[0-9]{1,9}$/D', $HTTP_GET_VARS['itemNumber']) ? (int)$HTTP_GET_VARS['itemNumber'] : 0);
$key = "";
if (isset($HTTP_GET_VARS['key']) && is_string($HTTP_GET_VARS['key']))
     $key = $HTTP_GET_VARS['key'];
$fullOrderBy = $HTTP_SESSION_VARS['fullOrderBy_dogs_57'];
$whereclause = $HTTP_SESSION_VARS['whereclause_dogs_57'];
$keloOrderTerms = keloStoredOrder(isset($HTTP_SESSION_VARS['keloOrder_dogs_57']) ? $HTTP_SESSION_VARS['keloOrder_dogs_57'] : null, $fullOrderBy);
$total_results = $HTTP_SESSION_VARS['total_results_dogs_57'];
if (!isset($HTTP_SESSION_VARS['whereclause_dogs_57']))
{
     $whereclause = "WHERE dogs.shown = 1";
     $fullOrderBy = keloOrderBy($keloOrderTerms = array(array("dogs.name", false, 't', "name"), array("dogs.id", false, '', "id")));
}

// iframe stuff here: for this request only ------
if (isset($HTTP_GET_VARS['keloIfr']))
    $keloIfr = 1;

$redirect = "login_form.php";
$SSS_page = "dogs_edit_detail.php" . (isset($_SERVER['QUERY_STRING']) && (string)$_SERVER['QUERY_STRING'] !== '' ? '?' . $_SERVER['QUERY_STRING'] : '');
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
if (!isset($HTTP_SESSION_VARS['keloToken_dogs_57']))
     $HTTP_SESSION_VARS['keloToken_dogs_57'] = function_exists('random_bytes') ? bin2hex(random_bytes(16)) : md5(uniqid(mt_rand(), true));
$keloToken = $HTTP_SESSION_VARS['keloToken_dogs_57'];
// every session value is stored: released, so the visitor's other pages need not wait //
session_write_close();
require("dogs_connect.php");
$Link = mysql_pconnect($Host, $User, $Password);
mysql_select_db($DBName, $Link);
// A record named by its key is placed by the records beside it: only a
// record at a place needs the search counted, which reads every record.
if (!isset($total_results) && $key == "")
{
     $keloCount = mysql_query("SELECT COUNT(*) FROM dogs " . $whereclause, $Link);
     $keloCountRow = $keloCount ? mysql_fetch_row($keloCount) : false;
     $total_results = ($keloCountRow ? (int)$keloCountRow[0] : 0) - 1;
}
if (!isset($total_results))
     $total_results = null;  // not counted: the records beside this one place it
if ($key != "" && isset($total_results) && $itemNumber > $total_results)
     $itemNumber = max(0, (int)$total_results);
if ($itemNumber == 0)
{
$screen = 1;
}
else
{
$screen = 1;
}
$backToSearch = "dogs_search_results.php?screen=" . $screen;
$keloByKey = $key != "";
if ($keloByKey)
{
$Query = "SELECT dogs.id, dogs.name, dogs.born, dogs.price, dogs.breed_id, dogs.vaccinated, LEFT(dogs.notes, " . (KELO_CLEAN_MOST + 1) . ") AS notes, dogs.owner, dogs.loginID, dogs.colour, dogs.`key`, dogs.`first name`, MD5(CONCAT(IF(id IS NULL, '-', SHA1(id)), ',', IF(notes IS NULL, '-', SHA1(notes)), ',', IF(loginID IS NULL, '-', SHA1(loginID)), ',', IF(name IS NULL, '-', SHA1(name)), ',', IF(`key` IS NULL, '-', SHA1(`key`)), ',', IF(`first name` IS NULL, '-', SHA1(`first name`)), ',', IF(born IS NULL, '-', SHA1(born)))) AS keloShown, LENGTH(dogs.notes) AS keloLength_notes";
$Query = $Query . ", date_format(born, '%Y/%m/%d') as born";
$Query = $Query . " FROM dogs WHERE dogs.id = " . (preg_match('/^[-+]?[0-9]+$/D', (string)$key) ? $key : "NULL");
}
else
{
$Query = "SELECT dogs.id, dogs.name, dogs.born, dogs.price, dogs.breed_id, dogs.vaccinated, LEFT(dogs.notes, " . (KELO_CLEAN_MOST + 1) . ") AS notes, dogs.owner, dogs.loginID, dogs.colour, dogs.`key`, dogs.`first name`, MD5(CONCAT(IF(id IS NULL, '-', SHA1(id)), ',', IF(notes IS NULL, '-', SHA1(notes)), ',', IF(loginID IS NULL, '-', SHA1(loginID)), ',', IF(name IS NULL, '-', SHA1(name)), ',', IF(`key` IS NULL, '-', SHA1(`key`)), ',', IF(`first name` IS NULL, '-', SHA1(`first name`)), ',', IF(born IS NULL, '-', SHA1(born)))) AS keloShown, LENGTH(dogs.notes) AS keloLength_notes";
$Query = $Query . ", date_format(born, '%Y/%m/%d') as born";
$Query = $Query . " FROM dogs " . $whereclause . $fullOrderBy . " LIMIT " . $itemNumber . ", 1";
}
$Recordset = mysql_query($Query, $Link);
$Row = $Recordset ? mysql_fetch_assoc($Recordset) : false;
// A request with a value that is not a single string (key[]=5) gets the
// not-found view, never the record at its place.
$keloFound = false;
$key = "";
$keloHasPrevious = false;
$keloHasNext = false;
$keloPreviousArg = "";
$keloNextArg = "";
if ($Row && !$keloBadRequest)
{
$keloFound = true;
$key = $Row['id'];
$keloHasPrevious = $itemNumber > 0 && $itemNumber <= $total_results;
$keloHasNext = $itemNumber >= 0 && $itemNumber < $total_results;
$keloPreviousArg = "";
$keloNextArg = "";
// Whether both walks answered (else the places come from the count).
$keloWalked = false;
$keloOrderTerms = keloOrderCompared($Link, "dogs", $keloOrderTerms);
foreach (array(true, false) as $keloBefore)
{
     $keloQuery = keloNeighbourQuery("dogs", "id", (preg_match('/^[-+]?[0-9]+$/D', (string)$key) ? $key : "NULL"), "", "", $whereclause, $keloOrderTerms, $keloBefore);
     if ($keloQuery === '')
          break;
     $keloNeighbours = mysql_query($keloQuery, $Link);
     $keloNeighbour = $keloNeighbours ? mysql_fetch_assoc($keloNeighbours) : false;
     // A value longer than ORDER BY sorts on, or a failed query: counted.
     if (!$keloNeighbours || ($keloNeighbour && $keloNeighbour['keloCounted']))
          break;
     $keloArg = $keloNeighbour ? "&key=" . urlencode((string)$keloNeighbour['keloNeighbour']) : "";
     if ($keloBefore)
     {
          $keloHasPrevious = (bool)$keloNeighbour;
          $keloPreviousArg = $keloArg;
     }
     else
     {
          $keloHasNext = (bool)$keloNeighbour;
          $keloNextArg = $keloArg;
          $keloWalked = true;
     }
}
if (!isset($total_results) && !$keloWalked)
{
     // The records beside this one not found from its sort values (one
     // longer than the server sorts on): its place in the search counted.
     $keloCount = mysql_query("SELECT COUNT(*) FROM dogs " . $whereclause, $Link);
     $keloCountRow = $keloCount ? mysql_fetch_row($keloCount) : false;
     $total_results = ($keloCountRow ? (int)$keloCountRow[0] : 0) - 1;
     if ($itemNumber > $total_results)
          $itemNumber = max(0, (int)$total_results);
     $keloHasPrevious = $itemNumber > 0 && $itemNumber <= $total_results;
     $keloHasNext = $itemNumber >= 0 && $itemNumber < $total_results;
}
$id = $Row['id'];
$notes = $Row['notes'];
$loginID = $Row['loginID'];
$name = $Row['name'];
$kf_key = $Row['key'];
$kf_first_20name = $Row['first name'];
$born = $Row['born'];
$keloShown = $Row['keloShown'];
$keloLong = array();
if (strlen((string)$notes) > KELO_CLEAN_MOST)
     $keloLong['notes'] = (int)$Row['keloLength_notes'];
$keloWas = array();
$keloSum = array();
$keloWas['id'] = str_replace(array("\r", "\n"), '', (string)$id);
if (!isset($keloLong['notes']))
     $keloSum['notes'] = md5(preg_replace('/\r\n?/', "\n", kelo_clean_html((string)$notes)));
$keloWas['loginID'] = (string)$loginID;
$keloWas['name'] = str_replace(array("\r", "\n"), '', (string)$name);
$keloWas['kf_key'] = str_replace(array("\r", "\n"), '', (string)$kf_key);
$keloWas['kf_first_20name'] = str_replace(array("\r", "\n"), '', (string)$kf_first_20name);
$keloWas['born'] = str_replace(array("\r", "\n"), '', (string)$born);
// What the form would post: each value URL-encoded with its line
// breaks as CR LF, as the browser sends it, and the copy or digest the
// form carries beside it. A record past post_max_size cannot be saved
// from a browser: the form says so now, naming its largest field.
$keloPostNote = '';
// The limit the page that names a refused post reads (kelo_post_limit.php).
$keloPostMost = keloPostLimit();
if ($keloPostMost > 0)
{
     $keloPostSize = 0;
     $keloPostLargest = array('', -1);
     foreach (array('id' => array('Dog No', (string)$id), 'notes' => array('Notes', isset($keloLong['notes']) ? '' : kelo_clean_html((string)$notes)), 'loginID' => array('loginID', (string)$loginID), 'name' => array('Name', (string)$name), 'kf_key' => array('key', (string)$kf_key), 'kf_first_20name' => array('first name', (string)$kf_first_20name), 'born' => array('Born', (string)$born)) as $keloPostName => $keloPostField)
     {
          $keloPostOne = strlen($keloPostName) + 2 + strlen(urlencode(preg_replace('/\r\n?|\n/', "\r\n", $keloPostField[1])));
          if (isset($keloWas[$keloPostName]))
               $keloPostOne += strlen($keloPostName) + 10 + strlen(urlencode(preg_replace('/\r\n?|\n/', "\r\n", $keloWas[$keloPostName])));
          if (isset($keloSum[$keloPostName]))
               $keloPostOne += strlen($keloPostName) + 42;
          $keloPostSize += $keloPostOne;
          if ($keloPostOne > $keloPostLargest[1])
               $keloPostLargest = array($keloPostField[0], $keloPostOne);
     }
     if ($keloPostSize > $keloPostMost)
          $keloPostNote = 'This record cannot be saved from this form: it would post ' . $keloPostSize . ' bytes, and the server takes at most '
               . (int)$keloPostMost . ' (post_max_size); its largest field, ' . $keloPostLargest[0] . ', is ' . $keloPostLargest[1] . ' bytes.';
}
}
// A key no record has: not found, as on the detail page.
if (!$keloFound && $keloByKey)
     header("HTTP/1.0 404 Not Found");
if ($keloFound && isset($HTTP_POST_VARS['keloRetry']) && (isset($HTTP_SESSION_VARS['keloToken_dogs_57']) && isset($HTTP_POST_VARS['keloToken']) && (string)$HTTP_POST_VARS['keloToken'] === (string)$HTTP_SESSION_VARS['keloToken_dogs_57']))
{
if (isset($HTTP_POST_VARS['id']) && is_string($HTTP_POST_VARS['id']))
     $id = $HTTP_POST_VARS['id'];
if (isset($HTTP_POST_VARS['notes']) && is_string($HTTP_POST_VARS['notes']))
     $notes = $HTTP_POST_VARS['notes'];
if (isset($HTTP_POST_VARS['loginID']) && is_string($HTTP_POST_VARS['loginID']))
     $loginID = $HTTP_POST_VARS['loginID'];
if (isset($HTTP_POST_VARS['name']) && is_string($HTTP_POST_VARS['name']))
     $name = $HTTP_POST_VARS['name'];
if (isset($HTTP_POST_VARS['kf_key']) && is_string($HTTP_POST_VARS['kf_key']))
     $kf_key = $HTTP_POST_VARS['kf_key'];
if (isset($HTTP_POST_VARS['kf_first_20name']) && is_string($HTTP_POST_VARS['kf_first_20name']))
     $kf_first_20name = $HTTP_POST_VARS['kf_first_20name'];
if (isset($HTTP_POST_VARS['born']) && is_string($HTTP_POST_VARS['born']))
     $born = $HTTP_POST_VARS['born'];
// Sent back from a refusal: the form still carries the record it was opened on.
if (isset($HTTP_POST_VARS['keloShown']) && is_string($HTTP_POST_VARS['keloShown']))
     $keloShown = $HTTP_POST_VARS['keloShown'];
$keloWas = array();
foreach (array("id", "notes", "loginID", "name", "kf_key", "kf_first_20name", "born") as $keloWasName)
     if (isset($HTTP_POST_VARS['keloWas_' . $keloWasName]) && is_string($HTTP_POST_VARS['keloWas_' . $keloWasName]))
          $keloWas[$keloWasName] = $HTTP_POST_VARS['keloWas_' . $keloWasName];
$keloSum = array();
foreach (array("id", "notes", "loginID", "name", "kf_key", "kf_first_20name", "born") as $keloWasName)
     if (isset($HTTP_POST_VARS['keloSum_' . $keloWasName]) && is_string($HTTP_POST_VARS['keloSum_' . $keloWasName]) && preg_match('/^[0-9a-f]{32}$/D', $HTTP_POST_VARS['keloSum_' . $keloWasName]))
          $keloSum[$keloWasName] = $HTTP_POST_VARS['keloSum_' . $keloWasName];
}
$URL = "dogs_edit_update.php?key=" . urlencode($key) . "&itemNumber=" . $itemNumber;
?>
<html>
<head>
<title>Acme dogs Edit Detail</title>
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
<script language="JavaScript1.2" src="kelo_digest.js" type="text/javascript"></script>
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
// The visitor left the box as the form showed it (the update's own
// test): a value the record already holds is not the visitor's to mend.
function keloUnchanged(box, was, as)
{
  if (!box) return true;
  if (!was) {
    var sum = as == '' && box.form ? box.form.elements['keloSum_' + box.name] : null;
    return !!sum && keloDigest(String(box.value).replace(/\r\n?/g, '\n')) == sum.value;
  }
  var typed = String(box.value).replace(/\r\n?/g, '\n');
  var shown = String(was.value).replace(/\r\n?/g, '\n');
  if (as != '') {
    typed = typed.replace(/^ +| +$/g, '');
    shown = shown.replace(/^ +| +$/g, '');
  }
  return typed == shown || (as == 'n' && keloNumberForm(typed) == keloNumberForm(shown));
}
function keloNumberForm(v)
{
  var m = /^([+-]?)([0-9]*)(\.([0-9]*))?$/.exec(v);
  if (!m || m[2] + (m[4] || '') == '') return v;
  var whole = m[2].replace(/^0+/, ''), part = (m[4] || '').replace(/0+$/, '');
  var n = (whole == '' ? '0' : whole) + (part == '' ? '' : '.' + part);
  return m[1] == '-' && n != '0' ? '-' + n : n;
}
function validateForm() 
{
var errors = '';
      if (!keloUnchanged(document.edit.id, document.edit.keloWas_id, 'n')) {
      if (/^[\u0009-\u000D\u0020\u0085\u00A0\u1680\u180E\u2000-\u200A\u2028-\u2029\u202F\u205F\u3000]*$/.test(document.edit.id.value)) errors += 'Field id is required.  Please fill in this field and try again.\n'
      else if (isNaN(document.edit.id.value)) errors += 'Field id is numeric.  Please enter a number in this field and try again.\n'
      }
      if (!keloUnchanged(document.edit.notes, document.edit.keloWas_notes, '')) {
      if (/^[\u0009-\u000D\u0020\u0085\u00A0\u1680\u180E\u2000-\u200A\u2028-\u2029\u202F\u205F\u3000]*$/.test(document.edit.notes.value)) errors += 'Field notes is required.  Please fill in this field and try again.\n'
      }
      if (!keloUnchanged(document.edit.loginID, document.edit.keloWas_loginID, 'n')) {
      if (/^[\u0009-\u000D\u0020\u0085\u00A0\u1680\u180E\u2000-\u200A\u2028-\u2029\u202F\u205F\u3000]*$/.test(document.edit.loginID.value)) errors += 'Field loginID is required.  Please fill in this field and try again.\n'
      else if (isNaN(document.edit.loginID.value)) errors += 'Field loginID is numeric.  Please enter a number in this field and try again.\n'
      }
      if (!keloUnchanged(document.edit.name, document.edit.keloWas_name, '')) {
      if (/^[\u0009-\u000D\u0020\u0085\u00A0\u1680\u180E\u2000-\u200A\u2028-\u2029\u202F\u205F\u3000]*$/.test(document.edit.name.value)) errors += 'Field name is required.  Please fill in this field and try again.\n'
      }
      if (!keloUnchanged(document.edit.kf_first_20name, document.edit.keloWas_kf_first_20name, '')) {
      if (/^[\u0009-\u000D\u0020\u0085\u00A0\u1680\u180E\u2000-\u200A\u2028-\u2029\u202F\u205F\u3000]*$/.test(document.edit.kf_first_20name.value)) errors += 'Field first name is required.  Please fill in this field and try again.\n'
      }
      if (!keloUnchanged(document.edit.born, document.edit.keloWas_born, 'd')) {
      if (document.edit.born.value == '') errors += 'Field born is a date.  Please enter a date in this field and try again.\n'
      }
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
<body onLoad="callJavaScript('document.edit.id.focus()')" topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
<DIV id="TipLayer" style="visibility:hidden;position:absolute;z-index:1000;top:-100;"></DIV>
<script language="JavaScript1.2" src="dogs_style.js" type="text/javascript"></script>
<div align="center"> 
<table width="650" cellpadding="0" cellspacing="0">
<tr>
<td>
<?php
if (isset($HTTP_GET_VARS['keloSame']))
{
?>
<p class="pagetext" align="center">Nothing was stored: no field was changed.</p>
<?php
}
?>
<?php
if ($keloFound)
{
?>
<?php if ($keloPostNote != '') { ?>
<p class="pagetext" align="center"><?=htmlspecialchars($keloPostNote, ENT_QUOTES, 'ISO-8859-1')?></p>
<?php } ?>
<form onSubmit="validateForm();return document.returnValue" method="post" action="<?php echo htmlspecialchars($URL); ?>" name="edit">
<div align="center"> 
  <table class="report" width="100%" cellpadding="0" cellspacing="0">
    <tr> 
      <td class="strip">&nbsp;&nbsp;EDIT RECORD</td>
    </tr>
    <tr> 
      <td class="data3"> 
        <table cellspacing="0" cellpadding="0" border="0" width="100%">
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="48%" valign="top"> 
            <span class="fieldname2">Dog No</span><br>
<input class="fields" type="text" name="id" value="<?=htmlspecialchars((string)$id, ENT_QUOTES, 'ISO-8859-1')?>" size="40">
          </td>
            <td width="2%" valign="top">&nbsp;</td>
            <td width="48%" valign="top">&nbsp;</td>
           </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="98%"colspan="3" valign="top"> 
            <span class="fieldname2">Notes</span><br>
<?php if (isset($keloLong['notes'])) { ?>
<div class="richtext" style="display: block; overflow: auto; max-width: 90vw; max-height: 40vh; contain: layout paint; contain: inline-size layout paint; isolation: isolate"><?=kelo_clean_html($notes)?></div>
<span class="data3">longer than this form edits: <?=$keloLong['notes']?> bytes, left as stored</span>
<?php } else { ?>
<textarea class="fields" name="notes" cols="70" rows="12">
<?=htmlspecialchars((string)kelo_clean_html($notes), ENT_QUOTES, 'ISO-8859-1')?></textarea>
<script language="javascript1.2">
editor_generate('notes');
</script>
<?php } ?>
          </td>
          </tr>
            <td width="2%" valign="top">&nbsp;</td>
            <td width="48%" valign="top"> 
            <span class="fieldname2">Name <a class="tooltips2" href="#" onMouseOver="stm(Text[0],Style[12])" onMouseOut="htm()">[?]</a></span><br>
<input class="fields" type="text" name="name" value="<?=htmlspecialchars((string)$name, ENT_QUOTES, 'ISO-8859-1')?>" size="40">
          </td>
          </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="48%" valign="top"> 
            <span class="fieldname2">unknown</span><br>
<input class="fields" type="text" name="kf_key" value="<?=htmlspecialchars((string)$kf_key, ENT_QUOTES, 'ISO-8859-1')?>" size="40">
          </td>
            <td width="2%" valign="top">&nbsp;</td>
            <td width="48%" valign="top"> 
            <span class="fieldname2">unknown</span><br>
<input class="fields" type="text" name="kf_first_20name" value="<?=htmlspecialchars((string)$kf_first_20name, ENT_QUOTES, 'ISO-8859-1')?>" size="40">
          </td>
          </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="48%" valign="top"> 
            <span class="fieldname2">Born <a class="tooltips2" href="#" onMouseOver="stm(Text[4],Style[12])" onMouseOut="htm()">[?]</a></span><br>
<span class='data3'>(yyyy/mm/dd)</span><br>
<input class="fields" type="text" name="born" value="<?=htmlspecialchars((string)$born, ENT_QUOTES, 'ISO-8859-1')?>" size="40">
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
<input name='loginID' type='hidden' id='loginID' value='<?=htmlspecialchars((string)$loginID, ENT_QUOTES, 'ISO-8859-1')?>'>
<input type="hidden" name="keloToken" value="<?=$keloToken?>"><input type="hidden" name="keloShown" value="<?php echo htmlspecialchars($keloShown, ENT_QUOTES); ?>">
<?php if (isset($keloWas['id'])) { ?><input type="hidden" name="keloWas_id" value="<?=htmlspecialchars($keloWas['id'], ENT_QUOTES, 'ISO-8859-1')?>"><?php } ?>
<?php if (isset($keloWas['notes'])) { ?><input type="hidden" name="keloWas_notes" value="<?=htmlspecialchars($keloWas['notes'], ENT_QUOTES, 'ISO-8859-1')?>"><?php } ?>
<?php if (isset($keloSum['notes'])) { ?><input type="hidden" name="keloSum_notes" value="<?=htmlspecialchars($keloSum['notes'], ENT_QUOTES)?>"><?php } ?>
<?php if (isset($keloWas['loginID'])) { ?><input type="hidden" name="keloWas_loginID" value="<?=htmlspecialchars($keloWas['loginID'], ENT_QUOTES, 'ISO-8859-1')?>"><?php } ?>
<?php if (isset($keloWas['name'])) { ?><input type="hidden" name="keloWas_name" value="<?=htmlspecialchars($keloWas['name'], ENT_QUOTES, 'ISO-8859-1')?>"><?php } ?>
<?php if (isset($keloWas['kf_key'])) { ?><input type="hidden" name="keloWas_kf_key" value="<?=htmlspecialchars($keloWas['kf_key'], ENT_QUOTES, 'ISO-8859-1')?>"><?php } ?>
<?php if (isset($keloWas['kf_first_20name'])) { ?><input type="hidden" name="keloWas_kf_first_20name" value="<?=htmlspecialchars($keloWas['kf_first_20name'], ENT_QUOTES, 'ISO-8859-1')?>"><?php } ?>
<?php if (isset($keloWas['born'])) { ?><input type="hidden" name="keloWas_born" value="<?=htmlspecialchars($keloWas['born'], ENT_QUOTES, 'ISO-8859-1')?>"><?php } ?>
<input type="submit" name="add" value="Update Record">
</div>
</td>
</tr>
  </table>
</div>
</form>
  <?php
$previousurl = "dogs_edit_detail.php?" . SID . $keloPreviousArg . "&itemNumber=" . ($itemNumber - 1);
$nexturl = "dogs_edit_detail.php?" . SID . $keloNextArg . "&itemNumber=" . ($itemNumber + 1);
?>
<table border="0" cellspacing="0" cellpadding="0" class="detail" align="center">
  <tr> 
    <td> 
      <div align="center"> 
        <?php
if ($keloHasPrevious)
{
?>
        <table width="150" border="1" cellpadding="0" cellspacing="0" bordercolor="#000000" bgcolor="#CCCCCC">
          <tr> 
            <td class="button"> 
              <div align="center"> 
                <p><a class="button" href="<?php echo $previousurl ?>">PREVIOUS</a></p>
              </div>
            </td>
          </tr>
        </table>
        <?php
}
else
{
?>
        <table width="150" border="0">
          <tr> 
            <td> </td>
          </tr>
        </table>
        <?php
}
?>
      </div>
    </td>
    <td> 
      <div align="center"> 
        <table width="150" border="1" cellpadding="0" cellspacing="0" bordercolor="#000000" bgcolor="#CCCCCC">
          <tr> 
            <td class="button"> 
              <div align="center"> 
                 <form name="keloDelete" method="post" action="dogs_delete.php" style="margin:0" onsubmit="return confirm(&quot;Delete this record?&quot;)"><input type="hidden" name="itemNumber" value="<?=$itemNumber?>"><input type="hidden" name="key" value="<?=htmlspecialchars((string)$key, ENT_QUOTES, 'ISO-8859-1')?>"><input type="hidden" name="keloShown" value="<?=htmlspecialchars((string)$keloShown, ENT_QUOTES, 'ISO-8859-1')?>"><input type="hidden" name="keloToken" value="<?=$keloToken?>"><p><button type="submit" class="button">Delete This Record</button></p></form>
              </div>
            </td>
          </tr>
        </table>
      </div>
    </td>
    <td> 
      <div align="center"> 
        <?php
if ($keloHasNext)
{
?>
        <table width="150" border="1" cellpadding="0" cellspacing="0" bordercolor="#000000" bgcolor="#CCCCCC">
          <tr> 
            <td class="button"> 
              <div align="center"> 
                <p><a class="button" href="<?php echo $nexturl ?>">NEXT</a></p>
              </div>
            </td>
          </tr>
        </table>
        <?php
}
else
{
?>
        <table width="150" border="0">
          <tr> 
            <td> </td>
          </tr>
        </table>
<?php
}
?>
      </div>
     </td>
    </tr>
</table>
<?php
}
else
{
?>
<p class="pagetext" align="center">Record not found</p>
<?php
}
?>
<br>
<div align="center">
<?php
if (!isset($keloIfr))
{
?>
<p><a class='links' href='<?=$backToSearch?>'>Back to search results</a>
<?php
}
?>
</div>
</td>
</tr>
</table>
</div>
<!-- Acme  web application generated by Kelo! 3.2.6 -->
  <br>
<?php mysql_free_result($Recordset);?>
</body>
</html>

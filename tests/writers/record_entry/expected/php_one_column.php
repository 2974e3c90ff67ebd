<?php require_once('kelo_page.php'); require_once('kelo_order.php'); keloSessionName('kelo_fa24826dd086434d'); ?>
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
if (($itemNumber / 10 ) < ceil($itemNumber / 10))
      {
      $screen = ceil($itemNumber / 10);
      }
      else
      {
      $screen = ceil($itemNumber / 10) + 1;
      }
}
$backToSearch = "dogs_search_results.php?screen=" . $screen;
$keloByKey = $key != "";
if ($keloByKey)
{
$Query = "SELECT dogs.id, dogs.name, dogs.born, dogs.price, dogs.breed_id, dogs.vaccinated, dogs.notes, dogs.owner, dogs.loginID, dogs.colour, MD5(CONCAT(IF(name IS NULL, '-', SHA1(name)), ',', IF(born IS NULL, '-', SHA1(born)), ',', IF(breed_id IS NULL, '-', SHA1(breed_id)), ',', IF(vaccinated IS NULL, '-', SHA1(vaccinated)), ',', IF(notes IS NULL, '-', SHA1(notes)), ',', IF(owner IS NULL, '-', SHA1(owner)))) AS keloShown";
$Query = $Query . ", date_format(born, '%m/%d/%Y') as born";
$Query = $Query . " FROM dogs WHERE dogs.id = " . (preg_match('/^[-+]?[0-9]+$/D', (string)$key) ? $key : "NULL");
}
else
{
$Query = "SELECT dogs.id, dogs.name, dogs.born, dogs.price, dogs.breed_id, dogs.vaccinated, dogs.notes, dogs.owner, dogs.loginID, dogs.colour, MD5(CONCAT(IF(name IS NULL, '-', SHA1(name)), ',', IF(born IS NULL, '-', SHA1(born)), ',', IF(breed_id IS NULL, '-', SHA1(breed_id)), ',', IF(vaccinated IS NULL, '-', SHA1(vaccinated)), ',', IF(notes IS NULL, '-', SHA1(notes)), ',', IF(owner IS NULL, '-', SHA1(owner)))) AS keloShown";
$Query = $Query . ", date_format(born, '%m/%d/%Y') as born";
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
$name = $Row['name'];
$born = $Row['born'];
$breed_id = $Row['breed_id'];
$vaccinated = $Row['vaccinated'];
$notes = $Row['notes'];
$owner = $Row['owner'];
$keloShown = $Row['keloShown'];
$keloLong = array();
$keloWas = array();
$keloSum = array();
$keloWas['name'] = str_replace(array("\r", "\n"), '', (string)$name);
$keloWas['born'] = str_replace(array("\r", "\n"), '', (string)$born);
$keloWas['breed_id'] = (string)$breed_id;
if ($vaccinated !== null)
     $keloWas['vaccinated'] = $vaccinated == 1 ? '1' : '0';
if (strlen((string)$notes) > 8192)
     $keloSum['notes'] = md5(preg_replace('/\r\n?/', "\n", (string)$notes));
else
{
$keloWas['notes'] = (string)$notes;
}
if (strlen((string)$owner) > 8192)
     $keloSum['owner'] = md5(preg_replace('/\r\n?/', "\n", (string)$owner));
else
{
$keloWas['owner'] = (string)$owner;
}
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
     foreach (array('name' => array('Name', (string)$name), 'born' => array('Born', (string)$born), 'breed_id' => array('Breed', (string)$breed_id), 'vaccinated' => array('Vaccinated', (string)$vaccinated), 'notes' => array('Notes', (string)$notes), 'owner' => array('Owner', (string)$owner)) as $keloPostName => $keloPostField)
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
if (isset($HTTP_POST_VARS['name']) && is_string($HTTP_POST_VARS['name']))
     $name = $HTTP_POST_VARS['name'];
if (isset($HTTP_POST_VARS['born']) && is_string($HTTP_POST_VARS['born']))
     $born = $HTTP_POST_VARS['born'];
if (isset($HTTP_POST_VARS['breed_id']) && is_string($HTTP_POST_VARS['breed_id']))
     $breed_id = $HTTP_POST_VARS['breed_id'];
if (isset($HTTP_POST_VARS['vaccinated']) && is_string($HTTP_POST_VARS['vaccinated']))
     $vaccinated = $HTTP_POST_VARS['vaccinated'];
if (isset($HTTP_POST_VARS['notes']) && is_string($HTTP_POST_VARS['notes']))
     $notes = $HTTP_POST_VARS['notes'];
if (isset($HTTP_POST_VARS['owner']) && is_string($HTTP_POST_VARS['owner']))
     $owner = $HTTP_POST_VARS['owner'];
// Sent back from a refusal: the form still carries the record it was opened on.
if (isset($HTTP_POST_VARS['keloShown']) && is_string($HTTP_POST_VARS['keloShown']))
     $keloShown = $HTTP_POST_VARS['keloShown'];
$keloWas = array();
foreach (array("name", "born", "breed_id", "vaccinated", "notes", "owner") as $keloWasName)
     if (isset($HTTP_POST_VARS['keloWas_' . $keloWasName]) && is_string($HTTP_POST_VARS['keloWas_' . $keloWasName]))
          $keloWas[$keloWasName] = $HTTP_POST_VARS['keloWas_' . $keloWasName];
$keloSum = array();
foreach (array("name", "born", "breed_id", "vaccinated", "notes", "owner") as $keloWasName)
     if (isset($HTTP_POST_VARS['keloSum_' . $keloWasName]) && is_string($HTTP_POST_VARS['keloSum_' . $keloWasName]) && preg_match('/^[0-9a-f]{32}$/D', $HTTP_POST_VARS['keloSum_' . $keloWasName]))
          $keloSum[$keloWasName] = $HTTP_POST_VARS['keloSum_' . $keloWasName];
}
$URL = "dogs_edit_update.php?key=" . urlencode($key) . "&itemNumber=" . $itemNumber;
?>
<html>
<head>
<title>Acme dogs Edit Detail</title>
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
<script language="JavaScript1.2" src="kelo_digest.js" type="text/javascript"></script>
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
      if (!keloUnchanged(document.edit.name, document.edit.keloWas_name, '')) {
      if (/^[\u0009-\u000D\u0020\u0085\u00A0\u1680\u180E\u2000-\u200A\u2028-\u2029\u202F\u205F\u3000]*$/.test(document.edit.name.value)) errors += 'Field name is required.  Please fill in this field and try again.\n'
      }
      if (!keloUnchanged(document.edit.born, document.edit.keloWas_born, 'd')) {
      if (document.edit.born.value == '') errors += 'Field born is a date.  Please enter a date in this field and try again.\n'
      }
      if (!keloUnchanged(document.edit.breed_id, document.edit.keloWas_breed_id, 'n')) {
      if (/^[\u0009-\u000D\u0020\u0085\u00A0\u1680\u180E\u2000-\u200A\u2028-\u2029\u202F\u205F\u3000]*$/.test(document.edit.breed_id.value)) errors += 'Field breed_id is required.  Please fill in this field and try again.\n'
      else if (isNaN(document.edit.breed_id.value)) errors += 'Field breed_id is numeric.  Please enter a number in this field and try again.\n'
      }
      if (!keloUnchanged(document.edit.notes, document.edit.keloWas_notes, '')) {
      if (/^[\u0009-\u000D\u0020\u0085\u00A0\u1680\u180E\u2000-\u200A\u2028-\u2029\u202F\u205F\u3000]*$/.test(document.edit.notes.value)) errors += 'Field notes is required.  Please fill in this field and try again.\n'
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
<body onLoad="callJavaScript('document.edit.name.focus()')" topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
<DIV id="TipLayer" style="visibility:hidden;position:absolute;z-index:1000;top:-100;"></DIV>
<script language="JavaScript1.2" src="dogs_style.js" type="text/javascript"></script>
<?php
if (!isset($keloIfr))
     require("dogs_personal_header.inc");
?>
<?php
if (!isset($keloIfr))
     require("dogs_header.inc");
?>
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
<input class="fields" type="text" name="name" value="<?=htmlspecialchars((string)$name, ENT_QUOTES, 'ISO-8859-1')?>" size="40">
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
<input class="fields" type="text" name="born" value="<?=htmlspecialchars((string)$born, ENT_QUOTES, 'ISO-8859-1')?>" size="40">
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
$breed_selected = '';
if ($breed_id <> '' && $breed_id <> ' ')
{
     $Query2 = "Select * from breeds WHERE id = '" . mysql_real_escape_string($breed_id, $Link) . "'";
     $Recordset2 = mysql_query($Query2, $Link);
     while ($Row = mysql_fetch_assoc ($Recordset2))
     {
         $breed_selected = $Row['breed'];
     }
     mysql_free_result($Recordset2);
}
else
{
     $breed_selected = 'unknown';
}
?>
<?php
// A list too long to send is a box: one value past the most is read to know.
$keloProbe = mysql_query("SELECT COUNT(*) FROM (SELECT DISTINCT id FROM breeds LIMIT 20001) AS keloProbe", $Link);
$keloProbeRow = $keloProbe ? mysql_fetch_row($keloProbe) : false;
if ($keloProbeRow && (int)$keloProbeRow[0] > 20000)
{
?>
<input class="fields" type="text" name="breed_id" size="20" value="<?=htmlspecialchars((string)$breed_id, ENT_QUOTES, 'ISO-8859-1')?>">
<span class="data3"><?=htmlspecialchars((string)$breed_selected, ENT_QUOTES, 'ISO-8859-1')?></span>
<?php
}
else
{
?>
              <select name="breed_id">
<?php
$Query3 = "Select DISTINCT id,breed from breeds ORDER BY breed, id";
$Recordset3 = mysql_query($Query3, $Link);
?>
                <option value="<?=htmlspecialchars((string)$breed_id, ENT_QUOTES, 'ISO-8859-1')?>" selected><?=htmlspecialchars((string)$breed_selected, ENT_QUOTES, 'ISO-8859-1')?></option>
<?php
while ($Row = mysql_fetch_assoc ($Recordset3))
{
     // An empty value is the first choice already ("unknown").
     if ((string)$Row['id'] === '' && (string)$breed_id === '')
          continue;
?>
                <option value="<?php echo htmlspecialchars((string)$Row['id'], ENT_QUOTES, 'ISO-8859-1'); ?>"><?php echo htmlspecialchars((string)$Row['breed'], ENT_QUOTES, 'ISO-8859-1'); ?></option>
<?php
}
mysql_free_result($Recordset3);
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
<?php
if ( $vaccinated === null )
{
?>
    <input type="hidden" name="vaccinated" value="0" disabled>
    <input type="checkbox" name="vaccinated" value="1" onclick="this.previousElementSibling.disabled = false"> <span class='data3'>(not set)</span>
<?php
}
elseif ( $vaccinated == 1 )
{
?>
    <input type="hidden" name="vaccinated" value="0">
    <input type="checkbox" name="vaccinated" value="1" checked>
<?php
}
else
{
?>
    <input type="hidden" name="vaccinated" value="0">
    <input type="checkbox" name="vaccinated" value="1">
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
                    <td class="fieldname">Notes</td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3">
<textarea class="fields" name="notes" cols="40" rows="4">
<?=htmlspecialchars((string)$notes, ENT_QUOTES, 'ISO-8859-1')?></textarea>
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
<?=htmlspecialchars((string)$owner, ENT_QUOTES, 'ISO-8859-1')?></textarea>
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
<input type="hidden" name="keloToken" value="<?=$keloToken?>"><input type="hidden" name="keloShown" value="<?php echo htmlspecialchars($keloShown, ENT_QUOTES); ?>">
<?php if (isset($keloWas['name'])) { ?><input type="hidden" name="keloWas_name" value="<?=htmlspecialchars($keloWas['name'], ENT_QUOTES, 'ISO-8859-1')?>"><?php } ?>
<?php if (isset($keloWas['born'])) { ?><input type="hidden" name="keloWas_born" value="<?=htmlspecialchars($keloWas['born'], ENT_QUOTES, 'ISO-8859-1')?>"><?php } ?>
<?php if (isset($keloWas['breed_id'])) { ?><input type="hidden" name="keloWas_breed_id" value="<?=htmlspecialchars($keloWas['breed_id'], ENT_QUOTES, 'ISO-8859-1')?>"><?php } ?>
<?php if (isset($keloWas['vaccinated'])) { ?><input type="hidden" name="keloWas_vaccinated" value="<?=htmlspecialchars($keloWas['vaccinated'], ENT_QUOTES, 'ISO-8859-1')?>"><?php } ?>
<?php if (isset($keloWas['notes'])) { ?><input type="hidden" name="keloWas_notes" value="<?=htmlspecialchars($keloWas['notes'], ENT_QUOTES, 'ISO-8859-1')?>"><?php } ?>
<?php if (isset($keloSum['notes'])) { ?><input type="hidden" name="keloSum_notes" value="<?=htmlspecialchars($keloSum['notes'], ENT_QUOTES)?>"><?php } ?>
<?php if (isset($keloWas['owner'])) { ?><input type="hidden" name="keloWas_owner" value="<?=htmlspecialchars($keloWas['owner'], ENT_QUOTES, 'ISO-8859-1')?>"><?php } ?>
<?php if (isset($keloSum['owner'])) { ?><input type="hidden" name="keloSum_owner" value="<?=htmlspecialchars($keloSum['owner'], ENT_QUOTES)?>"><?php } ?>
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
<p>
<div align="center">
<?php
require("dogs_personal_footer.inc");
?>
</div>
  <br>
<?php mysql_free_result($Recordset);?>
</body>
</html>

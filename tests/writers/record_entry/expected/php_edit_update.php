<?php require_once('kelo_page.php'); require_once('kelo_order.php'); require_once('kelo_column_checks.php'); keloSessionName('kelo_fa24826dd086434d'); ?>
<?php

session_start();

// constants // 
$itemNumber = (isset($HTTP_GET_VARS['itemNumber']) && is_string($HTTP_GET_VARS['itemNumber']) && preg_match('/^[0-9]{1,9}$/D', $HTTP_GET_VARS['itemNumber']) ? (int)$HTTP_GET_VARS['itemNumber'] : 0);
$key = "";
if (isset($HTTP_GET_VARS['key']) && is_string($HTTP_GET_VARS['key']))
{
$key = $HTTP_GET_VARS['key'];
}
$whereclause = $HTTP_SESSION_VARS['whereclause_dogs_57'];
$fullOrderBy = $HTTP_SESSION_VARS['fullOrderBy_dogs_57'];
$keloOrderTerms = keloStoredOrder(isset($HTTP_SESSION_VARS['keloOrder_dogs_57']) ? $HTTP_SESSION_VARS['keloOrder_dogs_57'] : null, $fullOrderBy);
$total_results = $HTTP_SESSION_VARS['total_results_dogs_57'];
$updatefield = "";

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
require("dogs_connect.php");

$Link = mysql_pconnect ($Host, $User, $Password);
mysql_select_db($DBName, $Link);
// Nothing changes without the session's change token.
$keloValid = (isset($HTTP_SESSION_VARS['keloToken_dogs_57']) && isset($HTTP_POST_VARS['keloToken']) && (string)$HTTP_POST_VARS['keloToken'] === (string)$HTTP_SESSION_VARS['keloToken_dogs_57']);
$keloRefused = array();
$keloTexts = array();
// What each column takes, from the database's catalogue: a value that
// does not fit is refused, its field and the reason named, before any
// SQL runs.
$keloColumns = array();
$keloFacts = mysql_query("SELECT COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, CHARACTER_OCTET_LENGTH, NUMERIC_SCALE, CHARACTER_SET_NAME, NUMERIC_PRECISION, COLUMN_TYPE, COLLATION_NAME, DATETIME_PRECISION FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'dogs'", $Link);
while ($keloFacts && ($keloFact = mysql_fetch_row($keloFacts)))
     $keloColumns[$keloFact[0]] = $keloFact;
// The visitor left the field as the form showed it: its column is not
// written. Line breaks count as one (browsers send them as CR LF); a
// number or a date is read without the blanks around it, a number in
// any spelling of it (5 is 5.00). A text the form carried as a digest
// is compared by its digest. A form that did not carry what it showed
// is compared with the value stored now, as the form shows it.
function keloUnchanged($name, $as)
{
     global $HTTP_POST_VARS, $keloWasStored;
     if (!isset($HTTP_POST_VARS[$name]) || !is_string($HTTP_POST_VARS[$name]))
          return false;
     $was = 'keloWas_' . $name;
     if (isset($HTTP_POST_VARS[$was]))
          return is_string($HTTP_POST_VARS[$was]) && keloAlike($HTTP_POST_VARS[$name], $HTTP_POST_VARS[$was], $as);
     $sum = 'keloSum_' . $name;
     if ($as == '' && isset($HTTP_POST_VARS[$sum]))
          return is_string($HTTP_POST_VARS[$sum]) && md5(preg_replace('/\r\n?/', "\n", $HTTP_POST_VARS[$name])) === $HTTP_POST_VARS[$sum];
     return isset($keloWasStored[$name]) && keloAlike($HTTP_POST_VARS[$name], $keloWasStored[$name], $as);
}
function keloAlike($typed, $was, $as)
{
     $typed = preg_replace('/\r\n?/', "\n", $typed);
     $was = preg_replace('/\r\n?/', "\n", $was);
     if ($as != '')
     {
          $typed = trim($typed, ' ');
          $was = trim($was, ' ');
     }
     return $typed === $was || ($as == 'n' && keloNumberForm($typed) === keloNumberForm($was));
}
// A number written one way: no sign for zero, no leading or trailing
// zeros (digits only, compared as text: no rounding).
function keloNumberForm($v)
{
     if (!preg_match('/^([+-]?)([0-9]*)(\.([0-9]*))?$/D', $v, $m) || $m[2] . (isset($m[4]) ? $m[4] : '') === '')
          return $v;
     $whole = ltrim($m[2], '0');
     $part = rtrim(isset($m[4]) ? $m[4] : '', '0');
     $n = ($whole === '' ? '0' : $whole) . ($part === '' ? '' : '.' . $part);
     return $m[1] === '-' && $n !== '0' ? '-' . $n : $n;
}
$keloKeySql = "";
if (preg_match('/^[-+]?[0-9]+$/D', (string)$key))
     $keloKeySql = $key;
// The record is looked for before any posted value is read: a post
// with an expired token or for a record no longer there never pays
// the checks and the cleaning of its values.
$keloFound = false;
if ($keloValid && $keloKeySql != "")
{
 $keloCount = mysql_query("SELECT COUNT(*) AS n FROM dogs WHERE dogs.id = " . $keloKeySql, $Link);
 if ($keloCount && ($Row = mysql_fetch_assoc($keloCount)) && $Row['n'] > 0)
      $keloFound = true;
}
if ($keloFound)
{
// A form that did not carry what it showed (nor its digest): the
// record as it shows it.
$keloWasStored = array();
$keloMissing = false;
foreach (array("name", "born", "price", "breed_id", "vaccinated", "notes", "owner", "loginID") as $keloWasName)
     if (isset($HTTP_POST_VARS[$keloWasName]) && !isset($HTTP_POST_VARS['keloWas_' . $keloWasName]) && !isset($HTTP_POST_VARS['keloSum_' . $keloWasName]))
          $keloMissing = true;
if ($keloMissing && $keloKeySql != "")
{
     $Query = "SELECT dogs.id, dogs.name, dogs.born, dogs.price, dogs.breed_id, dogs.vaccinated, dogs.notes, dogs.owner, dogs.loginID, dogs.colour";
     $Query = $Query . ", date_format(born, '%m/%d/%Y') as born";
     $Recordset = mysql_query($Query . " FROM dogs WHERE dogs.id = " . $keloKeySql, $Link);
     if ($Recordset && ($Row = mysql_fetch_assoc($Recordset)))
     {
          $keloWasStored['name'] = str_replace(array("\r", "\n"), '', (string)$Row['name']);
          $keloWasStored['born'] = str_replace(array("\r", "\n"), '', (string)$Row['born']);
          $keloWasStored['price'] = str_replace(array("\r", "\n"), '', (string)$Row['price']);
          $keloWasStored['breed_id'] = (string)$Row['breed_id'];
          if ($Row['vaccinated'] !== null)
               $keloWasStored['vaccinated'] = $Row['vaccinated'] == 1 ? '1' : '0';
          $keloWasStored['notes'] = (string)$Row['notes'];
          $keloWasStored['owner'] = str_replace(array("\r", "\n"), '', (string)$Row['owner']);
          $keloWasStored['loginID'] = (string)$Row['loginID'];
     }
}
// update fields below: // 
if (!keloUnchanged('name', ''))
{
if (isset($HTTP_POST_VARS['name']))
{
$name = (isset($HTTP_POST_VARS['name']) && is_string($HTTP_POST_VARS['name'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['name']) : $HTTP_POST_VARS['name']) : "";
$keloTexts['name'] = array('Name', $name);
if (keloBlank($name))
{
$keloValid = false;
$keloRefused[] = 'Name: required, it may not be left empty.';
}
else
{
if (($keloWhy = keloUnfit($keloColumns, 'name', $name, false)) == "")
     $updatefield = $updatefield . "name='" . mysql_real_escape_string($name, $Link) . "',";
else
{
     $keloValid = false;
     $keloRefused[] = 'Name: ' . $keloWhy;
}
}
}
}
if (!keloUnchanged('born', 'd'))
{
if (isset($HTTP_POST_VARS['born']))
{
$born = (isset($HTTP_POST_VARS['born']) && is_string($HTTP_POST_VARS['born'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['born']) : $HTTP_POST_VARS['born']) : "";
$born = trim($born, ' ');
if ($born === "")
{
$updatefield = $updatefield . "born=NULL,";
}
else
{
$keloDay = keloDate($born, 'mdy', 1);
if ($keloDay != '')
{
$born = $keloDay;
$updatefield = $updatefield . "born='" . mysql_real_escape_string($born, $Link) . "',";
}
else
{
     $keloValid = false;
     $keloRefused[] = 'Born: not a date in the form MM/DD/YYYY.';
}
}
}
}
if (!keloUnchanged('price', 'n'))
{
if (isset($HTTP_POST_VARS['price']))
{
$price = (isset($HTTP_POST_VARS['price']) && is_string($HTTP_POST_VARS['price'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['price']) : $HTTP_POST_VARS['price']) : "";
$price = trim($price, ' ');
if ($price === "")
{
$updatefield = $updatefield . "price=NULL,";
}
else
{
if (($keloWhy = keloUnfit($keloColumns, 'price', $price, true)) == "")
     $updatefield = $updatefield . "price=" . $price . ",";
else
{
     $keloValid = false;
     $keloRefused[] = 'Price: ' . $keloWhy;
}
}
}
}
if (!keloUnchanged('breed_id', ''))
{
if (isset($HTTP_POST_VARS['breed_id']))
{
$keloHeld = count($keloRefused);
$breed_id = (isset($HTTP_POST_VARS['breed_id']) && is_string($HTTP_POST_VARS['breed_id'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['breed_id']) : $HTTP_POST_VARS['breed_id']) : "";
if (!isset($HTTP_POST_VARS['breed_id']))
     $breed_id = "0";
if ($breed_id === "0" || $breed_id === "1")
     $updatefield = $updatefield . "breed_id=" . $breed_id . ",";
else
{
     $keloValid = false;
     $keloRefused[] = 'Breed: not a yes/no value (tick the box, or leave it unticked).';
}
if (count($keloRefused) == $keloHeld && isset($HTTP_POST_VARS['breed_id']) && (string)$breed_id !== "")
{
     // One of the values the drop-down offers: its list asked for this one.
     $keloOffered = "'" . mysql_real_escape_string((string)$breed_id, $Link) . "'";
     $keloOffered = mysql_query("SELECT 1 FROM breeds WHERE id = " . $keloOffered . " LIMIT 1", $Link);
     if (!$keloOffered || !mysql_fetch_row($keloOffered))
     {
          $keloValid = false;
          $keloRefused[] = 'Breed: not one of the values its list offers.';
     }
}
}
}
if (!keloUnchanged('vaccinated', ''))
{
if (isset($HTTP_POST_VARS['vaccinated']))
{
$vaccinated = (isset($HTTP_POST_VARS['vaccinated']) && is_string($HTTP_POST_VARS['vaccinated'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['vaccinated']) : $HTTP_POST_VARS['vaccinated']) : "";
if (!isset($HTTP_POST_VARS['vaccinated']))
     $vaccinated = "0";
if ($vaccinated === "0" || $vaccinated === "1")
     $updatefield = $updatefield . "vaccinated=" . $vaccinated . ",";
else
{
     $keloValid = false;
     $keloRefused[] = 'Vaccinated: not a yes/no value (tick the box, or leave it unticked).';
}
}
}
if (!keloUnchanged('notes', ''))
{
if (isset($HTTP_POST_VARS['notes']))
{
$notes = (isset($HTTP_POST_VARS['notes']) && is_string($HTTP_POST_VARS['notes'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['notes']) : $HTTP_POST_VARS['notes']) : "";
$keloTexts['notes'] = array('Notes', $notes);
if ($notes === "")
{
$updatefield = $updatefield . "notes=NULL,";
}
else
{
if (($keloWhy = keloUnfit($keloColumns, 'notes', $notes, false)) == "")
     $updatefield = $updatefield . "notes='" . mysql_real_escape_string($notes, $Link) . "',";
else
{
     $keloValid = false;
     $keloRefused[] = 'Notes: ' . $keloWhy;
}
}
}
}
if (!keloUnchanged('owner', ''))
{
if (isset($HTTP_POST_VARS['owner']))
{
$owner = (isset($HTTP_POST_VARS['owner']) && is_string($HTTP_POST_VARS['owner'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['owner']) : $HTTP_POST_VARS['owner']) : "";
$keloTexts['owner'] = array('Owner', $owner);
if ($owner === "")
{
$updatefield = $updatefield . "owner=NULL,";
}
else
{
if (($keloWhy = keloUnfit($keloColumns, 'owner', $owner, false)) == "")
     $updatefield = $updatefield . "owner='" . mysql_real_escape_string($owner, $Link) . "',";
else
{
     $keloValid = false;
     $keloRefused[] = 'Owner: ' . $keloWhy;
}
}
}
}
if (!keloUnchanged('loginID', 'n'))
{
if (isset($HTTP_POST_VARS['loginID']))
{
$loginID = (isset($HTTP_POST_VARS['loginID']) && is_string($HTTP_POST_VARS['loginID'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['loginID']) : $HTTP_POST_VARS['loginID']) : "";
$loginID = trim($loginID, ' ');
if (keloBlank($loginID))
{
$keloValid = false;
$keloRefused[] = 'loginID: required, it may not be left empty.';
}
else
{
if (($keloWhy = keloUnfit($keloColumns, 'loginID', $loginID, true)) == "")
     $updatefield = $updatefield . "loginID=" . $loginID . ",";
else
{
     $keloValid = false;
     $keloRefused[] = 'loginID: ' . $keloWhy;
}
}
}
}
}
$udfield = $updatefield;

$newudfield = rtrim($udfield); 

$updatefields = substr($newudfield,0,strlen($newudfield)-1); 
$keloNewKey = $key;
$redirect = "dogs_detail.php?edit=1&key=" . urlencode($keloNewKey) . "&itemNumber=" . $itemNumber;
// What the form showed of the record: the UPDATE changes it only while
// it still holds that, so a form opened before another visitor's save
// writes none of its older values over the newer ones.
$keloShown = "";
if (isset($HTTP_POST_VARS['keloShown']) && is_string($HTTP_POST_VARS['keloShown']) && preg_match('/^[0-9a-f]{32}$/D', $HTTP_POST_VARS['keloShown']))
     $keloShown = $HTTP_POST_VARS['keloShown'];
// Without it the form is incomplete, not changed meanwhile (the
// fields' own refusals, where there are any, say more).
if ($keloShown == "" && $keloFound)
{
     $keloValid = false;
     if (count($keloRefused) == 0)
          $keloRefused[] = 'The form arrived incomplete: open the record again and send it once more.';
}

// The visitor changed no field: nothing is written. A key that names
// no record changes nothing either: that is a failure.
$keloNothing = $keloValid && $keloFound && $updatefields == "";
$Query = "";
if ($keloValid && $keloFound && $updatefields != "")
     $Query = "UPDATE dogs SET " . $updatefields . " WHERE dogs.id = " . $keloKeySql . " AND MD5(CONCAT(IF(name IS NULL, '-', SHA1(name)), ',', IF(born IS NULL, '-', SHA1(born)), ',', IF(price IS NULL, '-', SHA1(price)), ',', IF(breed_id IS NULL, '-', SHA1(breed_id)), ',', IF(vaccinated IS NULL, '-', SHA1(vaccinated)), ',', IF(notes IS NULL, '-', SHA1(notes)), ',', IF(owner IS NULL, '-', SHA1(owner)), ',', IF(loginID IS NULL, '-', SHA1(loginID)))) = '" . $keloShown . "'";

// No row changed: the values were the stored ones already, or the
// record no longer holds what the form showed (nothing is stored then,
// and the visitor sees both values). With nothing to write the record
// is only read, to tell the two apart; the page after it says that
// nothing was stored.
$keloSaved = false;
$keloChanged = false;
$keloSame = false;
$keloBoth = "";
$keloReread = $keloFound && $keloNothing;
if ($Query != "" && ($Result = mysql_query($Query, $Link)))
{
 $keloSaved = true;
 $keloReread = mysql_affected_rows($Link) < 1;
}
if ($keloReread)
{
 $keloUpdate = $Query;
 $Query = "SELECT dogs.id, dogs.name, dogs.born, dogs.price, dogs.breed_id, dogs.vaccinated, dogs.notes, dogs.owner, dogs.loginID, dogs.colour, MD5(CONCAT(IF(name IS NULL, '-', SHA1(name)), ',', IF(born IS NULL, '-', SHA1(born)), ',', IF(price IS NULL, '-', SHA1(price)), ',', IF(breed_id IS NULL, '-', SHA1(breed_id)), ',', IF(vaccinated IS NULL, '-', SHA1(vaccinated)), ',', IF(notes IS NULL, '-', SHA1(notes)), ',', IF(owner IS NULL, '-', SHA1(owner)), ',', IF(loginID IS NULL, '-', SHA1(loginID)))) AS keloShown";
 $Query = $Query . ", date_format(born, '%m/%d/%Y') as born";
 $keloNow = mysql_query($Query . " FROM dogs WHERE dogs.id = " . $keloKeySql, $Link);
 $Query = $keloUpdate;
 $keloStored = $keloNow ? mysql_fetch_assoc($keloNow) : false;
 // The record moved since the form was read, yet every value the form
 // posts is the one stored now (the same form posted twice, a double
 // click): nothing is left to store, and no one else's change is in the
 // way. A column the database moves itself on each update (ON UPDATE)
 // that the visitor left as the form showed it does not count.
 $keloAsStored = false;
 if ($keloStored && $keloStored['keloShown'] !== $keloShown && $Query != "")
 {
      $keloNowShown = array();
      $keloNowShown['name'] = str_replace(array("\r", "\n"), '', (string)$keloStored['name']);
      $keloNowShown['born'] = str_replace(array("\r", "\n"), '', (string)$keloStored['born']);
      $keloNowShown['price'] = str_replace(array("\r", "\n"), '', (string)$keloStored['price']);
      $keloNowShown['breed_id'] = (string)$keloStored['breed_id'];
      if ($keloStored['vaccinated'] !== null)
           $keloNowShown['vaccinated'] = $keloStored['vaccinated'] == 1 ? '1' : '0';
      $keloNowShown['notes'] = (string)$keloStored['notes'];
      $keloNowShown['owner'] = str_replace(array("\r", "\n"), '', (string)$keloStored['owner']);
      $keloNowShown['loginID'] = (string)$keloStored['loginID'];
      $keloMoved = array();
      if ($keloMovesRead = mysql_query("SHOW COLUMNS FROM dogs", $Link))
           while ($keloMoveRow = mysql_fetch_assoc($keloMovesRead))
                if (stripos((string)$keloMoveRow['Extra'], 'on update') !== false)
                     $keloMoved[$keloMoveRow['Field']] = true;
      $keloAsStored = true;
      foreach (array('name' => array('', 'name'), 'born' => array('d', 'born'), 'price' => array('n', 'price'), 'breed_id' => array('', 'breed_id'), 'vaccinated' => array('', 'vaccinated'), 'notes' => array('', 'notes'), 'owner' => array('', 'owner'), 'loginID' => array('n', 'loginID')) as $keloWasName => $keloHow)
      {
           if (isset($keloMoved[$keloHow[1]]) && keloUnchanged($keloWasName, $keloHow[0]))
                continue;
           if (!isset($HTTP_POST_VARS[$keloWasName]) || !is_string($HTTP_POST_VARS[$keloWasName]))
                $keloAlikeNow = !isset($keloNowShown[$keloWasName]);
           else
                $keloAlikeNow = isset($keloNowShown[$keloWasName]) && keloAlike($HTTP_POST_VARS[$keloWasName], $keloNowShown[$keloWasName], $keloHow[0]);
           if (!$keloAlikeNow)
                $keloAsStored = false;
      }
 }
 if (!$keloStored || ($keloStored['keloShown'] !== $keloShown && !$keloAsStored))
 {
      $keloSaved = false;
      $keloFound = $keloStored !== false;
      $keloChanged = $keloFound;
 }
 else
 {
      $keloSaved = true;
      $keloSame = $keloNothing || $keloAsStored;
 }
}
if ($keloSaved)
{
 // The stored search counted again; a count that fails leaves the update done.
 if (isset($total_results))
 {
 $Recordset = kelo_mysql_read_may_fail("SELECT COUNT(*) AS n FROM dogs " . $whereclause, $Link);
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
 if ($keloSame)
      $redirect .= "&keloSame=1";
 header("Location:$redirect");
 exit;
}
else
{
if ($keloChanged)
{
     $keloRefused[] = 'This record was changed by someone else after you opened it.';
     // One row of the table of both values.
     function keloBothRow($label, $typed, $stored)
     {
          global $keloBoth;
          $keloBoth .= '<tr><td class="fieldname">' . $label . '</td><td class="data3">' . htmlspecialchars((string)$typed, ENT_QUOTES, 'ISO-8859-1')
               . '</td><td class="data3">' . htmlspecialchars((string)$stored, ENT_QUOTES, 'ISO-8859-1') . "</td></tr>\n";
     }
     keloBothRow('Name', isset($HTTP_POST_VARS['name']) && is_string($HTTP_POST_VARS['name']) ? $HTTP_POST_VARS['name'] : "", $keloStored['name']);
     keloBothRow('Born', isset($HTTP_POST_VARS['born']) && is_string($HTTP_POST_VARS['born']) ? $HTTP_POST_VARS['born'] : "", $keloStored['born']);
     keloBothRow('Price', isset($HTTP_POST_VARS['price']) && is_string($HTTP_POST_VARS['price']) ? $HTTP_POST_VARS['price'] : "", $keloStored['price']);
     keloBothRow('Breed', isset($HTTP_POST_VARS['breed_id']) && is_string($HTTP_POST_VARS['breed_id']) ? $HTTP_POST_VARS['breed_id'] : "", $keloStored['breed_id']);
     keloBothRow('Vaccinated', isset($HTTP_POST_VARS['vaccinated']) && is_string($HTTP_POST_VARS['vaccinated']) ? $HTTP_POST_VARS['vaccinated'] : "", $keloStored['vaccinated']);
     keloBothRow('Notes', isset($HTTP_POST_VARS['notes']) && is_string($HTTP_POST_VARS['notes']) ? $HTTP_POST_VARS['notes'] : "", $keloStored['notes']);
     keloBothRow('Owner', isset($HTTP_POST_VARS['owner']) && is_string($HTTP_POST_VARS['owner']) ? $HTTP_POST_VARS['owner'] : "", $keloStored['owner']);
     keloBothRow('loginID', isset($HTTP_POST_VARS['loginID']) && is_string($HTTP_POST_VARS['loginID']) ? $HTTP_POST_VARS['loginID'] : "", $keloStored['loginID']);
}
// A value that came as a list (key[]=5 among them) is said as such.
if (count($keloRefused) == 0 && $keloBadRequest)
     $keloRefused[] = 'Sorry, this request was refused: a value in it came as a list (as name[]=1) where the page takes one value, so nothing was stored. Click Back and try again.';
if (count($keloRefused) == 0 && ($keloBadRequest || (isset($HTTP_SESSION_VARS['keloToken_dogs_57']) && isset($HTTP_POST_VARS['keloToken']) && (string)$HTTP_POST_VARS['keloToken'] === (string)$HTTP_SESSION_VARS['keloToken_dogs_57'])) && ($keloKeySql == "" || !$keloFound))
     $keloRefused[] = 'The record was not found: it may have been deleted meanwhile.';
// Why nothing was stored, in the visitor's words; the database's
// refusal is read from its error number, never from its text, in
// which only the page's own column names and the table's own index
// names (from the catalogue) are looked for, to name the fields by
// their labels.
if (count($keloRefused) == 0)
{
$keloErrno = ($keloFound && $Query != "") ? mysql_errno($Link) : 0;
$keloError = $keloErrno ? mysql_error($Link) : '';
$keloLabels = array('name' => 'Name', 'born' => 'Born', 'price' => 'Price', 'breed_id' => 'Breed', 'vaccinated' => 'Vaccinated', 'notes' => 'Notes', 'owner' => 'Owner', 'loginID' => 'loginID');
$keloNamed = '';
$keloNamedColumn = null;
if (in_array($keloErrno, array(1264, 1265, 1292, 1366, 1406)))
     foreach ($keloLabels as $keloName => $keloLabel)
          if (strpos($keloError, "'" . $keloName . "' at row") !== false || strpos($keloError, '`' . $keloName . '` at row') !== false)
          {
               $keloNamed = $keloLabel . ': ';
               $keloNamedColumn = $keloName;
          }
// A value a column's own check refused: MariaDB names the check
// `table.column` (a JSON column's json_valid too), MySQL's JSON
// names the column.
if ($keloErrno == 4025 || $keloErrno == 3140)
     foreach ($keloLabels as $keloName => $keloLabel)
          if (strpos($keloError, 'CONSTRAINT `dogs.' . $keloName . '` failed') !== false || strpos($keloError, 'for column \'dogs.' . $keloName . '\'') !== false)
               $keloNamed = $keloLabel . ': ';
// The columns of a foreign key that found no parent: those of the
// page's columns the key's column list names.
$keloParent = array();
if ($keloErrno == 1452 && ($keloAt = strpos($keloError, 'FOREIGN KEY (')) !== false)
{
     $keloList = substr($keloError, $keloAt + 13);
     $keloList = substr($keloList, 0, (int)strpos($keloList, ')'));
     foreach ($keloLabels as $keloName => $keloLabel)
          if (strpos($keloList, '`' . str_replace('`', '``', $keloName) . '`') !== false)
               $keloParent[] = $keloLabel;
}
// The columns of the unique index the database names, from the
// catalogue's list of the table's unique indexes.
$keloTaken = array();
if ($keloErrno == 1062 || $keloErrno == 1586)
{
     $keloIndexes = mysql_query("SELECT INDEX_NAME, COLUMN_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'dogs' AND NON_UNIQUE = 0 ORDER BY INDEX_NAME, SEQ_IN_INDEX", $Link);
     while ($keloIndexes && ($keloIndex = mysql_fetch_row($keloIndexes)))
     {
          foreach (array("for key '" . $keloIndex[0] . "'", "for key 'dogs." . $keloIndex[0] . "'") as $keloEnd)
               if (substr($keloError, -strlen($keloEnd)) === $keloEnd)
                    $keloTaken[$keloIndex[1]] = isset($keloLabels[$keloIndex[1]]) ? $keloLabels[$keloIndex[1]] : $keloIndex[1];
     }
}
if (!((isset($HTTP_SESSION_VARS['keloToken_dogs_57']) && isset($HTTP_POST_VARS['keloToken']) && (string)$HTTP_POST_VARS['keloToken'] === (string)$HTTP_SESSION_VARS['keloToken_dogs_57'])))
     $keloRefused[] = 'The form has expired or did not come from this site: open it again and send it once more.';
elseif ($keloErrno == 1406 || $keloErrno == 1265)
{
     // The column the database names, when it names one: no other
     // was refused.
     foreach ($keloTexts as $keloName => $keloText)
          if (($keloNamedColumn === null || $keloName === $keloNamedColumn) && ($keloWhy = keloUnfit($keloColumns, $keloName, $keloText[1], false, null, $keloName === $keloNamedColumn)) != "")
               $keloRefused[] = $keloText[0] . ': ' . $keloWhy;
     if (count($keloRefused) == 0)
          $keloRefused[] = $keloNamed != '' ? $keloNamed . 'too long for its field.' : 'A text is too long for its field.';
}
elseif (($keloErrno == 1062 || $keloErrno == 1586) && count($keloTaken) == 1)
     $keloRefused[] = implode('', $keloTaken) . ': this value is already taken by another record.';
elseif ($keloErrno == 1062 || $keloErrno == 1586)
     $keloRefused[] = count($keloTaken) > 1 ? implode(', ', $keloTaken) . ': this combination of values is already taken by another record.' : 'This record already exists: a value that must be unique is already taken.';
elseif ($keloErrno == 1452 || $keloErrno == 1216)
     $keloRefused[] = count($keloParent) == 1 ? $keloParent[0] . ': no record it refers to has this value.' : (count($keloParent) > 1 ? implode(', ', $keloParent) . ': no record they refer to has these values.' : 'A value refers to a record that does not exist.');
elseif (($keloErrno == 1451 || $keloErrno == 1217) && preg_match('/fails \(`(?:[^`]|``)*`\.`((?:[^`]|``)+)`/', $keloError, $keloList))
     $keloRefused[] = 'This record is still used by other records (in ' . str_replace('``', '`', $keloList[1]) . '), so it was not changed.';
elseif ($keloErrno == 1451 || $keloErrno == 1217)
     $keloRefused[] = 'This record is still used by other records, so it was not changed.';
elseif (in_array($keloErrno, array(1288, 1348, 1368, 1393, 1394, 1395, 1443, 1471)))
     $keloRefused[] = 'These records are shown through a view that the database does not let change: nothing was stored.';
elseif (($keloErrno == 1048 || $keloErrno == 1364) && preg_match("/(?:Field|Column) '(.*)' (?:doesn't have a default value|cannot be null)/", $keloError, $keloList))
     // The column the database names: by its label where the form
     // shows it.
     $keloRefused[] = isset($keloLabels[$keloList[1]]) ? $keloLabels[$keloList[1]] . ': a value is required.' : 'The field ' . $keloList[1] . ' needs a value, and this form has no box for it.';
elseif ($keloErrno == 1048 || $keloErrno == 1364)
     $keloRefused[] = 'A required field was left empty.';
elseif ($keloErrno == 1366)
     $keloRefused[] = $keloNamed != '' ? $keloNamed . 'holds characters its field cannot store.' : 'A text holds characters its field cannot store.';
elseif ($keloErrno == 1264)
     $keloRefused[] = $keloNamed != '' ? $keloNamed . 'too large or too small for its field.' : 'A number is too large or too small for its field.';
elseif ($keloErrno == 1292)
     $keloRefused[] = $keloNamed != '' ? $keloNamed . 'not a date its field takes.' : 'A date is not one its field takes.';
elseif ($keloErrno == 4025 || $keloErrno == 3140)
     $keloRefused[] = $keloNamed != '' ? $keloNamed . 'not a value its field takes (the database\'s check of the field refused it).' : 'A value is not one its field takes (a check in the database refused it).';
if (count($keloRefused) == 0)
     $keloRefused[] = 'The record could not be stored.';
}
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
<?php
foreach ($keloRefused as $keloReason)
{
?>
<div class='pagetext' align='center'><?=htmlspecialchars($keloReason, ENT_QUOTES, 'ISO-8859-1')?></div>
<?php
}
?>
<?php
if ($keloChanged)
{
?>
<table class="report" align="center" cellpadding="4" cellspacing="0">
<tr><td class="strip">&nbsp;</td><td class="strip">Your value</td><td class="strip">Stored now</td></tr>
<?=$keloBoth?>
</table>
<p><div align='center'><a class="links" href="<?=htmlspecialchars("dogs_edit_detail.php?key=" . urlencode($key) . "&itemNumber=" . $itemNumber, ENT_QUOTES, 'ISO-8859-1')?>">Open the record as it is now</a></div>
<?php
}
else
{
?>
<form method="post" action="<?=htmlspecialchars("dogs_edit_detail.php?key=" . urlencode($key) . "&itemNumber=" . $itemNumber, ENT_QUOTES, 'ISO-8859-1')?>" name="keloBack">
<?php
// What the visitor typed goes back to the form, which shows it again. A
// value refused for its length is kept whole while it is at most twice
// its field's limit or 64 KB, to be mended; a longer one only up to its
// limit or 64 KB, whichever is more (at a character's start), so a
// refusal costs no more than the request.
// Each value cut: the characters kept and typed.
$keloCut = array();
foreach ($HTTP_POST_VARS as $keloName => $keloValue)
{
     if (!is_string($keloName) || !is_string($keloValue) || $keloName === 'keloRetry')
          continue;
     foreach (isset($GLOBALS['keloTooLong']) ? $GLOBALS['keloTooLong'] : array() as $keloLong)
     {
          $keloKeep = max($keloLong[1], 65536);
          if (strlen($keloValue) > max(2 * $keloLong[1], 65536) && $keloValue === $keloLong[0])
          {
               while ($keloKeep > 0 && (ord($keloValue[$keloKeep]) & 0xC0) == 0x80)
                    $keloKeep--;
               $keloCutTyped = strlen($keloValue) - preg_match_all('/[\x80-\xBF]/', $keloValue);
               $keloValue = substr($keloValue, 0, $keloKeep);
               $keloCut[] = array(strlen($keloValue) - preg_match_all('/[\x80-\xBF]/', $keloValue), $keloCutTyped);
          }
     }
     echo '<input type="hidden" name="' . htmlspecialchars($keloName, ENT_QUOTES, 'ISO-8859-1') . '" value="' . htmlspecialchars($keloValue, ENT_QUOTES, 'ISO-8859-1') . '">' . "\n";
}
foreach ($keloCut as $keloKept)
     echo "<div class='pagetext' align='center'>A value far too long for its field goes back to the form cut to its first " . $keloKept[0] . " characters (" . $keloKept[1] . " typed): the rest was not kept.</div>\n";
?>
<input type="hidden" name="keloRetry" value="1">
<p><div align='center'><input type="submit" value="<?=((isset($HTTP_SESSION_VARS['keloToken_dogs_57']) && isset($HTTP_POST_VARS['keloToken']) && (string)$HTTP_POST_VARS['keloToken'] === (string)$HTTP_SESSION_VARS['keloToken_dogs_57'])) ? 'Back to the form' : 'Open the form again (what you typed is not kept)'?>"></div>
</form>
<?php
}
?>

<?php
}
?>

<!-- Acme  web application generated by Kelo! 3.2.6 -->
</body>
</html>

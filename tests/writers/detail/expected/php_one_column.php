<?php require_once('kelo_page.php'); require_once('kelo_order.php'); keloSessionName('kelo_fa24826dd086434d'); ?>
<?php require_once('kelo_clean.php'); ?>
<?php
session_start();
$redirect = "login_form.php";
$SSS_page = "dogs_detail.php" . (isset($_SERVER['QUERY_STRING']) && (string)$_SERVER['QUERY_STRING'] !== '' ? '?' . $_SERVER['QUERY_STRING'] : '');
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

// iframe stuff here: for this request only ------
if (isset($HTTP_GET_VARS['keloIfr']))
    $keloIfr = 1;

$itemNumber = (isset($HTTP_GET_VARS['itemNumber']) && is_string($HTTP_GET_VARS['itemNumber']) && preg_match('/^[0-9]{1,9}$/D', $HTTP_GET_VARS['itemNumber']) ? (int)$HTTP_GET_VARS['itemNumber'] : 0);
$key = "";
if (isset($HTTP_GET_VARS['key']))
{
 $key = $HTTP_GET_VARS['key'];
}
$fullOrderBy = $HTTP_SESSION_VARS['fullOrderBy_dogs_57'];
$keloOrderTerms = keloStoredOrder(isset($HTTP_SESSION_VARS['keloOrder_dogs_57']) ? $HTTP_SESSION_VARS['keloOrder_dogs_57'] : null, $fullOrderBy);
$whereclause = $HTTP_SESSION_VARS['whereclause_dogs_57'];
$total_results = $HTTP_SESSION_VARS['total_results_dogs_57'];
if (!isset($HTTP_SESSION_VARS['whereclause_dogs_57']))
{
     $whereclause = "WHERE dogs.shown = 1";
     $fullOrderBy = keloOrderBy($keloOrderTerms = array(array("dogs.name", false, 't', "name"), array("dogs.id", false, '', "id")));
     unset($total_results);
}
if (isset($HTTP_SESSION_VARS['total_changed_dogs_57']))
{
 $total_changed = $HTTP_SESSION_VARS['total_changed_dogs_57'];
}
else
{
 $total_changed = 0;
}
$HTTP_SESSION_VARS['total_changed_dogs_57'] = 0;
// every session value is stored: released, so the visitor's other pages need not wait //
session_write_close();
require("dogs_connect.php");
$Link = mysql_pconnect($Host, $User, $Password);
mysql_select_db($DBName, $Link);
$keloByKey = isset($HTTP_GET_VARS['edit']) || $key != "";
if (!isset($total_results) && !$keloByKey)
{
     // No count kept with the search (a fresh session), and a record
     // at a place: the search counted.
     $keloCount = mysql_query("SELECT COUNT(*) FROM dogs " . $whereclause, $Link);
     $keloCountRow = $keloCount ? mysql_fetch_row($keloCount) : false;
     $total_results = ($keloCountRow ? (int)$keloCountRow[0] : 0) - 1;
}
if (!isset($total_results))
     $total_results = null;  // not counted: the records beside this one place it
if (isset($total_results) && $itemNumber > $total_results)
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
if ($keloByKey)
{
$Query = "SELECT dogs.id, dogs.name, dogs.born, dogs.price, dogs.vaccinated, dogs.photo, dogs.website, LEFT(dogs.notes, " . (KELO_CLEAN_MOST + 1) . ") AS notes, dogs.owner_id, dogs.loginID";
$Query = $Query . ", date_format(born, '%m/%d/%Y') as born";
$Query = $Query . " FROM dogs WHERE id = " . (preg_match('/^[-+]?[0-9]+$/D', (string)$key) ? $key : "NULL");
}
else
{
$Query = "SELECT dogs.id, dogs.name, dogs.born, dogs.price, dogs.vaccinated, dogs.photo, dogs.website, LEFT(dogs.notes, " . (KELO_CLEAN_MOST + 1) . ") AS notes, dogs.owner_id, dogs.loginID";
$Query = $Query . ", date_format(born, '%m/%d/%Y') as born";
$Query = $Query . " FROM dogs " . $whereclause . $fullOrderBy . " LIMIT " . $itemNumber . ", 1";
}
$Result = mysql_query($Query, $Link);
$Row = mysql_fetch_assoc($Result);
if (!$Row && !$keloBadRequest && preg_match('/^[-+]?[0-9]+$/D', (string)$key))
{
?>
<?php header("HTTP/1.0 404 Not Found"); ?>
<html>
<head>
<title>Record not found</title>
<link rel="stylesheet" href="dogs_styles.css" type="text/css">
</head>
<body>
<p class="pagetext" align="center">Record not found: it may have been deleted.</p>
<div align="center">
<a class='links' href='<?=htmlspecialchars($backToSearch, ENT_QUOTES, 'ISO-8859-1')?>'>Back to search results</a>
</div>
</body>
</html>
<?php
     exit;
}
if (!$Row || $keloBadRequest)
{
     header("Location:$backToSearch");
     exit;
}
$key = $Row['id'];
$id = $Row['id'];
$name = $Row['name'];
$born = $Row['born'];
$price = $Row['price'];
$vaccinated = $Row['vaccinated'];
if ($vaccinated == 1 || $vaccinated === chr(1))
 {
 $vaccinated = 'yes';
 }
else
 {
 $vaccinated = 'no';
 }
$photo = $Row['photo'];
$website = $Row['website'];
$notes = $Row['notes'];
$owner_id = $Row['owner_id'];
$img_photo = "";
if ($Row['photo'] <> "" && $Row['photo'] <> " ")
     $img_photo = $Row['photo'] . ".jpg";
$keloShown = array();
$keloShown[0] = $name;
$keloLookupKey = (string)$Row['name'];
if ($keloLookupKey !== "" && $keloLookupKey !== " ")
{
     $keloLookupText = "'" . mysql_real_escape_string($keloLookupKey, $Link) . "'";
     $keloLookup = mysql_query("SELECT registered_name FROM registry WHERE `call name` = " . $keloLookupText . " AND CONVERT(`call name` USING utf8mb4) COLLATE utf8mb4_bin = " . $keloLookupText . " LIMIT 1", $Link);
     $keloLookupRow = $keloLookup ? mysql_fetch_row($keloLookup) : false;
     if ($keloLookupRow && $keloLookupRow[0] !== null)
          $keloShown[0] = $keloLookupRow[0];
}
$keloShown[1] = $vaccinated;
$keloLookupKey = (string)$Row['vaccinated'];
if (keloSqlNumber($keloLookupKey) !== 'NULL')
{
     $keloLookup = mysql_query("SELECT wording FROM vaccinations WHERE code = " . keloSqlNumber($keloLookupKey) . " LIMIT 1", $Link);
     $keloLookupRow = $keloLookup ? mysql_fetch_row($keloLookup) : false;
     if ($keloLookupRow && $keloLookupRow[0] !== null)
          $keloShown[1] = $keloLookupRow[0];
}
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
if ($price <> "")
{
$price = "$" . number_format((float) $price, 2, '.',',');
}
$URL = "dogs_edit_detail.php?key=" . urlencode($key) . "&itemNumber=" . $itemNumber;
?>
<html>
<head>
<title>Acme dogs Detail</title>
<link rel="stylesheet" href="dogs_styles.css" type="text/css">
</head>
<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0 link='#003465' alink='#003465' vlink='#003465'>
<?php
if (!isset($keloIfr))
     require("dogs_header.inc");
?>
<?php
if (isset($HTTP_GET_VARS['keloSame']))
{
?>
<p class="pagetext" align="center">Nothing was stored: no field was changed.</p>
<?php
}
?>
<div align="center"> 
<table width="650" cellpadding="0" cellspacing="0">
<tr>
<td>
<div align="center"> 
  <table width="100%" class="report" border="0" cellpadding="0" cellspacing="0">
    <tr> 
      <td class="strip" colspan="2">&nbsp;&nbsp;DETAIL PAGE</td>
    </tr>
    <tr> 
      <td width='80%' valign='top' class="data3">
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
                    <td class="fieldname">Dog No</td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3"><?=htmlspecialchars((string)$id, ENT_QUOTES)?></td>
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
                    <td class="fieldname">Name</td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3"><?=htmlspecialchars((string)$keloShown[0], ENT_QUOTES)?></td>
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
                    <td class="fieldname">Born</td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3"><?=htmlspecialchars((string)$born, ENT_QUOTES)?></td>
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
                    <td class="fieldname">Price</td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3"><?=htmlspecialchars((string)$price, ENT_QUOTES)?></td>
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
            <td width="78%" valign="top" class="data3"><?=htmlspecialchars((string)$keloShown[1], ENT_QUOTES)?></td>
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
                    <td class="fieldname">Photo</td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3"><?=htmlspecialchars((string)$photo, ENT_QUOTES)?></td>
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
                    <td class="fieldname">Web Site</td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
<?php
if ($website <> "" && $website <> " ")
{
?>
            <td width="78%" valign="top" class="data3"><a class="hyperlink"  href="http://dogs.example/<?=htmlspecialchars((string)$website, ENT_QUOTES)?>"><?=htmlspecialchars((string)$website, ENT_QUOTES)?></a></td>
<?php
}
else
{
?>
            <td width="78%" valign="top" class="data3">No link available</td>
<?php
}
?>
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
            <td width="78%" valign="top" class="data3"><div class="richtext" style="display: block; overflow: auto; max-width: 90vw; max-height: 40vh; contain: layout paint; contain: inline-size layout paint; isolation: isolate"><?=kelo_clean_html($notes)?></div></td>
          </tr>
        </table>
      </td>
      <td width='20%' class="data3" valign="top">
      <?php If ( $img_photo <> "")
      {
      ?>
     <a class='nhdatalink' href='images/<?=htmlspecialchars($img_photo, ENT_QUOTES)?>' target='_blank'>
      <img border="1" vspace="10" hspace="10" src="images/<?=htmlspecialchars($img_photo, ENT_QUOTES)?>" >
     </a>
      <?php
      }
      ?>
     </td>
    </tr>
<tr>
<td colspan='2' class='data3'>
<table width='100%' border='0'>
          <tr> 
            <td height="16" colspan="4" valign="top"> 
              <hr class="line" size="1">
            </td>
          </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="98%" colspan="2" valign="top" class="data3">
                <table cellpadding="1" cellspacing="0" width="18%">
                  <tr> 
                    <td class="fieldname">owners (related)</td>
                  </tr>
                </table>
            <a class='links' href='owners_search_results.php?keloRelated=id&keloValue=<?=urlencode((string)$owner_id)?>'>[Go To owners]</a>
             </td>
          </tr>
          <tr> 
            <td height="16" colspan="4" valign="top"> 
              <hr class="line" size="1">
            </td>
          </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="98%" colspan="2" valign="top" class="data3">
                <table cellpadding="1" cellspacing="0" width="18%">
                  <tr> 
                    <td class="fieldname">vets (related)</td>
                  </tr>
                </table>
            <a class='links' href='vets_search_results.php?keloRelated=owner&keloValue=<?=urlencode((string)$owner_id)?>'>[Go To vets]</a>
             </td>
          </tr>
          <tr> 
            <td height="16" colspan="4" valign="top"> 
              <hr class="line" size="1">
            </td>
          </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="98%" colspan="2" valign="top" class="data3">
                <table cellpadding="1" cellspacing="0" width="18%">
                  <tr> 
                    <td class="fieldname">shows (related)</td>
                  </tr>
                </table>
            <a class='links' href='shows_search_results.php?keloRelated=dog_name&keloValue=<?=urlencode((string)$name)?>'>[Go To shows]</a>
             </td>
          </tr>
</table>
</td>
</tr>
    <tr> 
      <td class="strip" colspan="2">&nbsp;</td>
    </tr>
  </table>
  <br>
</div>
  <?php
if ($total_changed == 1)
{
$nexturl = "dogs_detail.php?" . SID . $keloNextArg . "&itemNumber=" . $itemNumber;
}
else
{
$nexturl = "dogs_detail.php?" . SID . $keloNextArg . "&itemNumber=" . ($itemNumber + 1);
}
$previousurl = "dogs_detail.php?" . SID . $keloPreviousArg . "&itemNumber=" . max(0, $itemNumber - 1);
$total_changed = 0;
?>
<div align="center">
<table border="0" cellspacing="0" cellpadding="0" class="detail" align="center">
  <tr> 
    <td> 
      <div align="center"> 
        <?php
if ($keloHasPrevious)
{
?>
        <table width="100" border="1" cellpadding="0" cellspacing="0" bordercolor="#000000" bgcolor="#CCCCCC">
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
        <table width="100" border="0">
          <tr> 
            <td></td>
          </tr>
        </table>
        <?php
}
?>
      </div>
    </td>
    <td> 
      <div align="center">
        <table width="120" border="1" cellpadding="0" cellspacing="0" bordercolor="#000000" bgcolor="#CCCCCC">
          <tr>
            <td class="button">
              <div align="center">
                <p><a class="button" href="<?=$URL?>">Edit This Record</a></p>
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
        <table width="100" border="1" cellpadding="0" cellspacing="0" bordercolor="#000000" bgcolor="#CCCCCC">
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
        <table width="100" border="0">
          <tr>
            <td></td>
          </tr>
        </table>
<?php
}
?>
      </div>
     </td>
    </tr>
</table>
</div>
<br>
<div align="center">
<?php
if (!isset($keloIfr))
{
?>
<a class='links' href='<?php echo $backToSearch; ?>'>Back to search results</a>
<?php
}
?>
</div>
</td>
</tr>
</table>
</div>
<!-- Acme  web application generated by Kelo! 3.2.6 -->
</body>
</html>

<?php require_once('kelo_page.php'); require_once('kelo_order.php'); keloSessionName('kelo_2661a28e12642a37'); ?>
<?php require_once('kelo_clean.php'); ?>
<?php
session_start();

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
$screen = 1;
}
$backToSearch = "dogs_search_results.php?screen=" . $screen;
if ($keloByKey)
{
$Query = "SELECT dogs.id, dogs.name, dogs.born, dogs.price, dogs.vaccinated, dogs.photo, dogs.website, dogs.notes, dogs.owner_id, dogs.loginID";
$Query = $Query . ", date_format(born, '%d/%m/%Y') as born";
$Query = $Query . " FROM dogs WHERE id = " . (preg_match('/^[-+]?[0-9]+$/D', (string)$key) ? $key : "NULL");
}
else
{
$Query = "SELECT dogs.id, dogs.name, dogs.born, dogs.price, dogs.vaccinated, dogs.photo, dogs.website, dogs.notes, dogs.owner_id, dogs.loginID";
$Query = $Query . ", date_format(born, '%d/%m/%Y') as born";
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
$loginID = $Row['loginID'];
$name = $Row['name'];
$website = $Row['website'];
$born = $Row['born'];
$owner_id = $Row['owner_id'];
$img_photo = "";
if ($Row['photo'] <> "" && $Row['photo'] <> " ")
     $img_photo = $Row['photo'];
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
$URL = "dogs_edit_detail.php?key=" . urlencode($key) . "&itemNumber=" . $itemNumber;
?>
<html>
<head>
<title>Acme dogs Detail</title>
<link rel="stylesheet" href="dogs_styles.css" type="text/css">
</head>
<body>
<td>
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
            <td class="data3" width="48%" valign="top"> 
            <span class="fieldname2">Dog No</span><br>
            <?=htmlspecialchars((string)$id, ENT_QUOTES)?>
          </td>
          <tr> 
            <td height="16" colspan="4" valign="top"> 
              <hr class="line" size="1">
            </td>
          </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td class="data3" width="48%" valign="top"> 
            <span class="fieldname2">Name</span><br>
            <?=htmlspecialchars((string)$keloShown[0], ENT_QUOTES)?>
          </td>
            <td width="2%" valign="top">&nbsp;</td>
            <td class="data3" width="48%" valign="top"> 
            <span class="fieldname2">Web Site</span><br>
<?php
if ($website <> "" && $website <> " ")
{
?>
            <a class="hyperlink"  href="mailto:<?=htmlspecialchars((string)$website, ENT_QUOTES)?>">Write to us</a>
<?php
}
else
{
?>
            No link available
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
            <td class="data3" width="48%" valign="top"> 
            <span class="fieldname2">Born</span><br>
            <?=htmlspecialchars((string)$born, ENT_QUOTES)?>
          </td>
        </table>
      </td>
    </tr>
<tr>
<td class='data3'>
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
            <iframe class='links' src='owners_search_results.php?keloRelated=id&keloValue=<?=urlencode((string)$owner_id)?>&keloIfr=1' width=400 height=200 scrolling='yes'></iframe>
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
            <iframe class='links' src='vets_search_results.php?keloRelated=owner&keloValue=<?=urlencode((string)$owner_id)?>&keloIfr=1' width=400 height=200 scrolling='yes'></iframe>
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
            <iframe class='links' src='shows_search_results.php?keloRelated=dog_name&keloValue=<?=urlencode((string)$name)?>&keloIfr=1' width=400 height=200 scrolling='yes'></iframe>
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
        <table width="80" border="1" cellpadding="0" cellspacing="0" bordercolor="#000000" bgcolor="#CCCCCC">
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
        <table width="80" border="0">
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
    </td>
    <td> 
      <div align="center">
        <?php
if ($keloHasNext)
{
?>
        <table width="80" border="1" cellpadding="0" cellspacing="0" bordercolor="#000000" bgcolor="#CCCCCC">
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
        <table width="80" border="0">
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
   <p>
   <div align="center">
      <?php if ( $img_photo <> "")
      {
      ?>
      <img border="1" src="images/<?=htmlspecialchars($img_photo, ENT_QUOTES)?>" width="200" height="150">
      <?php
      }
      ?>
   </div>
   </p>
</td>
</tr>
</table>
</div>
<!-- Acme  web application generated by Kelo! 3.2.6 -->
</td>
</body></html>

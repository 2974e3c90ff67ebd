<?php require_once('kelo_page.php'); keloSessionName('kelo_2661a28e12642a37'); ?>
<?php
session_start();
$keloDenied = !empty($HTTP_SESSION_VARS['SSS_denied_fa24826dd086434d']);
unset($HTTP_SESSION_VARS['SSS_denied_fa24826dd086434d']);
if (!isset($HTTP_SESSION_VARS['keloLogin_fa24826dd086434d']))  // the token a log-in from this form carries
     $HTTP_SESSION_VARS['keloLogin_fa24826dd086434d'] = (function_exists('random_bytes') ? bin2hex(random_bytes(16)) : md5(uniqid(mt_rand(), true)));
$keloLogin = $HTTP_SESSION_VARS['keloLogin_fa24826dd086434d'];
?>
<?php
// The project whose page sent the visitor here, by the page kept to
// return to (and, for a title, its company name); else this page's
// own.
$keloProject = 'dogs';
$keloCompany = '';
$keloAsked = isset($HTTP_SESSION_VARS['SSS_page_fa24826dd086434d']) && is_string($HTTP_SESSION_VARS['SSS_page_fa24826dd086434d']) ? (string)strtok($HTTP_SESSION_VARS['SSS_page_fa24826dd086434d'], '?') : '';
foreach (array('_edit_detail', '_search_form', '_add_form', '_delete', '_detail') as $keloEnd)
{
     $keloBase = substr($keloAsked, 0, max(0, strlen($keloAsked) - strlen($keloEnd . '.php')));
     if ($keloBase !== '' && $keloBase . $keloEnd . '.php' === $keloAsked && strpbrk($keloBase, "/\\:\0") === false
         && $keloBase[0] !== '.' && is_file(__DIR__ . '/' . $keloBase . '_connect.php'))
     {
          $keloProject = $keloBase;
          // Its connection include names it (one written before it
          // did names none).
          $keloCompany = call_user_func(function ($keloFile) {
               include $keloFile;
               return isset($KeloCompanyName) ? (string)$KeloCompanyName : '';
          }, __DIR__ . '/' . $keloBase . '_connect.php');
          break;
     }
}
?>
<html>
<head>
<title><?php echo $keloCompany; ?> Login</title>
<link rel="stylesheet" href="<?php echo htmlspecialchars(rawurlencode($keloProject) . '_styles.css', ENT_QUOTES); ?>" type="text/css">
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
</head>
<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
<?php if ($keloProject === 'dogs') { ?>
<?php
require("dogs_header.inc");
?>
<?php } else {
     // The asking project's own header, as its pages show it.
     foreach (array('_personal_header.inc', '_header.inc') as $keloEnd)
          if (is_file(__DIR__ . '/' . $keloProject . $keloEnd))
               require(__DIR__ . '/' . $keloProject . $keloEnd);
} ?>
<div align="center">
<table width="650" cellpadding="0" cellspacing="0">
  <tr>
    <td>
<form method="post" action="login.php" name="login">
<input type="hidden" name="keloLogin" value="<?php echo htmlspecialchars($keloLogin, ENT_QUOTES); ?>">
<div class="welcomemessage" align="center">Please Log In</div><br>
<?php if ($keloDenied) { ?>
<div align="center"><b>Your login does not reach the privilege level of the page you asked for.  Please log in as a user who has it.</b></div><br>
<?php } ?>
<div align="center"><br>
<table class="report" width="100%" cellpadding="0" cellspacing="0" align="center">
  <tr>
    <td class="strip"></td>
  </tr>
  <tr>
    <td class="data3">
      <table cellspacing="0" cellpadding="0" border="0" width="100%">
        <tr>
          <td height="16" colspan="3" valign="top"><hr class="line" size="1"></td>
        </tr>
        <tr>
          <td width="18%" valign="top"><div align="right">
            <table cellpadding="1" cellspacing="0" width="80%">
              <tr><td class="fieldname">USERNAME</td></tr>
            </table></div></td>
          <td width="2%"></td>
          <td width="80%" class="data3"><input type="text" class="fields" name="username" size="40" value=""></td>
        </tr>
        <tr>
          <td height="16" colspan="3" valign="top"><hr class="line" size="1"></td>
        </tr>
        <tr>
          <td width="18%" valign="top"><div align="right">
            <table cellpadding="1" cellspacing="0" width="80%">
              <tr><td class="fieldname">PASSWORD</td></tr>
            </table></div></td>
          <td width="2%"></td>
          <td width="80%" class="data3"><input type="password" class="fields" name="password" size="40"></td>
        </tr>
      </table>
    </td>
  </tr>
  <tr>
    <td class="strip">&nbsp;</td>
  </tr>
  <tr>
    <td colspan="2"><div align="center"><input type="submit" name="login" value="Log In"></div></td>
  </tr>
</table>
<br>
</div>
</form>
<div align="center">If you are immediately returned to this page, you may not have the access<br>privileges required to complete the transaction you requested.<br><br></div>
    </td>
  </tr>
</table>
</div>
<!--  web application generated by Kelo! 3.2.6 -->
</body>
</html>

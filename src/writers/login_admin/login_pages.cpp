// The login pages of the generated application.
//
// Lines that differ from the pages' original text:
// - PHP: "<?php" opens every script block, after the compatibility include
//   line.
// - PHP login check: the values were escaped with addslashes before the
//   connection was open. They are now read as strings only (a posted array
//   counts as empty), trimmed, unescaped when the server added slashes, and
//   escaped with mysql_real_escape_string on the open connection, so the
//   database's character set cannot be used to end the quoted text. The
//   SELECT follows the connect lines for that reason.
// - PHP login check: the database compares texts without regard to case, so
//   a password typed in the wrong case matched. A row is now taken only when
//   its stored password equals the typed one exactly, as the ASP check has
//   always compared it.
// - ASP login check: on a MySQL database a backslash escapes the closing
//   quote, so the user name's backslashes are doubled as well as its quotes.
// - Both: a successful login with no page stored by a guarded page went to
//   an empty address; it now goes to the menu page when it is generated,
//   else to the search form.
// - PHP: a successful login starts a new session id
//   (session_regenerate_id(true)), so a session id planted before the login
//   is worth nothing after it; the privilege is stored as a whole number and
//   the page ends after each redirect.

#include "writers/login_admin/login_pages.h"

#include "generate/page_fragments.h"
#include "generate/page_frame.h"
#include "generate/run_context.h"
#include "model/project_model.h"
#include "writers/login_admin/login_admin_blocks.h"

namespace kelo {
namespace {

void writeLoginSessionStart(Printer& out, const RunContext& run) {
  if (!run.php()) return;
  out.lines(R"(«scriptOpen»
session_start();
if (!isset($HTTP_SESSION_VARS['SSS_privilege']))
{
 session_register("SSS_privilege");
}
«scriptClose»)");
}

void writeSeparatorRow(Printer& out) {
  out.raw("        <tr>");
  out.raw("          <td height=\"16\" colspan=\"3\" valign=\"top\"><hr class=\"line\" size=\"1\"></td>");
  out.raw("        </tr>");
}

// A labelled row of the login table: label, gap, input.
void writeCredentialRow(Printer& out, const std::string& label, const std::string& inputCellClass,
                        const std::string& input) {
  out.raw("        <tr>");
  out.raw("          <td width=\"18%\" valign=\"top\"><div align=\"right\">");
  out.raw("            <table cellpadding=\"1\" cellspacing=\"0\" width=\"80%\">");
  out.raw("              <tr><td class=\"fieldname\">" + label + "</td></tr>");
  out.raw("            </table></div></td>");
  out.raw("          <td width=\"2%\"></td>");
  out.raw("          <td width=\"80%\" class=\"" + inputCellClass + "\">" + input + "</td>");
  out.raw("        </tr>");
}

void writeLoginFormBody(Printer& out, const RunContext& run) {
  const bool raw = run.options().raw;
  writeBodyHeaderBlock(out, run, HeaderForm::Plain);
  out.set("width", reportWidth(run));
  out.lines(R"(<div align="center">
<table width="«width»" cellpadding="0" cellspacing="0">
  <tr>
    <td>
<form method="post" action="login«pageExt»" name="login">
<div class="welcomemessage" align="center">Please Log In</div><br>
<div align="center"><br>
<table class="report" width="100%" cellpadding="0" cellspacing="0" align="center">
  <tr>
    <td class="strip"></td>
  </tr>
  <tr>
    <td class="data3">
      <table cellspacing="0" cellpadding="0" border="0" width="100%">)");
  if (!raw) writeSeparatorRow(out);
  writeCredentialRow(out, "USERNAME", "data3",
                     "<input type=\"text\" class=\"fields\" name=\"username\" size=\"40\" value=\"\">");
  if (!raw) writeSeparatorRow(out);
  writeCredentialRow(out, "PASSWORD", "data3", "<input type=\"password\" class=\"fields\" name=\"password\" size=\"40\">");
  out.lines(R"(      </table>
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
</div>)");
  writeGeneratedBanner(out, run);
}

void writeAspLoginCheck(Printer& out, const RunContext& run) {
  out.lines(R"(<%@ LANGUAGE=VBScript %>
<%
Option Explicit
Response.Buffer = True 

Dim username, password, connect, recordset, query, found, privilege

username = Trim(Request.Form("username"))     ' Get user's name from form on previous page
password = Trim(Request.Form("password"))     ' Get password from form on previous page)");
  if (run.options().mysqlServer) out.raw("username = Replace(username, \"\\\", \"\\\\\")");
  out.lines(R"(username = Replace(username, "'", "''")

%>
<!--#include file="«pageBaseName»_connect.asp" -->
<%
Set recordset = Server.CreateObject("ADODB.Recordset")          ' Create a recordset
query = "SELECT * FROM login WHERE login.username = '" & username & "'"
recordset.Open query, connect       ' Execute query to get recordset

found = False ' We haven't found this username / password pair yet!

Do Until (recordset.EOF Or found)

  If password = recordset("password") Then
    found = True
  else
    recordset.MoveNext
  End if

Loop

If found = True Then
  Session("SSS_privilege") = recordset("privilege")
  If Session("SSS_page_«sessionKeySuffix»") = "" Then
    Response.Redirect("«defaultPage»")
  End If
  Response.Redirect(session("SSS_page_«sessionKeySuffix»"))
Else
  Response.Redirect("login_invalid.asp")
End If
%> )");
}

void writePhpLoginCheck(Printer& out) {
  out.lines(R"(«scriptOpen»
session_start();
$username = trim(«postedUsername»);     // Get user's name from form on previous page
$password = trim(«postedPassword»);     // Get password from form on previous page

if (get_magic_quotes_gpc())
{
     $username = stripslashes($username);
     $password = stripslashes($password);
}
$typed = $password;
$invalid = "login_invalid.php";
$SSS_page = $HTTP_SESSION_VARS['SSS_page_«sessionKeySuffix»'];
if (!is_string($SSS_page) || $SSS_page == "")
     $SSS_page = "«defaultPage»";

require("«pageBaseName»_connect.php");
$Link = mysql_pconnect ($Host, $User, $Password);
mysql_select_db($DBName, $Link);
$username = mysql_real_escape_string($username, $Link);
$password = mysql_real_escape_string($password, $Link);
$Query = "SELECT * FROM login WHERE login.username = '" . $username . "' AND login.password = '" . $password . "'";
$Recordset = mysql_query($Query, $Link);
$rows = mysql_num_rows($Recordset);
$found = 0;
if ($rows > 0)
  {
  while ($Row = mysql_fetch_assoc($Recordset)) 
      {
          if ((string)$Row['password'] === $typed)
          {
               $privilege = $Row['privilege'];
               $found = 1;
          }
      }
  }
mysql_free_result($Recordset);
if ($found == 1)
{
     session_regenerate_id(true);
     $SSS_privilege = (int)$privilege;
     $HTTP_SESSION_VARS['SSS_privilege'] = $SSS_privilege;
header("Location:$SSS_page");  // Send him/her to the page they requested!
exit;
}
else
{
header("Location:$invalid");  // Send him/her login invalid!
exit;
}

«scriptClose»)");
}

}  // namespace

void writeLoginFormPage(RunContext& run) {
  PageMember member;
  member.fileName = "login_form";
  member.baseInTitle = false;
  member.titleWord = " Login";
  member.preamble = [&run](Printer& out) { writeLoginSessionStart(out, run); };
  member.head = [&run](Printer& out) {
    writeStyleLink(out, run);
    writeBrowserTestScript(out);
  };
  member.body = [&run](Printer& out) { writeLoginFormBody(out, run); };
  writePageFrame(run, member);
}

void writeLoginCheckPage(RunContext& run) {
  auto sink = run.create("login" + run.pageExt());
  Printer out(*sink, run.vars());
  out.set("defaultPage", loginDefaultPage(run));
  if (run.php()) {
    writeCompatInclude(out);
    out.set("postedUsername", phpRequestText("$HTTP_POST_VARS", "username"));
    out.set("postedPassword", phpRequestText("$HTTP_POST_VARS", "password"));
    writePhpLoginCheck(out);
  } else {
    writeAspLoginCheck(out, run);
  }
  sink->close();
}

void writeLoginInvalidPage(RunContext& run) {
  auto sink = run.create("login_invalid" + run.pageExt());
  Printer out(*sink, run.vars());
  if (run.php()) {
    writeCompatInclude(out);
  } else {
    out.lines("<%@ LANGUAGE=VBScript %>\n<%\nOption Explicit\nResponse.Buffer = True\n%>");
  }
  out.raw("<html>");
  writeStyleLink(out, run);
  out.raw("<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>");
  writeBodyHeaderBlock(out, run, HeaderForm::Plain);
  out.raw("<div align=\"center\"><b>Sorry, login failed.  Please check your User Name and Password.  Then try again.</b><br><br>");
  out.line("<a href=\"login_form«pageExt»\">Try Again</a></div>");
  writeGeneratedBanner(out, run);
  out.raw("</body>");
  out.raw("</html>");
  sink->close();
}

}  // namespace kelo

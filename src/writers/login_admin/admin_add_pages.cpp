// The administration add pages: the form for a new user and the page that
// inserts it.
//
// Why the guarded lines (script openers, checked request values, change
// tokens) read as they do: tests/writers/login_admin/expected/CHANGES.md.

#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/common/change_token.h"
#include "writers/login_admin/admin_pages.h"
#include "writers/login_admin/login_admin_blocks.h"

namespace kelo {
namespace {

void writeAddFormServerPart(Printer& out, const RunContext& run) {
  if (run.php()) {
    writePhpPageOpen(out, run);
    out.lines("\nsession_start();\n\n");
    writeAdminGuard(out, run, "admin_add_form");
    writePhpChangeToken(out, run);
    out.raw("");
    out.line("«scriptClose»");
    return;
  }
  writeAspPageOpen(out);
  out.lines("Dim connect, keloToken");
  writeAdminGuard(out, run, "admin_add_form");
  writeAspChangeToken(out, run);
  out.raw("%>");
}

void writeAspAddServerPart(Printer& out, const RunContext& run) {
  writeAspPageOpen(out);
  out.lines(R"~(Const adOpenDynamic = 2
Const adLockOptimistic = 3
Dim connect, query1, query2, query, recordset, key, fieldname, insertfield, added, keloAccountOk, keloSame
Dim username
Dim password
Dim privilege)~");
  writeAdminGuard(out, run, "");
  out.lines(R"~(username = Request("username")
password = Request("password")
privilege = Request("privilege"))~");
  writeAspAccountCheck(out, true);
  writeAspTextEscape(out, run, "username");
  writeAspTextEscape(out, run, "password");
  writeAspPrivilegeCheck(out, "privilege");
  out.lines(R"~(fieldname = fieldname + "username,"
fieldname = fieldname + "password,"
fieldname = fieldname + "privilege"
insertfield = insertfield + "'" + username + "',"
insertfield = insertfield + "'" + password + "',"
insertfield = insertfield & privilege
query1 = "INSERT INTO login (" & fieldname & ")"
query2 = "VALUES (" & insertfield & ")"
query = query1 + query2
added = False
On Error Resume Next
     Err.Clear                             ' EOF is actually a good thing...)~");
  writeAspNameTakenCheck(out, "");
  out.lines(R"~(If privilege <> "" And keloAccountOk And «tokenMatches» Then
     connect.execute query
     If Err.Number = 0 Then added = True
End If
     If added Then
%>)~");
}

void writePhpAddServerPart(Printer& out, const RunContext& run) {
  writePhpPageOpen(out, run);
  out.lines("\nsession_start();\n\n");
  writeAdminGuard(out, run, "admin_add_form");
  writePhpPostedText(out, "username");
  writePhpPostedText(out, "password");
  out.lines(R"~($privilege = 1;
if (isset($HTTP_POST_VARS['privilege']) && is_scalar($HTTP_POST_VARS['privilege']))
{
$privilege = max(1, min(5, intval($HTTP_POST_VARS['privilege'])));
}

require("admin_connect.php");

$Link = mysql_pconnect($Host, $User, $Password);
mysql_select_db($DBName, $Link); )~");
  writePhpAccountCheck(out, true, "");
  out.lines(R"~($username = mysql_real_escape_string($username, $Link);
$password = mysql_real_escape_string($password, $Link);
$fieldname = "";
$fieldname = $fieldname . "username,";
$fieldname = $fieldname . "password,";
$fieldname = $fieldname . "privilege";
$insertfield = "";
$insertfield = $insertfield . "'" . $username . "',";
$insertfield = $insertfield . "'" . $password . "',";
$insertfield = $insertfield . $privilege;
$query1 = "INSERT INTO login (" . $fieldname . ")";
$query2 = " VALUES (" . $insertfield . ")";
$Query = $query1 . $query2;
if («tokenMatches» && $keloAccountOk && ($Result = mysql_query($Query, $Link)))
{
«scriptClose»)~");
}

}  // namespace

void writeAdminAddForm(RunContext& run) {
  auto sink = run.create("admin_add_form" + run.pageExt());
  Printer out(*sink, run.vars());
  writeAddFormServerPart(out, run);
  writeAdminPageHead(out, {.title = "Add Individual", .browserTest = true});
  writeAdminBodyOpen(out, run);
  out.line("<form name=\"add\" method=\"post\" action=\"admin_add«pageExt»\">");
  writeAdminBoxOpen(out, "ADD NEW INDIVIDUAL");
  writeUserRows(out, {.privileges = true});
  writeBoxClose(out);
  out.lines(R"(  <tr>
    <td width="600" colspan="2"><div align="center">)");
  out.raw("      " + changeTokenField(run));
  out.lines(R"(      <input type="submit" name="add" value="Add New Individual"></div></td>
  </tr>
</table>
</form>
  <br>)");
  writeGeneratedBanner(out, run);
  out.raw("</body>");
  out.raw("</html>");
  sink->close();
}

void writeAdminAdd(RunContext& run) {
  auto sink = run.create("admin_add" + run.pageExt());
  Printer out(*sink, run.vars());
  if (run.php()) {
    out.set("tokenMatches", phpChangeTokenMatches(run, "$HTTP_POST_VARS"));
    writePhpAddServerPart(out, run);
  } else {
    out.set("tokenMatches", aspChangeTokenMatches(run));
    writeAspAddServerPart(out, run);
  }
  writeChangeOutcome(out, run,
                     {.success = {"<p><div align=\"center\"><b>Record successfully added!</b></div>"},
                      .error = {"<p><b>ERROR:  Record was not successfully added</b></p>",
                                "<p>Chances are a required field was left blank.  Click back and try again."},
                      .aspIndent = 5});
  sink->close();
}

}  // namespace kelo

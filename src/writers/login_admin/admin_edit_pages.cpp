// The administration edit detail, edit update and delete pages.
//
// Why the guarded lines (script openers, checked request values, change
// tokens) read as they do: tests/writers/login_admin/expected/CHANGES.md.

#include <optional>

#include "generate/login_keys.h"
#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/common/change_token.h"
#include "writers/common/records_per_page.h"
#include "writers/login_admin/admin_pages.h"
#include "writers/login_admin/login_admin_blocks.h"

namespace kelo {
namespace {

std::optional<int> recordsPerPage(const RunContext& run) { return run.options().recordsPerPage; }

// The results page that lists the user: the integer part of the position
// over the page size, plus 1.
void writeAspResultsPage(Printer& out, std::optional<int> rows) {
  if (!rows) {
    out.raw("pageNumber = 1");
    return;
  }
  const std::string n = std::to_string(*rows);
  out.raw("longPages = (itemNumber / " + n + ")");
  out.raw("intPages = Int(itemNumber / " + n + ")");
  out.lines("If longPages >= intPages Then\npageNumber = intPages + 1\nElse\npageNumber = intPages\nEnd If");
}

void writePhpResultsPage(Printer& out, std::optional<int> rows) {
  out.lines("if ($itemNumber == 0)\n{\n$screen = 1;\n}\nelse\n{");
  if (rows) {
    const std::string n = std::to_string(*rows);
    out.raw("      if ($itemNumber / " + n + " < ceil($itemNumber / " + n + "))");
    out.raw("      {");
    out.raw("      $screen = ceil($itemNumber / " + n + ");");
    out.raw("      }");
    out.raw("      else");
    out.raw("      {");
    out.raw("      $screen = ceil($itemNumber / " + n + ") + 1;");
    out.raw("      }");
  } else {
    out.raw("$screen = 1;");
  }
  out.raw("}");
}

void writePrivilegeLevel(Printer& out, const RunContext& run, int level, const char* label) {
  const std::string k = std::to_string(level);
  const std::string input = "<input type=\"radio\" name=\"privilege\" value=\"" + k + "\"";
  out.raw("  <tr>");
  out.raw("    <td height=\"20\" class=\"data3\">");
  if (run.php()) {
    out.lines("«scriptOpen»\nif ($privilege == " + k + ")\n{\n«scriptClose»");
    out.raw(input + " checked>");
    out.lines("«scriptOpen»\n}\nelse\n{\n«scriptClose»");
    out.raw(input + ">");
    out.lines("«scriptOpen»\n}\n«scriptClose»");
  } else {
    out.raw("                    <%if privilege = " + k + " then%>");
    out.raw(input + " checked>");
    out.raw("                    <%else%>");
    out.raw(input + ">");
    out.raw("                    <%end if%>");
  }
  out.raw(std::string(label) + " </td>");
  out.raw("  </tr>");
}

void writeEditDetailServerPart(Printer& out, const RunContext& run, std::optional<int> rows) {
  if (run.php()) {
    writePhpPageOpen(out, run);
    out.lines("\nsession_start();\n");
    writeAdminGuard(out, run, "admin_edit_search_form");
    writePhpChangeToken(out, run);
    out.raw("");
    writePhpWholeNumber(out, "$HTTP_GET_VARS", "itemNumber");
    out.raw("$itemNumber = max(0, $itemNumber);");
    writePhpWholeNumber(out, "$HTTP_GET_VARS", "ID");
    out.lines(R"(require("admin_connect.php");

$Link = mysql_pconnect ($Host, $User, $Password);
mysql_select_db($DBName, $Link);
)");
    writePhpResultsPage(out, rows);
    out.lines(R"($backToSearch = "admin_edit_search_results.php?screen=" . $screen;

$Query = "SELECT * FROM login WHERE  login.ID = " . $ID;

$Result = mysql_query($Query, $Link);

$Row = mysql_fetch_assoc($Result);

$username = $Row ? $Row['username'] : "";
$privilege = $Row ? $Row['privilege'] : "";

«scriptClose»)");
    return;
  }
  writeAspPageOpen(out);
  out.lines(R"(Dim connect, query, recordset, itemNumber, pageNumber, intPages, longPages, backToSearch, allRecords, keloToken
Dim ID
Dim username
Dim password
Dim privilege)");
  writeAdminGuard(out, run, "admin_edit_search_form");
  writeAspChangeToken(out, run);
  out.lines("ID = Request(\"ID\")\nitemNumber = Request(\"itemNumber\")");
  writeAspWholeNumber(out, "ID");
  writeAspWholeNumber(out, "itemNumber");
  out.lines(R"(If itemNumber < 0 Then itemNumber = 0
Set recordset = Server.CreateObject("ADODB.Recordset")          ' Create a recordset
query = "SELECT * FROM login WHERE login.ID = " & ID
recordset.Open query, connect       ' Execute query to get recordset)");
  if (rows) {
    out.raw("allRecords = Session(\"" + loginKeys(run.options()).adminCount + "\")");
  } else {
    out.lines("allRecords = recordset.RecordCount\nSession(\"" + loginKeys(run.options()).adminCount + "\") = allRecords");
  }
  writeAspResultsPage(out, rows);
  out.lines(R"(If Not recordset.EOF Then
ID = recordset("ID")
username = recordset("username")
privilege = recordset("privilege")
End If
backToSearch = "admin_edit_search_results.asp?pageNumber=" + CStr(pageNumber)
%>)");
}

// The edit form's script parts: the test that the user was found, the
// user name as the field's value (HTML-encoded), the turn to the note that
// he was not and the end of the test.
struct EditFormTexts {
  const char* foundOpen;
  const char* userName;
  const char* otherwise;
  const char* close;
};
constexpr PerScript<EditFormTexts> kEditForm = {
    {"«scriptOpen»\nif ($Row)\n{\n«scriptClose»", "<?=htmlspecialchars((string)$username, ENT_QUOTES)?>",
     "«scriptOpen»\n}\nelse\n{\n«scriptClose»", "«scriptOpen»\n}\n«scriptClose»"},
    {"<% If Not recordset.EOF Then %>", "<%=Server.HTMLEncode(username & \"\")%>", "<% Else %>", "<% End If %>"},
};

}  // namespace

void writeAdminEditDetail(RunContext& run) {
  const auto rows = recordsPerPage(run);
  const auto& t = run.dialect().pick(kEditForm);
  auto sink = run.create("admin_edit_detail" + run.pageExt());
  Printer out(*sink, run.vars());
  out.set("deleteLink", deleteLinkScript());
  writeEditDetailServerPart(out, run, rows);
  writeAdminPageHead(out, {.title = "Edit Detail", .headElement = true});
  writeAdminBodyOpen(out, run);
  out.lines(t.foundOpen);
  out.line("<form method=\"post\" action=\"admin_edit_update«pageExt»\" name=\"main\">");
  writeAdminBoxOpen(out, "EDIT RECORD");
  writeAdminRuleRow(out);
  writeAdminFieldRow(out, "USERNAME", "data3",
                     "<input type=\"text\" name=\"username\" size=\"40\" value=\"" + std::string(t.userName) + "\">");
  writeAdminRuleRow(out);
  writeAdminFieldRow(out, "PASSWORD", "data3",
                     "<input type=\"password\" name=\"password\" value=\"\"> (left empty, the password stays as it is)");
  writeAdminRuleRow(out);
  writeLabelCells(out, "PRIVILEGE", true);
  out.lines(R"(          <td width="80%" valign="top" class="data3">
<table border="0" cellspacing="0" cellpadding="0" width="100%">)");
  const char* labels[] = {"View", "Modify", "Add", "Delete", "Administration"};
  for (int level = 1; level <= 5; ++level) writePrivilegeLevel(out, run, level, labels[level - 1]);
  out.lines("</table>\n          </td>\n        </tr>");
  writeAdminSpacerRow(out);
  writeBoxClose(out);
  out.lines(R"(  <tr>
    <td width="600" colspan="2"><div align="center">
      <input type="hidden" name="itemNumber" value="«exprOpen»itemNumber«scriptClose»">
      <input type="hidden" name="ID" value="«exprOpen»ID«scriptClose»">)");
  out.raw("      " + changeTokenField(run));
  out.lines(R"(          <input type="submit" name="update" value="Update Individual"></div></td>
  </tr>
</table>
  <br>
<table width="250" border="1" cellspacing="0" cellpadding="0" align="center" bordercolor="#000000" bgcolor="#CCCCCC">
  <tr>
    <td class="button"><p align="center"><a class="button" href="«deleteLink»">Remove This Individual</a></p></td>
  </tr>
</table>
</form>)");
  out.raw(deleteForm(run, "admin_delete" + run.pageExt(), {{"ID", run.dialect().echo(run.dialect().variable("ID"))}}));
  out.lines(t.otherwise);
  out.raw("<p><div align=\"center\"><b>Sorry, this individual could not be found.</b></div>");
  out.lines(t.close);
  out.line("<div align=\"center\"><a href=\"«exprOpen»backToSearch«scriptClose»\">Back To Search Results</a></div>");
  writeGeneratedBanner(out, run);
  out.raw("</body>");
  out.raw("</html>");
  sink->close();
}

void writeAdminEditUpdate(RunContext& run) {
  const auto rows = recordsPerPage(run);
  auto sink = run.create("admin_edit_update" + run.pageExt());
  Printer out(*sink, run.vars());
  if (run.php()) {
    out.set("tokenMatches", phpChangeTokenMatches(run, "$HTTP_POST_VARS"));
    writePhpPageOpen(out, run);
    out.lines("session_start();\n\n");
    writePhpWholeNumber(out, "$HTTP_POST_VARS", "itemNumber");
    out.raw("$itemNumber = max(0, $itemNumber);");
    writePhpWholeNumber(out, "$HTTP_POST_VARS", "ID");
    writePhpPostedText(out, "username");
    writePhpPostedText(out, "password");
    out.lines(R"($privilege = 1;
if (isset($HTTP_POST_VARS['privilege']) && is_scalar($HTTP_POST_VARS['privilege']))
{
$privilege = max(1, min(5, intval($HTTP_POST_VARS['privilege'])));
}
)");
    writeAdminGuard(out, run, "admin_edit_search_form");
    writePhpResultsPage(out, rows);
    out.lines(R"($backToSearch = "admin_edit_search_results.php?screen=" . $screen;

require("admin_connect.php");

$Link = mysql_pconnect ($Host, $User, $Password);
mysql_select_db($DBName, $Link);)");
    writePhpAccountCheck(out, false, "\" . \" AND login.ID <> \" . $ID . \"");
    out.lines(R"($username = mysql_real_escape_string($username, $Link);
$updatefields = "";
$updatefields = $updatefields . "username='" . $username . "',";
if ($password <> "")
{
$updatefields = $updatefields . "password='" . mysql_real_escape_string($password, $Link) . "',";
}
$updatefields = $updatefields . "privilege=" . $privilege;

$Query = "UPDATE login SET " . $updatefields . " WHERE login.ID = " . $ID;
$Found = mysql_query("SELECT COUNT(*) FROM login WHERE login.ID = " . $ID, $Link);
$FoundRow = $Found ? mysql_fetch_row($Found) : false;

if («tokenMatches» && $keloAccountOk && $FoundRow && $FoundRow[0] > 0 && ($Result = mysql_query($Query, $Link)))
{
«scriptClose»)");
  } else {
    out.set("tokenMatches", aspChangeTokenMatches(run));
    writeAspPageOpen(out);
    out.lines(R"(Const adOpenDynamic = 2
Const adLockOptimistic = 3
Dim connect, query, updatefield, found, updated, keloAccountOk, keloSame
Dim ID
Dim username
Dim password
Dim privilege
Dim allRecords
Dim itemNumber
Dim intPages
Dim longPages
Dim backToSearch
Dim pageNumber)");
    writeAdminGuard(out, run, "admin_menu");
    out.lines(R"(ID = Request("ID")
itemNumber = Request("itemNumber")
username = Request("username")
password = Request("password")
privilege = Request("privilege"))");
    writeAspWholeNumber(out, "ID");
    writeAspWholeNumber(out, "itemNumber");
    out.raw("If itemNumber < 0 Then itemNumber = 0");
    writeAspAccountCheck(out, false);
    writeAspTextEscape(out, run, "username");
    writeAspTextEscape(out, run, "password");
    writeAspPrivilegeCheck(out, "privilege");
    out.raw("allRecords = Session(\"" + loginKeys(run.options()).adminCount + "\")");
    writeAspResultsPage(out, rows);
    out.lines(R"~(backToSearch = "admin_edit_search_results.asp?pageNumber=" + CStr(pageNumber)
updatefield = updatefield + "username='" + username + "',"
If password <> "" Then
updatefield = updatefield + "password='" + password + "',"
End If
updatefield = updatefield & "privilege=" & privilege & ","
updatefield = Left(updatefield, Len(updatefield) - 1)  'strip off ','
query = "UPDATE login SET " & updatefield & " WHERE login.ID = "& ID
updated = False
On Error Resume Next)~");
    writeAspNameTakenCheck(out, "\" & \" AND login.ID <> \" & ID & \"");
    out.lines(R"~(If privilege <> "" And keloAccountOk And «tokenMatches» Then
     Set found = connect.execute("SELECT COUNT(*) FROM login WHERE login.ID = " & ID)
     If Err.Number = 0 Then
          If found(0) > 0 Then
               connect.execute query                              ' Insert it
               If Err.Number = 0 Then updated = True
          End If
     End If
End If
If updated Then
%>)~");
  }
  writeChangeOutcome(out, run,
                     {.success = {"<br><div align=\"center\"><b>Record successfully updated!</b>",
                                  "<p><a href=\"«exprOpen»backToSearch«scriptClose»\">Back To Search Results</a></div>"},
                      .error = {"<p><b>ERROR:</b></p>", "<p>Chances are a required field was left blank."}});
  sink->close();
}

void writeAdminDelete(RunContext& run) {
  auto sink = run.create("admin_delete" + run.pageExt());
  Printer out(*sink, run.vars());
  if (run.php()) {
    out.set("tokenMatches", phpChangeTokenMatches(run, "$HTTP_POST_VARS"));
    writePhpPageOpen(out, run);
    out.lines("session_start();\n");
    writeAdminGuard(out, run, "admin_edit_search_form");
    writePhpWholeNumber(out, "$HTTP_POST_VARS", "ID");
    out.lines(R"(require("admin_connect.php");

$Link = mysql_pconnect($Host, $User, $Password);
mysql_select_db($DBName, $Link); 
$Query = "DELETE FROM login WHERE login.ID = " . $ID;
if («tokenMatches» && ($Result = mysql_query($Query, $Link)) && mysql_affected_rows($Link) > 0)
{
«scriptClose»)");
  } else {
    out.set("tokenMatches", aspChangeTokenMatches(run));
    writeAspPageOpen(out);
    out.lines(R"(Const adOpenDynamic = 2
Const adLockOptimistic = 3
Dim connect, query, ID, affected)");
    writeAdminGuard(out, run, "admin_menu");
    out.raw("ID = Request(\"ID\")");
    writeAspWholeNumber(out, "ID");
    out.lines(R"(query = "DELETE FROM login WHERE login.ID = " & ID
affected = 0
On Error Resume Next
If «tokenMatches» Then
connect.execute query, affected     ' Execute query to get recordset
End If
If Err.Number = 0 And affected > 0 Then
%>)");
  }
  writeAdminPageHead(out, {});
  writeAdminBodyOpen(out, run);
  out.raw("<p><div align=\"center\"><b>Record successfully deleted!</b>");
  out.lines(run.php() ? "«scriptOpen»\n}\nelse\n{\n«scriptClose»" : "<%\nElse\n%>");
  if (!run.php()) out.raw("<p><b>ERROR:</b></p>");
  out.raw("<p>Record not successfully deleted.  Please try again later and contact your software vendor, if the "
          "problem persists.");
  if (!run.php()) out.raw("<p>Error # <%=Err.Number%> : <%=Server.HTMLEncode(Err.Description)%>");
  out.lines(run.php() ? "«scriptOpen»\n}\n«scriptClose»" : "<%\nEnd If ' there was an error\n%>");
  out.raw("</div>");
  out.raw("</body>");
  out.raw("</html>");
  sink->close();
}

}  // namespace kelo

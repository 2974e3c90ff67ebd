// The administration search results page.
//
// Why the guarded lines (script openers, checked request values, change
// tokens) read as they do: tests/writers/login_admin/expected/CHANGES.md.

#include <optional>

#include "generate/login_keys.h"
#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/common/records_per_page.h"
#include "writers/login_admin/admin_pages.h"
#include "writers/login_admin/login_admin_blocks.h"

namespace kelo {
namespace {

constexpr const char* kMask = "********";

void writePhpSessionStore(Printer& out, const std::string& key, const std::string& variable) {
  out.raw("$HTTP_SESSION_VARS['" + key + "'] = $" + variable + ";");
}

void writePhpServerPart(Printer& out, const RunContext& run, std::optional<int> rows) {
  const LoginKeys keys = loginKeys(run.options());
  out.set("whereKey", keys.whereClause);
  writePhpPageOpen(out, run);
  out.lines("session_start();\n\n");
  writeAdminGuard(out, run, "admin_edit_search_results");
  out.lines(R"(
require("admin_connect.php");
// hardwire stuff here //
$lineIndex = 0;
$itemNumber = 0;)");
  if (rows) {
    out.raw("$rows_per_page = " + std::to_string(*rows) + ";");
  } else {
    out.lines("$pages = 1;\n$screen = 1;");
  }
  out.lines(R"($Link = mysql_pconnect ($Host, $User, $Password);
mysql_select_db($DBName, $Link);
$username = "";
if (isset($HTTP_POST_VARS['username']))
{)");
  writePhpPostedText(out, "username");
  out.lines(R"($username = mysql_real_escape_string($username, $Link);
}
if (isset($HTTP_POST_VARS['privilege']) && is_scalar($HTTP_POST_VARS['privilege']) && $HTTP_POST_VARS['privilege'] <> "")
{
$privilege = intval($HTTP_POST_VARS['privilege']);
}
if (!isset($privilege))
{
$privilege = "";
}
if (isset($HTTP_POST_VARS['begin_search']))
{
$whereclause = "WHERE ";
if ($username <> "")
{
$whereclause = $whereclause . "login.username LIKE '" . $username . "' AND ";
}
if ($privilege <> "")
{
$whereclause = $whereclause . "login.privilege = " . $privilege . " AND ";
}
if ( substr($whereclause,-5) == " AND ")
{
$whereclause = substr_replace($whereclause,"",-5);  // strip off ' AND'
}
else
{
$whereclause = substr_replace($whereclause,"",-6);  // strip off 'WHERE '
})");
  writePhpSessionStore(out, keys.whereClause, "whereclause");
  out.lines(R"(}
if (!isset($whereclause))
{
 $whereclause = $HTTP_SESSION_VARS['«whereKey»'];
 if (!is_string($whereclause))
      $whereclause = "";
}
// a request the compatibility include refused finds no one
if ($keloBadRequest)
     $whereclause = "WHERE 1 = 0";
// counting records here //
$Count = "SELECT COUNT(*) FROM login " . $whereclause;
$Recordset = mysql_query($Count, $Link);
$CountRow = mysql_fetch_row($Recordset);
$total_records = $CountRow ? (int)$CountRow[0] : 0;
$total_results = $total_records - 1;)");
  writePhpSessionStore(out, keys.totalResults, "total_results");
  if (rows) out.raw("$pages = ceil($total_records / $rows_per_page);");
  out.raw("mysql_free_result($Recordset);");
  if (rows) {
    out.lines(R"(//  looking for request of screen number (alias Page Number) //
if (!isset($HTTP_GET_VARS['screen']) || !is_scalar($HTTP_GET_VARS['screen']))
{
$screen = 1;
}
else
{
$screen = max(1, min(intval($HTTP_GET_VARS['screen']), max(1, $pages)));
}
$start = ($screen - 1) * $rows_per_page;
$Query = "SELECT * FROM login " . $whereclause . " ORDER BY login.username LIMIT $start, $rows_per_page";)");
  } else {
    out.raw("$Query = \"SELECT * FROM login \" . $whereclause . \" ORDER BY login.username\";");
  }
  out.lines(R"($Recordset = mysql_query($Query, $Link);
$rows = mysql_num_rows($Recordset);
// total of chapters
$Chapters = ceil($pages / 10);
// the chapter of the current page
$Chapter = ceil($screen * .1);
// first page of the chapter
$start10 = ($Chapter * 10) - 9;
// last page of the chapter
$stop10 = $Chapter * 10;
if ($stop10 > $pages)
{
$stop10 = $pages;
}
$next1 = $stop10 + 1;
$previous1 = $start10 - 1;
$Next = "admin_edit_search_results.php?screen=" . $next1;
$Previous = "admin_edit_search_results.php?screen=" . $previous1;
«scriptClose»)");
}

void writeAspServerPart(Printer& out, const RunContext& run, std::optional<int> rows) {
  out.lines("<%@ LANGUAGE=VBScript %>\n<%\nResponse.Buffer = True\n");
  out.raw("Dim connect, recordset, whereclause, query, pageNumber, itemNumber, lineIndex, ID, username, "
          "privilege, NoResults, allRecords");
  out.set("queryKey", loginKeys(run.options()).adminQuery);
  out.set("countKey", loginKeys(run.options()).adminCount);
  if (rows) out.raw("Dim Pages, Chapters, Chapter, URL, start10, stop10, next1, previous1, Nextbutton, Previousbutton");
  out.raw("lineIndex = 0");
  writeAdminGuard(out, run, "admin_edit_search_form");
  out.lines(R"(pageNumber = Request("pageNumber")
If IsNumeric(pageNumber) Then
     pageNumber = CDbl(pageNumber)
     If pageNumber < 1 Then pageNumber = 1
     If pageNumber > 32767 Then pageNumber = 32767
     pageNumber = CInt(pageNumber)
Else
     pageNumber = 1
End If
' Get the form information in local variables
username = Trim(Request("username"))
privilege = Trim(Request("privilege")))");
  writeAspTextEscape(out, run, "username");
  out.raw("If privilege <> \"\" Then");
  writeAspPrivilegeCheck(out, "privilege");
  out.raw("End If");
  out.lines(R"~(If Session("«queryKey»") = "" Then
     whereclause = "WHERE "
     If username <> "" Then
          whereclause = whereclause & "login.username LIKE '" &  username & "' AND "
     End If
     If privilege <> "" Then
          whereclause = whereclause & "login.privilege = " & privilege & " AND "
     End If
     If Right(whereclause, 4) = "AND " Then
     whereclause = Left(whereclause, Len(whereclause) - 4)     ' strip off 'AND '
     Else
     whereclause = Left(whereclause, Len(whereclause) - 6)     ' strip off 'WHERE '
     End If
     query = "SELECT * FROM login " & whereclause & "ORDER BY login.username"
     Session("«queryKey»") = query
else
     query = Session("«queryKey»")
End If
set recordset = Server.CreateObject("ADODB.Recordset")
recordset.CursorType = 3  ' adOpenStatic)~");
  if (rows) out.raw("recordset.PageSize = " + std::to_string(*rows));
  out.raw("recordset.Open query, connect");
  if (rows) {
    out.lines(R"(if not recordset.eof then
     If pageNumber > recordset.PageCount Then pageNumber = recordset.PageCount
     recordset.AbsolutePage = CInt(pageNumber)
end if)");
  }
  out.lines("allRecords = recordset.RecordCount\nSession(\"«countKey»\") = allRecords");
  if (rows) out.raw("Pages = (allRecords / " + std::to_string(*rows) + ")");
  out.raw("%>");
}

// The script parts of one user row: the user's id, the row's position in
// the whole list, the user name and the privilege, HTML-encoded.
struct DataRowTexts {
  const char* id;
  const char* item;
  const char* name;
  const char* privilege;
};
constexpr PerScript<DataRowTexts> kDataRow = {
    {"<?php echo (int)$Row['ID']; ?>", "<?php echo $newitemNumber; ?>",
     "<?php echo htmlspecialchars((string)$Row['username'], ENT_QUOTES); ?>",
     "<?php echo htmlspecialchars((string)$Row['privilege'], ENT_QUOTES); ?>"},
    {"<%=CLng(recordset(\"ID\"))%>", "<%=(CInt(pageNumber) - 1) * recordset.PageSize + itemNumber%>",
     "<%=Server.HTMLEncode(recordset(\"username\") & \"\")%>",
     "<%=Server.HTMLEncode(recordset(\"privilege\") & \"\")%>"},
};

void writeDataRow(Printer& out, const RunContext& run, const std::string& cls) {
  const auto& t = run.dialect().pick(kDataRow);
  out.raw("        <tr>");
  out.raw("          <td width=\"10\" class=\"" + cls + "\">&nbsp;</td>");
  out.raw("          <td class=\"" + cls + "\"><a class=\"datalink\" href=\"admin_edit_detail" + run.pageExt() +
          "?ID=" + t.id + "&itemNumber=" + t.item + "\">" + t.name + "</a></td>");
  out.raw("          <td class=\"" + cls + "\">" + kMask + "</td>");
  out.raw("          <td class=\"" + cls + "\">" + t.privilege + "</td>");
  out.raw("        </tr>");
}

void writeRows(Printer& out, const RunContext& run, std::optional<int> rows) {
  if (run.php()) {
    out.lines(R"(«scriptOpen»
  while ($Row = mysql_fetch_assoc($Recordset)) 
  {)");
    out.raw(rows ? "$newitemNumber = (($screen - 1) * $rows_per_page) + $itemNumber;" : "$newitemNumber = $itemNumber;");
    out.lines("if ($lineIndex % 2 == 0)\n{\n«scriptClose»");
    writeDataRow(out, run, "data1");
    out.lines("«scriptOpen»\n}\nelse\n{\n«scriptClose»");
    writeDataRow(out, run, "data2");
    out.lines("«scriptOpen»\n}\n$lineIndex = $lineIndex + 1;\n$itemNumber = $itemNumber + 1;\n  }\n«scriptClose»");
    return;
  }
  out.lines("<%\nNoResults = True\nitemNumber = 0");
  out.raw(rows ? "Do While Not recordset.EOF and itemNumber < recordset.PageSize" : "Do while Not recordset.EOF");
  out.lines("     NoResults = False\n%>\n        <% If lineIndex MOD 2 = 0 Then %>");
  writeDataRow(out, run, "data1");
  out.raw("        <% Else %>");
  writeDataRow(out, run, "data2");
  out.lines(R"(        <% End If %>
<%
itemNumber = itemNumber + 1
lineIndex = lineIndex + 1
recordset.MoveNext
Loop
%>)");
}

void writeButton(Printer& out, const std::string& href, const std::string& text) {
  out.raw("      <table width=\"150\" border=\"1\" cellpadding=\"0\" cellspacing=\"0\" bordercolor=\"#000000\" "
          "bgcolor=\"#CCCCCC\"><tr><td class=\"button\"><div align=\"center\"><p><a class=\"button\" href=\"" +
          href + "\">" + text + "</a></p></div></td></tr></table>");
}

// The script parts of the previous and next buttons and of the no-match
// note, in the order they are written.
struct PreviousNextTexts {
  const char* previousHref;
  const char* nextHref;
  const char* previousWithMore;
  const char* previousAtEnd;
  const char* nextAtStart;
  const char* nextInMiddle;
  const char* buttonsClose;
  const char* noMatchOpen;
  const char* noMatchClose;
};
constexpr PerScript<PreviousNextTexts> kPreviousNext = {
    {"<?=$previousurl?>", "<?=$nexturl?>", "«scriptOpen»\nif ($screen > 1 && $screen < $pages)\n{\n«scriptClose»",
     "«scriptOpen»\n}\nelseif ($screen > 1 && $screen == $pages)\n{\n«scriptClose»",
     "«scriptOpen»\n}\nelseif ($screen < $pages && $screen == 1)\n{\n«scriptClose»",
     "«scriptOpen»\n}\nif ($screen < $pages && $screen > 1)\n{\n«scriptClose»", "«scriptOpen»\n}\n«scriptClose»",
     "«scriptOpen»\nif ($total_records == 0)\n{\n«scriptClose»", "«scriptOpen»\n}\n«scriptClose»"},
    {"admin_edit_search_results.asp?pageNumber=<%=pageNumber - 1%>",
     "admin_edit_search_results.asp?pageNumber=<%=pageNumber + 1%>",
     "<%\nIf pageNumber > 1 And not recordset.EOF Then\n%>", "<%\nElseif pageNumber > 1 And recordset.EOF Then\n%>",
     "<%\nElseif not recordset.EOF then\n%>", "<%\nEnd If\nif pageNumber > 1 And not recordset.EOF then\n%>",
     "<%\nEnd If\n%>", "<% if NoResults = True Then %>", "<% End If  ' No match %>"},
};

void writePreviousNext(Printer& out, const RunContext& run) {
  const auto& t = run.dialect().pick(kPreviousNext);
  out.lines(R"(<br><br>
<div align="center">
<table class="detail" border="0" cellspacing="0" cellpadding="0" width="600">
  <tr>
    <td width="35%"><div align="center">)");
  out.lines(t.previousWithMore);
  writeButton(out, t.previousHref, "PREVIOUS");
  out.lines(R"(      </div></td>
    <td width="30%"><div align="center"> </div></td>
    <td width="35%"><div align="center">)");
  out.lines(t.previousAtEnd);
  writeButton(out, t.previousHref, "PREVIOUS");
  out.lines(t.nextAtStart);
  writeButton(out, t.nextHref, " NEXT");
  out.lines(t.nextInMiddle);
  writeButton(out, t.nextHref, " NEXT");
  out.lines(t.buttonsClose);
  out.lines("      </div></td>\n  </tr>\n</table>\n  <br>");
  out.lines(t.noMatchOpen);
  out.raw("  <b>Sorry, no records in the database matched your search parameters. Click Back and try again. </b>");
  out.lines(t.noMatchClose);
  out.raw("</div>");
}

// The chapter row's script parts: the ASP page counts its pages and
// chapters here (the PHP page did so in its server part), then the link to
// the previous ten pages, the page numbers and the link to the next ten.
struct ChapterTexts {
  const char* counts;
  const char* previousOpen;
  const char* previousHref;
  const char* numbers;
  const char* nextHref;
  const char* nextClose;
};
constexpr PerScript<ChapterTexts> kChapterRow = {
    {"", "«scriptOpen»\nif ($Chapter > 1)\n{\n«scriptClose»", "<?=$Previous?>", R"(«scriptOpen»
}
// loops through entire range of numbers
for ($i = $start10; $i <= $stop10; $i++)
{
$URL = "admin_edit_search_results.php?screen=" . $i;
  if ($i == $screen)
  {
«scriptClose»
    <td><table border="1" bordercolor="#000000" cellpadding="0" cellspacing="0"><tr><td class="selected" valign="bottom" width="15" bgcolor="#cccccc"><?=$i?></td></tr></table></td>
«scriptOpen»
  }
  else
  {
«scriptClose»
    <td valign="bottom"><b><a href="<?=$URL?>">&nbsp;<?=$i?></a>&nbsp;</b></td>
«scriptOpen»
  }
}
if ($Chapter < $Chapters)
{
«scriptClose»)",
     "<?=$Next?>", "«scriptOpen»\n}\n«scriptClose»"},
    {R"(<%
' total of pages
If Pages - Int(Pages) > 0 Then
 Pages = Int(Pages) + 1
End If
Chapters = Pages / 10
If Chapters - Int(Chapters) > 0 Then
 Chapters = Int(Chapters) + 1
End If
Chapter = pageNumber * .1
If Chapter - Int(Chapter) > 0 Then
 Chapter = Int(Chapter) + 1
End If
start10 = (Chapter * 10) - 9
stop10 = Chapter * 10
If stop10 > Pages Then
 stop10 = Pages
End If
next1 = stop10 + 1
previous1 = start10 - 1
Nextbutton = "admin_edit_search_results.asp?pageNumber=" + CStr(next1)
Previousbutton = "admin_edit_search_results.asp?pageNumber=" + CStr(previous1)
%>)",
     "<% If Chapter > 1 Then %>", "<%=Previousbutton%>", R"(<% End If %>
<%
' loops through entire range of numbers
For i = start10 to stop10
URL = "admin_edit_search_results.asp?pageNumber=" + CStr(i)
If i = pageNumber Then
%>
    <td><table border="1" bordercolor="#000000" cellpadding="0" cellspacing="0"><tr><td class="selected" valign="bottom" width="15"><%=i%></td></tr></table></td>
<% Else %>
    <td valign='bottom'><b><a href="<%=URL%>">&nbsp;<%=i%></a>&nbsp;</b></td>
<%
End If
Next
%>
<% If Chapter < Chapters Then %>)",
     "<%=Nextbutton%>", "<% End If %>"},
};

void writeChapterRow(Printer& out, const RunContext& run) {
  const auto& t = run.dialect().pick(kChapterRow);
  if (*t.counts) out.lines(t.counts);
  out.lines("<table cellpadding=\"0\" cellspacing=\"2\">\n  <tr>");
  out.lines(t.previousOpen);
  out.raw(std::string("    <td valign=\"bottom\"><a href=\"") + t.previousHref + "\">PREVIOUS 10</a></td>");
  out.lines(t.numbers);
  out.raw(std::string("    <td valign=\"bottom\"><a href=\"") + t.nextHref + "\">NEXT 10</a></td>");
  out.lines(t.nextClose);
  out.lines("  </tr>\n</table>");
}

}  // namespace

void writeAdminSearchResults(RunContext& run) {
  const auto rows = run.options().recordsPerPage;
  auto sink = run.create("admin_edit_search_results" + run.pageExt());
  Printer out(*sink, run.vars());
  if (run.php()) {
    writePhpServerPart(out, run, rows);
    writeAdminPageHead(out, {.title = "Admin Search Results", .headElement = true, .capitals = true});
  } else {
    writeAspServerPart(out, run, rows);
    writeAdminPageHead(out, {.title = run.options().table.name, .capitals = true});
  }
  writeAdminBodyOpen(out, run);
  out.lines(R"(
<table class="results" width="100%" cellpadding="0" cellspacing="0">
  <tr>
    <td>
      <table width="100%" border="0" cellpadding="0" cellspacing="0">
        <tr>
          <td width="10" class="strip">&nbsp;</td>
          <td class="strip">USERNAME</td>
          <td class="strip">PASSWORD</td>
          <td class="strip">PRIVILEGE</td>
        </tr>)");
  writeRows(out, run, rows);
  out.lines(R"(      </table>
    </td>
  </tr>
  <tr>
    <td class="strip">&nbsp;</td>
  </tr>
</table>)");
  if (run.php()) {
    out.lines(R"(«scriptOpen»
$previousurl = "admin_edit_search_results.php?" . SID . "&screen=" . ($screen - 1);
$nexturl = "admin_edit_search_results.php?" . SID . "&screen=" . ($screen + 1);
«scriptClose»)");
  }
  writePreviousNext(out, run);
  out.raw("<div align=\"center\">");
  if (rows) writeChapterRow(out, run);
  out.lines(R"(</div>
<div align="center">
<table width="540" border="0" cellspacing="0" cellpadding="0">
  <tr>
    <td><div align="center">Click on the hyperlinks in the leftmost column for 
more information. </div></td>
  </tr>
</table>
</div>)");
  writeGeneratedBanner(out, run);
  out.raw("</BODY>");
  out.raw("</HTML>");
  sink->close();
}

}  // namespace kelo

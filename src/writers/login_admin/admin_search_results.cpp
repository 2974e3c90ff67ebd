// The administration search results page.
//
// Why the guarded lines (script openers, checked request values, change
// tokens) read as they do: tests/writers/login_admin/expected/CHANGES.md.

#include <optional>

#include "generate/login_keys.h"
#include "generate/asp_page_close.h"
#include "base/page_file_name.h"
#include "generate/page_fragments.h"
#include "generate/privilege.h"
#include "generate/run_context.h"
#include "generate/records_per_page.h"
#include "writers/common/chapter_paging.h"
#include "writers/common/query_parts.h"
#include "writers/common/refused_request.h"
#include "writers/common/request_source.h"
#include "writers/login_admin/account_checks.h"
#include "writers/login_admin/admin_pages.h"
#include "writers/login_admin/login_admin_blocks.h"
#include "generate/literals.h"

namespace kelo {
namespace {

// The PHP and ASP parts share these settings. The pages name is "pages" for PHP, matching $pages,
// and "Pages" for ASP, matching the Dim in writeAspOpening.
ChapterPaging adminChapterPaging(const RunContext& run) {
  return {.page = "admin_edit_search_results",
          .pages = std::string(run.dialect().pick("pages", "Pages")),
          .chapters = "Chapters",
          .chapter = "Chapter",
          .layout = ChapterLayout::OneLinePerCell};
}

// The PHP page's opening: the guard, the paging's settings and the
// connection.
void writePhpOpening(Printer& out, const RunContext& run, std::optional<int> rows) {
  out.print({{"pageOpen", [&] { writePhpPageOpen(out, run); }},
             {"guard", [&] { writeAdminGuard(out, run, "admin_edit_search_results", AdminReturn::AsRequested); }},
             {"paging",
              [&] {
                // Without a page size the whole list is one page. With $pages = 1 and $screen = 1,
                // none of the button conditions holds, so no previous or next button appears.
                if (rows) {
                  out.print({{"perPage", std::to_string(*rows)}}, "$rows_per_page = «perPage»;");
                } else {
                  out.print(R"(
                    $pages = 1;
                    $screen = 1;
                  )");
                }
              }}},
            R"(
    «pageOpen»
    session_start();

    «guard»

    require("admin_connect.php");
    // hardwire stuff here //
    $lineIndex = 0;
    $itemNumber = 0;
    «paging»
    $Link = mysql_pconnect ($Host, $User, $Password);
    mysql_select_db($DBName, $Link);
  )");
}

// The search: a posted user name and privilege make a new WHERE clause,
// kept in the session; without them the kept one serves.
void writePhpWhereClause(Printer& out, const RunContext& run) {
  // A new clause is built only when the search form posted its flag and the level is valid;
  // otherwise the session's clause is reused, or "" when that is not a string. LIKE keeps the
  // visitor's % wildcards. The clause is trimmed at the end: "WHERE login.username LIKE 'A%' AND "
  // loses its last 5 characters, and a bare "WHERE " loses all 6.
  out.print({{"postedUsername", [&] { writePhpPostedText(out, "username", PageParameters::kUsernameField); }},
             {"whereKey", loginKeys(run.options()).whereClause}},
            R"(
    $username = "";
    if (isset($HTTP_POST_VARS['«usernameField»']))
    {
    «postedUsername»
    $username = mysql_real_escape_string($username, $Link);
    }
    // A level from the levels alone (the site's keloLevelOf): any other
    // value is named and searches for no one.
    $keloLevelRefused = false;
    if (isset($HTTP_POST_VARS['«privilegeField»']) && $HTTP_POST_VARS['«privilegeField»'] !== "")
    {
    $privilege = keloLevelOf($HTTP_POST_VARS['«privilegeField»']);
    if ($privilege === null)
    {
    $keloLevelRefused = true;
    $privilege = "";
    }
    }
    if (!isset($privilege))
    {
    $privilege = "";
    }
    if (isset($HTTP_POST_VARS['«beginSearchParam»']) && !$keloLevelRefused)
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
    }
    $HTTP_SESSION_VARS['«whereKey»'] = $whereclause;
    }
    if (!isset($whereclause))
    {
     $whereclause = $HTTP_SESSION_VARS['«whereKey»'];
     if (!is_string($whereclause))
          $whereclause = "";
    }
    // a request the request checks refused, or a level that is none, finds no one
    if ($keloBadRequest || $keloLevelRefused)
         $whereclause = "WHERE 1 = 0";
  )");
}

// The count of the users found, kept for the detail page, then the page of
// them asked for and its chapter.
void writePhpCountAndQuery(Printer& out, const RunContext& run, std::optional<int> rows) {
  // The count uses the same clause as the page query, and a failed fetch counts as 0. The session
  // keeps the last zero-based position, so 25 users store 24. $pages is the ceiling of the count
  // over the page size, so 25 users at 10 per page give 3 pages.
  out.print({{"totalKey", loginKeys(run.options()).totalResults},
             {"pageCount", [&] { if (rows) out.line("$pages = ceil($total_records / $rows_per_page);"); }},
             {"chapterCount", [&] { writePhpChapterCount(out, adminChapterPaging(run)); }},
             {"query",
              [&] {
                // The screen asked for is clamped to 1..max(1, $pages). With 3 pages, screen=7
                // gives 3, and screen=abc gives intval 0 and so 1. Screen 3 starts at (3 - 1) * 10
                // = 20, giving LIMIT 20, 10. Ordering by username then ID keeps the pages stable.
                if (rows) {
                  out.print(R"(
                    //  looking for request of screen number (alias Page Number) //
                    if (!isset($HTTP_GET_VARS['«screenParam»']) || !is_scalar($HTTP_GET_VARS['«screenParam»']))
                    {
                    $screen = 1;
                    }
                    else
                    {
                    $screen = max(1, min(intval($HTTP_GET_VARS['«screenParam»']), max(1, $pages)));
                    }
                    $start = ($screen - 1) * $rows_per_page;
                    $Query = "SELECT * FROM login " . $whereclause . " ORDER BY login.username, login.ID LIMIT $start, $rows_per_page";
                  )");
                } else {
                  // Without paging, every matching user is fetched in the same order.
                  out.line(R"($Query = "SELECT * FROM login " . $whereclause . " ORDER BY login.username, login.ID";)");
                }
              }}},
            R"(
    // counting records here //
    $Count = "SELECT COUNT(*) FROM login " . $whereclause;
    $Recordset = mysql_query($Count, $Link);
    $CountRow = mysql_fetch_row($Recordset);
    $total_records = $CountRow ? (int)$CountRow[0] : 0;
    $total_results = $total_records - 1;
    $HTTP_SESSION_VARS['«totalKey»'] = $total_results;
    «pageCount»
    mysql_free_result($Recordset);
    «query»
    $Recordset = mysql_query($Query, $Link);
    $rows = mysql_num_rows($Recordset);
    «chapterCount»
    «scriptClose»
  )");
}

void writePhpServerPart(Printer& out, const RunContext& run, std::optional<int> rows) {
  // Order matters: the opening connects to the database, the where clause then uses $Link to
  // escape the name, and the count and query then use the clause.
  writePhpOpening(out, run, rows);
  writePhpWhereClause(out, run);
  writePhpCountAndQuery(out, run, rows);
}

// The ASP page's opening: its names, the guard and the page number asked
// for, a whole number from 1 to 32767.
void writeAspOpening(Printer& out, const RunContext& run, std::optional<int> rows) {
  // pageNumber is clamped to 1..32767 before CInt, which would overflow above VBScript's Integer
  // range. For example, "0" becomes 1, "40000" becomes 32767, "abc" becomes 1 and "2.6" rounds to
  // 3.
  out.print({{"pageOpen", [&] { writeAspPageOpen(out, {}); }},
             {"guard", [&] { writeAdminGuard(out, run, "admin_edit_search_results", AdminReturn::AsRequested); }},
             {"pagingDims",
              [&] {
                // These names are declared only when the page pages, since only the chapter row
                // and page count use them.
                if (rows) out.line("Dim Pages, Chapters, Chapter, URL, start10, stop10, next1, previous1, Nextbutton, Previousbutton, i");
              }}},
            R"~(
    «pageOpen»
    Dim connect, recordset, whereclause, query, pageNumber, itemNumber, lineIndex, ID, username, privilege, NoResults, allRecords, keloLevelRefused
    «pagingDims»
    lineIndex = 0
    «guard»
    pageNumber = keloRequestValue("«pageNumberParam»")
    If IsNumeric(pageNumber) Then
         pageNumber = CDbl(pageNumber)
         If pageNumber < 1 Then pageNumber = 1
         If pageNumber > 32767 Then pageNumber = 32767
         pageNumber = CInt(pageNumber)
    Else
         pageNumber = 1
    End If
  )~");
}

// The search: a new query from the posted user name and privilege when the
// search form posts one (or none is kept), kept in the session; else the
// kept one, as the PHP page decides.
void writeAspQuery(Printer& out, const RunContext& run) {
  // A new query is built when the form posted its flag or the session holds none, unless the level
  // is refused. Removing "AND " leaves a trailing space, so "WHERE login.username LIKE 'A%' "
  // joins "ORDER BY" correctly. Unlike PHP, the session keeps the whole query rather than the
  // clause.
  out.print({{"queryKey", loginKeys(run.options()).adminQuery},
             {"escapeUsername", [&] { writeAspTextEscape(out, run, "username"); }},
             {"privilegeCheck", [&] { writeAspPrivilegeCheck(out, "privilege", "keloLevelRefused"); }}},
            R"~(
    ' Get the form information in local variables
    username = Trim(keloRequestValue("«usernameField»"))
    privilege = Trim(keloRequestValue("«privilegeField»"))
    «escapeUsername»
    keloLevelRefused = False
    If privilege <> "" Then
    «privilegeCheck»
    End If
    If (Request.Form("«beginSearchParam»").Count > 0 Or Session("«queryKey»") = "") And Not keloLevelRefused Then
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
         query = "SELECT * FROM login " & whereclause & "ORDER BY login.username, login.ID"
         Session("«queryKey»") = query
    else
         query = Session("«queryKey»")
    End If
    If keloBadRequest Or keloLevelRefused Then query = "SELECT * FROM login WHERE 1 = 0"  ' a refused request finds no one
  )~");
}

// The users found, the page of them asked for and the count kept for the
// detail page.
void writeAspRecordset(Printer& out, const RunContext& run, std::optional<int> rows) {
  // The text is empty when there is no paging; it is used only inside the paging branches below.
  const std::string perPage = rows ? std::to_string(*rows) : "";
  out.print({{"countKey", loginKeys(run.options()).adminCount},
             {"pageSize", [&] { if (rows) out.print({{"perPage", perPage}}, "recordset.PageSize = «perPage»"); }},
             {"absolutePage",
              [&] {
                // An empty recordset gets no AbsolutePage. A page past the end is lowered to the
                // last page, so asking for page 9 of 3 shows page 3.
                if (!rows) return;
                // The static cursor (type 3) lets RecordCount give the full count for the session.
                // That count is the number of users, where PHP keeps the count minus one under
                // another key.
                out.print(R"(
                  if not recordset.eof then
                       If pageNumber > recordset.PageCount Then pageNumber = recordset.PageCount
                       recordset.AbsolutePage = CInt(pageNumber)
                  end if
                )");
              }},
             {"pages", [&] { if (rows) out.print({{"perPage", perPage}}, "Pages = (allRecords / «perPage»)"); }}},
            R"~(
    set recordset = Server.CreateObject("ADODB.Recordset")
    recordset.CursorType = 3  ' adOpenStatic
    «pageSize»
    keloRead recordset, query
    «absolutePage»
    allRecords = recordset.RecordCount
    Session("«countKey»") = allRecords
    «pages»
    %>
  )~");
}

void writeAspServerPart(Printer& out, const RunContext& run, std::optional<int> rows) {
  // Same order as the PHP part: the opening and page number, then the query, then the recordset
  // that the rows and buttons read.
  writeAspOpening(out, run, rows);
  writeAspQuery(out, run);
  writeAspRecordset(out, run, rows);
}

// One user row: the user's id, the row's position in the whole list, the
// user name and the privilege, HTML-encoded; the password masked.
void writeDataRow(Printer& out, const RunContext& run, const std::string& cls) {
  const auto indent = out.withIndent(8);
  // The link's item number is zero-based across the whole list. In ASP it is (page - 1) * PageSize
  // + itemNumber: page 3 at 10 per page, fifth row, gives 24. The ID is forced to a number, and
  // the password column is never read.
  out.print({{"cls", cls}}, run.dialect().pick(R"(
    <tr>
      <td width="10" class="«cls»">&nbsp;</td>
      <td class="«cls»"><a class="datalink" href="admin_edit_detail«pageExt»?«idField»=<?php echo (int)$Row['ID']; ?>&«itemNumberParam»=<?php echo $newitemNumber; ?>"><?php echo htmlspecialchars((string)$Row['username'], ENT_QUOTES); ?></a></td>
      <td class="«cls»">********</td>
      <td class="«cls»"><?php echo htmlspecialchars((string)$Row['privilege'], ENT_QUOTES); ?></td>
    </tr>
  )",
                                               R"(
    <tr>
      <td width="10" class="«cls»">&nbsp;</td>
      <td class="«cls»"><a class="datalink" href="admin_edit_detail«pageExt»?«idField»=<%=CLng(recordset("ID"))%>&«itemNumberParam»=<%=(CInt(pageNumber) - 1) * recordset.PageSize + itemNumber%>"><%=Server.HTMLEncode(recordset("username") & "")%></a></td>
      <td class="«cls»">********</td>
      <td class="«cls»"><%=Server.HTMLEncode(recordset("privilege") & "")%></td>
    </tr>
  )"));
}

void writeRows(Printer& out, const RunContext& run, std::optional<int> rows) {
  // Rows alternate classes by lineIndex: even rows use data1 and odd rows use data2.
  Printer::VarList vars{{"oddRow", [&] { writeDataRow(out, run, "data1"); }},
                        {"evenRow", [&] { writeDataRow(out, run, "data2"); }}};
  if (run.options().php()) {
    // PHP offsets this page's row counter by the rows of earlier screens. Without paging, the
    // counter itself is the position.
    vars.emplace_back("itemNumber", rows ? "$newitemNumber = (($screen - 1) * $rows_per_page) + $itemNumber;"
                                         : "$newitemNumber = $itemNumber;");
  } else {
    // With paging, ASP stops after PageSize rows, because the recordset runs on past this page.
    // NoResults stays True when the loop never starts.
    vars.emplace_back("loop", rows ? "Do While Not recordset.EOF and itemNumber < recordset.PageSize"
                                   : "Do while Not recordset.EOF");
  }
  out.print(std::move(vars), run.dialect().pick(R"(
    «scriptOpen»
      while ($Row = mysql_fetch_assoc($Recordset)) 
      {
    «itemNumber»
    if ($lineIndex % 2 == 0)
    {
    «scriptClose»
    «oddRow»
    «scriptOpen»
    }
    else
    {
    «scriptClose»
    «evenRow»
    «scriptOpen»
    }
    $lineIndex = $lineIndex + 1;
    $itemNumber = $itemNumber + 1;
      }
    «scriptClose»
  )",
                               R"(
    <%
    NoResults = True
    itemNumber = 0
    «loop»
         NoResults = False
    %>
            <% If lineIndex MOD 2 = 0 Then %>
    «oddRow»
            <% Else %>
    «evenRow»
            <% End If %>
    <%
    itemNumber = itemNumber + 1
    lineIndex = lineIndex + 1
    recordset.MoveNext
    Loop
    %>
  )"));
}

void writeButton(Printer& out, std::string_view href, std::string_view text) {
  out.print({{"href", href}, {"text", text}},
            R"(<table width="150" border="1" cellpadding="0" cellspacing="0" bordercolor="#000000" bgcolor="#CCCCCC"><tr><td class="button"><div align="center"><p><a class="button" href="«href»">«text»</a></p></div></td></tr></table>)");
}

// PHP: the previous and next buttons, each shown where the page has
// another page that way.
void writePhpButtons(Printer& out) {
  // Screen 1 of 3 shows only next, screen 2 shows previous then next, and screen 3 shows only
  // previous. The last if stands apart from the chain so that a middle page gets both buttons, and
  // a single page gets none.
  out.print({{"previous", [&] { writeButton(out, "<?=$previousurl?>", "PREVIOUS"); }},
             {"next", [&] { writeButton(out, "<?=$nexturl?>", " NEXT"); }}},
            R"(
    <br><br>
    <div align="center">
    <table class="detail" border="0" cellspacing="0" cellpadding="0" width="600">
      <tr>
        <td width="35%"><div align="center">
    «scriptOpen»
    if ($screen > 1 && $screen < $pages)
    {
    «scriptClose»
          «previous»
          </div></td>
        <td width="30%"><div align="center"> </div></td>
        <td width="35%"><div align="center">
    «scriptOpen»
    }
    elseif ($screen > 1 && $screen == $pages)
    {
    «scriptClose»
          «previous»
    «scriptOpen»
    }
    elseif ($screen < $pages && $screen == 1)
    {
    «scriptClose»
          «next»
    «scriptOpen»
    }
    if ($screen < $pages && $screen > 1)
    {
    «scriptClose»
          «next»
    «scriptOpen»
    }
    «scriptClose»
          </div></td>
      </tr>
    </table>
  )");
}

// ASP: the same buttons, by the recordset's end.
void writeAspButtons(Printer& out) {
  // After the row loop, a recordset not at EOF means more rows follow this page. Page 1 with more
  // rows shows next, a middle page shows both, and the last page shows previous.
  const Printer::VarList page{{"page", "admin_edit_search_results.asp" + firstQueryPart(PageParameters::kPageNumber)}};
  out.print({{"previous",
              [&] { writeButton(out, out.filled(page, "«page»<%=pageNumber - 1%>"), "PREVIOUS"); }},
             {"next", [&] { writeButton(out, out.filled(page, "«page»<%=pageNumber + 1%>"), " NEXT"); }}},
            R"(
    <br><br>
    <div align="center">
    <table class="detail" border="0" cellspacing="0" cellpadding="0" width="600">
      <tr>
        <td width="35%"><div align="center">
    <%
    If pageNumber > 1 And not recordset.EOF Then
    %>
          «previous»
          </div></td>
        <td width="30%"><div align="center"> </div></td>
        <td width="35%"><div align="center">
    <%
    Elseif pageNumber > 1 And recordset.EOF Then
    %>
          «previous»
    <%
    Elseif not recordset.EOF then
    %>
          «next»
    <%
    End If
    if pageNumber > 1 And not recordset.EOF then
    %>
          «next»
    <%
    End If
    %>
          </div></td>
      </tr>
    </table>
  )");
}

// The note when nothing matched, under the buttons, or that the request
// was refused (never searched).
void writeNoMatchNote(Printer& out, const RunContext& run) {
  // The range variables are kept in effect while kPrivilegeRefusal is filled for the note.
  const auto range = out.withVars(privilegeRangeVars());
  // A refused request comes first, then a refused level, then an empty result. PHP tests the
  // count, and ASP tests NoResults as set by the row loop.
  out.print({{"refused", refusedRequestNote(RefusedAction::Searched)}, {"notALevel", out.filled({}, kPrivilegeRefusal)}}, run.dialect().pick(R"(
      <br>
    «scriptOpen»
    if ($keloBadRequest)
    {
    «scriptClose»
      <b>«refused»</b>
    «scriptOpen»
    }
    elseif ($keloLevelRefused)
    {
    «scriptClose»
      <b>«notALevel» Nothing was searched. Click Back and try again.</b>
    «scriptOpen»
    }
    elseif ($total_records == 0)
    {
    «scriptClose»
      <b>Sorry, no records in the database matched your search parameters. Click Back and try again. </b>
    «scriptOpen»
    }
    «scriptClose»
    </div>
  )",
                               R"(
      <br>
    <% If keloBadRequest Then %>
      <b>«refused»</b>
    <% ElseIf keloLevelRefused Then %>
      <b>«notALevel» Nothing was searched. Click Back and try again.</b>
    <% ElseIf NoResults = True Then %>
      <b>Sorry, no records in the database matched your search parameters. Click Back and try again. </b>
    <% End If  ' No match %>
    </div>
  )"));
}

void writePreviousNext(Printer& out, const RunContext& run) {
  if (run.options().php()) {
    writePhpButtons(out);
  } else {
    writeAspButtons(out);
  }
  // The note always follows the buttons, whichever language wrote them.
  writeNoMatchNote(out, run);
}

// The chapter row: the link to the previous ten pages, the page numbers
// and the link to the next ten. The ASP page counts its pages and chapters
// here (the PHP page did so in its server part).
void writeChapterRow(Printer& out, const RunContext& run) {
  const ChapterPaging paging = adminChapterPaging(run);
  // ASP counts its pages and chapters here, after its recordset is read; PHP already did so in
  // writePhpCountAndQuery. This row is written only when the page pages.
  if (!run.options().php()) writeAspChapterCount(out, paging);
  out.line(R"(<table cellpadding="0" cellspacing="2">)");
  if (run.options().php()) {
    writePhpChapterLinks(out, paging);
  } else {
    writeAspChapterLinks(out, paging);
  }
  out.line("</table>");
}

// The server part, then the head: the administration's, whichever
// project of the folder wrote the page last.
void writeServerPartAndHead(Printer& out, const RunContext& run, std::optional<int> rows) {
  if (run.options().php()) {
    // The server script is written before any of the page's HTML.
    writePhpServerPart(out, run, rows);
  } else {
    writeAspServerPart(out, run, rows);
  }
  writeAdminPageHead(out, {.title = "Admin Search Results", .headElement = true, .capitals = true});
}

// PHP: the addresses of the pages before and after this one.
void writePhpPageAddresses(Printer& out) {
  // SID carries the session in the address. A screen number out of range, such as 0 or one past
  // the last, is clamped by the next request.
  out.print(R"(
    «scriptOpen»
    $previousurl = "admin_edit_search_results.php?" . SID . "&«screenParam»=" . ($screen - 1);
    $nexturl = "admin_edit_search_results.php?" . SID . "&«screenParam»=" . ($screen + 1);
    «scriptClose»
  )");
}

}  // namespace

void writeAdminSearchResults(RunContext& run) {
  // An empty recordsPerPage means no paging: the whole list is one page, with no chapter row.
  const auto rows = run.options().recordsPerPage;
  auto sink = run.create(std::string(fixed_pages::kAdminSearchResults) + run.pageExt());
  Printer out(*sink, run.vars());
  out.print({{"serverPart", [&] { writeServerPartAndHead(out, run, rows); }},
             {"bodyOpen", [&] { writeAdminBodyOpen(out, run); }},
             {"rows", [&] { writeRows(out, run, rows); }},
             {"boxClose", [&] { writeBoxClose(out); }},
             {"pageAddresses", [&] { if (run.options().php()) writePhpPageAddresses(out); }},
             {"previousNext", [&] { writePreviousNext(out, run); }},
             {"chapterRow", [&] { if (rows) writeChapterRow(out, run); }},
             {"banner", [&] { writeGeneratedBanner(out, run); }}},
            R"(
    «serverPart»
    «bodyOpen»

    <table class="results" width="100%" cellpadding="0" cellspacing="0">
      <tr>
        <td>
          <table width="100%" border="0" cellpadding="0" cellspacing="0">
            <tr>
              <td width="10" class="strip">&nbsp;</td>
              <td class="strip">USERNAME</td>
              <td class="strip">PASSWORD</td>
              <td class="strip">PRIVILEGE</td>
            </tr>
    «rows»
    «boxClose»
    </table>
    «pageAddresses»
    «previousNext»
    <div align="center">
    «chapterRow»
    </div>
    <div align="center">
    <table width="540" border="0" cellspacing="0" cellpadding="0">
      <tr>
        <td><div align="center">Click on the hyperlinks in the leftmost column for 
    more information. </div></td>
      </tr>
    </table>
    </div>
    «banner»
    </BODY>
    </HTML>
  )");
  // Only ASP pages end with writeAspPageEnd, which is given the recordset's name.
  if (!run.options().php()) writeAspPageEnd(out, "recordset");
  sink->close();
}

}  // namespace kelo

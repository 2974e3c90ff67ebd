// The delete page: deletes one record by its key and says whether it did.
//
// Why the guarded lines (script openers, checked request values, change
// tokens) read as they do: tests/writers/record_entry/expected/CHANGES.md.

#include "writers/record_entry/delete_page.h"

#include "generate/page_fragments.h"
#include "generate/page_frame.h"
#include "generate/run_context.h"
#include "writers/common/change_token.h"
#include "writers/common/iframe_flag.h"
#include "writers/common/page_member.h"
#include "writers/common/sql_names.h"
#include "writers/record_entry/entry_guard.h"
#include "writers/record_entry/record_scripts.h"
#include "writers/record_entry/record_values.h"

namespace kelo {
namespace {

void writePhpScript(Printer& out, const RunContext& run, const RecordFacts& facts, std::optional<int> perPage) {
  const auto guard = [&] {
    if (!run.options().login.toDelete) return;
    EntryGuard entry;
    entry.threshold = 4;
    entry.returnPage = "\"" + run.pageBaseName() + "_delete" + run.pageExt() + "?key=\" . urlencode($key)";
    writePhpEntryGuard(out, run, entry);
  };
  // Without the session's token nothing is deleted.
  out.print({{"iframeFlag", [&] { writeIframeFlag(out, run.dialect()); }},
             {"resultsScreen", [&] { writePhpResultsScreen(out, perPage, " "); }},
             {"guard", guard},
             {"connect", [&] { writePhpRecordConnect(out, run); }},
             {"keySql", [&] { writePhpKeySql(out, facts); }},
             {"tokenOk", phpChangeTokenMatches(run, "$HTTP_POST_VARS")},
             {"table", phpSqlName(facts.table)},
             {"keyColumn", phpKeyColumn(facts)}},
            R"(
    <?php

    session_start();

    $key = "";
    if (isset($HTTP_POST_VARS['key']) && is_string($HTTP_POST_VARS['key']))
         $key = $HTTP_POST_VARS['key'];
    $total_results = $HTTP_SESSION_VARS['total_results_«sessionKeySuffix»'];

    «iframeFlag»

    if (isset($HTTP_POST_VARS['itemNumber']))
    {
     $itemNumber = (int)$HTTP_POST_VARS['itemNumber'];
     if ($itemNumber < 0)
         $itemNumber = 0;
     if ($itemNumber == 0)
     {
     $screen = 1;
     }
     else
     {
    $itemNumber = $itemNumber - 1;
    «resultsScreen»
     }
    $backToSearch = "«pageBaseName»_search_results«pageExt»?screen=" . $screen;
    }
    «guard»

    «connect»
    «keySql»
    $Query = "";
    if («tokenOk» && $keloKeySql != "")
         $Query = "DELETE FROM «table» WHERE «keyColumn» = " . $keloKeySql;
    ?>)");
}

void writeAspScript(Printer& out, const RunContext& run, const RecordFacts& facts, std::optional<int> perPage) {
  const auto pageNumber = [&] {
    if (perPage) {
      out.print({{"perPage", std::to_string(*perPage)}}, R"(
        pageNumber = (itemNumber / «perPage»)
        If pageNumber - Int(pageNumber) > 0 Then
         pageNumber = Int(pageNumber) + 1
        End If)");
    } else {
      // Without paging the results page has one page.
      out.print("pageNumber = 1");
    }
  };
  // After the connection: the guard reads the visitor's level over it.
  const auto guard = [&] {
    if (!run.options().login.toDelete) return;
    EntryGuard entry;
    entry.threshold = 4;
    entry.aspWord = "delete";
    entry.returnPage = "\"" + run.pageBaseName() + "_delete.asp\"";
    writeAspEntryGuard(out, run, entry);
  };
  // Without the session's token nothing is deleted.
  out.print({{"pageOpen", [&] { writeAspPageOpen(out, {.adoConstants = true}); }},
             {"itemNumberCheck", [&] { writeAspItemNumber(out, "\"\""); }},
             {"iframeFlag", [&] { writeIframeFlag(out, run.dialect()); }},
             {"pageNumber", pageNumber},
             {"guard", guard},
             {"numberTest", [&] { writeAspNumberTest(out); }},
             {"keySql", [&] { writeAspKeySql(out, facts); }},
             {"tokenOk", aspChangeTokenMatches(run)},
             {"table", vbSqlName(facts.table, facts.mysql)},
             {"keyColumn", aspKeyColumn(facts)}},
            R"X(
    «pageOpen»
    Dim connect, query, recordset, key
    Dim itemNumber, backToSearch, pageNumber
    Dim keloDigits, keloNumber, keloKeySql, keloAffected, keloIfr
    key = Request("key") & ""
    If keloBadRequest Then key = ""  ' a refused request names no record
    itemNumber = Request("itemNumber") & ""
    «itemNumberCheck»
    backToSearch = ""

    «iframeFlag»
    If itemNumber <> "" Then
    «pageNumber»
    backToSearch = "«pageBaseName»_search_results.asp?pageNumber=" + CStr(pageNumber)
    End If
    %>
    <!--#include file="«pageBaseName»_connect.asp" -->
    <%
    «guard»
    «numberTest»
    «keySql»
    query = ""
    If «tokenOk» And keloKeySql <> "" Then
         query = "DELETE FROM «table» WHERE «keyColumn» = " & keloKeySql
    End If
    keloAffected = 0
    On Error Resume Next
    Err.Clear
    If query <> "" Then
         connect.execute query, keloAffected
    End If
    If Err.Number = 0 And keloAffected = 0 Then
         Err.Raise vbObjectError + 513, "Kelo", "No record was deleted."
    End If
    %>)X");
}

constexpr std::string_view kPhpResult = R"(<?php
if ($Query != "" && ($Result = mysql_query($Query, $Link)) && mysql_affected_rows($Link) > 0)
{
?>
<p><div class='pagetext' align='center'><b>Record successfully deleted!</b></div>
<?php
if (isset($itemNumber))
{
     if (!isset($keloIfr))
     {
?>
<p><div align='center'><a class='links' href='<?=$backToSearch?>'>Back to Search Results</a></div>
<?php
     }
}
?>
<?php
}
else
{
?>
<p><div class='pagetext' align='center'>Record not successfully deleted.  Please try again later and contact your software vendor, if the problem persists.</div>
<?php
}
?>)";

constexpr std::string_view kAspResult = R"X(<%
If Err.Number = 0 Then
%>
<p><div class='pagetext' align='center'><b>Record successfully deleted!</b></div>
<%
If itemNumber <> "" And keloIfr = "" Then
%>
<p><div align='center'><a class='links' href='<%=backToSearch%>'>Back to Search Results</a></div>
<%
End If
%>
<%
Else
%>
<p><div class='pagetext' align='center'><b>ERROR:</b></div></p>
<p><div class='pagetext' align='center'>Record not successfully deleted.  Please try again later and contact your software vendor, if the problem persists.</div>
<%
End If ' there was an error
%>)X";

void writeResult(Printer& out, const RunContext& run) {
  writeBodyHeaderBlock(out, run, HeaderForm::IframeAware);
  out.lines(run.dialect().pick(kPhpResult, kAspResult));
  writeGeneratedBanner(out, run);
}

}  // namespace

void writeDeletePage(RunContext& run) {
  PageVariableNames names = pageVariables(run.dialect(), {}, {});
  const RecordFacts facts = recordFacts(run, names);
  const auto perPage = run.options().recordsPerPage;

  PageMember member =
      resultPageMember(run, "_delete", " Delete", "Delete Page already exists.  Do you wish to overwrite it.");
  member.preamble = [&](Printer& out) {
    run.dialect().pick(writePhpScript, writeAspScript)(out, run, facts, perPage);
  };
  member.body = [&](Printer& out) { writeResult(out, run); };
  writePageFrame(run, member);
}

}  // namespace kelo

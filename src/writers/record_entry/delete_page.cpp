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
#include "writers/record_entry/entry_guard.h"
#include "writers/record_entry/record_scripts.h"
#include "writers/record_entry/record_values.h"

namespace kelo {
namespace {

void writePhpScript(Printer& out, const RunContext& run, const RecordFacts& facts, std::optional<int> perPage) {
  out.lines(R"(<?php

session_start();

$key = "";
if (isset($HTTP_POST_VARS['key']) && is_string($HTTP_POST_VARS['key']))
     $key = $HTTP_POST_VARS['key'];
$total_results = $HTTP_SESSION_VARS['total_results_«sessionKeySuffix»'];)");
  out.raw("");
  writeIframeFlag(out, run.dialect());
  out.lines(R"(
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
$itemNumber = $itemNumber - 1;)");
  writePhpResultsScreen(out, perPage, " ");
  out.lines(R"( }
$backToSearch = "«pageBaseName»_search_results«pageExt»?screen=" . $screen;
})");
  if (run.options().login.toDelete) {
    EntryGuard guard;
    guard.threshold = 4;
    guard.returnPage = "\"" + run.pageBaseName() + "_delete" + run.pageExt() + "?key=\" . urlencode($key)";
    writePhpEntryGuard(out, run, guard);
  }
  out.raw("");
  writePhpConnect(out);
  writePhpKeySql(out, facts);
  out.raw("$Query = \"\";");
  // Without the session's token nothing is deleted.
  out.raw("if (" + phpChangeTokenMatches(run, "$HTTP_POST_VARS") + " && $keloKeySql != \"\")");
  out.raw("     $Query = \"DELETE FROM " + phpSql(facts, facts.table) + " WHERE " + phpKeyColumn(facts) +
          " = \" . $keloKeySql;");
  out.raw("?>");
}

void writeAspScript(Printer& out, const RunContext& run, const RecordFacts& facts, std::optional<int> perPage) {
  out.lines(R"X(<%@ LANGUAGE=VBScript %>
<%
Option Explicit
Response.Buffer = True)X");
  writeAspSingleValueCheck(out);
  out.lines(R"X(Const adOpenDynamic = 2
Const adLockOptimistic = 3
Dim connect, query, recordset, key
Dim itemNumber, backToSearch, pageNumber
Dim keloDigits, keloNumber, keloKeySql, keloAffected, keloIfr)X");
  out.lines(R"X(key = Request("key") & ""
If keloBadRequest Then key = ""  ' a refused request names no record
itemNumber = Request("itemNumber") & "")X");
  writeAspItemNumber(out, "\"\"");
  out.lines(R"X(backToSearch = "")X");
  out.raw("");
  writeIframeFlag(out, run.dialect());
  out.line("If itemNumber <> \"\" Then");
  if (perPage) {
    out.set("perPage", std::to_string(*perPage));
    out.lines(R"(pageNumber = (itemNumber / «perPage»)
If pageNumber - Int(pageNumber) > 0 Then
 pageNumber = Int(pageNumber) + 1
End If)");
  } else {
    // Without paging the results page has one page.
    out.line("pageNumber = 1");
  }
  out.lines(R"(backToSearch = "«pageBaseName»_search_results.asp?pageNumber=" + CStr(pageNumber)
End If
%>
<!--#include file="«pageBaseName»_connect.asp" -->
<%)");
  if (run.options().login.toDelete) {
    // After the connection: the guard reads the visitor's level over it.
    EntryGuard guard;
    guard.threshold = 4;
    guard.aspWord = "delete";
    guard.returnPage = "\"" + run.pageBaseName() + "_delete.asp\"";
    writeAspEntryGuard(out, run, guard);
  }
  writeAspNumberTest(out);
  writeAspKeySql(out, facts);
  out.raw("query = \"\"");
  // Without the session's token nothing is deleted.
  out.raw("If " + aspChangeTokenMatches(run) + " And keloKeySql <> \"\" Then");
  out.raw("     query = \"DELETE FROM " + aspSql(facts, facts.table) + " WHERE " + aspKeyColumn(facts) +
          " = \" & keloKeySql");
  out.raw("End If");
  out.lines(R"(keloAffected = 0
On Error Resume Next
Err.Clear
If query <> "" Then
     connect.execute query, keloAffected
End If
If Err.Number = 0 And keloAffected = 0 Then
     Err.Raise vbObjectError + 513, "Kelo", "No record was deleted."
End If
%>)");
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

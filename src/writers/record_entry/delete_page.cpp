// The delete page: deletes one record by its key and says whether it did.
//
// Why the guarded lines (script openers, checked request values, change
// tokens) read as they do: tests/writers/record_entry/expected/CHANGES.md.

#include "writers/common/query_parts.h"
#include "writers/record_entry/delete_page.h"
#include "writers/record_entry/asp_delete_statement.h"
#include "writers/record_entry/asp_row_lock.h"

#include "writers/common/own_text.h"
#include "writers/common/value_patterns.h"
#include "generate/page_fragments.h"
#include "generate/page_frame.h"
#include "generate/page_sentences.h"
#include "generate/run_context.h"
#include "writers/common/asp_error_trap.h"
#include "writers/common/asp_stored_read.h"
#include "writers/common/change_token.h"
#include "writers/common/iframe_flag.h"
#include "writers/common/requested_page.h"
#include "writers/common/page_member.h"
#include "writers/record_entry/entry_guard.h"
#include "writers/record_entry/record_scripts.h"
#include "writers/common/search_place.h"
#include "writers/record_entry/record_values.h"
#include "writers/record_entry/record_fingerprint.h"
#include "writers/record_entry/record_refusals.h"
#include "writers/record_entry/refusal_texts.h"
#include "generate/literals.h"
#include "writers/common/request_source.h"
#include "writers/scripts/include_files.h"

namespace kelo {
namespace {

// What the page says when it deleted nothing; the expired form and the
// changed record in the words the add and update pages use.
constexpr const char* kStillUsedReason = "This record is still used by other records, so it was not deleted.";

// The page's opening: the request's key and item number, the results page
// to go back to, the guard, the connection and the key's SQL.
void writePhpDeleteOpening(Printer& out, const RunContext& run, const RecordFacts& facts, std::optional<int> perPage) {
  const auto guard = [&] { writeEntryGuard(out, run, GuardedPage::Delete); };
  const std::string from = requestCollection(Script::Php, recordRequestSource(RecordPage::Delete));
  out.print({{"iframeFlag", [&] { writeIframeFlag(out, run.dialect()); }},
             {"resultsScreen", [&] { writePhpResultsScreen(out, perPage, " "); }},
             {"guard", guard},
             {"connect", [&] { writePhpRecordConnect(out, run); }},
             {"keySql", [&] { writePhpKeySql(out, facts); }},
             {"from", from},
             {"itemNumber", phpItemNumber(from)}},
            R"(
    <?php

    session_start();

    $key = "";
    if (isset(«from»['«keyParam»']) && is_string(«from»['«keyParam»']))
         $key = «from»['«keyParam»'];
    $total_results = $HTTP_SESSION_VARS['«totalResultsSession»'];

    «iframeFlag»

    if (isset(«from»['«itemNumberParam»']))
    {
     $itemNumber = «itemNumber»;
     if ($itemNumber == 0)
     {
     $screen = 1;
     }
     else
     {
    $itemNumber = $itemNumber - 1;
    «resultsScreen»
     }
    $backToSearch = "«pageBaseName»_search_results«pageExt»?«screenParam»=" . $screen;
    }
    «guard»

    «connect»
    «keySql»
  )");
}

// The deletion, refused without the session's token, what the edit form
// showed or a key; then why nothing was deleted, where it was not.
void writePhpDeletion(Printer& out, const RunContext& run, const RecordFacts& facts) {
  out.print({{"tokenOk", phpChangeTokenMatches(out, run, "$HTTP_POST_VARS")},
             {"table", facts.table},
             {"keyColumn", phpKeyColumn(out, facts)},
             {"fingerprint", phpRecordFingerprintSql(out, fingerprintColumns(run, facts.generators))},
             {"expired", std::string(ownText(kExpiredFormReason))},
             {"notFound", std::string(ownText(kRecordGoneReason))},
             {"changed", std::string(ownText(kRecordChangedReason))},
             {"stillUsed", std::string(ownText(kStillUsedReason))},
             {"stillReferredIn", sentenceExpression(Script::Php, kStillReferredInNotDeleted.text,
                                                    {{"table", "str_replace('``', '`', $keloMatch[1])"}})},
             {"notDeleted", std::string(ownText(kNotDeletedReason))},
             {"digestPattern", valuePattern(ValueForm::Digest)},
             {"referringPattern", textPattern(TextPattern::MySqlReferringTable)}},
            R"(
    // What the edit form showed of the record: only a record that still
    // holds it is deleted, and one at most, even where others share its key.
    $keloShown = "";
    if (isset($HTTP_POST_VARS['«shownParam»']) && is_string($HTTP_POST_VARS['«shownParam»']) && preg_match('/«digestPattern»/D', $HTTP_POST_VARS['«shownParam»']))
         $keloShown = $HTTP_POST_VARS['«shownParam»'];
    $keloRefused = array();
    $keloDeleted = false;
    if (!«tokenOk» || $keloShown == "")
         $keloRefused[] = '«expired»';
    elseif ($keloKeySql == "")
         $keloRefused[] = '«notFound»';
    elseif (mysql_query("DELETE FROM «table:sqlid,phpq» WHERE «keyColumn» = " . $keloKeySql . " AND «fingerprint» = '" . $keloShown . "' LIMIT 1", $Link))
    {
         if (mysql_affected_rows($Link) > 0)
              $keloDeleted = true;
         else
         {
              // Nothing deleted: the record is gone, or holds other values now.
              $keloNow = mysql_query("SELECT COUNT(*) AS n FROM «table:sqlid,phpq» WHERE «keyColumn» = " . $keloKeySql, $Link);
              $Row = $keloNow ? mysql_fetch_assoc($keloNow) : false;
              $keloRefused[] = ($Row && $Row['n'] > 0) ? '«changed»' : '«notFound»';
         }
    }
    elseif (in_array(mysql_errno($Link), array(1451, 1217)))
    {
         // Other records refer to it; the database names their table as
         // `database`.`table`, where it names it.
         if (preg_match('/«referringPattern»/', mysql_error($Link), $keloMatch))
              $keloRefused[] = «stillReferredIn»;
         else
              $keloRefused[] = '«stillUsed»';
    }
    else
         $keloRefused[] = '«notDeleted»';
    ?>)");
}

// The page in the order it runs; without the session's token nothing is
// deleted.
void writePhpScript(Printer& out, const RunContext& run, const RecordFacts& facts, std::optional<int> perPage) {
  writePhpDeleteOpening(out, run, facts, perPage);
  writePhpDeletion(out, run, facts);
}

// The page's opening: the request's key and item number, the results page
// to go back to, the connection, the guard and the key's SQL.
// The results page the record was on, for the way back.
void writeAspPageNumber(Printer& out, std::optional<int> perPage) {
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
}

// After the connection: the guard reads the visitor's level over it.
void writeAspDeleteGuard(Printer& out, const RunContext& run) { writeEntryGuard(out, run, GuardedPage::Delete); }

void writeAspDeleteOpening(Printer& out, const RunContext& run, const RecordFacts& facts, std::optional<int> perPage) {
  const auto pageNumber = [&] { writeAspPageNumber(out, perPage); };
  const auto guard = [&] { writeAspDeleteGuard(out, run); };
  out.print({{"pageOpen", [&] { writeAspPageOpen(out, {.adoConstants = true}); }},
             {"itemNumberCheck", [&] { writeAspItemNumber(out, "\"\""); }},
             {"iframeFlag", [&] { writeIframeFlag(out, run.dialect()); }},
             {"pageNumber", pageNumber},
             {"guard", guard},
             {"keySql", [&] { writeAspKeySql(out, facts); }},
             {"fingerprintFunctions",
              [&] {
                writeAspRecordFingerprintFunctions(out, run, fingerprintColumns(run, facts.generators));
                writeAspStoredReadFunction(out, run, RichTextRead::Deletable);
                writeAspDeleteStatementFunction(out, run, facts);
              }},
             {"from", requestCollection(Script::Asp, recordRequestSource(RecordPage::Delete))}},
            R"(
    «pageOpen»
    Dim connect, query, recordset, key
    Dim itemNumber, backToSearch, pageNumber
    Dim keloDigits, keloKeySql, keloIfr
    Dim keloRefused, keloDeleted, keloFound, keloNative, keloState, keloDesc, keloMatch
    Dim keloErr, keloErrText, keloError
    key = «from»("«keyParam»") & ""
    If keloBadRequest Then key = ""  ' a refused request names no record
    itemNumber = «from»("«itemNumberParam»") & ""
    «itemNumberCheck»
    backToSearch = ""

    «iframeFlag»
    If itemNumber <> "" Then
    «pageNumber»
    backToSearch = "«pageBaseName»_search_results.asp?«pageNumberParam»=" + CStr(pageNumber)
    End If
    %>
    <!--#include file="«pageBaseName»_connect.asp" -->
    <%
    «guard»
    «keySql»
    «fingerprintFunctions»
  )");
}

// Only a record that still holds what the edit form showed of it is
// deleted, and one at most, even where others share its key. Each step
// that may fail is trapped alone; the deletion counts only once its
// commit went through.
void writeAspDeleteTransaction(Printer& out, const RunContext& run, const RecordFacts& facts) {
  const auto trapped = [&](std::string_view step) {
    return [&out, step] { writeAspTrapped(out, step, kAspDatabaseTrap); };
  };
  const bool byStatement = aspDeletesByStatement(out, run);
  // Read as the edit form read it, whose fingerprint the post carries.
  const std::string open =
      "recordset.Open " +
      aspStoredRead(run, R"("SELECT * FROM «table:sqlid,vb» WHERE «keyColumn» = " & keloKeySql & "«forUpdate»")", RichTextRead::Deletable) +
      ", connect, adOpenDynamic, adLockOptimistic";
  out.print({{"table", facts.table},
             {"keyColumn", aspKeyColumn(out, facts)},
             {"forUpdate", facts.database == Database::MySql ? " FOR UPDATE" : ""},
             {"begin", trapped("connect.BeginTrans")},
             {"lock", [&] { writeAspRowLock(out, facts, aspKeyColumn(out, facts), ""); }},
             {"open", trapped(open)},
             {"delete", byStatement ? trapped("keloDeleted = keloDeleteStored(recordset)") : trapped("recordset.Delete")},
             {"deleted", byStatement ? "If Not keloDeleted Then Exit Do" : "If keloErr = 0 Then keloDeleted = True"},
             {"next", trapped("recordset.MoveNext")},
             {"close", trapped("recordset.Close")},
             {"commit", trapped("connect.CommitTrans")},
             {"rollBack", trapped("connect.RollbackTrans")}},
            R"(
    ' Only a record that still holds what the edit form showed of it is
    ' deleted, and one at most, even where others share its key.
    Set recordset = Server.CreateObject("ADODB.Recordset")
    «begin»
    If keloErr = 0 Then
         «lock»
         If keloErr = 0 Then
              «open»
         End If
         If keloErr = 0 Then
              keloFound = Not recordset.EOF
              keloKeptFrom Request.Form("«shownParam»") & ""
              Do While keloErr = 0 And Not keloDeleted And Not recordset.EOF
                   If keloShownOf(recordset) = Request.Form("«shownParam»") & "" Then
                        «delete»
                        «deleted»
                   Else
                        «next»
                   End If
              Loop
              «close»
         End If
         If keloDeleted And keloErr = 0 Then
              «commit»
         End If
         If keloErr <> 0 Or Not keloDeleted Then
              keloDeleted = False
              «rollBack»
         End If
    End If
    keloDesc = keloErrText
    If keloError <> "" Then keloDesc = keloError
  )");
}

// Why a record was not deleted, in the visitor's words: still used by
// others (naming their table where the database does), a failure, changed
// meanwhile or gone.
void writeAspDeleteReason(Printer& out, const RecordFacts& facts) {
  // MySQL by its error numbers; Access (Jet's 3200) and SQL Server (547)
  // by theirs, or by what Jet says.
  out.print({{"stillUsedTest", facts.database == Database::MySql ? "keloNative = 1451 Or keloNative = 1217"
                                           : "keloState = \"3200\" Or keloNative = 547 Or InStr(keloDesc, \"includes related records\") > 0"},
             // The program's own patterns, written as VBScript strings.
             {"referringPattern", textPattern(facts.database == Database::MySql ? TextPattern::MySqlReferringTable
                                                                                : TextPattern::AccessReferringTableVb)},
             {"stillReferredIn",
              sentenceExpression(Script::Asp, kStillReferredInNotDeleted.text,
                                 {{"table", facts.database == Database::MySql
                                                ? "Replace(keloMatch.Execute(keloDesc)(0).SubMatches(0), \"``\", \"`\")"
                                                : "keloMatch.Execute(keloDesc)(0).SubMatches(0)"}})},
             {"changed", std::string(ownText(kRecordChangedReason))},
             {"keptGone", std::string(ownText(kKeptFormGoneReason))},
             {"stillUsed", std::string(ownText(kStillUsedReason))},
             {"notDeleted", std::string(ownText(kNotDeletedReason))}},
            R"(
    ' The database's own refusal, its number and text, to the server's log.
    If Not keloDeleted And keloError <> "" Then keloWriteRefused keloNative, keloError
    If keloDeleted Then
         keloRefused = ""
    ElseIf «stillUsedTest» Then
         ' Other records refer to it; the database names their table
         ' where it names it.
         Set keloMatch = New RegExp
         keloMatch.Pattern = "«referringPattern»"
         keloRefused = "«stillUsed»"
         If keloMatch.Test(keloDesc) Then keloRefused = «stillReferredIn»
    ElseIf keloErr <> 0 Then
         keloRefused = "«notDeleted»"
    ElseIf keloFound And keloKeptGone Then
         keloRefused = "«keptGone»"
    ElseIf keloFound Then
         keloRefused = "«changed»"
    Else
         keloRefused = "«notFound»"
    End If
  )");
}

// The page in the order it runs: the opening, then the deletion, refused
// without the session's token or a key.
void writeAspScript(Printer& out, const RunContext& run, const RecordFacts& facts, std::optional<int> perPage) {
  writeAspDeleteOpening(out, run, facts, perPage);
  out.print({{"tokenOk", aspChangeTokenMatches(out, run)},
             {"expired", std::string(ownText(kExpiredFormReason))},
             {"notFound", std::string(ownText(kRecordGoneReason))},
             {"transaction", [&] { writeAspDeleteTransaction(out, run, facts); }},
             {"reason", [&] { writeAspDeleteReason(out, facts); }}},
            R"X(
    keloRefused = ""
    keloDeleted = False
    keloFound = False
    keloNative = 0
    keloState = ""
    keloDesc = ""
    keloError = ""
    keloErr = 0
    keloErrText = ""
    If Not «tokenOk» Or Request.Form("«shownParam»") & "" = "" Then
         keloRefused = "«expired»"
    ElseIf keloKeySql = "" Then
         keloRefused = "«notFound»"
    Else
         «transaction»
         «reason»
    End If
    %>)X");
}

// The outcome: deleted, or why not (each reason as page text).
constexpr std::string_view kPhpResult = R"(<?php
if ($keloDeleted)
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
«heading»
<?php
     foreach ($keloRefused as $keloReason)
     {
?>
<p><div class='pagetext' align='center'><?=htmlspecialchars($keloReason, ENT_QUOTES, 'ISO-8859-1')?></div>
<?php
     }
}
?>)";

constexpr std::string_view kAspResult = R"X(<%
If keloDeleted Then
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
«heading»
<p><div class='pagetext' align='center'><%=Server.HTMLEncode(keloRefused & "")%></div>
<%
End If ' there was an error
%>)X";

void writeResult(Printer& out, const RunContext& run) {
  writeBodyHeaderBlock(out, run, HeaderForm::IframeAware);
  out.print({{"heading", std::string(kRefusalHeading)}}, run.dialect().pick(kPhpResult, kAspResult));
  writeGeneratedBanner(out, run);
}

}  // namespace

void writeDeletePage(RunContext& run) {
  PageNames names = pageVariables(run.dialect(), {}, {});
  const RecordFacts facts = recordFacts(run, names);
  const auto perPage = run.options().recordsPerPage;

  PageMember member =
      resultPageMember(run, "_delete", " Delete", "Delete Page already exists.  Do you wish to overwrite it.");
  member.preamble = [&](Printer& out) {
    run.dialect().pick(writePhpScript, writeAspScript)(out, run, facts, perPage);
  };
  member.body = [&](Printer& out) { writeResult(out, run); };
  member.aspIncludes = {AspInclude::RecordFingerprint};
  writePageFrame(run, member);
  writeIncludedFiles(run, member);
}

}  // namespace kelo

// The ASP server script of the edit-update page, the same steps as the PHP
// one: the edit guard, the posted values checked, the update and the
// recount of the stored search, ending with the redirect of a stored change.

#include "generate/clean_include.h"
#include "writers/common/asp_stored_read.h"
#include "writers/common/own_text.h"
#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/common/change_token.h"
#include "writers/common/iframe_flag.h"
#include "generate/page_variable_names.h"
#include "writers/common/row_key.h"
#include "generate/vbscript_names.h"
#include "writers/record_entry/edit_update_parts.h"
#include "writers/record_entry/entry_guard.h"
#include "writers/record_entry/column_facts.h"
#include "writers/record_entry/record_refusals.h"
#include "writers/record_entry/refusal_texts.h"
#include "writers/record_entry/record_scripts.h"
#include "writers/record_entry/record_fingerprint.h"
#include "writers/record_entry/shown_values.h"
#include "writers/common/saved_nothing.h"
#include "writers/common/date_order.h"
#include "writers/fields/access_dates.h"
#include "writers/fields/field_generator_table.h"
#include "writers/fields/shown_dates.h"
#include "generate/literals.h"
#include "writers/common/asp_error_trap.h"
#include "generate/asp_page_close.h"
#include "writers/record_entry/asp_row_lock.h"
#include "writers/common/query_parts.h"
#include "writers/common/request_source.h"

namespace kelo {
namespace {

// The page's opening: the session's search, the request's key and item
// number, the connection and the functions the update calls.
void writeAspUpdateOpening(Printer& out, const RunContext& run, const EditUpdateFacts& facts, const RowKey& rowKey) {
  const RecordFacts& r = facts.record;
  const auto declarations = [&] {
    VbDeclarations dims = facts.names.declarations(out);
    for (const auto& f : r.fields) {
      dims.dim(f.var());
      if (!f.postedVar().empty()) dims.dim(f.postedVar());
    }
  };
  const std::vector<std::string> checkBoxes = postedCheckBoxes(r);
  out.print({{"head",
              [&] {
                writeAspPageOpen(out, {.mysqlDates = r.database == Database::MySql || aspAccessDates(run.options()),
                                       .adoConstants = true,
                                       .postedCheckBoxes = &checkBoxes});
              }},
             {"cleaner", [&] { writeAspCleanInclude(out, run); }},
             {"iframeFlag", [&] { writeIframeFlag(out, run.dialect()); }},
             {"ownDims", [&] { facts.names.writeAspDims(out); }},
             {"declarations", declarations},
             {"itemNumberCheck", [&] { writeAspItemNumber(out, "0"); }},
             {"controlTest", [&] { writeAspControlTest(out); }},
             {"fingerprintFunctions",
              [&] {
                writeAspRecordFingerprintFunctions(out, run, fingerprintColumns(run, facts.record.generators));
                writeAspUnchangedFunction(out, r.stripIt);
                writeAspStoredReadFunction(out, run, RichTextRead::Fingerprinted);
              }},
             {"rowKeyFunctions",
              [&] {
                writeAspRowKeyFunctions(out, rowKey, run.options());
                writeAspSavedRowSqlFunction(out, rowKey, run.options());
              }},
             {"from", requestCollection(Script::Asp, recordRequestSource(RecordPage::Update))}},
            R"(
    «head»
    «ownDims»
    allRecords = Session("«allRecordsSession»")
    SSS_query = Session("«querySession»")

    «iframeFlag»
    «declarations»
    key = «from»("«keyParam»") & ""
    If keloBadRequest Then key = ""  ' a refused request names no record
    itemNumber = «from»("«itemNumberParam»") & ""
    «itemNumberCheck»
    %>
    <!--#include file="«pageBaseName»_connect.asp" -->
    «cleaner»
    <%
    «controlTest»
    «fingerprintFunctions»
    «rowKeyFunctions»
  )");
}

// The UPDATE statement: the posted values checked into its SET list, the
// key it reaches and the key the page after it shows.
// The rest of the table's key: the update, its count and its re-read
// reach the one row the form showed, and the page after it shows that row.
void writeAspUpdateKeySql(Printer& out, const RecordFacts& r, const RowKey& rowKey) {
  writeAspKeySql(out, r);
  if (rowKey.empty()) return;
  out.print(R"(
    If Not keloRowComplete() Then keloKeySql = ""  ' without every part the request names no one row)");
}

// The record is found again by its key as it now is (as sent, or as it
// was when the form did not send it or sent it unchanged).
void writeAspNewKey(Printer& out, const EditUpdateFacts& facts) {
  if (const auto& key = facts.plan.newKey) {
    out.print({{"posted", key->field->posted()}, {"v", key->field->var()}, {"as", key->sameAs}}, R"(
      If Request.Form("«posted»").Count > 0 And Not keloUnchanged("«posted»", "«as»") Then
           keloNewKey = «v»
      Else
           keloNewKey = key
      End If)");
  } else {
    out.print("keloNewKey = key");
  }
}

// After the guard and the change token, before any posted value; a
// failure of the count is kept for the run to report.
void writeAspRecordLookedFor(Printer& out) {
  const auto count = [&] {
    writeAspTrapped(out, R"(
      recordset.Open "SELECT COUNT(*) FROM «table:sqlid,vb» WHERE «keyColumn» = " & keloKeySql«rowSql», connect
      If Err.Number = 0 Then keloFound = CLng(recordset(0)) > 0
      If Err.Number = 0 Then recordset.Close)",
                    {.number = "keloLookErr", .text = "keloLookDesc"});
  };
  out.print({{"count", count}}, R"(
    ' The record is looked for before any posted value is read: a post
    ' with an expired token or for a record no longer there never pays
    ' the checks and the cleaning of its values.
    keloFound = False
    keloLookErr = 0
    keloLookDesc = ""
    If keloValid And keloKeySql <> "" Then
         Set recordset = Server.CreateObject("ADODB.Recordset")
         recordset.CursorType = 3  ' adOpenStatic
         «count»
    End If)");
}

// Only what the visitor changed is checked and written; a part of the
// table's key that is written is kept (keloRowSet) to find the row again.
void writeAspChangedValues(Printer& out, const EditUpdateFacts& facts, const RowKey& rowKey) {
  if (!rowKey.empty()) out.line(R"(Set keloRowSet = Server.CreateObject("Scripting.Dictionary"))");
  for (const UpdatedField& written : facts.plan.written) {
    const RecordField& f = *written.field;
    const auto value = [&] {
      writeAspFieldValue(out, facts.record, f, "updatefield", out.inContexts(f.name(), "sqlid,vb") + "=", true);
    };
    const std::string& part = written.rowKeyPart;
    if (!part.empty()) out.line("keloBefore = Len(updatefield)");
    out.print({{"posted", f.posted()}, {"value", value}, {"as", written.sameAs}}, R"(
      If Not keloUnchanged("«posted»", "«as»") Then
           «value»
      End If)");
    if (!part.empty()) {
      out.print({{"part", part}}, R"(
        If Len(updatefield) > keloBefore Then keloRowSet("«part»") = Mid(updatefield, keloBefore + 1, Len(updatefield) - keloBefore - 1))");
    }
  }
}

void writeAspUpdateStatement(Printer& out, const RunContext& run, const EditUpdateFacts& facts, const RowKey& rowKey) {
  const RecordFacts& r = facts.record;
  const auto keySql = [&] { writeAspUpdateKeySql(out, r, rowKey); };
  const auto newKey = [&] { writeAspNewKey(out, facts); };
  // After the connection: the guard reads the visitor's level over it.
  // It comes before any posted value, the change token's among them.
  const auto guard = [&] {
    if (facts.guard) writeEntryGuard(out, run, GuardedPage::Update);
  };
  out.print({{"tokenOk", aspChangeTokenMatches(out, run)},
             {"fieldValues", [&] { writeAspChangedValues(out, facts, rowKey); }},
             {"keySql", keySql},
             {"lookFirst", [&] { writeAspRecordLookedFor(out); }},
             {"storedAsShown", [&] { writeAspStoredAsShown(out, run, facts); }},
             {"newKey", newKey},
             {"guard", guard},
             // After the guard: an anonymous visitor reads no column.
             {"columnFacts", [&] { writeAspColumnFacts(out, r); }}},
            R"(
    «guard»
    «columnFacts»
    ' Nothing changes without the session's change token.
    keloValid = «tokenOk»
    updatefield = ""
    keloRefused = ""
    keloNative = 0
    keloError = ""
    keloChanged = False
    keloSame = False
    keloBoth = ""
    «keySql»
    «lookFirst»
    If keloFound Then
    «storedAsShown»
    «fieldValues»
    End If
    If Len(updatefield) > 0 Then
         updatefield = Left(updatefield, Len(updatefield) - 1)  'strip off ','
    End If
    «newKey»
    query = "UPDATE «table:sqlid,vb» SET " & updatefield & " WHERE «keyColumn» = " & keloKeySql«rowSql»
  )");
}

// Each field the update writes, for the view of a record changed since the
// form was read: its label, what the visitor typed (under the name the form
// posts it by) and what is stored now, as the form shows it (a date and
// time in the project's format, a number as the database writes it).
void writeAspBothValuesRows(Printer& out, const RunContext& run, const EditUpdateFacts& facts) {
  for (const UpdatedField& written : facts.plan.written) {
    const RecordField& f = *written.field;
    const std::string form = aspShownDateForm(run, facts.record.database, f.generator());
    const std::string stored = "recordset(\"" + out.inContexts(f.name(), "vb") + "\")";
    out.print({{"label", OutsideText{labelHtml(f.facts(), LabelFallback::ColumnName)}},
               {"posted", f.posted()},
               {"stored", !form.empty() ? aspShownDateCall(facts.record.database, form, stored)
                                        : aspShownValue(run.options(), f.facts(), stored) + " & \"\""}},
              R"(keloBoth = keloBoth & "<tr><td class=""fieldname"">«label:vb»</td><td class=""data3"">" & Server.HTMLEncode(keloPosted("«posted»")) & "</td><td class=""data3"">" & Server.HTMLEncode(«stored») & "</td></tr>" & vbCrLf)");
  }
}

// The record read again compared with what the form showed: not found,
// the same form posted twice (nothing left to store), or changed since,
// each value then shown beside the visitor's.
void writeAspStoredCompared(Printer& out, const RunContext& run, const EditUpdateFacts& facts) {
  out.print({{"bothRows", [&] { writeAspBothValuesRows(out, run, facts); }},
             {"close", [&] { writeAspTrapped(out, "recordset.Close", kAspDatabaseTrap); }}},
            R"(
    If keloErr = 0 Then
         keloAsStored = False
         keloKeptFrom Request.Form("«shownParam»") & ""
         If Not recordset.EOF Then
              If keloShownOf(recordset) <> Request.Form("«shownParam»") & "" Then keloAsStored = keloPostedAsStored(recordset)
         End If
         If recordset.EOF Then
              updErr = vbObjectError + 514
              updDesc = "«gone»"
         ElseIf keloAsStored Then
              ' The same form posted twice: nothing is left to store.
              updatefield = ""
         ElseIf keloShownOf(recordset) <> Request.Form("«shownParam»") & "" Then
              keloChanged = True
              updErr = vbObjectError + 515
              updDesc = "«changed»"
              «bothRows»
         End If
         If keloChanged And keloKeptGone Then
              ' The long values the form showed are kept no more: whether
              ' the record changed since cannot be told.
              keloChanged = False
              keloBoth = ""
              updErr = vbObjectError + 516
              updDesc = "«keptGone»"
              keloRefused = "«keptGone»"
         End If
         «close»
    End If
  )");
}

// Changed only while the record holds what the form showed, read again in
// the same transaction, so a form opened before another visitor's save
// writes none of its older values.
void writeAspUpdateTransaction(Printer& out, const RunContext& run, const EditUpdateFacts& facts) {
  const auto trapped = [&](std::string_view step) {
    return [&out, step] { writeAspTrapped(out, step, kAspDatabaseTrap); };
  };
  // Read as the edit form read it, whose fingerprint the post carries.
  const std::string open =
      "recordset.Open " +
      aspStoredRead(run, R"("SELECT * FROM «table:sqlid,vb» WHERE «keyColumn» = " & keloKeySql«rowSql» & "«forUpdate»")") +
      ", connect";
  out.print({{"compared", [&] { writeAspStoredCompared(out, run, facts); }},
             {"forUpdate", facts.record.database == Database::MySql ? " FOR UPDATE" : ""},
             {"begin", trapped("connect.BeginTrans")},
             {"lock", [&] { writeAspRowLock(out, facts.record, aspKeyColumn(out, facts.record), rowKeyOf(run).empty() ? "" : " & keloRowSql()"); }},
             {"open", trapped(open)},
             {"update", trapped("connect.execute query")},
             {"commit", trapped("connect.CommitTrans")},
             {"rollBack", trapped("connect.RollbackTrans")}},
            R"(
    ' Changed only while the record holds what the form showed,
    ' read again in the same transaction, so a form opened before
    ' another visitor's save writes none of its older values.
    «begin»
    If keloErr = 0 Then
         «lock»
    End If
    If keloErr = 0 Then
         «open»
    End If
    «compared»
    If updErr = 0 And keloErr = 0 And updatefield = "" Then
         ' The visitor changed no field: nothing is written.
         keloSame = True
    ElseIf updErr = 0 And keloErr = 0 Then
         «update»
    End If
    If updErr = 0 And keloErr = 0 Then
         «commit»
    End If
    If updErr = 0 Then
         updErr = keloErr
         updDesc = keloErrText
    End If
    If updErr <> 0 Then
         «rollBack»
    End If
  )");
}

// The stored search counted again; a count that fails leaves the update done.
void writeAspUpdateRecount(Printer& out) {
  const auto count = [&] {
    writeAspTrapped(out, R"(
      recordset.Open Replace(SSS_query, "SELECT * FROM", "SELECT COUNT(*) FROM", 1, 1), connect
      If Err.Number = 0 Then newTotal = CLng(recordset(0))
      If Err.Number = 0 Then recordset.Close)",
                    {.number = "keloLookErr", .text = ""});
  };
  out.print({{"count", count}}, R"(
    ' The stored search counted again; a count that fails leaves the update done.
    If updErr = 0 And SSS_query <> "" Then
         keloLookErr = 0
         «count»
         If keloLookErr = 0 Then
              If newTotal <> allRecords Then
              total_changed = 1
              Else
              total_changed = 0
              End If
              Session("«totalChangedSession»") = total_changed
         End If
    End If
  )");
}

// The update run: refused without a valid request, a record found (before
// the fields were read) or what the form showed; then the record updated
// in its transaction and the search recounted.
void writeAspUpdateRun(Printer& out, const RunContext& run, const EditUpdateFacts& facts) {
  out.print({{"transaction", [&] { writeAspUpdateTransaction(out, run, facts); }},
             {"recount", [&] { writeAspUpdateRecount(out); }}},
            R"(
    updErr = 0
    updDesc = ""
    keloErr = 0
    keloErrText = ""
    If Not keloValid Or keloKeySql = "" Then
         updErr = vbObjectError + 513
         updDesc = "The record was not changed: the request is not valid."
    ElseIf keloLookErr <> 0 Then
         updErr = keloLookErr
         updDesc = keloLookDesc
    ElseIf Not keloFound Then
         updErr = vbObjectError + 514
         updDesc = "«gone»"
    ElseIf Request.Form("«shownParam»") & "" = "" Then
         ' Without what the form showed, the form is incomplete.
         updErr = vbObjectError + 516
         updDesc = "«incomplete»"
         keloRefused = "«incomplete»"
    Else
         Set recordset = Server.CreateObject("ADODB.Recordset")
         recordset.CursorType = 3  ' adOpenStatic
         «transaction»
         «recount»
    End If
  )");
}

// The rest of the key the page after the save names: the row as saved when
// the save wrote part of the table's key, else as the request named it.
void writeAspSavedRowLink(Printer& out, const RunContext& run, const RowKey& rowKey) {
  if (rowKey.empty()) return;
  // Bytes of the key read as the links carry them.
  std::string query = out.filled({}, R"("SELECT * FROM «table:sqlid,vb» WHERE " & keloAfter & keloSavedRowSql(keloRowSet))");
  if (!rowKey.aspSelect(out).empty()) query = aspQueryAlsoReading(query, rowKey.aspSelect(out));
  query = aspStoredRead(run, query);
  const auto read = [&] {
    const auto scope = out.withVars({{"query", query}});
    writeAspTrapped(out, "recordset.Open «query», connect", {.number = "keloLookErr", .text = ""});
  };
  // A row that cannot be read leaves the row the request named.
  const auto link = [&] { writeAspTrapped(out, "keloRowLink = keloRowArg(recordset)", {.number = "keloLookErr", .text = ""}); };
  out.print({{"read", read}, {"link", link}}, R"(
    keloRowLink = keloRowRequestArg()
    ' A refused request wrote nothing and kept no key part.
    If Not IsObject(keloRowSet) Then Set keloRowSet = Server.CreateObject("Scripting.Dictionary")
    If updErr = 0 And keloRowSet.Count > 0 Then
         If keloRowSet.Exists("key") Then keloAfter = keloRowSet("key") Else keloAfter = "«keyColumn» = " & keloKeySql
         keloLookErr = 0
         «read»
         If keloLookErr = 0 Then
              If Not recordset.EOF Then
                   «link»
              End If
              recordset.Close
         End If
    End If
  )");
}

}  // namespace

// The page in the order it runs: opening, statement, run, outcome; the
// table, key and messages the phases share are set once for the page.
void writeEditUpdateAspScript(Printer& out, const RunContext& run, const EditUpdateFacts& facts) {
  const RecordFacts& r = facts.record;
  const RowKey rowKey = rowKeyOf(run);
  const auto shared = out.withVars({{"table", r.table},
                                    {"keyColumn", aspKeyColumn(out, r)},
                                    {"rowSql", rowKey.empty() ? "" : " & keloRowSql()"},
                                    {"changed", std::string(ownText(kRecordChangedReason))},
                                    {"gone", std::string(ownText(kRecordGoneReason))},
                                    {"incomplete", std::string(ownText(kIncompleteFormReason))},
                                    {"keptGone", std::string(ownText(kKeptFormGoneReason))}});
  writeAspUpdateOpening(out, run, facts, rowKey);
  writeAspUpdateStatement(out, run, facts, rowKey);
  writeAspUpdateRun(out, run, facts);
  // Called in the transaction; it cleans a rich text as the form shows it,
  // so it stands after the record was looked for.
  writeAspPostedAsStoredFunction(out, run, facts);
  out.print({{"refusals", [&] { writeAspRefusalReasons(out, run, r, "updErr = vbObjectError + 514 Or keloKeySql = \"\""); }},
             {"rowArg", rowKey.empty() ? "" : " + keloRowLink"},
             {"savedRow", [&] { writeAspSavedRowLink(out, run, rowKey); }},
             {"redirectPage", facts.detailPage ? "_detail.asp" + firstQueryPart(PageParameters::kEdit) + "1&" : "_edit_detail.asp?"},
             {"close", [&] { writeAspClose(out, kAspColumnsRecordset); }}},
            R"X(
    If keloChanged Then keloRefused = "«changed»"
    If updErr <> 0 Then
    «refusals»
    End If
    «savedRow»
    If updErr = 0 And keloSame Then
        «close»
        Response.Redirect ("«pageBaseName»«redirectPage»«keyParam»=" + Server.URLEncode(keloNewKey)«rowArg» + "&«itemNumberParam»=" + CStr(itemNumber) + "&«savedNothingParam»=1")
    ElseIf updErr = 0 Then
        «close»
        Response.Redirect ("«pageBaseName»«redirectPage»«keyParam»=" + Server.URLEncode(keloNewKey)«rowArg» + "&«itemNumberParam»=" + CStr(itemNumber)))X");
}

}  // namespace kelo

// The server scripts of the edit-update page, PHP and ASP: the edit guard,
// the posted values checked, the update and the recount of the stored
// search, ending with the redirect of a stored change. Why the guarded lines
// read as they do: tests/writers/record_entry/expected/CHANGES.md.

#include "generate/clean_include.h"
#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/common/change_token.h"
#include "writers/common/iframe_flag.h"
#include "writers/common/page_variable_names.h"
#include "writers/common/sql_names.h"
#include "writers/common/vbscript_names.h"
#include "writers/record_entry/edit_update_parts.h"
#include "writers/record_entry/entry_guard.h"
#include "writers/record_entry/record_refusals.h"
#include "writers/record_entry/record_scripts.h"
#include "writers/support/literals.h"

namespace kelo {
namespace {

// The fields the SET list names: not the auto-numbered key, and not a field
// the form has no input for (a type the forms do not know), which keeps its
// value.
bool inSetList(const RecordField& f) { return !f.autoKey && f.stored; }

// Returns the first field whose name equals the record's unique key and that is in the SET list.
// It returns null when the key is auto-numbered or not stored, or when no field has that name.
const RecordField* keyField(const EditUpdateFacts& facts) {
  // Linear scan: the first field with a matching name decides, even if a later field also matches.
  for (const auto& f : facts.record.fields)
    if (f.name == facts.record.uniqueKey && inSetList(f)) return &f;
  // Null makes both newKey lambdas fall back to the key the request named.
  return nullptr;
}

}  // namespace

// Prints the PHP update script from one template. Each «name» is filled either by a string
// computed now or by a lambda that writes into out while print runs, so the lambdas must share out
// and capture by reference. In the script, a record count by key runs before the UPDATE. The
// UPDATE runs only when the token matched, the key SQL is non-empty and the SET list is non-empty.
// Only a found record whose UPDATE succeeds reaches the redirect and exit.
void writeEditUpdatePhpScript(Printer& out, const RunContext& run, const EditUpdateFacts& facts) {
  const RecordFacts& r = facts.record;
  // When facts.guard is false the placeholder stays empty, and the script goes from the iframe
  // flag straight to the connection.
  const auto guard = [&] {
    if (facts.guard) writeEditGuard(out, run);
  };
  // Appends "column=value" for each SET-list field to $updatefield. The template then right-trims
  // that text and drops its last character before building the UPDATE.
  const auto fieldValues = [&] {
    for (const auto& f : r.fields)
      if (inSetList(f)) writePhpFieldValue(out, r, f, "$updatefield", phpSqlName(f.name) + "=", true);
  };
  // The record is found again by its key as it now is (as sent, or as it
  // was when the form did not send it).
  const auto newKey = [&] {
    // keyEditable false, or a key field outside the SET list, gives the fixed line below. For
    // example, an auto-numbered key has autoKey true, so inSetList fails, keyField returns null,
    // and "$keloNewKey = $key;" is written.
    if (const RecordField* key = facts.keyEditable ? keyField(facts) : nullptr) {
      // The posted variable is used only when the form sent the key input; a form without that
      // input keeps the old key in the redirect.
      out.print({{"posted", key->posted}, {"v", key->var}},
                R"($keloNewKey = isset($HTTP_POST_VARS['«posted»']) ? $«v» : $key;)");
    } else {
      out.print("$keloNewKey = $key;");
    }
  };
  // redirectPage decides the query start. With detailPage set, the redirect reads base +
  // "_detail.php?edit=1&key=…". Without it, it reads base + "_edit_detail.php?key=…". Either way
  // "key=" follows a "?" or an "&".
  out.print({{"request", [&] { writePhpRecordRequest(out, true); }},
             {"iframeFlag", [&] { writeIframeFlag(out, run.dialect()); }},
             {"guard", guard},
             {"connect", [&] { writePhpRecordConnect(out, run); }},
             {"tokenOk", phpChangeTokenMatches(run, "$HTTP_POST_VARS")},
             {"fieldValues", fieldValues},
             {"columnFacts", [&] { writePhpColumnFacts(out, r); }},
             {"keySql", [&] { writePhpKeySql(out, r); }},
             {"newKey", newKey},
             {"redirectPage", facts.detailPage ? "_detail.php?edit=1&" : "_edit_detail.php?"},
             {"table", phpSqlName(r.table)},
             {"keyColumn", phpKeyColumn(r)}},
            R"(
    <?php

    session_start();

    // constants // 
    «request»
    $updatefield = "";

    «iframeFlag»
    «guard»
    «connect»
    // Nothing changes without the session's change token.
    $keloValid = «tokenOk»;
    $keloRefused = array();
    $keloTexts = array();
    «columnFacts»
    // update fields below: // 
    «fieldValues»
    $udfield = $updatefield;

    $newudfield = rtrim($udfield); 

    $updatefields = substr($newudfield,0,strlen($newudfield)-1); 
    «keySql»
    «newKey»
    $redirect = "«pageBaseName»«redirectPage»key=" . urlencode($keloNewKey) . "&itemNumber=" . $itemNumber;

    $Query = "";
    if ($keloValid && $keloKeySql != "" && $updatefields != "")
         $Query = "UPDATE «table» SET " . $updatefields . " WHERE «keyColumn» = " . $keloKeySql;

    // A key that names no record changes nothing: that is a failure.
    $keloFound = false;
    if ($Query != "")
    {
     $keloCount = mysql_query("SELECT COUNT(*) AS n FROM «table» WHERE «keyColumn» = " . $keloKeySql, $Link);
     if ($keloCount && ($Row = mysql_fetch_assoc($keloCount)) && $Row['n'] > 0)
          $keloFound = true;
    }

    if ($keloFound && ($Result = mysql_query($Query, $Link)))
    {
     // The stored search counted again; a count that fails leaves the update done.
     if (isset($total_results))
     {
     $Recordset = mysql_query("SELECT COUNT(*) AS n FROM «table» " . $whereclause, $Link);
     if ($Recordset && ($Row = mysql_fetch_assoc($Recordset)))
     {
     $newCount = $Row['n'] - 1;
     if ($newCount <> $total_results)
     {
         $total_changed = 1;
         $HTTP_SESSION_VARS['total_results_«sessionKeySuffix»'] = $newCount;
     }
     else
     {
         $total_changed = 0;
     }
     $HTTP_SESSION_VARS['total_changed_«sessionKeySuffix»'] = $total_changed;
     }
     }
     header("Location:$redirect");
     exit;
    })");
}

// Prints the PHP refusal fragment. It reads $keloRefused, $keloBadRequest, $keloKeySql, $Query and
// $keloFound, all set by the script above, so it belongs after that script's update part. The "not
// found" text is added only when no refusal is listed yet. The request must also have been refused
// or have carried a matching token. Finally, the key SQL must be empty, or a query must have been
// built for a record the count did not find.
void writeEditUpdatePhpRefusals(Printer& out, const RunContext& run, const EditUpdateFacts& facts) {
  // Field refusals are conditioned on a found record with a built query, the same pair that gates
  // the UPDATE.
  out.print({{"tokenOk", phpChangeTokenMatches(run, "$HTTP_POST_VARS")},
             {"refusals",
              [&] { writePhpRefusalReasons(out, run, facts.record, "($keloFound && $Query != \"\")"); }}},
            R"(
    // A key that is not one (key[]=5 among them) names no record.
    if (count($keloRefused) == 0 && ($keloBadRequest || «tokenOk») && ($keloKeySql == "" || ($Query != "" && !$keloFound)))
         $keloRefused[] = 'The record was not found: it may have been deleted meanwhile.';
    «refusals»)");
}

void writeEditUpdateAspScript(Printer& out, const RunContext& run, const EditUpdateFacts& facts) {
  const RecordFacts& r = facts.record;
  // Dims each field's variable, and its posted variable when it has one, after the names' own
  // declarations.
  const auto declarations = [&] {
    VbDeclarations dims = facts.names.declarations(out);
    for (const auto& f : r.fields) {
      dims.dim(f.var);
      if (!f.postedVar.empty()) dims.dim(f.postedVar);
    }
  };
  // vbSqlName gets r.mysql, so column quoting in the SET list follows the database kind.
  const auto fieldValues = [&] {
    for (const auto& f : r.fields)
      if (inSetList(f)) writeAspFieldValue(out, r, f, "updatefield", vbSqlName(f.name, r.mysql) + "=", true);
  };
  // The record is found again by its key as it now is (as sent, or as it
  // was when the form did not send it).
  const auto newKey = [&] {
    // Request.Form(...).Count > 0 tests whether the key input was posted at all; an empty posted
    // value still counts as sent.
    if (const RecordField* key = facts.keyEditable ? keyField(facts) : nullptr) {
      out.print({{"posted", key->posted}, {"v", key->var}}, R"(
        If Request.Form("«posted»").Count > 0 Then
             keloNewKey = «v»
        Else
             keloNewKey = key
        End If)");
    } else {
      // Without an editable key in the SET list, the redirect names the record by the requested
      // key.
      out.print("keloNewKey = key");
    }
  };
  // After the connection: the guard reads the visitor's level over it.
  const auto guard = [&] {
    // The template places the guard after the include of the connection and after keySql and
    // newKey, but before the UPDATE runs.
    if (facts.guard) writeEditGuard(out, run);
  };
  // The recount in the template replaces only the first "SELECT * FROM" of the stored search
  // (start 1, count 1). It sets total_changed when the new count differs from the session's
  // allRecords.
  out.print({{"head", [&] { writeAspPageOpen(out, {.mysqlDates = r.mysql, .optionExplicit = false, .adoConstants = true}); }},
             {"cleaner", [&] { writeAspCleanInclude(out, run); }},
             {"iframeFlag", [&] { writeIframeFlag(out, run.dialect()); }},
             {"ownDims", [&] { facts.names.writeAspDims(out); }},
             {"declarations", declarations},
             {"itemNumberCheck", [&] { writeAspItemNumber(out, "0"); }},
             {"numberTest",
              [&] {
                // Column facts are written first, inside numberTest, ahead of the token check and
                // the field values in the template.
                writeAspColumnFacts(out, r);
                writeAspNumberTest(out);
                // The control test follows the number test, so all three are in place before any
                // field value is built.
                writeAspControlTest(out);
              }},
             {"tokenOk", aspChangeTokenMatches(run)},
             {"fieldValues", fieldValues},
             {"keySql", [&] { writeAspKeySql(out, r); }},
             {"newKey", newKey},
             {"guard", guard},
             {"table", vbSqlName(r.table, r.mysql)},
             {"keyColumn", aspKeyColumn(r)},
             {"refusals", [&] { writeAspRefusalReasons(out, run, r, "updErr = vbObjectError + 514 Or keloKeySql = \"\""); }},
             {"redirectPage", facts.detailPage ? "_detail.asp?edit=1&" : "_edit_detail.asp?"}},
            R"X(
    «head»
    «ownDims»
    allRecords = Session("allRecords_«sessionKeySuffix»")
    SSS_query = Session("SSS_query_«sessionKeySuffix»")

    «iframeFlag»
    «declarations»
    key = Request("key") & ""
    If keloBadRequest Then key = ""  ' a refused request names no record
    itemNumber = Request("itemNumber") & ""
    «itemNumberCheck»
    %>
    <!--#include file="«pageBaseName»_connect.asp" -->
    «cleaner»
    <%
    «numberTest»
    ' Nothing changes without the session's change token.
    keloValid = «tokenOk»
    updatefield = ""
    keloRefused = ""
    keloNative = 0
    «fieldValues»
    If Len(updatefield) > 0 Then
         updatefield = Left(updatefield, Len(updatefield) - 1)  'strip off ','
    End If
    «keySql»
    «newKey»
    «guard»
    query = "UPDATE «table» SET " & updatefield & " WHERE «keyColumn» = " & keloKeySql
    updErr = 0
    updDesc = ""
    On Error Resume Next
    Err.Clear
    If Not keloValid Or keloKeySql = "" Or updatefield = "" Then
         updErr = vbObjectError + 513
         updDesc = "The record was not changed: the request is not valid."
    Else
         Set recordset = Server.CreateObject("ADODB.Recordset")
         recordset.CursorType = 3  ' adOpenStatic
         keloFound = False
         recordset.Open "SELECT COUNT(*) FROM «table» WHERE «keyColumn» = " & keloKeySql, connect
         If Err.Number = 0 Then
              keloFound = CLng(recordset(0)) > 0
              recordset.Close
         End If
         If Err.Number = 0 And Not keloFound Then
              updErr = vbObjectError + 514
              updDesc = "The record was not found."
         ElseIf Err.Number = 0 Then
              connect.execute query
              If Err.Number <> 0 And connect.Errors.Count > 0 Then keloNative = connect.Errors(0).NativeError
         End If
         If updErr = 0 Then
              updErr = Err.Number
              updDesc = Err.Description
         End If
         Err.Clear
         ' The stored search counted again; a count that fails leaves the update done.
         If updErr = 0 And SSS_query <> "" Then
              recordset.Open Replace(SSS_query, "SELECT * FROM", "SELECT COUNT(*) FROM", 1, 1), connect
              If Err.Number = 0 Then
                   newTotal = CLng(recordset(0))
                   recordset.Close
                   If newTotal <> allRecords Then
                   total_changed = 1
                   Else
                   total_changed = 0
                   End If
                   Session("total_changed_«sessionKeySuffix»") = total_changed
              End If
              Err.Clear
         End If
    End If
    If updErr <> 0 Then
    «refusals»
    End If
    If updErr = 0 Then
        Response.Redirect ("«pageBaseName»«redirectPage»key=" + Server.URLEncode(keloNewKey) + "&itemNumber=" + CStr(itemNumber)))X");
}

}  // namespace kelo

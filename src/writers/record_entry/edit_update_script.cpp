// The server scripts of the edit-update page, PHP and ASP: the edit guard,
// the posted values checked, the update and the recount of the stored
// search. Each leaves its failure branch open; edit_update_page.cpp writes
// the error view inside it and closes it. Why the guarded lines read as
// they do: tests/writers/record_entry/expected/CHANGES.md.

#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/common/change_token.h"
#include "writers/common/iframe_flag.h"
#include "writers/common/page_variable_names.h"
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
bool inSetList(const RecordField& f) { return !f.autoKey && f.kind != ValueKind::Other; }

const RecordField* keyField(const EditUpdateFacts& facts) {
  for (const auto& f : facts.record.fields)
    if (f.name == facts.record.uniqueKey && inSetList(f)) return &f;
  return nullptr;
}

}  // namespace

void writeEditUpdatePhpScript(Printer& out, const RunContext& run, const EditUpdateFacts& facts) {
  const RecordFacts& r = facts.record;
  out.lines(R"(<?php

session_start();

// constants // )");
  writePhpItemNumber(out, true);
  out.lines(R"($key = "";
if (isset($HTTP_GET_VARS['key']) && is_string($HTTP_GET_VARS['key']))
{
$key = $HTTP_GET_VARS['key'];
}
$whereclause = $HTTP_SESSION_VARS['whereclause_«sessionKeySuffix»'];
$fullOrderBy = $HTTP_SESSION_VARS['fullOrderBy_«sessionKeySuffix»'];
$total_results = $HTTP_SESSION_VARS['total_results_«sessionKeySuffix»'];
$updatefield = "";)");
  out.raw("");
  writeIframeFlag(out, run.dialect());
  if (facts.guard) {
    EntryGuard guard;
    guard.returnPage = "\"" + run.pageBaseName() + "_edit_detail" + run.pageExt() +
                       "?key=\" . urlencode($key) . \"&itemNumber=\" . $itemNumber";
    writePhpEntryGuard(out, run, guard);
  }
  writePhpConnect(out);
  out.lines(R"(// Nothing changes without the session's change token.)");
  out.raw("$keloValid = " + phpChangeTokenMatches(run, "$HTTP_POST_VARS") + ";");
  out.raw("$keloRefused = array();");
  out.raw("$keloTexts = array();");
  out.raw("// update fields below: // ");
  for (const auto& f : r.fields)
    if (inSetList(f)) writePhpFieldValue(out, r, f, "$updatefield", phpSql(r, f.name) + "=", true);
  out.lines(R"($udfield = $updatefield;

$newudfield = rtrim($udfield); 

$updatefields = substr($newudfield,0,strlen($newudfield)-1); 
)");
  writePhpKeySql(out, r);
  const RecordField* key = facts.keyEditable ? keyField(facts) : nullptr;
  // The record is found again by its key as it now is (as sent, or as it
  // was when the form did not send it).
  if (key) {
    out.raw("$keloNewKey = isset($HTTP_POST_VARS['" + phpSingleQuotedText(phpRequestKey(key->name)) + "']) ? $" +
            key->var + " : $key;");
  } else {
    out.raw("$keloNewKey = $key;");
  }
  if (facts.detailPage) {
    out.line("$redirect = \"«pageBaseName»_detail.php?edit=1&key=\" . urlencode($keloNewKey) . \"&itemNumber=\" . "
             "$itemNumber;");
  } else {
    out.line("$redirect = \"«pageBaseName»_edit_detail.php?key=\" . urlencode($keloNewKey) . \"&itemNumber=\" . "
             "$itemNumber;");
  }
  out.raw("");
  out.raw("$Query = \"\";");
  out.raw("if ($keloValid && $keloKeySql != \"\" && $updatefields != \"\")");
  out.raw("     $Query = \"UPDATE " + phpSql(r, r.table) + " SET \" . $updatefields . \" WHERE " + phpKeyColumn(r) +
          " = \" . $keloKeySql;");
  out.raw("");
  out.raw("// A key that names no record changes nothing: that is a failure.");
  out.raw("$keloFound = false;");
  out.raw("if ($Query != \"\")");
  out.raw("{");
  out.raw(" $keloCount = mysql_query(\"SELECT COUNT(*) AS n FROM " + phpSql(r, r.table) + " WHERE " +
          phpKeyColumn(r) + " = \" . $keloKeySql, $Link);");
  out.raw(" if ($keloCount && ($Row = mysql_fetch_assoc($keloCount)) && $Row['n'] > 0)");
  out.raw("      $keloFound = true;");
  out.raw("}");
  out.raw("");
  out.raw("if ($keloFound && ($Result = mysql_query($Query, $Link)))");
  out.raw("{");
  out.raw(" // The stored search counted again; a count that fails leaves the update done.");
  out.raw(" if (isset($total_results))");
  out.raw(" {");
  out.raw(" $Recordset = mysql_query(\"SELECT COUNT(*) AS n FROM " + phpSql(r, r.table) + " \" . $whereclause, $Link);");
  out.lines(R"( if ($Recordset && ($Row = mysql_fetch_assoc($Recordset)))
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
}
else
{)");
  out.print({{"tokenOk", phpChangeTokenMatches(run, "$HTTP_POST_VARS")}}, R"(
    if (count($keloRefused) == 0 && «tokenOk» && ($keloKeySql == "" || ($Query != "" && !$keloFound)))
         $keloRefused[] = 'The record was not found: it may have been deleted meanwhile.';)");
  writePhpRefusalReasons(out, run, r, "($keloFound && $Query != \"\")");
  out.line("?>");
}

void writeEditUpdateAspScript(Printer& out, const RunContext& run, const EditUpdateFacts& facts) {
  const RecordFacts& r = facts.record;
  out.line("<%@ LANGUAGE=VBScript %>");
  if (r.mysql) out.raw("<!--#include file=\"mysql_date.asp\" -->");
  out.lines(R"(<%
Response.Buffer = True)");
  writeAspSingleValueCheck(out);
  out.lines(R"(Const adOpenDynamic = 2
Const adLockOptimistic = 3
Dim connect, query, recordset, key, itemNumber, updatefield
Dim allRecords, SSS_query, newTotal, total_changed, keloIfr
Dim keloDigits, keloNumber, keloValid, keloKeySql, keloNewKey, keloFound, updErr, updDesc
Dim keloRefused, keloNative
allRecords = Session("allRecords_«sessionKeySuffix»")
SSS_query = Session("SSS_query_«sessionKeySuffix»"))");
  out.raw("");
  writeIframeFlag(out, run.dialect());
  VbDeclarations declarations(out, {"connect", "query", "recordset", "key", "itemNumber", "updatefield",
                                    "allRecords", "SSS_query", "newTotal", "total_changed", "keloIfr", "keloDigits",
                                    "keloNumber", "keloValid", "keloKeySql", "keloNewKey", "keloFound", "updErr",
                                    "updDesc", "keloRefused", "keloNative", "keloBadRequest", "keloParam"});
  for (const auto& f : r.fields) {
    declarations.dim(f.var);
    if (!f.postedVar.empty()) declarations.dim(f.postedVar);
  }
  out.lines(R"X(key = Request("key") & ""
If keloBadRequest Then key = ""  ' a refused request names no record
itemNumber = Request("itemNumber") & "")X");
  writeAspItemNumber(out, "0");
  writeAspNumberTest(out);
  out.raw("' Nothing changes without the session's change token.");
  out.raw("keloValid = " + aspChangeTokenMatches(run));
  out.raw("updatefield = \"\"");
  out.raw("keloRefused = \"\"");
  out.raw("keloNative = 0");
  for (const auto& f : r.fields)
    if (inSetList(f)) writeAspFieldValue(out, r, f, "updatefield", aspSql(r, f.name) + "=", true);
  out.lines(R"(If Len(updatefield) > 0 Then
     updatefield = Left(updatefield, Len(updatefield) - 1)  'strip off ','
End If)");
  writeAspKeySql(out, r);
  const RecordField* key = facts.keyEditable ? keyField(facts) : nullptr;
  // The record is found again by its key as it now is (as sent, or as it
  // was when the form did not send it).
  if (key) {
    out.raw("If Request.Form(\"" + vbStringText(key->name) + "\").Count > 0 Then");
    out.raw("     keloNewKey = " + key->var);
    out.raw("Else");
    out.raw("     keloNewKey = key");
    out.raw("End If");
  } else {
    out.raw("keloNewKey = key");
  }
  out.line("%>");
  out.line("<!--#include file=\"«pageBaseName»_connect.asp\" -->");
  out.line("<%");
  if (facts.guard) {
    // After the connection: the guard reads the visitor's level over it.
    EntryGuard guard;
    guard.returnPage = "\"" + run.pageBaseName() +
                       "_edit_detail.asp?key=\" + Server.URLEncode(key) + \"&itemNumber=\" + CStr(itemNumber)";
    writeAspEntryGuard(out, run, guard);
  }
  out.raw("query = \"UPDATE " + aspSql(r, r.table) + " SET \" & updatefield & \" WHERE " + aspKeyColumn(r) +
          " = \" & keloKeySql");
  out.lines(R"(updErr = 0
updDesc = ""
On Error Resume Next
Err.Clear
If Not keloValid Or keloKeySql = "" Or updatefield = "" Then
     updErr = vbObjectError + 513
     updDesc = "The record was not changed: the request is not valid."
Else
     Set recordset = Server.CreateObject("ADODB.Recordset")
     recordset.CursorType = 3  ' adOpenStatic
     keloFound = False)");
  out.raw("     recordset.Open \"SELECT COUNT(*) FROM " + aspSql(r, r.table) + " WHERE " + aspKeyColumn(r) +
          " = \" & keloKeySql, connect");
  out.lines(R"(     If Err.Number = 0 Then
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
If updErr <> 0 Then)");
  writeAspRefusalReasons(out, run, r, "updErr = vbObjectError + 514 Or keloKeySql = \"\"");
  out.lines(R"(End If
If updErr = 0 Then)");
  if (facts.detailPage) {
    out.line("    Response.Redirect (\"«pageBaseName»_detail.asp?edit=1&key=\" + Server.URLEncode(keloNewKey) + "
             "\"&itemNumber=\" + CStr(itemNumber))");
  } else {
    out.line("    Response.Redirect (\"«pageBaseName»_edit_detail.asp?key=\" + Server.URLEncode(keloNewKey) + "
             "\"&itemNumber=\" + CStr(itemNumber))");
  }
  out.lines(R"(Else
%>)");
}

}  // namespace kelo

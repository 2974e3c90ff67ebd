// The add action page: inserts the record the add form posts and shows the
// outcome.
//
// Why the guarded lines (script openers, checked request values, change
// tokens) read as they do: tests/writers/record_entry/expected/CHANGES.md.

#include "writers/record_entry/add_page.h"

#include "generate/page_fragments.h"
#include "generate/page_frame.h"
#include "generate/run_context.h"
#include "writers/common/change_token.h"
#include "writers/common/page_member.h"
#include "writers/common/vbscript_names.h"
#include "writers/record_entry/entry_guard.h"
#include "writers/record_entry/record_refusals.h"
#include "writers/record_entry/record_scripts.h"
#include "writers/record_entry/record_values.h"
#include "writers/support/literals.h"

namespace kelo {
namespace {

PageVariableNames pageNames(const RunContext& run) {
  const std::string sessionPage = "SSS_page_" + run.options().runToken;
  return pageVariables(run.dialect(),
                       {"fieldname", "insertfield", "date_input", "year", "month", "day", "fieldnamestr",
                        "newfieldname", "fieldnames", "insertfieldstr", "newinsertfield", "insertfields", "Host",
                        "User", "Password", "DBName", "Link", "query1", "query2", "Query", "Result", "redirect",
                        "SSS_page", sessionPage, "keloValid"},
                       {"connect", "query1", "query2", "query", "recordset", "key", "fieldname", "insertfield",
                        "keloNumber", "keloValid"});
}

// The fields the insert names: not the auto-numbered key, and not a
// required field the form has no input for.
bool inserted(const RecordField& f) { return !f.autoKey && !(f.kind == ValueKind::Other && !f.nullable); }

void writePhpScript(Printer& out, const RunContext& run, const RecordFacts& r) {
  out.lines(R"(<?php

session_start();
)");
  if (run.options().login.toAdd) {
    EntryGuard guard;
    guard.threshold = 3;
    guard.returnPage = "\"" + run.pageBaseName() + "_add_form" + run.pageExt() + "\"";
    writePhpEntryGuard(out, run, guard);
  }
  writePhpConnect(out);
  out.lines(R"(// Nothing is added without the session's change token.)");
  out.raw("$keloValid = " + phpChangeTokenMatches(run, "$HTTP_POST_VARS") + ";");
  out.lines(R"(// constants //
$fieldname = "";
$insertfield = "";

$keloRefused = array();
$keloTexts = array();

// update fields below: // )");
  for (const auto& f : r.fields) {
    if (!inserted(f)) continue;
    out.raw("$fieldname = $fieldname . \"" + phpSql(r, f.name) + ",\";");
    writePhpFieldValue(out, r, f, "$insertfield", "");
  }
  out.lines(R"($fieldnamestr = $fieldname;

$newfieldname = rtrim($fieldnamestr); 

$fieldnames = substr($newfieldname,0,strlen($newfieldname)-1);   //  strip off ',' 
$insertfieldstr = $insertfield;

$newinsertfield = rtrim($insertfieldstr); 

$insertfields = substr($newinsertfield,0,strlen($newinsertfield)-1); 

$Query = "";
if ($keloValid && $fieldnames != "")
{)");
  out.raw("$query1 = \"INSERT INTO " + phpSql(r, r.table) + " (\" . $fieldnames . \")\";");
  out.lines(R"X($query2 = " VALUES (" . $insertfields . ")";
$Query = $query1 . $query2;
}
$Result = false;
if ($Query != "")
     $Result = mysql_query($Query, $Link);
if (!$Result)
{)X");
  writePhpRefusalReasons(out, run, r, "$Query != \"\"");
  out.lines(R"(}
?>)");
}

void writeAspScript(Printer& out, const RunContext& run, const RecordFacts& r) {
  out.line("<%@ LANGUAGE=VBScript %>");
  if (r.mysql) out.raw("<!--#include file=\"mysql_date.asp\" -->");
  out.raw("<%");
  out.raw("Response.Buffer = True");
  writeAspSingleValueCheck(out);
  out.lines(R"(Const adOpenDynamic = 2
Const adLockOptimistic = 3
Dim connect, query1, query2, query, recordset, key, fieldname, insertfield
Dim keloNumber, keloValid, keloRefused, keloNative)");
  VbDeclarations declarations(out, {"connect", "query1", "query2", "query", "recordset", "key", "fieldname",
                                    "insertfield", "keloNumber", "keloValid", "keloRefused", "keloNative", "keloBadRequest", "keloParam"});
  for (const auto& f : r.fields) {
    if (f.autoKey) continue;
    declarations.dim(f.var);
    if (!f.postedVar.empty()) declarations.dim(f.postedVar);
  }
  if (!r.autoNumber) out.raw("key = Request(\"" + vbStringText(r.uniqueKey) + "\")");
  writeAspNumberTest(out);
  out.raw("' Nothing is added without the session's change token.");
  out.raw("keloValid = " + aspChangeTokenMatches(run));
  out.raw("fieldname = \"\"");
  out.raw("insertfield = \"\"");
  out.raw("keloRefused = \"\"");
  out.raw("keloNative = 0");
  for (const auto& f : r.fields) {
    if (!inserted(f)) continue;
    out.raw("fieldname = fieldname + \"" + aspSql(r, f.name) + ",\"");
    writeAspFieldValue(out, r, f, "insertfield", "");
  }
  out.lines(R"(If Len(fieldname) > 0 Then
fieldname = Left(fieldname, Len(fieldname) -1)  'strip off ','
insertfield = Left(insertfield, Len(insertfield) -1)  'strip off ','
End If
%>
<!--#include file="«pageBaseName»_connect.asp" -->
<%)");
  if (run.options().login.toAdd) {
    // After the connection: the guard reads the visitor's level over it.
    EntryGuard guard;
    guard.threshold = 3;
    writeAspEntryGuard(out, run, guard);
  }
  out.raw("query1 = \"INSERT INTO " + aspSql(r, r.table) + " (\" & fieldname & \")\"");
  out.lines(R"X(query2 = "VALUES (" & insertfield & ")"
query = query1 + query2
On Error Resume Next
Err.Clear
If keloValid And fieldname <> "" Then
     connect.execute query
     If Err.Number <> 0 And connect.Errors.Count > 0 Then keloNative = connect.Errors(0).NativeError
Else
     Err.Raise vbObjectError + 513, "Kelo", "The record was not added: the request is not valid."
End If
If Err.Number <> 0 Then)X");
  writeAspRefusalReasons(out, run, r, "");
  out.lines(R"(End If
%>)");
}

void writeResult(Printer& out, const RunContext& run) {
  writeBodyHeaderBlock(out, run, HeaderForm::Plain, AspHeaderSpacing::TrailingBlank);
  const Dialect d = run.dialect();
  out.lines(d.ifBlock(d.pick("$Result", "Err.Number = 0")));
  out.raw("<p><div class='pagetext' align=\"center\"><b>Record successfully added!</b></div>");
  out.lines(d.elseBlock());
  // No error text of the database is shown: an empty line stands in its
  // place.
  out.raw("");
  out.raw("<p><div class='pagetext' align='center'>ERROR:  Record was not successfully added!</div><p>");
  if (d.isPhp()) {
    // The reasons, and the form again with what the visitor typed.
    writePhpRefusalView(out, "\"" + phpDoubleQuotedText(run.pageBaseName()) + "_add_form.php\"");
  } else {
    writeAspRefusalView(out);
  }
  const std::string next = run.options().pages.menu ? "_menu" : "_add_form";
  out.raw("<p><div align='center'><a class='links' href='" + run.pageBaseName() + next + run.pageExt() +
          "'>Continue</a></div>");
  out.lines(d.endIfBlock());
  writeGeneratedBanner(out, run);
}

}  // namespace

void writeAddPage(RunContext& run) {
  PageVariableNames names = pageNames(run);
  const RecordFacts facts = recordFacts(run, names);
  PageMember member = resultPageMember(run, "_add", " Add", "Add Page already exists.  Do you wish to overwrite it.");
  member.preamble = [&](Printer& out) { run.dialect().pick(writePhpScript, writeAspScript)(out, run, facts); };
  member.body = [&](Printer& out) { writeResult(out, run); };
  writePageFrame(run, member);
}

}  // namespace kelo

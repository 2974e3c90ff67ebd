// The ASP server script of the detail page. Its changed lines are listed in
// tests/writers/detail/expected/CHANGES.md.

#include <set>

#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/detail/detail_parts.h"
#include "writers/common/asp_record_position.h"
#include "writers/common/iframe_flag.h"
#include "writers/common/named_record.h"
#include "writers/common/sql_names.h"
#include "writers/common/vbscript_names.h"
#include "writers/support/literals.h"

namespace kelo {
namespace {

void writeRedirectToResults(Printer& out) {
  out.lines(R"(     Response.Redirect backToSearch
     Response.End)");
}

// The values of the shown record, read from one of the two recordsets.
void writeValueLines(Printer& out, const RunContext& run, const DetailFacts& facts, const std::string& recordset) {
  for (const auto& field : facts.fields) out.raw(field.name() + " = " + recordset + "(\"" + field.name() + "\")");
  for (const auto& local : facts.relationLocals) out.raw(local + " = " + recordset + "(\"" + local + "\")");
  out.raw("key = " + recordset + "(\"" + run.options().table.uniqueKey + "\")");
  if (!facts.pictureField.empty())
    out.raw("img_" + facts.pictureField + " = " + recordset + "(\"" + facts.pictureField + "\")");
}

void writeKeyQuery(Printer& out, const RunContext& run) {
  const RunOptions& options = run.options();
  if (options.table.keyNumeric) {
    out.lines(R"X(keloDigits.Pattern = "^-?\d+$"
If Not keloDigits.Test(key) Then)X");
    writeRedirectToResults(out);
    out.line("End If");
    out.line("query1 = \"Select * from «table» WHERE «uniqueKey» = \" & key");
  } else if (options.mysqlServer) {
    out.line(R"(query1 = "Select * from «table» WHERE «uniqueKey» = '" & Replace(Replace(key, "\", "\\"), "'", "''") & "'")");
  } else {
    out.line(R"(query1 = "Select * from «table» WHERE «uniqueKey» = '" & Replace(key, "'", "''") & "'")");
  }
}

// Each look-up field's text: the display field of the linked row, read
// with the stored value (taken only when it is a number for a numeric
// field, else with its quotes doubled); the stored value when no row is
// linked. Read before the currency formatting changes the value.
void writeLookups(Printer& out, const RunContext& run, const DetailFacts& facts) {
  if (facts.lookups.empty()) return;
  const bool mysql = run.options().mysqlServer;
  auto sql = [mysql](const std::string& name) { return vbStringText(sqlName(name, mysql)); };
  out.lines(R"X(Set keloLookup = Server.CreateObject("ADODB.Recordset")
keloDigits.Pattern = "^-?\d+(\.\d+)?$")X");
  for (std::size_t i = 0; i < facts.lookups.size(); ++i) {
    const DetailLookup& lookup = facts.lookups[i];
    const std::string shown = lookupVariable(run, i);
    const std::string& value = lookup.field;
    const std::string select = "SELECT " + sql(lookup.entry.displayField) + " FROM " + sql(lookup.entry.linkedTable) +
                               " WHERE " + sql(lookup.entry.valueField) + " = ";
    out.raw(shown + " = " + value);
    if (lookup.numeric) {
      out.raw("If keloDigits.Test(" + value + " & \"\") Then");
      out.raw("     keloLookup.Open \"" + select + "\" & " + value + ", connect");
    } else {
      out.raw("If " + value + " & \"\" <> \"\" And " + value + " & \"\" <> \" \" Then");
      const std::string escaped = mysql ? "Replace(Replace(" + value + " & \"\", \"\\\", \"\\\\\"), \"'\", \"''\")"
                                        : "Replace(" + value + " & \"\", \"'\", \"''\")";
      out.raw("     keloLookup.Open \"" + select + "'\" & " + escaped + " & \"'\", connect");
    }
    out.lines(R"(     If Not keloLookup.EOF Then
          If Not IsNull(keloLookup(0)) Then)");
    out.raw("               " + shown + " = keloLookup(0)");
    out.lines(R"(          End If
     End If
     keloLookup.Close
End If)");
  }
}

}  // namespace

void writeDetailAspScript(Printer& out, const RunContext& run, const DetailFacts& facts) {
  const RunOptions& options = run.options();
  out.set("table", options.table.name);
  out.set("uniqueKey", options.table.uniqueKey);

  out.lines(R"(<%@ LANGUAGE=VBScript %>
<%
Option Explicit
Response.Buffer = True
Dim connect, query, query1, recordset, recordset1, key, itemNumber, edit
Dim pageNumber, backToSearch, fullOrderBy, keloIfr
Dim previousurl, nexturl, longPages, intPages
Dim keloDigits, keloCount, keloSearch, keloNamed, keloPlaces, keloPlace)");
  VbDeclarations declarations(out, {"connect", "query", "query1", "recordset", "recordset1", "key", "itemNumber",
                                    "edit", "pageNumber", "backToSearch", "fullOrderBy", "keloIfr", "previousurl",
                                    "nexturl", "longPages", "intPages", "keloDigits", "keloCount", "keloSearch", "keloNamed",
                                    "keloPlaces", "keloPlace"});
  for (const auto& field : facts.fields) declarations.dim(field.name());
  for (const auto& local : facts.relationLocals) declarations.dim(local);
  if (!facts.lookups.empty()) declarations.dim("keloLookup");
  for (std::size_t i = 0; i < facts.lookups.size(); ++i) declarations.dim(lookupVariable(run, i));
  out.raw("");
  writeIframeFlag(out, run.dialect());
  out.lines(R"(
edit = Request("edit")
fullOrderBy = Session("fullOrderBy_«sessionKeySuffix»"))");
  if (!facts.pictureField.empty()) declarations.dim("img_" + facts.pictureField);
  out.lines(R"X(itemNumber = Request("itemNumber")
key = Request("key")
Set keloDigits = New RegExp
keloDigits.Pattern = "^\d{1,9}$"
If keloDigits.Test(itemNumber) Then
     itemNumber = CLng(itemNumber)
Else
     itemNumber = 0
End If)X");
  writeAspResultsPageNumber(out, facts.perPage);
  out.line("backToSearch = \"«pageBaseName»_search_results.asp?pageNumber=\" + CStr(pageNumber)");
  out.lines(R"(%>
<!--#include file="«pageBaseName»_connect.asp" -->
<%)");
  if (options.login.toView) {
    // After the connection: the guard reads the visitor's level over it.
    LoginGuard guard;
    guard.returnPage = "\"" + options.pageBaseName + "_detail.asp?itemNumber=\" + CStr(itemNumber)";
    guard.sessionKey = "SSS_page_" + options.runToken;
    guard.aspTestsZero = true;
    run.dialect().writeLoginGuard(out, guard);
  }
  out.lines(R"(Set recordset = Server.CreateObject("ADODB.Recordset")          ' Create a recordset
recordset.CursorType = 3  ' adOpenStatic)");
  writeAspStoredSearchCount(out, vbStringText("SELECT * FROM " + options.table.name + " " + facts.search.where),
                            vbStringText(facts.search.order));
  out.lines(R"(If itemNumber > keloCount - 1 Then itemNumber = keloCount - 1
If itemNumber < 0 Then itemNumber = 0
keloSearch = query)");
  writeAspOpenRecordAt(out, options.mysqlServer);
  out.lines(R"(Set recordset1 = Server.CreateObject("ADODB.Recordset")          ' Create a recordset
recordset1.CursorType = 3  ' adOpenStatic
' A link names its record by key and by its place in the search; when the
' search was sorted or changed since, the place holds another record.
keloNamed = False
If edit <> "1" And key <> "" Then
     If recordset.EOF Then
          keloNamed = True
     ElseIf recordset("«uniqueKey»") & "" <> key Then
          keloNamed = True
     End If
End If
If edit = "1" Or keloNamed Then)");
  writeKeyQuery(out, run);
  out.lines(R"(recordset1.Open query1, connect
If recordset1.EOF Then)");
  writeRedirectToResults(out);
  out.line("End If");
  NamedRecord named;
  named.keyColumn = options.table.uniqueKey;
  named.keyInRow = options.table.uniqueKey;
  named.perPage = facts.perPage;
  writeAspPlaceOfNamedRecord(out, named, "recordset1");
  writeValueLines(out, run, facts, "recordset1");
  out.lines(R"(Else
If recordset.EOF Then)");
  writeRedirectToResults(out);
  out.line("End If");
  writeValueLines(out, run, facts, "recordset");
  out.line("End If");
  writeLookups(out, run, facts);
  for (const auto& currency : facts.currencyFields) {
    out.set("cur", currency);
    out.lines(R"(If «cur» <> "" Then
«cur» = FormatCurrency(«cur», -1)
End If)");
  }
  if (!facts.pictureField.empty()) {
    out.set("pic", facts.pictureField);
    out.line(R"(If img_«pic» & "" = "" Or img_«pic» & "" = " " Then)");
    out.line("     img_«pic» = \"\"");
    if (!facts.pictureExt.empty()) {
      out.line("Else");
      out.raw("     img_" + facts.pictureField + " = img_" + facts.pictureField + " & \"" +
              vbStringText(facts.pictureExt) + "\"");
    }
    out.line("End If");
  }
  out.raw("");
  writeAspCountQueryFunction(out);
  out.line("%>");
}

}  // namespace kelo

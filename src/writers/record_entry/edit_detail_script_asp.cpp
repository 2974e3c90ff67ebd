// The ASP server script of the edit form. Its changed lines are listed at
// the top of edit_detail_page.cpp.

#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/common/asp_record_position.h"
#include "writers/common/change_token.h"
#include "writers/common/iframe_flag.h"
#include "writers/common/named_record.h"
#include "writers/common/sql_names.h"
#include "writers/common/vbscript_names.h"
#include "writers/record_entry/edit_detail_parts.h"
#include "writers/record_entry/entry_guard.h"
#include "writers/record_entry/record_scripts.h"
#include "writers/record_entry/record_values.h"
#include "writers/support/literals.h"

namespace kelo {
namespace {

// A link names its record by key and by its place in the search; when the
// search was sorted or changed since, the place holds another record: the
// record of the key is opened instead and its place taken from the search.
void writeNamedRecord(Printer& out, const EditDetailFacts& facts) {
  const std::string table = vbStringText(sqlName(facts.table, facts.mysql));
  const std::string keyColumn = table + "." + vbStringText(sqlName(facts.uniqueKey, facts.mysql));
  out.print({{"keyInRow", vbStringText(facts.uniqueKey)}}, R"(
    keloNamed = False
    If key <> "" Then
         If Not keloFound Then
              keloNamed = True
         ElseIf recordset("«keyInRow»") & "" <> key Then
              keloNamed = True
         End If
    End If
    If keloNamed Then
         recordset.close)");
  if (facts.keyNumeric) {
    auto indent = out.withIndent(5);
    out.print({{"table", table}, {"keyColumn", keyColumn}}, R"X(
             keloDigits.Pattern = "^-?\d+$"
             If keloDigits.Test(key) Then
                  query1 = "SELECT * FROM «table» WHERE «keyColumn» = " & key
             Else
                  query1 = "SELECT * FROM «table» WHERE 1 = 0"
             End If)X");
  } else {
    out.raw("     query1 = \"SELECT * FROM " + table + " WHERE " + keyColumn + " = '\" & " +
            aspSqlText("key", facts.mysql) + " & \"'\"");
  }
  out.lines(R"(     recordset.Open query1, connect
     keloFound = Not recordset.EOF
     keloNamed = keloFound
End If)");
  NamedRecord named;
  named.keyColumn = vbStringText(sqlName(facts.uniqueKey, facts.mysql));
  named.keyInRow = vbStringText(facts.uniqueKey);
  named.perPage = facts.perPage;
  writeAspPlaceOfNamedRecord(out, named, "recordset");
}

}  // namespace

void writeEditDetailAspScript(Printer& out, const RunContext& run, const EditDetailFacts& facts) {
  out.lines(R"(<%@ LANGUAGE=VBScript %>
<%
Option Explicit
Response.Buffer = True)");
  writeAspSingleValueCheck(out);
  out.lines(R"(Dim connect, query, query2, query3, recordset, recordset2, recordset3, key, itemNumber, NoResults
Dim pageNumber, backToSearch, intPages, longPages, fullOrderBy, keloIfr
Dim keloDigits, keloNumber, keloFound, keloToken, keloCount
Dim query1, keloSearch, keloNamed, keloPlaces, keloPlace)");
  VbDeclarations declarations(out, {"connect", "query", "query2", "query3", "recordset", "recordset2", "recordset3",
                                    "key", "itemNumber", "NoResults", "pageNumber", "backToSearch", "intPages",
                                    "longPages", "fullOrderBy", "keloIfr", "keloDigits", "keloNumber", "keloFound",
                                    "keloToken", "keloCount", "keloCountQuery", "query1", "keloSearch",
                                    "keloNamed", "keloPlaces", "keloPlace", "keloBadRequest", "keloParam"});
  for (const auto& f : facts.fields) declarations.dim(f.var);
  // A look-up's display text, declared here rather than in the form, which
  // stands inside a block.
  for (const auto& f : facts.fields)
    if (f.input == FieldInput::Lookup) declarations.dim(f.lookupVar);
  out.raw("itemNumber = Request(\"itemNumber\")");
  writeAspItemNumber(out, "0");
  out.raw("key = Request(\"key\") & \"\"");
  out.raw(R"(If keloBadRequest Then key = ""  ' a refused request names no record)");
  out.lines(R"X(Session("itemNumber_«sessionKeySuffix»") = itemNumber
fullOrderBy = Session("fullOrderBy_«sessionKeySuffix»"))X");
  writeAspResultsPageNumber(out, facts.perPage);
  out.raw("");
  writeIframeFlag(out, run.dialect());
  out.lines(R"(
backToSearch = "«pageBaseName»_search_results.asp?pageNumber=" + CStr(pageNumber))");
  writeAspChangeToken(out, run);
  out.lines(R"(%>
<!--#include file="«pageBaseName»_connect.asp" -->
<%)");
  if (facts.guard) {
    // After the connection: the guard reads the visitor's level over it.
    EntryGuard guard;
    guard.returnPage = "\"" + run.pageBaseName() +
                       "_edit_detail.asp?key=\" + Server.URLEncode(key) + \"&itemNumber=\" + CStr(itemNumber)";
    writeAspEntryGuard(out, run, guard);
  }
  out.lines(R"X(Set recordset = Server.CreateObject("ADODB.Recordset")          ' Create a recordset
Set recordset2 = Server.CreateObject("ADODB.Recordset")          ' Create a recordset2
Set recordset3 = Server.CreateObject("ADODB.Recordset")          ' Create a recordset3
recordset.CursorType = 3  ' adOpenStatic
recordset2.CursorType = 3  ' adOpenStatic
recordset3.CursorType = 3  ' adOpenStatic
Set keloNumber = New RegExp
keloNumber.Pattern = "^-?\d+(\.\d+)?$")X");
  writeAspStoredSearchCount(out, vbStringText("SELECT * FROM " + facts.table + " " + facts.search.where),
                            vbStringText(facts.search.order));
  out.line("keloSearch = query");
  writeAspOpenRecordAt(out, facts.mysql);
  out.line("keloFound = Not recordset.EOF");
  writeNamedRecord(out, facts);
  out.lines(R"(key = ""
If keloFound Then)");
  out.raw("key = recordset(\"" + vbStringText(facts.uniqueKey) + "\")");
  out.line("Session(\"key_«sessionKeySuffix»\") = key");
  for (const auto& f : facts.fields) out.raw(f.var + " = recordset(\"" + vbStringText(f.name()) + "\")");
  out.line("End If");
  out.raw("");
  writeAspCountQueryFunction(out);
  out.line("%>");
}

}  // namespace kelo

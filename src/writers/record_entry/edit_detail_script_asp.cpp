// The ASP server script of the edit form. Its changed lines are listed at
// the top of edit_detail_page.cpp.

#include "generate/run_context.h"
#include "writers/common/change_token.h"
#include "writers/common/vbscript_names.h"
#include "writers/record_entry/edit_detail_parts.h"
#include "writers/record_entry/entry_guard.h"
#include "writers/record_entry/record_scripts.h"
#include "writers/support/literals.h"

namespace kelo {

void writeEditDetailAspScript(Printer& out, const RunContext& run, const EditDetailFacts& facts) {
  out.lines(R"(<%@ LANGUAGE=VBScript %>
<%
Option Explicit
Response.Buffer = True
Dim connect, query, query2, query3, recordset, recordset2, recordset3, key, itemNumber, NoResults
Dim pageNumber, backToSearch, intPages, longPages, fullOrderBy, keloIfr
Dim keloDigits, keloNumber, keloFound, keloToken, keloCount)");
  VbDeclarations declarations(out, {"connect", "query", "query2", "query3", "recordset", "recordset2", "recordset3",
                                    "key", "itemNumber", "NoResults", "pageNumber", "backToSearch", "intPages",
                                    "longPages", "fullOrderBy", "keloIfr", "keloDigits", "keloNumber", "keloFound",
                                    "keloToken", "keloCount", "keloCountQuery"});
  for (const auto& f : facts.fields) declarations.dim(f.var);
  // A look-up's display text, declared here rather than in the form, which
  // stands inside a block.
  for (const auto& f : facts.fields)
    if (f.input == FieldInput::Lookup) declarations.dim(f.lookupVar);
  out.raw("itemNumber = Request(\"itemNumber\")");
  writeAspItemNumber(out, "0");
  out.lines(R"X(Session("itemNumber_«sessionKeySuffix»") = itemNumber
fullOrderBy = Session("fullOrderBy_«sessionKeySuffix»"))X");
  if (facts.guard) {
    EntryGuard guard;
    guard.returnPage = "\"" + run.pageBaseName() + "_edit_detail.asp?itemNumber=\" + CStr(itemNumber)";
    writeAspEntryGuard(out, run, guard);
  }
  if (facts.perPage) {
    out.set("perPage", std::to_string(*facts.perPage));
    out.lines(R"(longPages = (itemNumber / «perPage»)
intPages = Int(itemNumber / «perPage»)
If longPages >= intPages Then
pageNumber = intPages + 1
Else
pageNumber = intPages
End If)");
    out.raw("");
  } else {
    // Without paging the results page has one page.
    out.line("pageNumber = 1");
    out.raw("");
  }
  out.lines(R"(' iframe stuff here: for this request only ------
keloIfr = ""
If Request("keloIfr") <> "" Then
     keloIfr = "1"
End If

backToSearch = "«pageBaseName»_search_results.asp?pageNumber=" + CStr(pageNumber))");
  writeAspChangeToken(out, run);
  out.lines(R"X(%>
<!--#include file="«pageBaseName»_connect.asp" -->
<%
Set recordset = Server.CreateObject("ADODB.Recordset")          ' Create a recordset
Set recordset2 = Server.CreateObject("ADODB.Recordset")          ' Create a recordset2
Set recordset3 = Server.CreateObject("ADODB.Recordset")          ' Create a recordset3
recordset.CursorType = 3  ' adOpenStatic
recordset2.CursorType = 3  ' adOpenStatic
recordset3.CursorType = 3  ' adOpenStatic
Set keloNumber = New RegExp
keloNumber.Pattern = "^-?\d+(\.\d+)?$"
query = Session("SSS_query_«sessionKeySuffix»")
If query = "" Then)X");
  out.raw("     query = \"" + vbStringText("SELECT * FROM " + facts.table + " " + facts.search.where) + "\"");
  out.raw("     fullOrderBy = \"" + vbStringText(facts.search.order) + "\"");
  // The search is counted by the database and only the record shown is
  // read: on MySQL through LIMIT, elsewhere MaxRecords stops the read there.
  out.lines(R"(End If
recordset.Open keloCountQuery(query), connect
keloCount = CLng(recordset(0))
recordset.close
query = query + fullOrderBy)");
  if (facts.mysql) {
    out.lines(R"(query = query & " LIMIT " & CStr(itemNumber) & ", 1"
recordset.Open query, connect)");
  } else {
    out.lines(R"(recordset.MaxRecords = itemNumber + 1
recordset.Open query, connect
If Not recordset.EOF And itemNumber > 0 Then
     recordset.Move itemNumber
End If)");
  }
  out.lines(R"(keloFound = Not recordset.EOF
key = ""
If keloFound Then)");
  out.raw("key = recordset(\"" + vbStringText(facts.uniqueKey) + "\")");
  out.line("Session(\"key_«sessionKeySuffix»\") = key");
  for (const auto& f : facts.fields) out.raw(f.var + " = recordset(\"" + vbStringText(f.name()) + "\")");
  out.lines(R"(End If

' The stored search starts "SELECT * FROM": the same records, counted.
Function keloCountQuery(search)
     keloCountQuery = Replace(search, "SELECT * FROM", "SELECT COUNT(*) FROM", 1, 1)
End Function
%>)");
}

}  // namespace kelo

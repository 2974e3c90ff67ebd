// The ASP server script of the edit form. Its changed lines are listed at
// the top of edit_detail_page.cpp.

#include "generate/run_context.h"
#include "writers/common/asp_record_position.h"
#include "writers/common/change_token.h"
#include "writers/common/iframe_flag.h"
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
  writeAspResultsPageNumber(out, facts.perPage);
  out.raw("");
  writeIframeFlag(out, run.dialect());
  out.lines(R"(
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
keloNumber.Pattern = "^-?\d+(\.\d+)?$")X");
  writeAspStoredSearchCount(out, vbStringText("SELECT * FROM " + facts.table + " " + facts.search.where),
                            vbStringText(facts.search.order));
  writeAspOpenRecordAt(out, facts.mysql);
  out.lines(R"(keloFound = Not recordset.EOF
key = ""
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

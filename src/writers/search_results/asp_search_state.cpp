// The first half of the ASP results script: the declarations, the run
// identity, the sort request, the iframe flag, the connection and the view
// guard after it, the page number, the visitor's criteria and the WHERE clause of a new search.
// Why the guarded lines read as they do:
// tests/writers/search_results/expected/CHANGES.md.

#include <set>

#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "model/project_model.h"
#include "writers/common/vbscript_names.h"
#include "writers/fields/field_kind_writer.h"
#include "writers/search_results/results_parts.h"
#include "writers/support/literals.h"

namespace kelo {
namespace {

void writeHeader(Printer& out, const ResultsPlan& plan) {
  out.line("«scriptOpen»@ LANGUAGE=VBScript «scriptClose»");
  if (plan.rules.mysqlServer) out.line("<!--#include file=\"mysql_date.asp\" -->");
  out.line("«scriptOpen»");
  out.line("Response.Buffer = True");
  writeAspSingleValueCheck(out);
}

// The view guard reads the visitor's level over the page's connection.
void writeGuard(Printer& out, const RunContext& run, const ResultsPlan& plan) {
  if (!plan.viewGuard) return;
  LoginGuard guard;
  guard.returnPage = "\"" + run.pageBaseName() + "_search_form.asp\"";
  guard.sessionKey = "SSS_page_" + run.options().runToken;
  writeAspLoginGuard(out, withLoginKeys(guard, run.options()));
}

void writeScriptStart(Printer& out, const ResultsPlan& plan) {
  out.lines(R"(Dim connect, recordset, whereclause, query, key, itemNumber
Dim lineIndex, begin_search, preOrder, keloOrder, keloDesc, fullOrderBy
Dim pageNumber, uniqueID, newID, keloIfr, keloIfrArg, prefix, suffix

uniqueID = "«sessionKeySuffix»"
If Session("uniqueID_«sessionKeySuffix»") = "" Then
 Session("uniqueID_«sessionKeySuffix»") = uniqueID
 newID = 1
End If
If Session("uniqueID_«sessionKeySuffix»") <> uniqueID Then
 Session("uniqueID_«sessionKeySuffix»") = uniqueID
 newID = 1
End If

keloDesc = Request("keloDesc")
If keloDesc = "1" Then
keloDesc = " DESC"
Else
keloDesc = ""
End If
preOrder = " ORDER BY «table»."
keloOrder = Request("keloOrder")
Select Case keloOrder)");
  // A sort request names one of the page's own columns, or it is ignored;
  // a name SQL takes only quoted is swapped for its quoted form.
  std::string allowed;
  std::vector<std::string> quotedCases;
  for (const auto& name : plan.sortColumns()) {
    const std::string text = vbStringText(name);
    if (plan.sqlText(name) != text) {
      quotedCases.push_back("Case \"" + text + "\"\n     keloOrder = \"" + plan.sqlText(name) + "\"");
      continue;
    }
    if (!allowed.empty()) allowed += ", ";
    allowed += "\"" + text + "\"";
  }
  if (!allowed.empty()) {
    out.set("allowed", allowed);
    out.line("Case «allowed»");
  }
  for (const auto& quoted : quotedCases) out.lines(quoted);
  out.lines(R"(Case Else
     keloOrder = ""
End Select

' iframe stuff here: for this request and the links of this page ----------
keloIfr = ""
keloIfrArg = ""
If Request("keloIfr") <> "" Then
     keloIfr = "1"
     keloIfrArg = "&keloIfr=1"
End If

lineIndex = 0)");
}

void writeDeclarations(Printer& out, const ResultsPlan& plan) {
  // One declaration per name, whatever the lists repeat.
  VbDeclarations dims(out, {"connect", "recordset", "whereclause", "query", "key", "itemNumber", "lineIndex",
                            "begin_search", "preOrder", "keloOrder", "keloDesc", "fullOrderBy", "pageNumber",
                            "uniqueID", "newID", "keloIfr", "keloIfrArg", "prefix", "suffix", "keloBadRequest", "keloParam"});
  for (const auto& field : plan.search) fieldKindWriter(field)->declareAsp(dims, plan.aspVar(field.name), plan.rules);
  out.line("");
  for (const auto& total : plan.totals) {
    const std::string& stem = plan.totalStem(total);
    dims.dim(stem + "Query");
    dims.dim(stem + "Total");
    dims.dim(stem + "Recordset");
  }
  if (plan.rowsPerPage) {
    for (const char* name : {"allRecords", "keloPages", "keloChapters", "keloChapter", "URL", "start10", "stop10",
                             "next1", "previous1", "Nextbutton", "Previousbutton", "nexturl", "previousurl"})
      dims.dim(name);
  }
  dims.dim("NoResults");
  out.line("«scriptClose»");
}

// The page number is a whole number from 1 on; anything else asks for the
// first page.
void writePageNumber(Printer& out) {
  out.lines(R"(pageNumber = Request("pageNumber")
If IsNumeric(pageNumber) Then
     pageNumber = CDbl(pageNumber)
Else
     pageNumber = 1
End If
If pageNumber < 1 Then
     pageNumber = 1
ElseIf pageNumber > 2147483647 Then
     pageNumber = 2147483647
End If
pageNumber = CLng(Int(pageNumber))
     ' Get the form information in local variables)");
}

void writeCriteria(Printer& out, const ResultsPlan& plan) {
  for (const auto& field : plan.search) fieldKindWriter(field)->writeAspRead(out, plan.rules, plan.aspVar(field.name));
}

void writeNewSearchHead(Printer& out, const ResultsPlan& plan) {
  out.set("order", plan.order);
  out.lines(R"(If newID = 1 Then
 begin_search = 1
Else
 begin_search = Request("begin_search")
End If
If begin_search = 1 Then
fullOrderBy = "«order»"
Session("fullOrderBy_«sessionKeySuffix»") = fullOrderBy
whereclause = "WHERE ")");
  for (const auto& entry : plan.advanced) {
    out.set("entry", vbStringText(entry));
    out.line("     whereclause = whereclause & \"«table».«entry» AND \"");
  }
}

void writeConditions(Printer& out, const ResultsPlan& plan) {
  for (const auto& field : plan.search) {
    fieldKindWriter(field)->writeAspCondition(out, plan.rules, plan.aspVar(field.name));
  }
  out.lines(R"(If Right(whereclause, 4) = "AND " Then
     whereclause = Left(whereclause, Len(whereclause) - 4)     ' strip off 'AND '
Else
     whereclause = Left(whereclause, Len(whereclause) - 6)     ' strip off 'WHERE '
End If)");
}

}  // namespace

void writeAspSearchState(Printer& out, const RunContext& run, const ResultsPlan& plan) {
  writeHeader(out, plan);
  writeScriptStart(out, plan);
  writeDeclarations(out, plan);
  out.lines(R"(<!--#include file="«pageBaseName»_connect.asp" -->
«scriptOpen»)");
  writeGuard(out, run, plan);
  writePageNumber(out);
  writeCriteria(out, plan);
  writeNewSearchHead(out, plan);
  writeConditions(out, plan);
}

}  // namespace kelo

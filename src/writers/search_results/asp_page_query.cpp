// The second half of the ASP results script: the query of a new search kept
// in the session, the default search, the stored search in the requested
// order, the page of records, the counts and the column totals; then the
// functions through which criteria reach the SQL text. Why the guarded
// lines read as they do: tests/writers/search_results/expected/CHANGES.md.

#include "writers/common/asp_record_position.h"
#include "writers/search_results/results_parts.h"
#include "writers/support/literals.h"

namespace kelo {
namespace {

void writeTotalQueries(Printer& out, const ResultsPlan& plan) {
  for (const auto& total : plan.totals) {
    out.set("total", total);
    out.set("totalCol", plan.sqlText(total));
    out.line("     «total»Query = \"SELECT SUM(«totalCol») as «total»Total FROM «table» \" & whereclause");
    out.line("     Session(\"«total»Query_«sessionKeySuffix»\") = «total»Query");
  }
}

void writeSearches(Printer& out, const ResultsPlan& plan) {
  out.lines(R"(     query = "SELECT * FROM «table» " & whereclause
     Session("SSS_query_«sessionKeySuffix»") = query
)");
  out.line("");
  writeTotalQueries(out, plan);
  out.set("order", plan.order);
  out.lines(R"(End If
If Session("SSS_query_«sessionKeySuffix»") = "" Then
fullOrderBy = "«order»"
Session("fullOrderBy_«sessionKeySuffix»") = fullOrderBy)");
  if (!plan.advanced.empty()) {
    out.line("     whereclause = \"WHERE \"");
    for (const auto& entry : plan.advanced) {
      out.set("entry", vbStringText(entry));
      out.line("     whereclause = whereclause & \"«table».«entry» AND \"");
    }
    out.line("     whereclause = Left(whereclause, Len(whereclause) - 4)     ' strip off 'AND '");
  }
  out.lines(R"(     query = " SELECT * FROM «table» " & whereclause
     Session("SSS_query_«sessionKeySuffix»") = query
     query = query + fullOrderBy
)");
  out.line("");
  writeTotalQueries(out, plan);
  out.lines(R"(Else
     If keloOrder = "" Then
         fullOrderBy = Session("fullOrderBy_«sessionKeySuffix»")
         query = Session("SSS_query_«sessionKeySuffix»") + fullOrderBy
     Else
         fullOrderBy = preOrder + keloOrder + keloDesc
         Session("fullOrderBy_«sessionKeySuffix»") = fullOrderBy
         query = Session("SSS_query_«sessionKeySuffix»") + fullOrderBy
     End If
)");
  out.line("");
  for (const auto& total : plan.totals) {
    out.set("total", total);
    out.line("     «total»Query = Session(\"«total»Query_«sessionKeySuffix»\")");
  }
  out.line("");
  out.line("End If");
}

// The records are counted by the database (COUNT(*) of the stored search,
// which holds no order), and only the shown page is read: on MySQL through
// LIMIT; elsewhere MaxRecords stops the read at the page's last record
// (Access has no offset). A page past the last shows the last one; a search
// without records shows page 1.
void writeRecords(Printer& out, const ResultsPlan& plan) {
  out.lines(R"(set recordset = Server.CreateObject("ADODB.Recordset")
recordset.CursorType = 3  ' adOpenStatic
recordset.Open keloCountQuery(Session("SSS_query_«sessionKeySuffix»")), connect
allRecords = CLng(recordset(0))
recordset.close
Session("allRecords_«sessionKeySuffix»") = allRecords)");
  if (plan.rowsPerPage) {
    out.set("rpp", std::to_string(*plan.rowsPerPage));
    out.lines(R"(keloPages = Int((allRecords + «rpp» - 1) / «rpp»)
If pageNumber > keloPages Then
     pageNumber = keloPages
End If
If pageNumber < 1 Then
     pageNumber = 1
End If
recordset.PageSize = «rpp»)");
    if (plan.rules.mysqlServer) {
      out.lines(R"(query = query & " LIMIT " & CStr((pageNumber - 1) * «rpp») & ", «rpp»"
recordset.Open query, connect)");
    } else {
      out.lines(R"(recordset.MaxRecords = pageNumber * «rpp»
recordset.Open query, connect
If pageNumber > 1 And Not recordset.EOF Then
     recordset.Move (pageNumber - 1) * «rpp»
End If)");
    }
  } else {
    out.line("recordset.Open query, connect");
  }
  out.line("");
}

void writeTotals(Printer& out, const ResultsPlan& plan) {
  for (const auto& total : plan.totals) {
    out.set("total", total);
    out.lines(R"(set «total»Recordset = Server.CreateObject("ADODB.Recordset")
«total»Recordset.Open «total»Query, connect)");
    if (plan.isCurrency(total)) {
      // A search without records sums to Null, which FormatCurrency refuses.
      out.lines(R"(If IsNull(«total»Recordset("«total»Total")) Then
     «total»Total = FormatCurrency(0, -1)
Else
     «total»Total = FormatCurrency(«total»Recordset("«total»Total"), -1)
End If)");
    } else {
      out.line("«total»Total = «total»Recordset(\"«total»Total\")");
    }
    out.line("«total»Recordset.close");
  }
}

// Text goes into SQL with its quotes doubled (and, on MySQL, its
// backslashes, which MySQL reads as escapes); a number only when it is one,
// else as NULL, which matches nothing; an Access date without "#".
// A text found anywhere takes the visitor's "%" and "_" literally: MySQL
// escapes them with "|" (the condition names it), Access and SQL Server
// put them in brackets.
void writeSqlFunctions(Printer& out, const ResultsPlan& plan) {
  out.set("likeEscape", plan.rules.mysqlServer
                            ? R"(     sqlLike = Replace(Replace(Replace(sqlText(value), "|", "||"), "%", "|%"), "_", "|_"))"
                            : R"(     sqlLike = Replace(Replace(Replace(sqlText(value), "[", "[[]"), "%", "[%]"), "_", "[_]"))");
  out.line("");
  out.line("Function sqlText(value)");
  out.line(plan.rules.mysqlServer ? "     sqlText = Replace(Replace(value, \"\\\", \"\\\\\"), \"'\", \"''\")"
                      : "     sqlText = Replace(value, \"'\", \"''\")");
  out.lines(R"(End Function

Function sqlLike(value)
«likeEscape»
End Function

Function sqlNumber(value)
     Dim pattern
     Set pattern = New RegExp
     pattern.Pattern = "^-?\d+(\.\d+)?$"
     If pattern.Test(value) Then
          sqlNumber = value
     Else
          sqlNumber = "NULL"
     End If
End Function)");
  out.line("");
  writeAspCountQueryFunction(out);
  if (plan.rules.database == Database::Access && !plan.rules.mysqlServer) {
    out.lines(R"(
Function sqlAccessDate(value)
     sqlAccessDate = Replace(value, "#", "")
End Function)");
  }
}

}  // namespace

void writeAspPageQuery(Printer& out, const ResultsPlan& plan) {
  writeSearches(out, plan);
  writeRecords(out, plan);
  writeTotals(out, plan);
  writeSqlFunctions(out, plan);
  out.line("");
  out.line("«scriptClose»");
}

}  // namespace kelo

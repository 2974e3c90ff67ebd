// The first half of the ASP results script: the view guard, the
// declarations, the run identity, the sort request, the iframe flag, the
// page number, the visitor's criteria and the WHERE clause of a new search.
// The lines that differ from the page's original text are listed in
// tests/writers/search_results/expected/CHANGES.md.

#include <set>

#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "model/project_model.h"
#include "writers/common/vbscript_names.h"
#include "writers/search_results/results_parts.h"
#include "writers/support/literals.h"

namespace kelo {
namespace {

void writeHeaderAndGuard(Printer& out, const RunContext& run, const ResultsPlan& plan) {
  out.line("«scriptOpen»@ LANGUAGE=VBScript «scriptClose»");
  if (plan.mysql) out.line("<!--#include file=\"mysql_date.asp\" -->");
  out.line("«scriptOpen»");
  out.line("Response.Buffer = True");
  if (plan.viewGuard) {
    LoginGuard guard;
    guard.returnPage = "\"" + run.pageBaseName() + "_search_form.asp\"";
    guard.sessionKey = "SSS_page_" + run.model.shared.sessionKeySuffix;
    writeAspLoginGuard(out, guard);
  }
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
  // A sort request names one of the page's own columns, or it is ignored.
  std::string allowed;
  for (const auto& name : plan.sortColumns()) {
    if (!allowed.empty()) allowed += ", ";
    allowed += "\"" + vbStringText(name) + "\"";
  }
  if (!allowed.empty()) {
    out.set("allowed", allowed);
    out.line("Case «allowed»");
  }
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
                            "uniqueID", "newID", "keloIfr", "keloIfrArg", "prefix", "suffix"});
  for (const auto& field : plan.search) {
    const std::string& var = plan.aspVar(field.name);
    dims.dim(var);
    if (!field.isRange()) continue;
    if (field.isDate() && plan.mysql) {
      dims.dim(var + "old");
      dims.dim(var + "_range2");
      dims.dim(var + "_range2old");
    } else {
      dims.dim(var + "_range2");
    }
  }
  out.line("");
  for (const auto& total : plan.totals) {
    dims.dim(total + "Query");
    dims.dim(total + "Total");
    dims.dim(total + "Recordset");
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
  out.lines(R"(<!--#include file="«pageBaseName»_connect.asp" -->
«scriptOpen»
pageNumber = Request("pageNumber")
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

void writeNewSearchTest(Printer& out, const std::string& var) {
  out.set("var", var);
  out.lines("If «var» <> \"\" Then\n newID = 1\nEnd If");
}

void writeCriteria(Printer& out, const ResultsPlan& plan) {
  for (const auto& field : plan.search) {
    const std::string& var = plan.aspVar(field.name);
    out.set("field", field.name);
    out.set("var", var);
    out.line("«var» = Trim(Request(\"«field»\"))");
    if (field.isText() || field.isMemo()) writeNewSearchTest(out, var);
    if (field.isNumeric()) {
      writeNewSearchTest(out, var);
      if (field.isRange()) {
        out.set("var", var);
        out.line("«var»_range2 = Trim(Request(\"«field»_range2\"))");
        writeNewSearchTest(out, var + "_range2");
      }
    }
    if (field.isDate() && field.isRange()) {
      out.set("var", var);
      out.line("If «var» <> \"\" Then");
      if (plan.mysql) out.lines("«var»old = «var»\n «var» = mysql_date(\"%Y-%M-%D\", «var»old)");
      out.lines(R"( newID = 1
End If
«var»_range2 = Trim(Request("«field»_range2"))
If «var»_range2 <> "" Then)");
      if (plan.mysql) out.lines("«var»_range2old = «var»_range2\n «var»_range2 = mysql_date(\"%Y-%M-%D\", «var»_range2old)");
      out.lines(" newID = 1\nEnd If");
    }
    if (field.isDate() && !field.isRange()) {
      if (plan.mysql) {
        // MySQL matches dates written year-month-day only.
        out.lines("If «var» <> \"\" Then\n «var» = mysql_date(\"%Y-%M-%D\", «var»)\n newID = 1\nEnd If");
      } else {
        writeNewSearchTest(out, var);
      }
    }
    if (field.isCheckBox()) {
      if (field.checkBox == CheckBoxRule::YesNo) writeNewSearchTest(out, var);
      out.set("var", var);
      out.lines("If «var» <> \"1\" Then\n  «var» = \"0\"\nEnd If");
    }
  }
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

// The date lines with quote mark «m» and the function that makes the value
// safe inside it.
void writeDateOrRange(Printer& out, const FieldFacts& field, const std::string& m, const std::string& safe) {
  out.set("m", m);
  out.set("safe", safe);
  if (!field.isRange()) {
    out.lines(R"(If «var» <> "" Then
     whereclause = whereclause & "«table».«field» = «m»" & «safe»(«var») & "«m» AND "
End If)");
    return;
  }
  out.lines(R"(If «var» <> "" AND «var»_range2 = "" Then
     whereclause = whereclause & "«table».«field» = «m»" & «safe»(«var») & "«m» AND "
ElseIf «var» = "" AND «var»_range2 <> "" Then
     whereclause = whereclause & "«table».«field» = «m»" & «safe»(«var»_range2) & "«m» AND "
ElseIf «var» <> "" AND «var»_range2 <> "" Then
     whereclause = whereclause & "«table».«field» between «m»" & «safe»(«var») & "«m» AND «m»" & «safe»(«var»_range2) & "«m» AND "
End If)");
}

void writeConditions(Printer& out, const ResultsPlan& plan) {
  for (const auto& field : plan.search) {
    out.set("field", field.name);
    out.set("var", plan.aspVar(field.name));
    if (field.isText()) {
      out.lines(R"(If «var» <> "" Then
     whereclause = whereclause & "«table».«field» LIKE '%" &  sqlText(«var») & "%' AND "
End If)");
    }
    if (field.checkBox == CheckBoxRule::Listed) {
      out.lines(R"(If «var» <> "" Then
     whereclause = whereclause & "«table».«field» LIKE '%" &  «var» & "%' AND "
End If)");
    } else if (field.checkBox == CheckBoxRule::YesNo) {
      if (plan.database == Database::Access) {
        // Access stores Yes as -1.
        out.lines(R"(If «var» = "1" Then
     whereclause = whereclause & "«table».«field» <> 0 AND "
ElseIf «var» <> "" Then
     whereclause = whereclause & "«table».«field» = 0 AND "
End If)");
      } else {
        out.lines(R"(If «var» <> "" Then
     whereclause = whereclause & "«table».«field» = " &  «var» & " AND "
End If)");
      }
    }
    if (field.isDate()) {
      if (plan.mysql) {
        writeDateOrRange(out, field, "'", "sqlText");
      } else if (plan.database == Database::Access) {
        writeDateOrRange(out, field, "#", "sqlAccessDate");
      } else {
        writeDateOrRange(out, field, "'", "sqlText");
      }
    }
    if (field.isMemo()) {
      out.lines(R"(If «var» <> "" Then
     whereclause = whereclause & "«table».«field» LIKE '%" & sqlText(«var») & "%' AND "
End If)");
    }
    if (field.isNumeric()) {
      if (field.isRange()) {
        writeDateOrRange(out, field, "", "sqlNumber");
      } else {
        out.lines(R"(If «var» <> "" Then
     whereclause = whereclause & "«table».«field» = " & sqlNumber(«var») & " AND "
End If)");
      }
    }
  }
  out.lines(R"(If Right(whereclause, 4) = "AND " Then
     whereclause = Left(whereclause, Len(whereclause) - 4)     ' strip off 'AND '
Else
     whereclause = Left(whereclause, Len(whereclause) - 6)     ' strip off 'WHERE '
End If)");
}

}  // namespace

void writeAspSearchState(Printer& out, const RunContext& run, const ResultsPlan& plan) {
  writeHeaderAndGuard(out, run, plan);
  writeScriptStart(out, plan);
  writeDeclarations(out, plan);
  writePageNumber(out);
  writeCriteria(out, plan);
  writeNewSearchHead(out, plan);
  writeConditions(out, plan);
}

}  // namespace kelo

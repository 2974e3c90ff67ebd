// The first half of the ASP results script: the declarations, the run
// identity, the sort request, the iframe flag, the connection and the view
// guard after it, the page number, the visitor's criteria and the WHERE
// clause and query of a new search.
// Why the guarded lines read as they do:
// tests/writers/search_results/expected/CHANGES.md.

#include <algorithm>
#include <set>

#include "generate/clean_include.h"
#include "generate/page_fragments.h"
#include "generate/page_names.h"
#include "generate/run_context.h"
#include "writers/common/date_order.h"
#include "writers/common/label_text.h"
#include "writers/common/search_form_guard.h"
#include "writers/common/text_checks.h"
#include "generate/vbscript_names.h"
#include "writers/fields/field_generator_table.h"
#include "writers/record_entry/column_facts.h"
#include "writers/record_entry/record_scripts.h"
#include "writers/search_results/results_parts.h"
#include "writers/common/value_patterns.h"
#include "writers/search_results/related_reasons.h"
#include "writers/common/request_source.h"

namespace kelo {
namespace {

void writeHeader(Printer& out, const ResultsPlan& plan) {
  // Option Explicit comes before any code, the dates' function's too.
  const auto mysqlDate = [&] {
    if (plan.aspDates) out.print("«scriptClose»\n<!--#include file=\"mysql_date.asp\" -->\n«scriptOpen»");
  };
  out.print({{"mysqlDate", mysqlDate}, {"singleValueCheck", [&] { writeAspSingleValueCheck(out); }}}, R"(
    «scriptOpen»@ LANGUAGE=VBScript CODEPAGE=65001 «scriptClose»
    «scriptOpen»
    Option Explicit
    «mysqlDate»
    Response.Buffer = True
    «singleValueCheck»
  )");
}

bool searchChecksNumbers(const ResultsPlan& plan) {
  return std::any_of(plan.search.begin(), plan.search.end(),
                     [&](const auto& field) {
                       return field.generator().searchChecksNumber(plan.dialect, plan.rules) ||
                              field.generator().searchChecksFraction(plan.dialect, plan.rules);
                     });
}

bool searchChecksTexts(const ResultsPlan& plan) {
  return std::any_of(plan.search.begin(), plan.search.end(),
                     [&](const auto& field) { return field.generator().searchChecksText(plan.dialect, plan.rules); });
}

// The view guard reads the visitor's level over the page's connection.
void writeConnectionAndGuard(Printer& out, const RunContext& run, const ResultsPlan& plan) {
  const auto viewGuard = [&] {
    if (!plan.viewGuard) return;
    writeAspLoginGuard(out, withLoginKeys(searchFormGuard(run.options()), run.options()));
  };
  // A number criterion is read against its column, as the add and update
  // pages read a number (a decimal's sign from the catalogue, as PHP's
  // search reads it); a text one for what can find nothing.
  const auto columnFacts = [&] {
    if (aspResultsRecordsets(plan).empty()) return;
    out.line("Dim keloColumns, keloChoices, keloLists, keloControl");
    const bool signs = searchChecksNumbers(plan) && *plan.rules.database == Database::MySql;
    writeAspColumnFacts(out, plan.table, signs ? std::optional<Database>(Database::MySql) : std::nullopt);
    // keloUnsearchable, the site's (kelo_column_checks.asp), reads it.
    if (searchChecksTexts(plan)) writeAspControlPattern(out);
  };
  out.print({{"viewGuard", viewGuard}, {"cleaner", [&] { writeAspCleanInclude(out, run); }}, {"columnFacts", columnFacts}},
            R"(
    <!--#include file="«pageBaseName»_connect.asp" -->
    «cleaner»
    «scriptOpen»
    «viewGuard»
    «columnFacts»
  )");
}

// A sort request names one of the page's own columns, or it is ignored; a
// name SQL takes only quoted is swapped for its quoted form.
// Each case says how its column compares in the order (keloOrderCompare).
void writeSortCases(Printer& out, const ResultsPlan& plan) {
  std::map<std::string, std::vector<Printer::VarList>> plain;
  std::vector<DbName> quoted;
  for (const auto& name : plan.sortColumns()) {
    const DbName& column = name;
    if (out.inContexts(column, "sqlid,vb") != out.inContexts(column, "vb")) {
      quoted.push_back(name);
      continue;
    }
    plain[std::string(orderCompareCode(plan.compareOf(name)))].push_back({{"column", column}});
  }
  for (const auto& [compare, columns] : plain) {
    out.print({{"allowed", out.joined(columns, R"("«column:vb»")", ", ")}, {"compare", compare}}, R"(
      Case «allowed»
           keloOrderCompare = "«compare»"
    )");
  }
  for (const auto& name : quoted) {
    out.print({{"name", OutsideText{name}}, {"compare", std::string(orderCompareCode(plan.compareOf(name)))}}, R"(
      Case "«name:vb»"
           keloOrder = "«name:sqlid,vb»"
           keloOrderCompare = "«compare»"
    )");
  }
}

// A search date is read in the project's form by the site's keloDate: its
// parts in the form's order, parted by "/", "." or "-", a four-digit year
// (an Access file's from 100, as Jet keeps dates) and a day the month has.
// The criteria of a date name their field when they are not.
void writeDateFormTest(Printer& out, const ResultsPlan& plan) {
  const auto order = dateOrderOf(*plan.rules.dateFormat);
  if (!order) return;
  const auto scope = out.withVars({{"order", std::string(order->letters)},
                                   {"least", *plan.rules.database == Database::Access ? "100" : "1"}});
  out.print(R"(
    Function keloDateForm(value)
         keloDateForm = (keloDate(value, "«order»", «least») <> "")
    End Function
  )");
  // A date and time's box takes a time of day after the date too.
  if (aspResultsReadMoments(plan)) {
    out.print(R"(
      Function keloMomentForm(value)
           keloMomentForm = (keloMoment(value, "«order»", «least») <> "")
      End Function
    )");
  }
}

}  // namespace

bool aspResultsReadMoments(const ResultsPlan& plan) {
  return dateOrderOf(*plan.rules.dateFormat).has_value() &&
         std::any_of(plan.search.begin(), plan.search.end(),
                     [](const FieldRef& field) { return field.generator().aspChecksMoment(); });
}

namespace {

// A new run of the search (another page's unique ID) starts a new search.
void writeRunIdentity(Printer& out) {
  out.print(R"(
    uniqueID = "«sessionKeySuffix»"
    If Session("«uniqueIdSession»") = "" Then
     Session("«uniqueIdSession»") = uniqueID
     newID = 1
    End If
    If Session("«uniqueIdSession»") <> uniqueID Then
     Session("«uniqueIdSession»") = uniqueID
     newID = 1
    End If
  )");
}

// The order the visitor asked for, one of the page's columns or none.
void writeSortRequest(Printer& out, const ResultsPlan& plan) {
  out.print({{"sortCases", [&] { writeSortCases(out, plan); }}, {"query", requestCollection(Script::Asp, RequestSource::Query)}}, R"(
    keloDesc = «query»("«descParam»")
    If keloDesc = "1" Then
    keloDesc = " DESC"
    Else
    keloDesc = ""
    End If
    preOrder = " ORDER BY «table»."
    keloOrder = «query»("«orderParam»")
    keloOrderName = keloOrder
    Select Case keloOrder
    «sortCases»
    Case Else
         keloOrder = ""
    End Select
  )");
}

void writeFrameRequest(Printer& out) {
  out.print({{"query", requestCollection(Script::Asp, RequestSource::Query)}}, R"(
    ' iframe stuff here: for this request and the links of this page ----------
    ' A related frame's search travels in its own links, never in the
    ' session: the visitor's search, its NEXT and its way back stay as they were.
    keloIfr = ""
    keloIfrArg = ""
    keloIfrOrderArg = ""
    If «query»("«frameParam»") <> "" Then
         keloIfr = "1"
         keloIfrArg = "&«frameParam»=1"
         For Each keloParam In Request.QueryString
              Select Case keloParam
              Case "«pageNumberParam»", "«frameParam»", "«orderParam»", "«descParam»"
              Case Else
                   keloIfrArg = keloIfrArg & "&" & Server.URLEncode(keloParam) & "=" & Server.URLEncode(Request.QueryString(keloParam) & "")
              End Select
         Next
    End If
  )");
}

void writeScriptStart(Printer& out, const ResultsPlan& plan) {
  out.print({{"dims", [&] { aspResultsScriptNames().writeAspDims(out); }},
             {"dateFormTest",
              [&] { writeDateFormTest(out, plan); }},
             {"runIdentity", [&] { writeRunIdentity(out); }},
             {"sortRequest", [&] { writeSortRequest(out, plan); }},
             {"frameRequest", [&] { writeFrameRequest(out); }}},
            R"(
    «dims»
    keloRefused = ""
    «dateFormTest»

    «runIdentity»

    «sortRequest»

    «frameRequest»

    lineIndex = 0
  )");
}

void writeDeclarations(Printer& out, const ResultsPlan& plan) {
  // One declaration per name, whatever the lists repeat; the page's own
  // names are declared where they are used.
  VbDeclarations dims = aspResultsScriptNames().declarations(out);
  const auto criteria = [&] {
    for (const auto& field : plan.search) field.generator().declareAsp(dims, plan.rules);
  };
  const auto others = [&] {
    for (const auto& total : plan.totals) {
      const std::string& stem = plan.totalStem(total);
      dims.dim(stem + "Query");
      dims.dim(stem + "Total");
      dims.dim(stem + "Recordset");
    }
    if (plan.rowsPerPage) {
      for (std::string_view name : kAspPagingNames) out.print({{"name", name}}, "Dim «name»");
    }
    out.line("Dim NoResults");
  };
  out.print({{"criteria", criteria}, {"others", others}}, R"(
    «criteria»

    «others»
    «scriptClose»
  )");
}

// The page number is a whole number from 1 on; anything else asks for the
// first page.
void writePageNumber(Printer& out) {
  out.print(R"(
    pageNumber = keloRequestValue("«pageNumberParam»")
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
         ' Get the form information in local variables
  )");
}

// A related table's frame or link asks for the rows of the record it shows:
// by the key, a searched or a shown column (its posted name), the value
// exactly, in place of any criteria. Any other column finds nothing and is
// named (keloUnrelated): its project must search or show it. A value that
// is not a number, asked for by a number column, finds nothing and is
// refused naming the field (the database would read "3abc" as 3).
void writeRelatedCondition(Printer& out, const ResultsPlan& plan, const Printer::Callback& fixedConditions) {
  const auto cases = [&] {
    for (const auto& field : plan.related) {
      const AspRelatedValue value = field.generator().aspRelatedValue(plan.rules);
      // A number or a moment lists no row for a value it cannot read, or for
      // none (the record shown has none), and says why.
      const auto refusal = [&] {
        if (!value.number && !value.moment) return;
        const RelatedRead read = value.number              ? RelatedRead::Number
                                 : field.facts().isTimeOfDay() ? RelatedRead::Time
                                 : field.facts().isDateTime()  ? RelatedRead::DateTime
                                                               : RelatedRead::Date;
        out.print({{"none", refusalNaming(labelText(field.facts()), kRelatedNoValue)},
                   {"refusal", refusalNaming(labelText(field.facts()), relatedUnreadReason(read, *plan.rules.dateFormat))}},
                  R"(
          If keloValue = "" Then
               keloRefused = keloRefused & "«none:vb»" & vbCrLf
               keloAsked = "NULL"
          ElseIf keloAsked = "NULL" Then
               keloRefused = keloRefused & "«refusal:vb»" & vbCrLf
          End If)");
      };
      out.print({{"posted", PageNames::posted(field.name())},
                 {"column", field.name()},
                 {"value", value.sql},
                 {"refusal", refusal}},
                R"(
        Case "«posted»"
             keloAsked = «value»
             «refusal»
             whereclause = whereclause & "«table».«column:sqlid,vb» = " & keloAsked & " AND ")");
    }
  };
  out.print({{"fixedConditions", fixedConditions}, {"cases", cases}}, R"(
    If keloRelated <> "" Then
         keloValue = Request.QueryString("«relatedValueParam»") & ""
         whereclause = "WHERE "
         «fixedConditions»
         Select Case keloRelated
         «cases»
         Case Else
              keloUnrelated = keloRelated
              whereclause = "WHERE 1 = 0 AND "
         End Select
    End If
  )");
}

// The visitor's criteria; on a new search (or a new run's first) the
// default order and the WHERE clause of the fixed conditions and the
// criteria given, stripped of its last "AND " (or of a "WHERE " no
// condition followed), and its query kept in the session.
void writeNewSearch(Printer& out, const ResultsPlan& plan) {
  const auto criteria = [&] {
    for (const auto& field : plan.search) field.generator().writeAspRead(out, plan.rules);
  };
  const auto fixedConditions = [&] {
    for (const auto& entry : plan.advanced) {
      out.print({{"entry", OutsideText{entry}}}, R"(whereclause = whereclause & "«table».«entry:vb» AND ")");
    }
  };
  const auto conditions = [&] {
    for (const auto& field : plan.search) {
      field.generator().writeAspCondition(out, plan.rules);
    }
  };
  out.print({{"criteria", criteria},
             {"orderTerms", vbOrderTerms(plan.orderTerms)},
             {"fixedConditions", fixedConditions},
             {"conditions", conditions},
             {"related", [&] { writeRelatedCondition(out, plan, fixedConditions); }},
             {"totalQueries", [&] { writeAspTotalQueries(out, plan); }}},
            R"(
    «criteria»
    If newID = 1 Then
     begin_search = 1
    Else
     begin_search = keloRequestValue("«beginSearchParam»")
    End If
    keloRelated = Request.QueryString("«relatedParam»") & ""
    keloUnrelated = ""
    If keloRelated <> "" Then begin_search = 1
    If begin_search = 1 Then
    keloOrderTerms = «orderTerms»
    fullOrderBy = keloOrderBy(keloOrderTerms)
    whereclause = "WHERE "
         «fixedConditions»
    «conditions»
    «related»
    If Right(whereclause, 4) = "AND " Then
         whereclause = Left(whereclause, Len(whereclause) - 4)     ' strip off 'AND '
    Else
         whereclause = Left(whereclause, Len(whereclause) - 6)     ' strip off 'WHERE '
    End If
         query = "SELECT * FROM «table» " & whereclause
         keloSearch = query
         ' a related frame's search is its own, a refused one stores nothing
         If «keptSearch» Then
              Session("«querySession»") = query
              Session("«fullOrderBySession»") = fullOrderBy
              Session("«orderTermsSession»") = keloOrderTerms
         End If

         «totalQueries»
    End If
  )");
}

}  // namespace

std::string aspResultsRecordsets(const ResultsPlan& plan) {
  return searchChecksNumbers(plan) || searchChecksTexts(plan) ? std::string(kAspColumnsRecordset) : "";
}

void writeAspSearchState(Printer& out, const RunContext& run, const ResultsPlan& plan) {
  writeHeader(out, plan);
  writeScriptStart(out, plan);
  writeDeclarations(out, plan);
  writeConnectionAndGuard(out, run, plan);
  writePageNumber(out);
  writeNewSearch(out, plan);
}

}  // namespace kelo

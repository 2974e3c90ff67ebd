// The second half of the ASP results script: the default search, the stored search in the requested
// order, the page of records, the counts and the column totals; then the
// functions through which criteria reach the SQL text. Why the guarded
// lines read as they do: tests/writers/search_results/expected/CHANGES.md.

#include "generate/asp_page_close.h"
#include "generate/session_names.h"
#include "writers/common/asp_sql_text.h"
#include "writers/common/asp_stored_read.h"
#include "writers/common/asp_record_position.h"
#include "writers/common/value_patterns.h"
#include "writers/fields/field_generator_table.h"
#include "writers/search_results/results_parts.h"

namespace kelo {
namespace {

// The fixed conditions of the page's default search as a WHERE clause.
void writeFixedConditions(Printer& out, const ResultsPlan& plan) {
  if (plan.advanced.empty()) return;
  const auto conditions = [&] {
    for (const auto& entry : plan.advanced) {
      out.print({{"entry", OutsideText{entry}}}, R"(whereclause = whereclause & "«table».«entry:vb» AND ")");
    }
  };
  out.print({{"conditions", conditions}}, R"(
    whereclause = "WHERE "
    «conditions»
    whereclause = Left(whereclause, Len(whereclause) - 4)     ' strip off 'AND '
  )");
}

// The order the visitor asked for, as terms: the column, then the key
// columns in its direction, so rows that share the value come in the key's
// order, the same on every page.
std::string requestedTerms(Printer& out, const ResultsPlan& plan) {
  std::vector<Printer::VarList> ties;
  for (const OrderTerm& term : plan.tieBreakTerms) ties.push_back({{"term", vbOrderTerm(term, R"(keloDesc <> "")")}});
  // The column's name and how it compares are the sort case's.
  return out.filled({{"table", plan.table}, {"ties", out.joined(ties, ", «term»", "")}},
                    R"(Array(Array("«table:sqlid,vb»." & keloOrder, keloDesc <> "", keloOrderCompare, keloOrderName)«ties»))");
}

// A related frame's search is its own, never stored: the default search on
// its first request, then the one its links carry, in the order asked for.
void writeFrameSearch(Printer& out, const ResultsPlan& plan) {
  out.print({{"orderTerms", vbOrderTerms(plan.orderTerms)},
             {"requested", requestedTerms(out, plan)},
             {"fixedConditions", [&] { writeFixedConditions(out, plan); }},
             {"totalQueries", [&] { writeAspTotalQueries(out, plan); }}},
            R"(
    ' a related frame's search is its own: the visitor's stays stored
    If begin_search <> 1 Then
         keloOrderTerms = «orderTerms»
         fullOrderBy = keloOrderBy(keloOrderTerms)
         whereclause = ""
         «fixedConditions»
         query = "SELECT * FROM «table» " & whereclause
         keloSearch = query
         «totalQueries»
    End If
    If keloOrder <> "" Then
         keloOrderTerms = «requested»
         fullOrderBy = keloOrderBy(keloOrderTerms)
         keloIfrOrderArg = "&«orderParam»=" + Server.URLEncode(keloOrder)
         If keloDesc <> "" Then keloIfrOrderArg = keloIfrOrderArg + "&«descParam»=1"
    End If
    query = keloSearch + fullOrderBy
  )");
}

// The default search (the fixed conditions and the default order) when
// the session holds none, kept there with its column totals' queries.
void writeDefaultSearch(Printer& out, const ResultsPlan& plan) {
  out.print({{"orderTerms", vbOrderTerms(plan.orderTerms)},
             {"fixedConditions", [&] { writeFixedConditions(out, plan); }},
             {"totalQueries", [&] { writeAspTotalQueries(out, plan); }}},
            R"(
    keloOrderTerms = «orderTerms»
    fullOrderBy = keloOrderBy(keloOrderTerms)
         «fixedConditions»
         query = " SELECT * FROM «table» " & whereclause
         If «keptSearch» Then
              Session("«fullOrderBySession»") = fullOrderBy
              Session("«orderTermsSession»") = keloOrderTerms
              Session("«querySession»") = query
         End If
         query = query + fullOrderBy

         «totalQueries»
  )");
}

// The session key of a totalled column's query.
std::string totalSession(const Printer& out, const ResultsPlan& plan, const DbName& total) {
  return SessionNames::totalQueryKey(plan.totalStem(total), out.get("sessionKeySuffix"));
}

// The stored search in the order the visitor asked for, with its column
// totals' queries.
void writeStoredSearch(Printer& out, const ResultsPlan& plan) {
  const auto storedTotalQueries = [&] {
    for (const auto& total : plan.totals) {
      out.print({{"total", plan.totalStem(total)}, {"totalSession", totalSession(out, plan, total)}},
                R"(«total»Query = Session("«totalSession»"))");
    }
  };
  out.print({{"requested", requestedTerms(out, plan)}, {"storedTotalQueries", storedTotalQueries}}, R"(
    If keloOrder = "" Then
        fullOrderBy = Session("«fullOrderBySession»")
        query = Session("«querySession»") + fullOrderBy
    Else
        keloOrderTerms = «requested»
        fullOrderBy = keloOrderBy(keloOrderTerms)
        If «keptSearch» Then
             Session("«fullOrderBySession»") = fullOrderBy
             Session("«orderTermsSession»") = keloOrderTerms
        End If
        query = Session("«querySession»") + fullOrderBy
    End If

    «storedTotalQueries»

  )");
}

void writeSearches(Printer& out, const ResultsPlan& plan) {
  out.print({{"frameSearch", [&] { writeFrameSearch(out, plan); }},
             {"defaultSearch", [&] { writeDefaultSearch(out, plan); }},
             {"storedSearch", [&] { writeStoredSearch(out, plan); }}},
            R"(
    If keloIfr <> "" Then
         «frameSearch»
    ElseIf Session("«querySession»") = "" Then
    «defaultSearch»
    Else
         «storedSearch»
    End If
  )");
}

// The records are counted by the database (COUNT(*) of the stored search,
// which holds no order), and only the shown page is read: on MySQL through
// LIMIT; elsewhere MaxRecords stops the read at the page's last record
// (Access has no offset). A page past the last shows the last one; a search
// without records shows page 1.
void writeRecords(Printer& out, const RunContext& run, const ResultsPlan& plan) {
  const auto openPage = [&] {
    // Bytes of the key go into the links as hexadecimal.
    // A number of decimals, a BIT and a time read as MySQL's text.
    const std::string withKeys = aspStoredRead(run, aspStoredKeysQuery(out, plan.storedKey, plan.rowKey, "query"));
    if (withKeys != "query") out.print({{"read", withKeys}}, "query = «read»");
    if (!plan.rowsPerPage) {
      out.line("keloRead recordset, query");
      return;
    }
    const auto read = [&] {
      if (*plan.rules.database == Database::MySql) {
        out.print(R"(
          query = query & " LIMIT " & CStr((pageNumber - 1) * «rpp») & ", «rpp»"
          keloRead recordset, query
        )");
      } else {
        out.print(R"(
          recordset.MaxRecords = pageNumber * «rpp»
          keloRead recordset, query
          If pageNumber > 1 And Not recordset.EOF Then
               recordset.Move (pageNumber - 1) * «rpp»
          End If
        )");
      }
    };
    out.print({{"rpp", std::to_string(*plan.rowsPerPage)}, {"read", read}}, R"(
      keloPages = Int((allRecords + «rpp» - 1) / «rpp»)
      If pageNumber > keloPages Then
           pageNumber = keloPages
      End If
      If pageNumber < 1 Then
           pageNumber = 1
      End If
      recordset.PageSize = «rpp»
      «read»
    )");
  };
  out.print({{"openPage", openPage}}, R"(
    set recordset = Server.CreateObject("ADODB.Recordset")
    recordset.CursorType = 3  ' adOpenStatic
    If «keptSearch» Then keloSearch = Session("«querySession»")
    keloRead recordset, keloCountQuery(keloSearch)
    allRecords = CLng(recordset(0))
    recordset.close
    If «keptSearch» Then Session("«allRecordsSession»") = allRecords
    «openPage»

  )");
}

void writeTotals(Printer& out, const ResultsPlan& plan) {
  for (const auto& total : plan.totals) {
    const auto value = [&] {
      if (plan.isCurrency(total)) {
        // A search without records sums to Null, which FormatCurrency
        // refuses.
        out.print(R"(
          If IsNull(«total»Recordset("«total»Total")) Then
               «total»Total = FormatCurrency(0, -1)
          Else
               «total»Total = FormatCurrency(«total»Recordset("«total»Total"), -1)
          End If
        )");
      } else {
        out.print(R"(«total»Total = «total»Recordset("«total»Total"))");
      }
    };
    out.print({{"total", plan.totalStem(total)}, {"value", value}}, R"(
      set «total»Recordset = Server.CreateObject("ADODB.Recordset")
      keloRead «total»Recordset, «total»Query
      «value»
      «total»Recordset.close
    )");
  }
}

// Text goes into SQL with its quotes doubled (and, on MySQL, its
// backslashes, which MySQL reads as escapes); a number only when it is one,
// else as NULL, which matches nothing; an Access date without "#".
// A text found anywhere takes the visitor's "%" and "_" literally: MySQL
// escapes them with "|" (the condition names it), Access and SQL Server
// put them in brackets.
void writeSqlFunctions(Printer& out, const ResultsPlan& plan) {
  const bool mysql = *plan.rules.database == Database::MySql;
  const auto accessDate = [&] {
    if (*plan.rules.database != Database::Access) return;
    out.print(R"(

      Function sqlAccessDate(value)
           sqlAccessDate = Replace(value, "#", "")
      End Function
    )");
  };
  out.print({{"textEscape", aspSqlText("value", *plan.rules.database)},
             {"likeEscape", mysql ? R"(Replace(Replace(Replace(sqlText(value), "|", "||"), "%", "|%"), "_", "|_"))"
                                  : R"(Replace(Replace(Replace(sqlText(value), "[", "[[]"), "%", "[%]"), "_", "[_]"))"},
             {"accessDate", accessDate}},
            R"(

    Function sqlText(value)
         sqlText = «textEscape»
    End Function

    Function sqlLike(value)
         sqlLike = «likeEscape»
    End Function
    «accessDate»
  )");
}

}  // namespace

void writeAspTotalQueries(Printer& out, const ResultsPlan& plan) {
  for (const auto& total : plan.totals) {
    // On MySQL the sum as MySQL spells it, as PHP prints it (VBScript would
    // round a double to 15 digits, drop a decimal's places and write the
    // server's decimal comma); a currency's in the server's currency form.
    const bool asText = *plan.rules.database == Database::MySql && !plan.isCurrency(total);
    out.print({{"total", plan.totalStem(total)},
               {"sum", out.filled({{"totalCol", OutsideText{total}}},
                                  asText ? "CAST(SUM(«totalCol:sqlid,vb») AS CHAR)" : "SUM(«totalCol:sqlid,vb»)")},
               {"totalSession", totalSession(out, plan, total)}},
              R"(
      «total»Query = "SELECT «sum» as «total»Total FROM «table» " & whereclause
      If «keptSearch» Then Session("«totalSession»") = «total»Query
    )");
  }
}

void writeAspPageQuery(Printer& out, const RunContext& run, const ResultsPlan& plan) {
  writeSearches(out, plan);
  // The search form shows the refusals and the values once, from the
  // session, so the request's values never reach it as text of a link.
  if (plan.searchFormBack && !plan.search.empty()) {
    // The posted names are the page's own, plain whatever the column.
    std::vector<Printer::VarList> pairs;
    for (const auto& field : plan.search) {
      for (const auto& key : field.generator().searchKeys(plan.dialect)) pairs.push_back({{"key", key}});
    }
    out.print({{"pairs", out.joined(pairs, R"("«key»", keloRequestValue("«key»"))", ", ")},
               {"close", [&] { writeAspClose(out, aspResultsRecordsets(plan)); }}},
              R"(
      ' A criterion the page could not read sends the visitor back to the
      ' search form, which names it and holds every value as it was typed;
      ' a related table's frame lists no row and says why where it stands.
      If Not keloBadRequest And keloRefused <> "" And keloIfr = "" Then
           Session("«searchRefusedSession»") = keloRefused
           Session("«searchTypedSession»") = Array(«pairs»)
           «close»
           Response.Redirect "«pageBaseName»_search_form«pageExt»"
      End If
    )");
  }
  // A request the single-value check refused, or a criterion the page
  // could not read (keloRefused), finds nothing.
  out.print(R"(
    If keloBadRequest Or keloRefused <> "" Then
         query = "SELECT * FROM «table» WHERE 1 = 0"
         keloSearch = query
         If «keptSearch» Then Session("«querySession»") = query
    End If
  )");
  writeRecords(out, run, plan);
  writeTotals(out, plan);
  writeSqlFunctions(out, plan);
  writeAspRowKeyFunctions(out, plan.rowKey, *plan.rules.database);
  writeAspStoredReadFunction(out, run);
  out.print(R"(

    «scriptClose»
  )");
}

}  // namespace kelo

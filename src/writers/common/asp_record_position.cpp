/*
 * Emits VBScript that reloads the stored search into query (or a default), counts it, opens its
 * record at itemNumber and finds the results page holding it. The stored search must be written
 * first, since the count and the open read query, and the open appends fullOrderBy.
 */
#include "writers/common/asp_record_position.h"

#include <string>

namespace kelo {

void writeAspResultsPageNumber(Printer& out, std::optional<int> perPage) {
  if (!perPage) {
    // Without paging the results page has one page.
    out.line("pageNumber = 1");
    return;
  }
  // With perPage 10 and itemNumber 25, longPages is 2.5 and intPages 2, so pageNumber is 3.
  out.print({{"perPage", std::to_string(*perPage)}}, R"(
    longPages = (itemNumber / «perPage»)
    intPages = Int(itemNumber / «perPage»)
    If longPages >= intPages Then
    pageNumber = intPages + 1
    Else
    pageNumber = intPages
    End If)");
}

void writeAspStoredSearch(Printer& out, const DbName& table, const std::string& defaultWhere,
                          const std::string& defaultTerms) {
  // The stored terms are checked against fullOrderBy, which must already be set; without a stored
  // query the defaults replace both and fullOrderBy is rebuilt.
  out.print({{"table", OutsideText{table}}, {"where", OutsideText{defaultWhere}}, {"terms", defaultTerms}},
            R"(
    keloOrderTerms = keloStoredOrder(Session("«orderTermsSession»"), fullOrderBy)
    query = Session("«querySession»")
    If query = "" Then
         query = "SELECT * FROM «table:sqlid,vb» «where:vb»"
         keloOrderTerms = «terms»
         fullOrderBy = keloOrderBy(keloOrderTerms)
    End If)");
}

void writeAspSearchCount(Printer& out, std::string_view search, std::string_view recordset) {
  out.print({{"search", std::string(search)}, {"rs", std::string(recordset)}}, R"(
    keloRead «rs», keloCountQuery(«search»)
    keloCount = CLng(«rs»(0))
    «rs».close)");
}

void writeAspStoredSearchCount(Printer& out, const DbName& table, const std::string& defaultWhere,
                               const std::string& defaultTerms) {
  writeAspStoredSearch(out, table, defaultWhere, defaultTerms);
  writeAspSearchCount(out, "query");
}

void writeAspOpenRecordAt(Printer& out, Database database, std::string_view read) {
  out.print({{"read", std::string(read)},
             {"open",
              [&] {
                if (database == Database::MySql) {
                  out.print(R"(
                    query = query & " LIMIT " & CStr(itemNumber) & ", 1"
                    keloRead recordset, «read»
                  )");
                } else {
                  // MaxRecords fetches rows only up to the wanted one, and Move skips itemNumber
                  // rows, so itemNumber 4 reads five rows and lands on the fifth.
                  out.print(R"(
                    recordset.MaxRecords = itemNumber + 1
                    keloRead recordset, «read»
                    If Not recordset.EOF And itemNumber > 0 Then
                         recordset.Move itemNumber
                    End If
                  )");
                }
              }}},
            R"(
      query = query + fullOrderBy
      «open»
    )");
}

}  // namespace kelo

// ASP script lines the detail page and the edit form share to show the
// record at a position of the stored search and to find their way back to
// the results page that holds it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "generate/printer.h"
#include "generate/run_options.h"

namespace kelo {

// pageNumber: the results page that holds the record at itemNumber; one
// page without paging.
void writeAspResultsPageNumber(Printer& out, std::optional<int> perPage);

// The stored search in query and its order's terms in keloOrderTerms (when
// none is stored, the table's rows under the default condition, SQL text as
// the page's search writes it, and the default order's terms, a VBScript
// expression), fullOrderBy made from them.
void writeAspStoredSearch(Printer& out, const DbName& table, const std::string& defaultWhere,
                          const std::string& defaultTerms);

// The records of the search in the VBScript variable search counted into
// keloCount, through the recordset named (closed again).
void writeAspSearchCount(Printer& out, std::string_view search, std::string_view recordset = "recordset");

// Both of the above: the stored search, counted.
void writeAspStoredSearchCount(Printer& out, const DbName& table, const std::string& defaultWhere,
                               const std::string& defaultTerms);

// The search's record at itemNumber opened in recordset, read alone: on
// MySQL through LIMIT, elsewhere MaxRecords stops the read there. read is
// the Open's query (writers/common/asp_stored_read.h).
void writeAspOpenRecordAt(Printer& out, Database database, std::string_view read = "query");

}  // namespace kelo

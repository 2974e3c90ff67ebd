// Script lines the detail page and the edit form share to show the record a
// link names. A link names its record by key and by its place in the
// visitor's search; when the search was sorted or changed since (in another
// tab, say) the place holds another record. The page then shows the named
// record and takes its place in the search from the database, so PREVIOUS
// and NEXT go on from there.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "generate/printer.h"
#include "writers/common/row_key.h"

namespace kelo {

struct NamedRecord {
  // The table and its key column as the database names them (the
  // templates write them as SQL names and row keys).
  DbName table;
  DbName keyColumn;
  bool keyNumeric = false;
  // Records per results page; none without paging.
  std::optional<int> perPage;
  // The rest of the table's key (PHP): the record must hold it too, and is
  // read and placed by it ($keloRowSql, $keloPlaceSql).
  RowKey rowKey;
};

// PHP: after the record at $itemNumber is fetched into $Row from result
// ("$Result"), when $key names another record (or none was there) the
// record of $key is read instead into result and $Row, through the query
// queryStart begins (it writes its lines and returns how the assignment
// that adds the FROM clause starts), and its place sets $itemNumber, and
// with paging $screen and $backToSearch.
void writePhpNamedRecord(Printer& out, const NamedRecord& named, const std::string& result,
                         const std::function<std::string()>& queryStart);

// ASP: when keloNamed is true, the place of the record open in recordset in
// the search keloSearch (its keys read in fullOrderBy's order up to it) sets
// itemNumber, and with paging pageNumber and backToSearch.
void writeAspPlaceOfNamedRecord(Printer& out, const NamedRecord& named, const std::string& recordset);

}  // namespace kelo

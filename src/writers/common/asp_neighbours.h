// ASP: the records before and after the shown one in the visitor's search,
// found from the shown row's own sort values (a keyset query the order's
// index serves) rather than by reading the search up to its place, so a
// record deep in a large search costs what one near its start costs. The
// row is named to the query through parameters; the search's condition is
// the stored text the results page wrote, its order the stored terms.
#pragma once

#include <string>

#include "generate/printer.h"
#include "generate/run_options.h"
#include "writers/common/row_key.h"

namespace kelo {

// The neighbours of the record open in recordset (its key column keyColumn,
// and the rest of the table's key in rowKey) in the search keloSearch and
// the order's terms keloOrderTerms: keloHasPrevious and keloHasNext, and
// keloPreviousArg and keloNextArg, the link text that names each ("&key=…"
// with the rest of the key). A search of any other form than the pages
// write, an order without terms, or a sort value longer than the server
// sorts on leaves the places counted (itemNumber against keloCount) and the
// link text empty. The query and the order's comparison are the site's
// keloNeighbourQuery and keloOrderCompared (kelo_order.asp, which the page
// includes: AspInclude::Order), given the page's table, key and server.
// keyForm: a date key goes into the links as keloStoredKey writes it; bytes
// as hexadecimal, the current one's read from the recordset's
// keloStoredKey; a number on MySQL as
// MySQL spells it (0.30000000000000004, which VBScript writes 0.3).
void writeAspNeighbours(Printer& out, const DbName& table, const DbName& keyColumn, const RowKey& rowKey,
                        const std::string& recordset, Database database, KeyForm keyForm = KeyForm::Text);

}  // namespace kelo

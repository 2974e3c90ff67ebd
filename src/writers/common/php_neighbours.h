// PHP: the records before and after the shown one in the visitor's search,
// found from the shown row's own sort values (keloNeighbourQuery in
// kelo_order.php) rather than by counting rows up to its place, so a
// record deep in a large search costs what one near its start costs.
#pragma once

#include "generate/printer.h"
#include "writers/common/row_key.h"
#include "writers/common/stored_key.h"

namespace kelo {

// After the record is read into $Row (its key in $key, the rest of the
// table's key under the RowKey aliases): $keloHasPrevious and $keloHasNext,
// and $keloPreviousArg and $keloNextArg, the link text that names each
// ("&key=…" with the rest of the key). An order the pages did not write
// leaves the places counted ($itemNumber against $total_results) and the
// link text empty. key: the table's key field, read and carried as stored.
void writePhpNeighbours(Printer& out, const StoredKey& key, const RowKey& rowKey);

}  // namespace kelo

// PHP: the visitor's search counted, for a record page that could not
// place its record by the records beside it (a record at a place, or an
// order longer than the server sorts on). The count reads every record
// the search finds, so a page asks for it only then.
#pragma once

#include "generate/printer.h"

namespace kelo {

// $total_results: the search's last place (-1 when the count fails), from
// «table» and $whereclause.
void writePhpSearchCount(Printer& out);

// After writePhpNeighbours: when no count was kept and the records beside
// this one were not found from its sort values, the search counted, the
// item held within it, and $keloHasPrevious and $keloHasNext from the
// place.
void writePhpPlaceByCountWhenNotWalked(Printer& out);

}  // namespace kelo

// The place a link names in the visitor's search (itemNumber, counted from
// 0), as the detail page and the edit form take it: held within the
// search's records, so a link past the search's end (the search shrank
// since the link was written) lands on the same record on either page;
// and, on PHP, the results screen that holds it.
#pragma once

#include <optional>
#include <string_view>

#include "generate/printer.h"

namespace kelo {

// Which places are held to the search's last record.
enum class PlaceCap {
  // Every place: the detail page shows the last record for a place past it.
  Always,
  // Only a place that came with the record's key: the edit form opened by
  // place alone reads the record at that place as it stands, and says so
  // when there is none.
  WithKey,
  // Only a place the search was counted for ($total_results set; PHP):
  // the detail page counts only what it must.
  Counted,
};

// PHP, once $total_results holds the search's last place (its count less
// one) and $key the key the link named: $itemNumber no further than that
// place and never below 0; $screen, the results screen that holds it
// (perPage records to a screen, one screen without paging); and
// $backToSearch, that screen's address.
void writePhpPlaceInSearch(Printer& out, PlaceCap cap, std::optional<int> perPage);

// The results screen ($screen) that holds the record at $itemNumber; one
// screen without paging. indent goes before the test's first line.
void writePhpResultsScreen(Printer& out, std::optional<int> perPage, std::string_view indent);

// ASP, once the search is counted into keloCount and key holds the key the
// link named: itemNumber no further than the last record (keloCount - 1)
// and never below 0.
void writeAspPlaceCap(Printer& out, PlaceCap cap);

}  // namespace kelo

/*
 * Prints the PHP that counts the visitor's search, then places the record by that count when the
 * neighbour walk did not answer.
 */
#include "writers/common/php_search_count.h"

namespace kelo {

void writePhpSearchCount(Printer& out) {
  // «table» is not supplied here, so it comes from a scope the caller keeps open. Five records
  // found give $total_results 4; none found, or a failed query, give -1.
  out.print(R"(
    $keloCount = mysql_query("SELECT COUNT(*) FROM «table:sqlid,phpq» " . $whereclause, $Link);
    $keloCountRow = $keloCount ? mysql_fetch_row($keloCount) : false;
    $total_results = ($keloCountRow ? (int)$keloCountRow[0] : 0) - 1;
  )");
}

void writePhpPlaceByCountWhenNotWalked(Printer& out) {
  // When $total_results is already set, the count is skipped. Example: an item number of 7 with a
  // last place of 4 becomes 4. A last place of -1 gives max(0, -1) = 0, so both flags end false.
  out.print({{"count", [&] { writePhpSearchCount(out); }}}, R"(
    if (!isset($total_results) && !$keloWalked)
    {
         // The records beside this one not found from its sort values (one
         // longer than the server sorts on): its place in the search counted.
         «count»
         if ($itemNumber > $total_results)
              $itemNumber = max(0, (int)$total_results);
         $keloHasPrevious = $itemNumber > 0 && $itemNumber <= $total_results;
         $keloHasNext = $itemNumber >= 0 && $itemNumber < $total_results;
    }
  )");
}

}  // namespace kelo

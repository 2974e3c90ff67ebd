#include "writers/common/search_place.h"

namespace kelo {

void writePhpPlaceCap(Printer& out, PlaceCap cap) {
  out.print({{"withKey", cap == PlaceCap::WithKey ? "$key != \"\" && " : ""}}, R"(
    if («withKey»$itemNumber > $total_results)
         $itemNumber = max(0, (int)$total_results);
  )");
}

void writeAspPlaceCap(Printer& out, PlaceCap cap) {
  out.print({{"withKey", cap == PlaceCap::WithKey ? "key <> \"\" And " : ""}}, R"(
    If «withKey»itemNumber > keloCount - 1 Then itemNumber = keloCount - 1
    If itemNumber < 0 Then itemNumber = 0
  )");
}

}  // namespace kelo

#include "writers/common/search_place.h"

#include <string>

namespace kelo {

void writePhpPlaceInSearch(Printer& out, PlaceCap cap, std::optional<int> perPage) {
  const std::string_view only = cap == PlaceCap::WithKey ? "$key != \"\" && isset($total_results) && " : cap == PlaceCap::Counted ? "isset($total_results) && " : "";
  out.print({{"withKey", only},
             {"screen", [&] { writePhpResultsScreen(out, perPage, ""); }}},
            R"(
    if («withKey»$itemNumber > $total_results)
         $itemNumber = max(0, (int)$total_results);
    if ($itemNumber == 0)
    {
    $screen = 1;
    }
    else
    {
    «screen»
    }
    $backToSearch = "«pageBaseName»_search_results«pageExt»?«screenParam»=" . $screen;
  )");
}

void writePhpResultsScreen(Printer& out, std::optional<int> perPage, std::string_view indent) {
  if (!perPage) {
    // Without paging the results page has one page.
    out.line("$screen = 1;");
    return;
  }
  out.print({{"indent", indent}, {"pages", std::to_string(*perPage)}}, R"(
    «indent»if (($itemNumber / «pages» ) < ceil($itemNumber / «pages»))
          {
          $screen = ceil($itemNumber / «pages»);
          }
          else
          {
          $screen = ceil($itemNumber / «pages») + 1;
          }
    )");
}

void writeAspPlaceCap(Printer& out, PlaceCap cap) {
  out.print({{"withKey", cap == PlaceCap::WithKey ? "key <> \"\" And " : ""}}, R"(
    If «withKey»itemNumber > keloCount - 1 Then itemNumber = keloCount - 1
    If itemNumber < 0 Then itemNumber = 0
  )");
}

}  // namespace kelo

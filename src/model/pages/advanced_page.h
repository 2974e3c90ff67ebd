#pragma once

#include "model/controls.h"
#include "model/page.h"

namespace kelo {

// Advanced page: search ranges, column totals and fixed query conditions.
struct AdvancedPage : Page {
  AdvancedPage() : Page("frmAdvanced") {
    chosenSearchRangesList.setVisible(false);
    chosenColumnTotals.setVisible(false);
  }

  Label latestVersion{*this, "latestVersion"};
  ListBox AdvancedQueryList{*this, "AdvancedQueryList"};
  CheckList SearchRangesList{*this, "SearchRangesList"};
  CheckList ColumnTotals{*this, "ColumnTotals"};
  ListBox chosenSearchRangesList{*this, "chosenSearchRangesList"};
  ListBox chosenColumnTotals{*this, "chosenColumnTotals"};
  ListBox chooseWhereField{*this, "chooseWhereField"};
};

}  // namespace kelo

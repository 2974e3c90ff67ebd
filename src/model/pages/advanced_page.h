#pragma once

#include "model/controls.h"
#include "model/page.h"

namespace kelo {

// Advanced page: search ranges, column totals and fixed query conditions.
struct AdvancedPage : Page {
  AdvancedPage() : Page(PageId::Advanced) {
    chosenSearchRangesList.setVisible(false);
    chosenColumnTotals.setVisible(false);
    chooseWhereOperator.setItems({"=", "<>", "<", "<=", ">", ">=", "LIKE", "NOT LIKE", "IS NOT"});
  }

  Label latestVersion{*this, "latestVersion"};
  ListBox AdvancedQueryList{*this, "AdvancedQueryList"};
  CheckList SearchRangesList{*this, "SearchRangesList"};
  CheckList ColumnTotals{*this, "ColumnTotals"};
  ListBox chosenSearchRangesList{*this, "chosenSearchRangesList"};
  ListBox chosenColumnTotals{*this, "chosenColumnTotals"};
  // The query builder: field, operator and value of the condition being
  // built, and the condition as it will be stored.
  ListBox chooseWhereField{*this, "chooseWhereField"};
  ListBox chooseWhereOperator{*this, "chooseWhereOperator"};
  TextBox WhereValue{*this, "WhereValue"};
  TextBox AdvancedQuery{*this, "AdvancedQuery"};
};

}  // namespace kelo

#pragma once

#include "model/controls.h"
#include "model/page.h"

namespace kelo {

// MySQL field types page: memo and check-box fields.
struct MySQLPage : Page {
  MySQLPage() : Page(PageId::MySQL) {
    memoFieldsList.setVisible(false);
    checkboxFieldsList.setVisible(false);
    choosememoFields.setVisible(false);
    chooseCheckboxFields.setVisible(false);
  }

  Label latestVersion{*this, "latestVersion"};
  CheckList MySQLmemoCheckList{*this, "MySQLmemoCheckList"};
  CheckList MySQLcheckboxCheckList{*this, "MySQLcheckboxCheckList"};
  ListBox memoFieldsList{*this, "memoFieldsList"};
  ListBox checkboxFieldsList{*this, "checkboxFieldsList"};
  // Every field of the chosen table, in column order.
  ListBox choosememoFields{*this, "choosememoFields"};
  ListBox chooseCheckboxFields{*this, "chooseCheckboxFields"};
};

}  // namespace kelo

#pragma once

#include "project/controls.h"
#include "project/page.h"

namespace kelo {

// Table page: the table, its unique key and the sort order.
struct TablesPage : Page {
  TablesPage() : Page("frmTables") {}

  Label latestVersion{*this, "latestVersion"};
  TextBox tableName{*this, "tableName"};
  Label tblLabel{*this, "tblLabel"};
  TextBox uniqueKey{*this, "uniqueKey"};
  CheckBox keyNumeric{*this, "keyNumeric"};
  CheckBox autoNumberKey{*this, "autoNumberKey"};
  TextBox orderby{*this, "orderby"};
  CheckBox sortDescendingCheck{*this, "sortDescendingCheck"};
};

}  // namespace kelo

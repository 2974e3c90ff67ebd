#pragma once

#include "model/controls.h"
#include "model/page.h"

namespace kelo {

// Table page: the table, its unique key and the sort order.
struct TablesPage : Page {
  TablesPage() : Page(PageId::Tables) {
    autonumberField.setVisible(false);
    tableKeys.setVisible(false);
    tableKeysKnown.setVisible(false);
    autoNumberKnown.setVisible(false);
  }

  Label latestVersion{*this, "latestVersion"};
  TextBox tableName{*this, "tableName"};
  Label tblLabel{*this, "tblLabel"};
  TextBox uniqueKey{*this, "uniqueKey"};
  CheckBox keyNumeric{*this, "keyNumeric"};
  CheckBox autoNumberKey{*this, "autoNumberKey"};
  TextBox orderby{*this, "orderby"};
  CheckBox sortDescendingCheck{*this, "sortDescendingCheck"};
  // The user tables of the connected database.
  ListBox tables{*this, "tables"};
  // Every field of the chosen table, to pick the key and the sort field from.
  ListBox uniqueKeyList{*this, "uniqueKeyList"};
  ListBox SortFieldList{*this, "SortFieldList"};
  // The table's auto-increment field as the field reader found it; never stored.
  TextBox autonumberField{*this, "autonumberField"};
  // Ticked when the database told which columns it numbers (so an empty
  // autonumberField is a table without one). Never stored.
  CheckBox autoNumberKnown{*this, "autoNumberKnown"};
  // The table's own keys as the field reader found them, each one's columns
  // joined by tabs, the primary key first; ticked Known when the database
  // could tell them (an empty list is then a table without any). Never stored.
  ListBox tableKeys{*this, "tableKeys"};
  CheckBox tableKeysKnown{*this, "tableKeysKnown"};
  // The table's primary-key columns, in column order, as the field reader
  // found them (empty when the table has none); never stored.
  ListBox primaryKeyList{*this, "primaryKeyList"};
};

}  // namespace kelo

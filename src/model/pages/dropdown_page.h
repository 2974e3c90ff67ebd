#pragma once

#include "model/controls.h"
#include "model/page.h"

namespace kelo {

// Drop-down page: look-up lists for fields.
struct DropDownPage : Page {
  DropDownPage() : Page("frmDropDown") { chooseDDtype.setVisible(false); }

  Label latestVersion{*this, "latestVersion"};
  ListBox dropdownFieldsList{*this, "dropdownFieldsList"};
  Label dropdownFieldLabel{*this, "dropdownFieldLabel"};
  TextBox dropdownField{*this, "dropdownField"};
  ListBox linkedTablesList{*this, "linkedTablesList"};
  Label linkedTableLabel{*this, "linkedTableLabel"};
  TextBox linkedTable{*this, "linkedTable"};
  ListBox linkedFieldsList{*this, "linkedFieldsList"};
  Label linkedFieldLabel{*this, "linkedFieldLabel"};
  TextBox linkedField{*this, "linkedField"};
  ListBox LinkedDisplayList{*this, "LinkedDisplayList"};
  TextBox LinkedDisplay{*this, "LinkedDisplay"};
  // Entries: field, linked table, value field, display field.
  ListBox selectedDropDownList{*this, "selectedDropDownList"};
  // Type of the linked field being edited; never stored.
  TextBox LinkedType{*this, "LinkedType"};
  // Type word of each field of linkedFieldsList, item for item.
  ListBox chooseDDtype{*this, "chooseDDtype"};
};

}  // namespace kelo

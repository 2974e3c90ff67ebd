#pragma once

#include <initializer_list>

#include "model/controls.h"
#include "model/page.h"

namespace kelo {

// Drop-down page: look-up lists for fields.
struct DropDownPage : Page {
  DropDownPage() : Page(PageId::DropDown) {
    // The steps appear one after the other as the user takes them.
    for (Control* c : std::initializer_list<Control*>{
             &dropdownFieldsList, &dropdownField, &linkedTablesList, &linkedTableLabel, &linkedTable,
             &linkedFieldsList, &linkedFieldLabel, &linkedField, &LinkedDisplayList, &LinkedDisplay,
             &selectedDropDownList, &chooseDDtype, &LinkedType})
      c->setVisible(false);
  }

  Label latestVersion{*this, "latestVersion"};
  ListBox dropdownFieldsList{*this, "dropdownFieldsList"};
  Label dropdownFieldLabel{*this, "dropdownFieldLabel", "Dropdown Field"};
  TextBox dropdownField{*this, "dropdownField"};
  ListBox linkedTablesList{*this, "linkedTablesList"};
  Label linkedTableLabel{*this, "linkedTableLabel", "Linked Table"};
  TextBox linkedTable{*this, "linkedTable"};
  ListBox linkedFieldsList{*this, "linkedFieldsList"};
  Label linkedFieldLabel{*this, "linkedFieldLabel", "Linked Value Field"};
  TextBox linkedField{*this, "linkedField"};
  ListBox LinkedDisplayList{*this, "LinkedDisplayList"};
  Label LinkedDisplayLabel{*this, "LinkedDisplayLabel", "Linked Display Field"};
  TextBox LinkedDisplay{*this, "LinkedDisplay"};
  Picture dropdownAdd{*this, "dropdownAdd"};
  // Entries: field, linked table, value field, display field.
  ListBox selectedDropDownList{*this, "selectedDropDownList"};
  // The type word of each entry's value field, item for item; rebuilt on
  // Next and never stored.
  ListBox LinkedType{*this, "LinkedType"};
  // Type word of each field of linkedFieldsList, item for item.
  ListBox chooseDDtype{*this, "chooseDDtype"};
};

}  // namespace kelo

#pragma once

#include "model/controls.h"
#include "model/page.h"

namespace kelo {

// Relations page: related tables shown on the detail page.
struct RelationsPage : Page {
  RelationsPage() : Page("frmRelations") { relatedType.setVisible(false); }

  Label latestVersion{*this, "latestVersion"};
  // Entries: local field, related table or project, foreign field.
  ListBox relatedTablesFieldsList{*this, "relatedTablesFieldsList"};
  OptionGroup displayGroup;
  OptionButton Iframe{*this, "Iframe", displayGroup};
  OptionButton Link{*this, "Link", displayGroup};
  TextBox IframeWidth{*this, "IframeWidth"};
  TextBox IframeHeight{*this, "IframeHeight"};
  TextBox LinkTarget{*this, "LinkTarget"};
  CheckBox IframeScrollingCheckbox{*this, "IframeScrollingCheckbox"};
  ListBox fieldsToRelate{*this, "fieldsToRelate"};
  TextBox fieldToRelate{*this, "fieldToRelate"};
  ListBox relatedTablesList{*this, "relatedTablesList"};
  Label tableLabel2{*this, "tableLabel2"};
  TextBox relatedTable{*this, "relatedTable"};
  Picture chooseRelatedProjectName{*this, "chooseRelatedProjectName"};
  ListBox fieldsToRelateTo{*this, "fieldsToRelateTo"};
  Label fieldLabel2{*this, "fieldLabel2"};
  TextBox fieldToRelateTo{*this, "fieldToRelateTo"};
  Picture addRelation{*this, "addRelation"};
  // Type word of each field of fieldsToRelateTo, item for item.
  ListBox relatedType{*this, "relatedType"};
};

}  // namespace kelo

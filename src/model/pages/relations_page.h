#pragma once

#include <initializer_list>

#include "model/controls.h"
#include "model/page.h"

namespace kelo {

// Relations page: related tables shown on the detail page.
struct RelationsPage : Page {
  RelationsPage() : Page(PageId::Relations) {
    // Step 1 shows when the page does; the later steps as the user takes them.
    for (Control* c : std::initializer_list<Control*>{
             &relatedType, &relatedTablesList, &relatedTableLabel, &relatedTable, &chooseRelatedProjectName,
             &fieldsToRelateTo, &fieldLabel2, &fieldToRelateTo, &addRelation, &relatedTablesFieldsList, &LinkFrame})
      c->setVisible(false);
    Iframe.select();
    IframeScrollingCheckbox.setValue(1);
  }

  Label latestVersion{*this, "latestVersion"};
  // Entries: local field, related table or project, foreign field.
  ListBox relatedTablesFieldsList{*this, "relatedTablesFieldsList"};
  OptionGroup displayGroup;
  OptionButton Iframe{*this, "Iframe", displayGroup};
  OptionButton Link{*this, "Link", displayGroup};
  Frame IframeFrame{*this, "IframeFrame"};
  Frame LinkFrame{*this, "LinkFrame"};
  TextBox IframeWidth{*this, "IframeWidth"};
  TextBox IframeHeight{*this, "IframeHeight"};
  TextBox LinkTarget{*this, "LinkTarget"};
  CheckBox IframeScrollingCheckbox{*this, "IframeScrollingCheckbox"};
  ListBox fieldsToRelate{*this, "fieldsToRelate"};
  Label relationFieldLabel{*this, "relationFieldLabel", "Relation Field"};
  TextBox fieldToRelate{*this, "fieldToRelate"};
  ListBox relatedTablesList{*this, "relatedTablesList"};
  Label relatedTableLabel{*this, "relatedTableLabel", "Related Table or Project Name"};
  TextBox relatedTable{*this, "relatedTable"};
  Picture chooseRelatedProjectName{*this, "chooseRelatedProjectName"};
  ListBox fieldsToRelateTo{*this, "fieldsToRelateTo"};
  Label fieldLabel2{*this, "fieldLabel2", "Foreign Field"};
  TextBox fieldToRelateTo{*this, "fieldToRelateTo"};
  Picture addRelation{*this, "addRelation"};
  // Type word of each field of fieldsToRelateTo, item for item.
  ListBox relatedType{*this, "relatedType"};
};

}  // namespace kelo

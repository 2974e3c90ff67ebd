#pragma once

#include "model/controls.h"
#include "model/page.h"

namespace kelo {

// Field display page: labels, tooltips, date format, editor and two-column fields.
struct FormattingPage : Page {
  FormattingPage();

  Label latestVersion{*this, "latestVersion"};
  // Entries: field name, a comma and its display label.
  ListBox formattingList{*this, "formattingList"};
  // Tooltip entries: the field name alone, or the field name, "," and the tooltip.
  ListBox editFormattingList{*this, "editFormattingList"};
  ListBox searchFormattingList{*this, "searchFormattingList"};
  // Staging lists that a project file read fills.
  ListBox projectDisplayFields{*this, "projectDisplayFields"};
  ListBox projectDisplayFieldsEF{*this, "projectDisplayFieldsEF"};
  ListBox projectDisplayFieldsSF{*this, "projectDisplayFieldsSF"};
  CheckList htmlAreaList{*this, "htmlAreaList"};
  ListBox chosenHTMLareaList{*this, "chosenHTMLareaList"};
  CheckBox EuroDates{*this, "EuroDates"};
  CheckBox useTitleCheck{*this, "useTitleCheck", 1};
  TextBox chosenDateFormat{*this, "chosenDateFormat", "MM/DD/YYYY"};
  CheckList dateFormattingList{*this, "dateFormattingList"};
  CheckList TwoColForms{*this, "TwoColForms"};
  TextBox colSize{*this, "colSize", "60"};
  TextBox rowSize{*this, "rowSize", "10"};
  TextBox topPos{*this, "topPos", "50"};
  TextBox leftPos{*this, "leftPos", "10"};
  ListBox tooltipAlignList{*this, "tooltipAlignList"};
  ListBox ttPageList{*this, "ttPageList"};

  // Which entries the field list shows: labels or tooltips (view state only).
  OptionGroup modeGroup;
  OptionButton LabelsOption{*this, "LabelsOption", modeGroup};
  OptionButton TooltipsOption{*this, "TooltipsOption", modeGroup};
  Frame tooltipsFrame{*this, "tooltipsFrame"};
  // The floating tooltip position, shown with "Float Align" only.
  Label topLabel{*this, "topLabel", "T"};
  Label leftLabel{*this, "leftLabel", "L"};
};

}  // namespace kelo

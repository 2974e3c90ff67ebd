/*
 * Builds the field display page's starting state. It adds the four two-column form choices and the
 * three date formats, the first flagged to match chosenDateFormat's starting text, and sets both
 * one-row choosers to their first item. It hides the staging lists, the tooltip boxes and the
 * float position, and starts in the labels view.
 */
#include "model/pages/formatting_page.h"

namespace kelo {

FormattingPage::FormattingPage() : Page(PageId::Formatting) {
  TwoColForms.addItem("Search Form");
  TwoColForms.addItem("Detail");
  TwoColForms.addItem("Edit Detail");
  TwoColForms.addItem("Add Form");
  // The second argument, true, goes with MM/DD/YYYY alone.
  dateFormattingList.addItem("MM/DD/YYYY", true);
  dateFormattingList.addItem("DD/MM/YYYY");
  dateFormattingList.addItem("YYYY/MM/DD");
  tooltipAlignList.setItems({"Left Align", "Right Align", "Center Align", "Float Align"});
  tooltipAlignList.setListIndex(0);
  ttPageList.setItems({"Edit/Add Forms", "Search Form"});
  ttPageList.setListIndex(0);
  // Both choosers show one row: the form or alignment in view is the one chosen.
  ttPageList.setOneRow(true);
  tooltipAlignList.setOneRow(true);
  for (Control* c : std::initializer_list<Control*>{&projectDisplayFields, &projectDisplayFieldsEF,
                                                    &projectDisplayFieldsSF, &chosenHTMLareaList, &EuroDates,
                                                    &chosenDateFormat, &searchFormattingList, &editFormattingList,
                                                    &tooltipsFrame, &topLabel, &topPos, &leftLabel, &leftPos})
    c->setVisible(false);
  LabelsOption.select();
}

}  // namespace kelo

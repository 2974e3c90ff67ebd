#include "pages/advanced/advanced_page_logic.h"

#include "model/lookups.h"
#include "model/project_model.h"
#include "pages/advanced/advanced_query.h"
#include "pages/wizard/check_list_rules.h"
#include "pages/wizard/help_texts.h"
#include "pages/wizard/page_windows.h"
#include "services/dialogs.h"
#include "services/help_viewer.h"
#include "pages/wizard/wizard_services.h"

namespace kelo {

namespace {

// Ticks, in place, every item the mirror names; then the mirror holds what is
// ticked, so names the list no longer offers drop out. An empty list keeps
// its mirror for a later visit.
void retick(CheckList& list, ListBox& mirror) {
  for (const std::string& name : mirror.items()) tickNamed(list, name);
  if (list.size() > 0) mirror.setItems(list.checkedItems());
}

// The condition the builder's field, operator and value make.
QueryCondition builderCondition(const ProjectModel& m) {
  const AdvancedPage& a = m.frmAdvanced;
  QueryCondition c;
  c.field = a.chooseWhereField.selectedText();
  c.op = a.chooseWhereOperator.selectedText();
  c.value = a.WhereValue.text();
  c.typeWord = getColumnType(m, c.field);
  c.mysql = m.frmDatabase.MySQLCheck.ticked();
  return c;
}

MessageBoxRequest pageBox(std::string prompt, MessageStyle style) {
  MessageBoxRequest box = messageBox(std::move(prompt), style, "Advanced Queries", ShadowLevel::Soft);
  return box;
}

using Help = AdvancedPageLogic::Help;

// The help marks' balloons.
constexpr HelpEntry<Help> kHelpTexts[] = {
    {Help::QueryBuilder,
     {"Choose from the list of fields to begin your advanced query. In the next list choose which Operator you "
      "would like to use in building your query.  Next type in the value you will be using to filter records. "
      "Finally click on the 'Add Query' button.  You will be able to create as many advanced queries as you "
      "would like.  Example: lname LIKE 'Johnson' would search the database for all last names like 'Johnson'. ",
      "Advanced Query Builder", MessageStyle::Information, ShadowLevel::Soft}},
    {Help::SearchRanges,
     {"This will provide two input boxes on the search form to enable searching within an entered range.  Only "
      "number and date fields are supported for this feature.  Example: Say you wanted to search for all the "
      "sales in December of 2002.  Then only those records would be displayed. NOTE: Only those columns that "
      "are chosen on the search form will show up in this box.",
      "Choose Search Ranges", MessageStyle::Information, ShadowLevel::Soft}},
    {Help::ColumnTotals,
     {"This will provide a total below any numeric column on the search results page that is selected in the "
      "this list.  Fields that were previously selected to be displayed as currency will be displayed as a "
      "currency total at the bottom of the column. NOTE: Only those columns that have been chosen on the search "
      "results will show up here. ",
      "Choose Column Totals", MessageStyle::Information, ShadowLevel::Soft}},
};

}  // namespace

AdvancedPageLogic::AdvancedPageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit)
    : PageLogic(PageId::Advanced, model, services, exit) {
  AdvancedPage& a = m_.frmAdvanced;
  a.WhereValue.onChange([this] { rebuildExpression(); });
  a.chooseWhereField.onChange([this] { rebuildExpression(); });
  a.chooseWhereOperator.onChange([this] { rebuildExpression(); });
}

void AdvancedPageLogic::activate() {
  AdvancedPage& a = m_.frmAdvanced;
  retick(a.SearchRangesList, a.chosenSearchRangesList);
  retick(a.ColumnTotals, a.chosenColumnTotals);
}

void AdvancedPageLogic::chooseField(int index) {
  if (holdsEntry(m_.frmAdvanced.chooseWhereField, index)) m_.frmAdvanced.chooseWhereField.setListIndex(index);
  rebuildExpression();
}

void AdvancedPageLogic::chooseOperator(int index) {
  if (holdsEntry(m_.frmAdvanced.chooseWhereOperator, index)) m_.frmAdvanced.chooseWhereOperator.setListIndex(index);
  rebuildExpression();
}

void AdvancedPageLogic::rebuildExpression() {
  m_.frmAdvanced.AdvancedQuery.setText(conditionExpression(builderCondition(m_)));
}

void AdvancedPageLogic::addQuery() {
  AdvancedPage& a = m_.frmAdvanced;
  if (a.WhereValue.text().empty()) return;
  if (const auto problem = conditionProblem(builderCondition(m_))) {
    services_.dialogs.msgBox(pageBox(*problem, MessageStyle::Exclamation));
    return;
  }
  rebuildExpression();
  a.AdvancedQueryList.addItem(a.AdvancedQuery.text());
  a.WhereValue.setText("");
}

void AdvancedPageLogic::removeQuery(int n) {
  removeEntryWhenConfirmed(m_.frmAdvanced.AdvancedQueryList, n, services_.dialogs, m_.shared, "Advanced Queries");
}

void AdvancedPageLogic::explain(Help help) { showHelpText(services_.dialogs, kHelpTexts, help); }

void AdvancedPageLogic::next() {
  AdvancedPage& a = m_.frmAdvanced;
  a.chosenSearchRangesList.setItems(a.SearchRangesList.checkedItems());
  a.chosenColumnTotals.setItems(a.ColumnTotals.checkedItems());
  showPage(PageId::DropDown);
}

void AdvancedPageLogic::back() { showPage(PageId::Formatting); }

}  // namespace kelo

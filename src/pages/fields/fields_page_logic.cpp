#include "pages/fields/fields_page_logic.h"

#include "model/field_lists_check.h"
#include "model/lookups.h"
#include "model/project_model.h"
#include "model/stored_column_names.h"
#include "model/table_keys.h"
#include "pages/wizard/help_texts.h"
#include "pages/wizard/check_list_rules.h"
#include "pages/wizard/page_windows.h"
#include "services/dialogs.h"
#include "services/help_viewer.h"
#include "pages/wizard/wizard_services.h"

namespace kelo {

namespace {

// The help marks' balloons.
constexpr HelpEntry<FieldsHelp> kHelpTexts[] = {
    {FieldsHelp::Search,
     {"These are the fields you are choosing to have put on the 'search form' page.  Usually you can choose to "
      "have as many or as few as you wish.  The 'search results' page depends on the fields used on the 'search "
      "form'. To indicate you want a field on the 'search form' just check the box next to its name. To change "
      "the order in which the fields appear, use the up and down arrows. ",
      "Search Fields", MessageStyle::Information, ShadowLevel::Dark}},
    {FieldsHelp::Report,
     {"These are the fields you are choosing to have put on the 'search reults' aka 'report' page.  They will be "
      "displayed across from left to right in the form of a report. For this reason you may wish to select only "
      "those you feel would be useful on a report.  To indicate you want a field on the 'search results' page, "
      "just check the box next to its name.  To change the order in which the fields appear, use the up and "
      "down arrows. ",
      "Report Fields", MessageStyle::Information, ShadowLevel::Dark}},
    {FieldsHelp::Detail,
     {"These are the fields you are choosing to have put on the detail page.  These are also the fields that "
      "will appear on the 'edit detail' page. Typically, this page has most if not all fields placed on it. To "
      "save time, you can click 'ALL'. To indicate you want a specific field on the detail page(s), just check "
      "the box next to its name. To change the order in which the fields appear, use the up and down arrows. ",
      "Detail Fields", MessageStyle::Information, ShadowLevel::Dark}},
    {FieldsHelp::Currency,
     {"Some fields may need to display currency.  If you'd like them displayed with dollar signs and a decimal "
      "to two places, this is where you make the arrangments.  To indicate you want a specific field displayed "
      "as currency, just check the box next to its name. ",
      "Currency Formatting", MessageStyle::Information, ShadowLevel::Dark}},
};

}  // namespace

FieldsPageLogic::FieldsPageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit)
    : PageLogic(PageId::Fields, model, services, exit) {}

void FieldsPageLogic::all() {
  FieldsPage& f = m_.frmFields;
  m_.shared.projectChanged = true;
  f.fieldNamesList.clear();
  f.fieldTypesList.clear();
  f.DetailColumnsCheckList.clear();
  for (const std::string& field : f.databaseFieldsList.items()) {
    f.fieldNamesList.addItem(field);
    f.DetailColumnsCheckList.addItem(field, true);
  }
}

void FieldsPageLogic::none() {
  FieldsPage& f = m_.frmFields;
  m_.shared.projectChanged = true;
  f.fieldNamesList.clear();
  f.fieldTypesList.clear();
  f.DetailColumnsCheckList.clear();
  for (const std::string& field : f.databaseFieldsList.items()) f.DetailColumnsCheckList.addItem(field);
  // A key the database does not make stays on the forms, whatever the kind.
  if (m_.frmTables.autonumberField.text().empty()) tickNamed(f.DetailColumnsCheckList, m_.frmTables.uniqueKey.text());
}

void FieldsPageLogic::tickKeyWhenTyped() {
  const bool accessOrMySql = m_.frmLoad.accessOption.value() || m_.frmLoad.mySqlOption.value();
  if (accessOrMySql && m_.frmTables.autonumberField.text().empty())
    tickNamed(m_.frmFields.DetailColumnsCheckList, m_.frmTables.uniqueKey.text());
}

void FieldsPageLogic::detailMouseUp() { tickKeyWhenTyped(); }

void FieldsPageLogic::move(CheckList& list, MoveDirection direction) {
  moveCheckListItem(list, m_.shared, direction);
}

void FieldsPageLogic::listFocusLost(CheckList& list) {
  checkListFocusLost(list, m_.shared, &list != &m_.frmFields.CurrencyCheckList);
}

void FieldsPageLogic::refreshMirrors() {
  FieldsPage& f = m_.frmFields;
  // The currency mirror follows each click on its list and keeps saved names
  // the list no longer shows, so it is left alone here.
  for (CheckList* list : {&f.SearchColumnsCheckList, &f.ReportColumnsCheckList, &f.DetailColumnsCheckList})
    list->syncMirror();
}

void FieldsPageLogic::next() {
  FieldsPage& f = m_.frmFields;
  AdvancedPage& a = m_.frmAdvanced;
  FormattingPage& fmt = m_.frmFormatting;
  // Fresh mirrors first: the column totals come from the report columns as
  // the user left them, not as a focus change last saw them.
  refreshMirrors();
  // A chosen column whose name the project file would split is refused
  // here, by name, before any page depends on it.
  if (const auto refusal = unstorableColumnRefusal(m_)) {
    services_.dialogs.msgBox(messageBox(*refusal, MessageStyle::Exclamation, "Column Name", ShadowLevel::Soft));
    return;
  }
  // A required list left empty would make pages that fail.
  if (const auto refusal = fieldListsRefusal(m_)) {
    services_.dialogs.msgBox(messageBox(*refusal, MessageStyle::Exclamation, "Fields", ShadowLevel::Soft));
    return;
  }

  // Said, not refused: the other pages work, and the add page names the
  // column when it refuses a record.
  if (const auto notice = keyColumnsOffTheAddFormNotice(m_))
    services_.dialogs.msgBox(messageBox(*notice, MessageStyle::Exclamation, "Add Form", ShadowLevel::Soft));

  a.ColumnTotals.clear();
  for (const std::string& field : f.reportColumnsList.items())
    if (getColumnType(m_, field) == "numeric") a.ColumnTotals.addItem(field);

  a.SearchRangesList.clear();
  for (const std::string& field : f.searchColumnsList.items()) {
    const std::string type = getColumnType(m_, field);
    if ((type == "numeric" && field != "loginID") || type == "date") a.SearchRangesList.addItem(field);
  }

  fmt.htmlAreaList.clear();
  for (const std::string& field : f.fieldNamesList.items())
    if (getColumnType(m_, field) == "memo") fmt.htmlAreaList.addItem(field);
  const bool mysql = m_.frmDatabase.MySQLCheck.ticked();
  if (!mysql)
    for (const std::string& chosen : fmt.chosenHTMLareaList.items()) tickNamed(fmt.htmlAreaList, chosen);

  showPage(mysql ? PageId::MySQL : PageId::Formatting);
}

void FieldsPageLogic::back() {
  refreshMirrors();
  showPage(PageId::Tables);
}

bool FieldsPageLogic::settleBeforeClose() {
  refreshMirrors();
  return true;
}

void FieldsPageLogic::explain(FieldsHelp which) { showHelpText(services_.dialogs, kHelpTexts, which); }

}  // namespace kelo

#include "pages/tables/table_page_logic.h"

#include "base/page_file_name.h"
#include "base/text.h"
#include "model/fixed_pages_written.h"
#include "model/lookups.h"
#include "model/project_model.h"
#include "model/stored_column_names.h"
#include "model/table_keys.h"
#include "pages/database/database_page_logic.h"
#include "pages/wizard/check_list_rules.h"
#include "pages/wizard/help_texts.h"
#include "pages/wizard/page_jobs.h"
#include "pages/wizard/page_windows.h"
#include "pages/wizard/project_names_notice.h"
#include "schema/field_reader.h"
#include "services/dialogs.h"
#include "services/help_viewer.h"
#include "pages/wizard/wizard_services.h"

namespace kelo {

namespace {

// The help marks' balloons.
constexpr HelpEntry<TableHelp> kHelpTexts[] = {
    {TableHelp::Table,
     {"Choose whichever table you will be working off of for this project.  The name of the table you select "
      "will appear in the 'table' textbox below the list of tables.  Whenever you choose a table you will see "
      "the other listboxes populate with the fields contained in that table.",
      "Choose Table", MessageStyle::Information, ShadowLevel::Dark}},
    {TableHelp::UniqueKey,
     {"Perhaps one of the most important aspects of all is choosing the unique key.   If your table does not "
      "have one you may wish to reconsider adding it in.  Most but not all keys are of the numeric and "
      "'autonumber' type. The key makes it possible to uniquely identify each and every record for searching, "
      "displaying, adding, modifying, and deleting data.   Kelo will most likely determine which field is your "
      "unique key but in some cases you may have to specify. ",
      "Unique Key", MessageStyle::Information, ShadowLevel::Dark}},
    {TableHelp::SortField,
     {"Choose whichever field you would like things to be sorted by.  This directly affects the 'search "
      "results', aka reports page.  By default things will be sorted ascending.   You can change this by "
      "checking the descending box.   If you do not specify a sort field then the database will most likely "
      "sort by the unique key.",
      "Sort Field", MessageStyle::Information, ShadowLevel::Dark}},
};

}  // namespace

TablePageLogic::TablePageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit,
                               DatabasePageLogic& database, schema::BackendOpener open)
    : PageLogic(PageId::Tables, model, services, exit), database_(database), open_(std::move(open)) {
  // On the page, Auto Number goes only with a numeric key.
  TablesPage& t = m_.frmTables;
  t.autoNumberKey.onChange([&t] {
    if (t.autoNumberKey.ticked() && !t.keyNumeric.ticked()) t.autoNumberKey.setValue(0);
  });
}

// Access and MySQL tables without an auto-increment field: the database does
// not make the key, so the add form must ask for it.
// Access and MySQL say which field the database numbers: any other key is
// typed on the add form.
bool TablePageLogic::keyMustBeTyped() const {
  const TablesPage& t = m_.frmTables;
  return (m_.frmLoad.accessOption.value() || m_.frmLoad.mySqlOption.value()) &&
         (t.autonumberField.text().empty() || !equalIgnoringCase(t.autonumberField.text(), t.uniqueKey.text()));
}

void TablePageLogic::chooseTable() {
  if (m_.frmTables.tables.listIndex() < 0) return;
  m_.shared.projectChanged = true;
  readDatabaseForPage(services_, page(), m_, open_, {m_.frmTables.tables.selectedText()},
                      [this](const schema::BackendOpener& read) {
                        const schema::SchemaReaderContext context{m_, services_.dialogs, read, {}};
                        const schema::FieldReadResult result = schema::loadTableFields(context, true);
                        if (result.helpTopic != 0) services_.help.showTopic(result.helpTopic);
                      });
}

void TablePageLogic::chooseKey(int index) {
  TablesPage& t = m_.frmTables;
  if (index < 0 || index >= static_cast<int>(t.uniqueKeyList.size())) return;
  m_.shared.projectChanged = true;
  const std::string field = t.uniqueKeyList.item(static_cast<std::size_t>(index));
  t.uniqueKey.setText(field);
  t.keyNumeric.setValue(getColumnType(m_, field) == "numeric" ? 1 : 0);
  if (!t.keyNumeric.ticked()) t.autoNumberKey.setValue(0);
  // Ticking follows the Auto Number rule: it does not stay without Numeric.
  if (field == t.autonumberField.text()) t.autoNumberKey.setValue(1);
}

void TablePageLogic::chooseSortField(int index) {
  TablesPage& t = m_.frmTables;
  if (index < 0 || index >= static_cast<int>(t.SortFieldList.size())) return;
  m_.shared.projectChanged = true;
  t.orderby.setText(t.SortFieldList.item(static_cast<std::size_t>(index)));
}

void TablePageLogic::clearSortField() {
  m_.frmTables.orderby.setText("");
  m_.frmTables.sortDescendingCheck.setValue(0);
  m_.shared.projectChanged = true;
}

void TablePageLogic::autoNumberReleased() {
  if (keyMustBeTyped()) m_.frmTables.autoNumberKey.setValue(0);
}

bool TablePageLogic::next() {
  TablesPage& t = m_.frmTables;
  if (tableRefused()) return false;
  if (t.uniqueKey.text().empty()) {
    services_.dialogs.msgBox(messageBox("Please choose a unique key and try again.", MessageStyle::Information,
                                        "Unique Key", ShadowLevel::Soft));
    return false;
  }
  // A key or sort field the table does not have (a loaded project's, since
  // renamed or dropped) would fail every page: chosen again first.
  if (tellMissingNamesOn(m_, services_.dialogs, PageId::Tables,
                         "Please choose it from the list (the sort field may be cleared).", "Table"))
    return false;
  if (!keyKept()) return false;
  adviseOnKey();
  offerCurrencyFields();
  showPage(PageId::Fields);
  if (t.orderby.text().empty()) t.sortDescendingCheck.setValue(0);
  return true;
}

bool TablePageLogic::tableRefused() {
  const TablesPage& t = m_.frmTables;
  if (t.tableName.text().empty()) {
    services_.dialogs.msgBox(
        messageBox("Please choose the table you'd like to have Web pages generated for and try again.",
                   MessageStyle::Information, "Table Name", ShadowLevel::Soft));
    return true;
  }
  // The login table is never a data table, and a table that names the
  // pages (the project has no name of its own) must leave a name they can
  // take beside the log-in and administration pages the project writes as
  // its choices stand: refused here, before any page is made (the run asks
  // again with its final choices).
  auto refusal = tableNameRefusal(t.tableName.text(), m_.frmLoad.projectFile.text(), fixedPagesWrittenBy(m_));
  // The project file's lists (the upload list's page names, a related
  // project's relations) keep the table in items read up to their first
  // comma: a table they cannot hold would come back as another.
  if (!refusal) refusal = unstorableTableRefusal(t.tableName.text(), {});
  if (!refusal) return false;
  services_.dialogs.msgBox(messageBox(*refusal, MessageStyle::Exclamation, "Table Name", ShadowLevel::Soft));
  return true;
}

// A key field that does not identify a record is the user's to keep (the
// pages still remove and change only the record they show), once asked:
// No stays on the page to choose another.
bool TablePageLogic::keyKept() {
  const TablesPage& t = m_.frmTables;
  const auto notice = keyNotUniqueNotice(m_);
  const std::string choice = t.tableName.text() + "\n" + t.uniqueKey.text();
  if (!notice || keptKey_ == choice) return true;
  const MessageAnswer answer = services_.dialogs.msgBox(
      messageBox(*notice + "\r\n\r\nKeep " + t.uniqueKey.text() + " as the unique key? (No: choose another.)",
                 MessageStyle::Exclamation | MessageStyle::YesNo, "Unique Key", ShadowLevel::Soft));
  if (answer != MessageButton::Yes) return false;
  keptKey_ = choice;
  return true;
}

// What the key's choices mean for the pages: said once for a table and key,
// never refused.
void TablePageLogic::adviseOnKey() {
  TablesPage& t = m_.frmTables;
  FieldsPage& f = m_.frmFields;
  const std::string choice = t.tableName.text() + "\n" + t.uniqueKey.text();
  if (advisedKey_ == choice) {
    if (keyMustBeTyped()) {
      t.autoNumberKey.setValue(0);
      tickNamed(f.DetailColumnsCheckList, t.uniqueKey.text());
    }
    return;
  }
  advisedKey_ = choice;
  // Only a numeric key can be numbered by the database: a text key (a
  // CHAR(3) country code) gets no such advice, nor a key of a table whose
  // database numbers another field (it numbers one field only).
  const std::string& numbered = t.autonumberField.text();
  if (!t.autoNumberKey.ticked() && getColumnType(m_, t.uniqueKey.text()) == "numeric" &&
      (numbered.empty() || equalIgnoringCase(numbered, t.uniqueKey.text()))) {
    services_.dialogs.msgBox(
        messageBox("You have not indicated your unique key is of type 'Auto Number'.\r\n\r\nFor best results we highly "
                   "recommend you save this project, make the necessary changes in your database, and then check 'Auto "
                   "Number'.",
                   MessageStyle::Information, "Autonumber", ShadowLevel::Soft));
  }
  if (keyMustBeTyped()) {
    t.autoNumberKey.setValue(0);
    services_.dialogs.msgBox(messageBox("Your unique key will have to be included on the add form.",
                                        MessageStyle::Information, "Unique Key", ShadowLevel::Soft));
    tickNamed(f.DetailColumnsCheckList, t.uniqueKey.text());
  }
}

void TablePageLogic::offerCurrencyFields() {
  FieldsPage& f = m_.frmFields;
  const TablesPage& t = m_.frmTables;
  // The currency candidates: numeric fields other than the key and the
  // login table's own id, ticked again from the saved choice.
  CheckList& currency = f.CurrencyCheckList;
  currency.clear();
  for (const std::string& field : f.chooseSearchColumns.items())
    if (field != t.uniqueKey.text() && getColumnType(m_, field) == "numeric" && field != "loginID")
      currency.addItem(field);
  if (!f.chosenCurrencyList.empty()) {
    for (const std::string& chosen : f.chosenCurrencyList.items()) tickNamed(currency, chosen);
    if (currency.size() > 0) currency.setListIndex(0);
  }
}

void TablePageLogic::back() {
  showPage(PageId::Database);
  // Set after the page has been shown, so this order is the one that holds.
  database_.setTabOrderFromTablePage();
}

void TablePageLogic::explain(TableHelp which) { showHelpText(services_.dialogs, kHelpTexts, which); }

}  // namespace kelo

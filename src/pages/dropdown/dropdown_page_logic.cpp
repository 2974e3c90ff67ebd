#include "pages/dropdown/dropdown_page_logic.h"

#include <initializer_list>

#include "base/text.h"
#include "model/lookups.h"
#include "model/project_model.h"
#include "model/relations_lookups.h"
#include "model/stored_column_names.h"
#include "pages/wizard/project_names_notice.h"
#include "pages/wizard/check_list_rules.h"
#include "pages/wizard/help_texts.h"
#include "pages/wizard/page_jobs.h"
#include "pages/wizard/page_windows.h"
#include "schema/side_readers.h"
#include "services/dialogs.h"
#include "services/help_viewer.h"
#include "pages/wizard/wizard_services.h"

namespace kelo {

namespace {

using Help = DropDownPageLogic::Help;

// The help marks' balloons.
constexpr HelpEntry<Help> kHelpTexts[] = {
    {Help::Field,
     {"This is the field from your table that will use a dropdown.  Simply choose from the list and click.  The "
      "drop down will be used on the 'Search Form', 'Add Form', and 'Edit Detail Form'. ",
      "Drop Down Field", MessageStyle::OkOnly, ShadowLevel::Soft}},
    {Help::LinkedTable,
     {"This is the table that the related information will be pulled from.  Simply choose from the list of "
      "tables and click.",
      "Linked Table", MessageStyle::OkOnly, ShadowLevel::Dim}},
    {Help::ValueField,
     {"This is the field that will be used in the other table containing related information from the first "
      "table.  Example: You are searching for all records on an employee from the first table.  Example: a list "
      "of states AZ, CA, NM, etc. might actually need to be entered into the database as numbers 1, 2, 3, etc.",
      "Linked Field", MessageStyle::OkOnly, ShadowLevel::Dim}},
    {Help::DisplayField,
     {"This is the field that will be used for display on a dropdown list.  The display is what's get shown in "
      "the drop down list. Example: a list of states AZ, CA, NM, etc. These do not get entered in the database.  "
      "The 'Values' are what actually get entered. ",
      "Linked Field (Display)", MessageStyle::OkOnly, ShadowLevel::Dim}},
    {Help::List,
     {"Once you have chosen your dropdown table and fields you must then click on the 'Add DropDown' button for "
      "each drop down list you build. You can remove these lists by simply clicking on them. ",
      "Selected Drop Downs", MessageStyle::OkOnly, ShadowLevel::Softer}},
};

}  // namespace

DropDownPageLogic::DropDownPageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit,
                                     schema::BackendOpener open)
    : PageLogic(PageId::DropDown, model, services, exit), open_(std::move(open)) {}

void DropDownPageLogic::activate() {
  DropDownPage& d = m_.frmDropDown;
  showControls({&d.dropdownFieldsList, &d.dropdownFieldLabel, &d.dropdownField});
  // A loaded project's drop-down whose columns the database lost.
  tellMissingNamesOn(m_, services_.dialogs, page(),
                     "Click the entry in the list of dropdown fields to remove it, then add it again from the lists.",
                     "DropDown");
}

void DropDownPageLogic::chooseField(int index) {
  DropDownPage& d = m_.frmDropDown;
  if (!holdsEntry(d.dropdownFieldsList, index)) return;
  d.dropdownFieldsList.setListIndex(index);
  d.dropdownField.setText(d.dropdownFieldsList.item(static_cast<std::size_t>(index)));
  showControls({&d.linkedTablesList, &d.linkedTableLabel, &d.linkedTable});
}

void DropDownPageLogic::chooseLinkedTable(int index) {
  DropDownPage& d = m_.frmDropDown;
  if (!holdsEntry(d.linkedTablesList, index)) return;
  d.linkedTablesList.setListIndex(index);
  d.linkedTable.setText(d.linkedTablesList.item(static_cast<std::size_t>(index)));
  showControls({&d.linkedFieldsList, &d.LinkedDisplayList, &d.linkedFieldLabel, &d.LinkedDisplay, &d.linkedField});
  d.linkedFieldsList.clear();
  d.LinkedDisplayList.clear();
  d.chooseDDtype.clear();
  readDatabaseForPage(services_, page(), m_, open_, {d.linkedTable.text()},
                      [this](const schema::BackendOpener& read) {
                        schema::loadLinkedTableFields({m_, services_.dialogs, read, {}});
                      });
}

void DropDownPageLogic::chooseValueField(int index) {
  DropDownPage& d = m_.frmDropDown;
  d.dropdownAdd.setVisible(true);
  if (!holdsEntry(d.linkedFieldsList, index)) return;
  d.linkedFieldsList.setListIndex(index);
  const std::string& clicked = d.linkedFieldsList.item(static_cast<std::size_t>(index));
  const std::string own = getColumnType(m_, d.dropdownField.text());
  const std::size_t i = static_cast<std::size_t>(index);
  const std::string linked = i < d.chooseDDtype.size() ? d.chooseDDtype.item(i) : "unknown";
  if (own == linked) {
    d.linkedField.setText(clicked);
    d.LinkedDisplay.setText(clicked);
    return;
  }
  services_.dialogs.msgBox(messageBox("This fieldtype does not match the fieldtype from the first table\r\n\r\n-" +
                                          d.dropdownField.text() + " is a " + own + " type field \r\n-" + clicked +
                                          " is a " + linked + " type field\r\n\r\nPlease choose the same field type",
                                      MessageStyle::Information, "Field Type Difference", ShadowLevel::Light));
}

void DropDownPageLogic::chooseDisplayField(int index) {
  DropDownPage& d = m_.frmDropDown;
  if (!holdsEntry(d.LinkedDisplayList, index)) return;
  d.LinkedDisplayList.setListIndex(index);
  d.LinkedDisplay.setText(d.LinkedDisplayList.item(static_cast<std::size_t>(index)));
}

void DropDownPageLogic::add() {
  DropDownPage& d = m_.frmDropDown;
  m_.shared.projectChanged = true;
  d.selectedDropDownList.setVisible(true);
  if (d.dropdownField.text().empty() || d.linkedTable.text().empty() || d.linkedField.text().empty()) {
    services_.dialogs.msgBox(
        messageBox("Please choose a dropdown field, a linked table and a linked field. Then try again.",
                   MessageStyle::Exclamation, "Add Dropdown", ShadowLevel::Soft));
    return;
  }
  const LookUp lookUp{d.dropdownField.text(), d.linkedTable.text(), d.linkedField.text(), d.LinkedDisplay.text()};
  if (refusedNames(lookUp)) return;
  d.selectedDropDownList.addItem(entryOf(lookUp));
  for (TextBox* t : {&d.dropdownField, &d.linkedTable, &d.linkedField, &d.LinkedDisplay}) t->setText("");
  d.linkedFieldsList.clear();
  d.LinkedDisplayList.clear();
  // The type words went with the names they stood beside.
  d.chooseDDtype.clear();
}

bool DropDownPageLogic::refusedNames(const LookUp& lookUp) {
  constexpr std::string_view kPlace = "the drop-down entries";
  for (const std::string* column : {&lookUp.field, &lookUp.valueField, &lookUp.displayField}) {
    if (const auto refusal = unstorableColumnRefusal(*column, kPlace)) {
      services_.dialogs.msgBox(messageBox(*refusal, MessageStyle::Exclamation, "Column Name", ShadowLevel::Soft));
      return true;
    }
  }
  if (const auto refusal = unstorableTableRefusal(lookUp.linkedTable, kPlace)) {
    services_.dialogs.msgBox(messageBox(*refusal, MessageStyle::Exclamation, "Table Name", ShadowLevel::Soft));
    return true;
  }
  return false;
}

void DropDownPageLogic::remove(int n) {
  DropDownPage& d = m_.frmDropDown;
  if (!removeEntryWhenConfirmed(d.selectedDropDownList, n, services_.dialogs, m_.shared, "Advanced Queries")) return;
  // The entry's type word goes with it.
  if (static_cast<std::size_t>(n) < d.LinkedType.size()) d.LinkedType.removeItem(static_cast<std::size_t>(n));
}

void DropDownPageLogic::explain(Help help) { showHelpText(services_.dialogs, kHelpTexts, help); }

void DropDownPageLogic::next() {
  DropDownPage& d = m_.frmDropDown;
  // One word per entry ("unknown" where it cannot be read), so the edit
  // form never pairs a quote rule with the wrong look-up.
  auto leave = [this](const schema::BackendOpener& read) {
    DropDownPage& page = m_.frmDropDown;
    page.LinkedType.setItems(schema::loadLinkedFieldTypes({m_, services_.dialogs, read, {}}));
    for (TextBox* t : {&page.dropdownField, &page.linkedTable, &page.linkedField, &page.LinkedDisplay})
      t->setText("");
    showPage(PageId::Relations);
  };
  // Without entries there is nothing to read.
  if (d.selectedDropDownList.empty()) {
    leave(open_);
    return;
  }
  std::vector<std::string> tables;
  for (const LookUp& lookUp : lookUpsOf(d.selectedDropDownList)) tables.push_back(lookUp.linkedTable);
  readDatabaseForPage(services_, page(), m_, open_, std::move(tables), leave);
}

void DropDownPageLogic::back() {
  const PageId target = m_.frmFields.UseAdvancedQuery.ticked() ? PageId::Advanced
                       : m_.frmDatabase.MySQLCheck.ticked()   ? PageId::MySQL
                                                              : PageId::Formatting;
  showPage(target);
}

}  // namespace kelo

#include "pages/relations/relations_page_logic.h"

#include <algorithm>
#include <initializer_list>

#include "base/text.h"
#include "model/lookups.h"
#include "model/project_model.h"
#include "model/projectfile/related_readers.h"
#include "model/related_pages.h"
#include "model/relations_lookups.h"
#include "model/stored_column_names.h"
#include "pages/wizard/project_names_notice.h"
#include "pages/wizard/check_list_rules.h"
#include "pages/wizard/help_texts.h"
#include "pages/wizard/number_boxes.h"
#include "pages/wizard/page_jobs.h"
#include "pages/wizard/page_windows.h"
#include "schema/side_readers.h"
#include "services/dialogs.h"
#include "services/file_picker.h"
#include "services/help_viewer.h"
#include "pages/wizard/wizard_services.h"

namespace kelo {

namespace {

bool contains(const ListBox& list, const std::string& text) {
  return std::find(list.items().begin(), list.items().end(), text) != list.items().end();
}

using Help = RelationsPageLogic::Help;

// The help marks' balloons.
constexpr HelpEntry<Help> kHelpTexts[] = {
    {Help::Field,
     {"This is the field that will relate to the other table.  This field must be of the same type i.e. both "
      "'numeric'. Example: ID from the first table might cross reference to the employeeID field in the "
      "employee table. ",
      "Relational Field", MessageStyle::OkOnly, ShadowLevel::Soft}},
    {Help::Table,
     {"Simply choose from the list of tables to select your related table.",
      "Related Table", MessageStyle::OkOnly, ShadowLevel::Soft}},
    {Help::ForeignField,
     {"Here you are choosing a field which relates back to the original field.  This field must be of the same "
      "type as the first field i.e. both are numeric.  Example: ID from the first table might cross reference "
      "to the employeeID field in the employee table. ",
      "Choose Foreign Field", MessageStyle::OkOnly, ShadowLevel::Soft}},
    {Help::Add,
     {"This is the final step in adding any relation. After you have chosen the original table, foreign table, "
      "and foreign field then click on the 'Add Relation' button. You can add as many relations as you wish and "
      "to delete them simply click on the relation from the list. ",
      "Add Relation", MessageStyle::OkOnly, ShadowLevel::Soft}},
    {Help::Display,
     {"This will define how you would like the related information to be displayed.  The first option brings "
      "the related information into what's called an Iframe.  An Iframe is a method to embed other external "
      "HTML documents within the framework of the existing HTML document. You can specify the width, height, "
      "and scrolling.  The other option is to have the related information open in a new window (specify the "
      "target as '_blank') or in a frameset (specify the target of your frameset). ",
      "Choose Related Preferences", MessageStyle::OkOnly, ShadowLevel::Soft}},
};

}  // namespace

RelationsPageLogic::RelationsPageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit,
                                       FilePicker& files, schema::BackendOpener open)
    : PageLogic(PageId::Relations, model, services, exit), files_(files), open_(std::move(open)) {
  RelationsPage& r = m_.frmRelations;
  r.Iframe.onChange([this] { showIframeOptions(); });
  r.Link.onChange([this] { showLinkOptions(); });
}

void RelationsPageLogic::activate() {
  RelationsPage& r = m_.frmRelations;
  showControls({&r.fieldsToRelate, &r.relationFieldLabel, &r.fieldToRelate});
  // A loaded project's relation whose tables or columns the database lost.
  tellMissingNamesOn(m_, services_.dialogs, page(),
                     "Click the relation in the list of relations to remove it, then add it again from the lists.",
                     "Relations");
}

void RelationsPageLogic::chooseField(int index) {
  RelationsPage& r = m_.frmRelations;
  m_.shared.projectChanged = true;
  if (!holdsEntry(r.fieldsToRelate, index)) return;
  r.fieldsToRelate.setListIndex(index);
  r.fieldToRelate.setText(r.fieldsToRelate.item(static_cast<std::size_t>(index)));
  showControls({&r.relatedTablesList, &r.relatedTable, &r.relatedTableLabel, &r.chooseRelatedProjectName});
}

void RelationsPageLogic::chooseRelatedTable(int index) {
  RelationsPage& r = m_.frmRelations;
  m_.shared.projectChanged = true;
  if (!holdsEntry(r.relatedTablesList, index)) return;
  r.relatedTablesList.setListIndex(index);
  r.relatedTable.setText(r.relatedTablesList.item(static_cast<std::size_t>(index)));
  showControls({&r.fieldsToRelateTo, &r.fieldLabel2, &r.fieldToRelateTo});
  r.fieldsToRelateTo.clear();
  r.relatedType.clear();
  readDatabaseForPage(services_, page(), m_, open_, {r.relatedTable.text()},
                      [this](const schema::BackendOpener& read) {
                        schema::loadRelatedTableFields({m_, services_.dialogs, read, {}});
                      });
}

void RelationsPageLogic::chooseRelatedProject() {
  RelationsPage& r = m_.frmRelations;
  r.relatedTable.setText("");
  const auto chosen = files_.pickFile({}, "SSS file (*.sss)", m_.frmGenerate.generateDir.path());
  if (chosen) {
    r.relatedTable.setText(*chosen);
    readRelatedProjectName(m_, services_.dialogs);
  }
  m_.shared.projectChanged = true;
}

void RelationsPageLogic::chooseForeignField(int index) {
  RelationsPage& r = m_.frmRelations;
  m_.shared.projectChanged = true;
  r.addRelation.setVisible(true);
  if (!holdsEntry(r.fieldsToRelateTo, index)) return;
  r.fieldsToRelateTo.setListIndex(index);
  const std::size_t i = static_cast<std::size_t>(index);
  const std::string& clicked = r.fieldsToRelateTo.item(i);
  const std::string own = getColumnType(m_, r.fieldToRelate.text());
  const std::string foreign = i < r.relatedType.size() ? r.relatedType.item(i) : "unknown";
  if (own == foreign) {
    r.fieldToRelateTo.setText(clicked);
    return;
  }
  services_.dialogs.msgBox(messageBox("This fieldtype does not match the fieldtype from the first table\r\n-" +
                                          r.fieldToRelate.text() + " is a " + own + " type field \r\n-" + clicked +
                                          " is a " + foreign + " type field\r\nPlease choose the same field type",
                                      MessageStyle::Information, "Related Field", ShadowLevel::Soft));
}

void RelationsPageLogic::chooseIframe() {
  m_.frmRelations.Iframe.select();
  showIframeOptions();
}

void RelationsPageLogic::chooseLink() {
  m_.frmRelations.Link.select();
  showLinkOptions();
}

void RelationsPageLogic::add() {
  RelationsPage& r = m_.frmRelations;
  m_.shared.projectChanged = true;
  r.relatedTablesFieldsList.setVisible(true);
  if (r.relatedTable.text().empty() || r.fieldToRelate.text().empty() || r.fieldToRelateTo.text().empty()) {
    services_.dialogs.msgBox(
        messageBox("Please choose a relational field, a related table and a foreign field.   Then try again.",
                   MessageStyle::Exclamation, "Add Relation", ShadowLevel::Soft));
    return;
  }
  const Relation relation{r.fieldToRelate.text(), r.relatedTable.text(), r.fieldToRelateTo.text()};
  if (refusedNames(relation)) return;
  r.relatedTablesFieldsList.addItem(entryOf(relation));
  for (TextBox* t : {&r.fieldToRelate, &r.relatedTable, &r.fieldToRelateTo}) t->setText("");
  r.fieldsToRelateTo.clear();
  r.relatedType.clear();
}

bool RelationsPageLogic::refusedNames(const Relation& relation) {
  constexpr std::string_view kPlace = "the relations";
  for (const std::string* column : {&relation.localField, &relation.foreignField}) {
    if (const auto refusal = unstorableColumnRefusal(*column, kPlace)) {
      services_.dialogs.msgBox(messageBox(*refusal, MessageStyle::Exclamation, "Column Name", ShadowLevel::Soft));
      return true;
    }
  }
  // The related table (or a related project's path when its file names no
  // project) sits between the columns in the same line.
  if (const auto refusal = unstorableTableRefusal(relation.relatedTable, kPlace)) {
    services_.dialogs.msgBox(messageBox(*refusal, MessageStyle::Exclamation, "Table Name", ShadowLevel::Soft));
    return true;
  }
  return false;
}

void RelationsPageLogic::remove(int n) {
  removeEntryWhenConfirmed(m_.frmRelations.relatedTablesFieldsList, n, services_.dialogs, m_.shared, "Remove Relation");
}

void RelationsPageLogic::showIframeOptions() {
  RelationsPage& r = m_.frmRelations;
  r.IframeFrame.setVisible(true);
  r.LinkFrame.setVisible(false);
  if (!r.Iframe.value()) return;
  r.IframeWidth.setText("100%");
  r.IframeHeight.setText("300");
  r.IframeScrollingCheckbox.setValue(1);
  r.LinkTarget.setText("");
  m_.shared.projectChanged = true;
}

void RelationsPageLogic::showLinkOptions() {
  RelationsPage& r = m_.frmRelations;
  r.IframeFrame.setVisible(false);
  r.LinkFrame.setVisible(true);
  if (!r.Link.value()) return;
  r.IframeWidth.setText("");
  r.IframeHeight.setText("");
  r.IframeScrollingCheckbox.setValue(0);
  m_.shared.projectChanged = true;
}

void RelationsPageLogic::explain(Help help) { showHelpText(services_.dialogs, kHelpTexts, help); }

void RelationsPageLogic::next() {
  RelationsPage& r = m_.frmRelations;
  if (!numberBoxesAccepted(services_.dialogs,
                           {{r.IframeWidth, "Width", NumberRule::WholeOrPercent}, {r.IframeHeight, "Height"}},
                           "Relations Reminder"))
    return;
  ListBox& relations = r.relatedTablesFieldsList;
  // A relation the user built whole but did not add is kept; one left half
  // built is dropped.
  const Relation relation{r.fieldToRelate.text(), r.relatedTable.text(), r.fieldToRelateTo.text()};
  const std::string built = entryOf(relation);
  const bool complete = !relation.localField.empty() && !relation.relatedTable.empty() &&
                        !relation.foreignField.empty();
  if (complete && !contains(relations, built)) {
    if (refusedNames(relation)) return;
    relations.addItem(built);
    relations.setVisible(true);
  }
  for (TextBox* t : {&r.fieldToRelate, &r.relatedTable, &r.fieldToRelateTo}) t->setText("");
  // A frame whose page is named otherwise than the relation names it would
  // answer "not found" whatever is generated next: refused here as by the
  // run. A page not made yet only warns: the related table's project may
  // come after this one.
  if (const std::string& folder = m_.frmGenerate.generateDir.path(); !folder.empty() && !relations.empty()) {
    const auto check = relatedPagesCheck(m_, folder, projectsBeside(m_.frmSave.saveDir.path()));
    if (check.misnamed) {
      services_.dialogs.msgBox(
          messageBox(*check.misnamed, MessageStyle::Exclamation, "Relations Reminder", ShadowLevel::Soft));
      return;
    }
    if (!check.unmadeTables.empty())
      services_.dialogs.msgBox(messageBox(unmadePagesWarning(check.unmadeTables, folder), MessageStyle::Exclamation,
                                          "Relations Reminder", ShadowLevel::Soft));
  }

  for (const Relation& related : relationsOf(relations))
    services_.dialogs.msgBox(messageBox("Remember when building your pages for table/project:" + related.relatedTable +
                                            ",\r\nyou must include fieldname:" + related.foreignField +
                                            " on the search form.",
                                        MessageStyle::Information, "Relations Reminder", ShadowLevel::Soft));

  // The detail page shows the hyperlink and picture fields of the Options
  // page: a column of the table, not a loaded project's name the table has
  // lost (the Additional options page names that one).
  ListBox& detail = m_.frmFields.fieldNamesList;
  const ListBox& columns = m_.frmFields.chooseSearchColumns;
  for (const TextBox* field : {&m_.frmOptions.hyperlinkField, &m_.frmOptions.pictureField}) {
    if (field->text().empty() || contains(detail, field->text())) continue;
    if (!columns.empty() && !contains(columns, field->text())) continue;
    detail.addItem(field->text());
  }
  showPage(PageId::Design);
}

void RelationsPageLogic::back() { showPage(PageId::DropDown); }

}  // namespace kelo

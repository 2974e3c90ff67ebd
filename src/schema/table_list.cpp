/*
 * Fills the table lists of the Table, Relations and Drop-down pages from one read of the database,
 * then rereads the fields of a table chosen earlier. loadTableList must run first, because
 * rereadChosenTable checks the choice against frmTables.tables, which loadTableList fills. A
 * failed connection, an empty database and table names with a space or dash each lead to a box
 * built with centredBox.
 */
#include "schema/table_list.h"

#include <algorithm>
#include <exception>
#include <string>

#include "model/help_topics.h"
#include "base/text.h"
#include "model/project_model.h"
#include "schema/field_reader.h"

namespace kelo::schema {

namespace {

// The two checks are separate, so a name with both a space and a dash shows two boxes, one after
// the other.
void warnAboutName(const SchemaReaderContext& context, const std::string& name) {
  if (name.find(' ') != std::string::npos) {
    context.dialogs.msgBox(centredBox("There is a space in your table [" + name + "]. \r\n" +
                                          "This should be fixed prior to generating pages. \r\n" +
                                          "Table Names with spaces always produce error messages in ASP and PHP.",
                                      MessageStyle::Critical, "Database Error", ShadowLevel::Faintest));
  }
  if (name.find('-') != std::string::npos) {
    context.dialogs.msgBox(centredBox("There is a dash in your table [" + name + "]. \r\n" +
                                          "This should be fixed prior to generating pages. \r\n" +
                                          "Table Names with dashes always produce error messages in ASP and PHP.",
                                      MessageStyle::Critical, "Database Error", ShadowLevel::Faintest));
  }
}

}  // namespace

TableListResult loadTableList(const SchemaReaderContext& context) {
  ProjectModel& m = context.model;
  // These are emptied before connecting, so every early return below leaves all three lists empty
  // instead of holding an earlier database's tables.
  m.frmTables.tables.clear();
  m.frmRelations.relatedTablesList.clear();
  m.frmDropDown.linkedTablesList.clear();

  std::vector<TableRow> rows;
  try {
    // The backend is a local of the try block, so it lives only while the rows are read.
    auto backend = context.open(ConnectionRecipe::forSchema(connectionSettings(m)));
    rows = backend->tables();
  } catch (const std::exception& e) {
    reportDiagnostic(context, e.what());
    // Only a MySQL project passes its server box, so only there can the report add the note about
    // a port that is not a number.
    context.dialogs.msgBox(centredBox(connectionFailureReport(e, m.frmLoad.mySqlOption.value() ? m.frmDatabase.dbserverName.text() : ""),
                                      MessageStyle::Critical, "Database Connection Error",
                                      ShadowLevel::Faintest));
    // A failed connection points at the Database page's help, while the empty-database case below
    // returns no topic.
    return {false, helpTopic(PageId::Database)};
  }

  // A source that opens and holds no table is not a failed connection:
  // the settings reached it, and checking them would not help.
  if (std::none_of(rows.begin(), rows.end(), [](const TableRow& row) { return isListedUserTable(row); })) {
    context.dialogs.msgBox(centredBox(kNoTablesText, MessageStyle::Exclamation, "Database Connection",
                                      ShadowLevel::Faintest));
    return {false, 0};
  }

  for (const TableRow& row : rows) {
    if (!isListedUserTable(row)) continue;
    warnAboutName(context, row.name);
    m.frmTables.tables.addItem(row.name);
    m.frmRelations.relatedTablesList.addItem(row.name);
    m.frmDropDown.linkedTablesList.addItem(row.name);
  }
  return {true, 0};
}

int rereadChosenTable(const SchemaReaderContext& context) {
  ProjectModel& m = context.model;
  // This is a copy, so the message below still names the table whatever forgetChosenTable changes
  // in the model.
  const std::string chosen = m.frmTables.tableName.text();
  if (chosen.empty()) return 0;
  // Another database (or one that lost the table) does not hold the chosen
  // table: that is the cause to name, not the connection, and the choices
  // made for it cannot stay. Some databases ignore the case of names.
  const auto& listed = m.frmTables.tables.items();
  const bool held = std::any_of(listed.begin(), listed.end(),
                                [&chosen](const std::string& name) { return equalIgnoringCase(name, chosen); });
  if (!held) {
    forgetChosenTable(m);
    context.dialogs.msgBox(centredBox("The table [" + chosen + "] chosen before is not in this database.  " +
                                          "Please choose a table from the list.",
                                      MessageStyle::Exclamation, "Table Not Found", ShadowLevel::Faintest));
    return 0;
  }
  // Only the help topic of the field read reaches the caller.
  return loadTableFields(context, false).helpTopic;
}

}  // namespace kelo::schema

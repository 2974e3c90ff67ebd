#include "schema/table_list.h"

#include <exception>

#include "model/help_topics.h"
#include "model/project_model.h"
#include "schema/field_reader.h"

namespace kelo::schema {

namespace {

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
  m.frmTables.tables.clear();
  m.frmRelations.relatedTablesList.clear();
  m.frmDropDown.linkedTablesList.clear();

  std::vector<TableRow> rows;
  try {
    auto backend = context.open(ConnectionRecipe::forSchema(connectionSettings(m)));
    rows = backend->tables();
  } catch (const std::exception& e) {
    reportDiagnostic(context, e.what());
    context.dialogs.msgBox(centredBox(connectionFailureText(e), MessageStyle::Critical, "Database Connection Error",
                                      ShadowLevel::Faintest));
    return {false, helpTopic(PageId::Database)};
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
  if (context.model.frmTables.tableName.text().empty()) return 0;
  return loadTableFields(context, false).helpTopic;
}

}  // namespace kelo::schema

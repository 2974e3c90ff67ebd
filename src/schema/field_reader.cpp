#include "schema/field_reader.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "model/column_default.h"
#include "model/help_topics.h"
#include "model/labels_tooltips.h"
#include "model/lookups.h"
#include "model/project_model.h"
#include "model/table_keys.h"
#include "schema/key_detection.h"
#include "schema/mysql_reserved_words.h"
#include "schema/saved_choices.h"
#include "schema/type_mapping.h"

namespace kelo::schema {

namespace {

constexpr std::string_view kSpecialCharacters = "#~!$%^&*()+`={}[]|\\<>,.?/;':";

std::string upper(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

// The table's own choices, cleared when another table is chosen.
void resetTableChoices(ProjectModel& m) {
  m.frmRelations.relatedTablesFieldsList.clear();
  // Each drop-down entry starts with a field of the table it was made for.
  m.frmDropDown.selectedDropDownList.clear();
  m.frmDropDown.LinkedType.clear();
  m.frmDropDown.dropdownField.setText("");
  m.frmTables.uniqueKey.setText("");
  m.frmTables.orderby.setText("");
  m.frmTables.keyNumeric.setValue(0);
  m.frmTables.autoNumberKey.setValue(0);
  m.frmTables.sortDescendingCheck.setValue(0);
  m.frmFields.searchColumnsList.clear();
  m.frmFields.searchColumnTypeList.clear();
  m.frmFields.reportColumnsList.clear();
  m.frmFields.fieldNamesList.clear();
  m.frmFields.fieldTypesList.clear();
  m.frmOptions.pictureField.setText("");
  m.frmOptions.pictureBottomOfPage.setValue(0);
  m.frmOptions.hyperlinkField.setText("");
  m.frmOptions.hyperLinkText.setText("");
  m.frmOptions.email.setValue(false);
  m.frmOptions.hyperlinkPopupCheck.setValue(false);
}

void emptyFieldLists(ProjectModel& m) {
  setTableKeys(m, std::nullopt);
  m.frmTables.autoNumberKnown.setValue(0);
  for (ListBox* list : {&m.frmFields.databaseFieldsList, &m.frmMySQL.choosememoFields,
                        &m.frmMySQL.chooseCheckboxFields, &m.frmAdvanced.chooseWhereField,
                        &m.frmTables.uniqueKeyList, &m.frmTables.SortFieldList, &m.frmTables.primaryKeyList, &m.frmFormatting.formattingList,
                        &m.frmFormatting.editFormattingList, &m.frmFormatting.searchFormattingList,
                        &m.frmFields.chooseSearchColumns, &m.frmRelations.fieldsToRelate,
                        &m.frmDropDown.dropdownFieldsList, &m.frmFields.chooseReportColumns,
                        &m.frmFields.chooseSearchColumnTypes, &m.frmFields.columnSqlTypes,
                        &m.frmOptions.choosePictureFromList,
                        &m.frmOptions.chooseThumnailsFromList, &m.frmOptions.chooseHyperlinkFromList,
                        // Emptied with the others so a failed read cannot leave it
                        // longer than the field list it runs beside.
                        &m.frmFields.NullableList, &m.frmFields.columnDefaults})
    list->clear();
  for (CheckList* list : {&m.frmFields.SearchColumnsCheckList, &m.frmFields.ReportColumnsCheckList,
                          &m.frmFields.DetailColumnsCheckList, &m.frmMySQL.MySQLmemoCheckList,
                          &m.frmMySQL.MySQLcheckboxCheckList, &m.frmFormatting.htmlAreaList})
    list->clear();
}

void clearStagedLabels(ProjectModel& m) {
  m.frmFormatting.projectDisplayFields.clear();
  m.frmFormatting.projectDisplayFieldsEF.clear();
  m.frmFormatting.projectDisplayFieldsSF.clear();
}

void addField(ProjectModel& m, const ColumnInfo& column, bool withNullability) {
  const std::string& name = column.name;
  m.frmFields.databaseFieldsList.addItem(name);
  m.frmFields.DetailColumnsCheckList.addItem(name);
  m.frmMySQL.choosememoFields.addItem(name);
  m.frmMySQL.MySQLmemoCheckList.addItem(name);
  m.frmMySQL.MySQLcheckboxCheckList.addItem(name);
  m.frmMySQL.chooseCheckboxFields.addItem(name);
  m.frmTables.uniqueKeyList.addItem(name);
  m.frmTables.SortFieldList.addItem(name);
  m.frmFields.chooseSearchColumns.addItem(name);
  m.frmFields.SearchColumnsCheckList.addItem(name);
  m.frmRelations.fieldsToRelate.addItem(name);
  m.frmDropDown.dropdownFieldsList.addItem(name);
  m.frmFields.ReportColumnsCheckList.addItem(name);
  m.frmFields.chooseReportColumns.addItem(name);
  m.frmAdvanced.chooseWhereField.addItem(name);
  // A new field is labelled with its name and has no tooltip.
  m.frmFormatting.formattingList.addItem(entryOf(FieldLabel{name, name}));
  m.frmFormatting.editFormattingList.addItem(entryOf(FieldTooltip{name, std::nullopt}));
  m.frmFormatting.searchFormattingList.addItem(entryOf(FieldTooltip{name, std::nullopt}));
  m.frmFields.chooseSearchColumnTypes.addItem(adoTypeCategory(column.adoType));
  m.frmFields.columnSqlTypes.addItem(columnSqlType(column.adoType, column.typeName));
  m.frmOptions.choosePictureFromList.addItem(name);
  m.frmOptions.chooseThumnailsFromList.addItem(name);
  m.frmOptions.chooseHyperlinkFromList.addItem(name);
  if (withNullability) m.frmFields.NullableList.addItem(nullabilityWord(column.attributes, column.hasDefault.value_or(false)));
  // A column the database numbers has no default of its own, yet an insert
  // may leave it out all the same.
  const ColumnDefault numbered{ColumnDefault::Kind::Numbered, {}};
  m.frmFields.columnDefaults.addItem(columnDefaultItem(column.autoIncrement.value_or(false) ? numbered : column.columnDefault));
}

// Writes what the key detection found through the Table page's controls, so
// the page's own rules run as for a user's edit. Returns true when a new
// project's table has a key of several fields.
bool applyKeyDetection(ProjectModel& m, const TableSchema& schema) {
  const bool newProject = m.frmLoad.newProjectCheck.ticked();
  // The key field chosen for this table before this read (Back to the
  // Database page and Next again reads it anew).
  const std::string chosenBefore = m.frmTables.uniqueKey.text();
  const TypeLookup columnType = [&m](const std::string& field) { return getColumnType(m, field); };

  const KeyDetection found = detectKeyFields(schema.columns, newProject, columnType);
  if (found.uniqueKey) m.frmTables.uniqueKey.setText(*found.uniqueKey);
  if (found.keyNumeric) m.frmTables.keyNumeric.setValue(*found.keyNumeric ? 1 : 0);
  if (found.tickAutoNumber) m.frmTables.autoNumberKey.setValue(1);
  m.frmTables.autonumberField.setText(found.autonumberField);
  bool composite = found.compositeKey;
  // No column of a key of several fields is offered as the key: a page keyed
  // on one of them could change or delete several rows.
  if (composite) m.frmTables.uniqueKey.setText("");

  if (m.frmLoad.accessOption.value()) {
    const AccessKeyInfo access = readAccessKeyInfo(schema.catalog, newProject, m.frmTables.uniqueKey.text(),
                                                   m.frmFields.chooseSearchColumns.items(), columnType);
    m.frmFields.NullableList.setItems(access.nullableList);
    if (access.compositeKey) {
      composite = true;
      m.frmTables.uniqueKey.setText("");
    } else if (access.uniqueKey) {
      composite = false;  // the catalog's one-field key settles it
      m.frmTables.uniqueKey.setText(*access.uniqueKey);
    }
    const bool numeric = getColumnType(m, m.frmTables.uniqueKey.text()) == "numeric";
    m.frmTables.keyNumeric.setValue(numeric ? 1 : 0);
    if (!m.frmTables.keyNumeric.ticked()) m.frmTables.autoNumberKey.setValue(0);
  }
  // A key of several columns offers none of them, but one the user chose
  // (the pages then carry the rest of the key) stays as long as the table
  // has it.
  const bool chosenStays =
      !chosenBefore.empty() && std::any_of(schema.columns.begin(), schema.columns.end(),
                                           [&chosenBefore](const ColumnInfo& c) { return c.name == chosenBefore; });
  if (composite && chosenStays) {
    m.frmTables.uniqueKey.setText(chosenBefore);
    if (m.frmLoad.accessOption.value()) m.frmTables.keyNumeric.setValue(getColumnType(m, chosenBefore) == "numeric");
    composite = false;
  }
  return composite;
}

}  // namespace

void forgetChosenTable(ProjectModel& m) {
  resetTableChoices(m);
  emptyFieldLists(m);
  clearStagedLabels(m);
  m.frmTables.autonumberField.setText("");
  m.frmTables.tableName.setText("");
}

int fieldNameProblems(std::string_view name, const std::vector<std::string>& reservedWords) {
  int problems = 0;
  if (name.find(' ') != std::string_view::npos) ++problems;
  if (name.find('-') != std::string_view::npos) ++problems;
  const std::string upperName = upper(name);
  for (const std::string& word : reservedWords)
    if (upper(word) == upperName) ++problems;
  if (!name.empty() && std::isdigit(static_cast<unsigned char>(name.front()))) ++problems;
  for (char c : name)
    if (kSpecialCharacters.find(c) != std::string_view::npos) ++problems;
  return problems;
}

std::string fieldNameWarning(std::string_view name, const std::vector<std::string>& reservedWords) {
  std::vector<std::string> why;
  if (name.find(' ') != std::string_view::npos) why.push_back("a blank");
  if (name.find('-') != std::string_view::npos) why.push_back("a dash");
  const std::string upperName = upper(name);
  if (std::any_of(reservedWords.begin(), reservedWords.end(),
                  [&upperName](const std::string& word) { return upper(word) == upperName; }))
    why.push_back("a reserved word");
  if (!name.empty() && std::isdigit(static_cast<unsigned char>(name.front()))) why.push_back("starts with a digit");
  std::string specials;
  for (char c : name)
    if (kSpecialCharacters.find(c) != std::string_view::npos && specials.find(c) == std::string::npos) specials += c;
  if (!specials.empty()) why.push_back((specials.size() == 1 ? "the character " : "the characters ") + specials);
  if (why.empty()) return {};
  std::string line = std::string(name) + " (";
  for (std::size_t i = 0; i < why.size(); ++i) line += (i ? ", " : "") + why[i];
  return line + ")";
}

std::string reservedWordsMessage(const std::string& table, const std::vector<std::string>& reminders) {
  std::string text = "The following list of fields of the table " + table + " (project file line \"" + table +
                     ", table name\") have names that are reserved for SQL commands or have special characters "
                     "that can result in errors when viewing the data online.   It is advised to change these "
                     "before you continue.\r\n";
  for (const std::string& name : reminders) text += "\r\n-" + name;
  return text;
}

std::string compositeKeyNotice(const std::string& table) {
  return "The primary key of the table [" + table +
         "] is made of several fields, so no unique key has been chosen.\r\n"
         "Please choose a field whose values are unique as the unique key.";
}

FieldReadResult loadTableFields(const SchemaReaderContext& context, bool tableChosen) {
  ProjectModel& m = context.model;
  m.frmDatabase.reminderList.clear();
  m.frmTables.uniqueKeyList.clear();
  m.frmTables.SortFieldList.clear();
  m.frmFields.chooseSearchColumns.clear();
  m.frmFields.chooseSearchColumnTypes.clear();
  m.frmRelations.fieldsToRelate.clear();
  m.frmFields.chooseReportColumns.clear();
  m.frmOptions.choosePictureFromList.clear();
  m.frmOptions.chooseHyperlinkFromList.clear();

  FormattingPage& f = m.frmFormatting;
  const bool sameTable = !tableChosen || m.frmTables.tableName.text() == m.frmTables.tables.selectedText();
  // Labels and tooltips edited since the last read of this table come back
  // through the staging lists, as a loaded project's do; another table
  // starts without any.
  const bool keepEdits = sameTable && !f.formattingList.empty();
  if (keepEdits) {
    f.projectDisplayFields.setItems(f.formattingList.items());
    f.projectDisplayFieldsEF.setItems(f.editFormattingList.items());
    f.projectDisplayFieldsSF.setItems(f.searchFormattingList.items());
  } else if (!sameTable) {
    clearStagedLabels(m);
  }
  if (tableChosen) {
    const std::string chosen = m.frmTables.tables.selectedText();
    if (m.frmTables.tableName.text() != chosen) resetTableChoices(m);
    m.frmTables.tableName.setText(chosen);
  }

  const FieldReadResult result = readTableFields(context, keepEdits);

  for (Control* c : std::initializer_list<Control*>{&m.frmFields.chooseSearchFrame, &m.frmFields.chooseReportFrame,
                                                    &m.frmFields.copyAll, &m.frmFields.chooseDetailFrame})
    c->setVisible(true);
  return result;
}

namespace {

// The words a column name is checked against: on MySQL and MariaDB their own
// reserved words (`name` is none of them), elsewhere the program's list.
std::vector<std::string> reservedWordsFor(const ProjectModel& m) {
  if (!m.frmLoad.mySqlOption.value()) return m.frmLoad.reservedFieldNames.items();
  std::vector<std::string> words(kMariaDbReservedWords.begin(), kMariaDbReservedWords.end());
  words.insert(words.end(), kMySqlOnlyReservedWords.begin(), kMySqlOnlyReservedWords.end());
  return words;
}

// Each column becomes a field of the lists; the box names each field once,
// with what is wrong with it, so the warnings come back for it; the reminder
// list keeps an entry per failed check.
std::vector<std::string> addFields(ProjectModel& m, const TableSchema& schema, bool keepStagedLabels) {
  const bool withNullability = m.frmLoad.sqlServerOption.value() || m.frmLoad.mySqlOption.value();
  const std::vector<std::string> reserved = reservedWordsFor(m);
  // A new project takes over no saved labels or tooltips.
  if (m.frmLoad.newProjectCheck.ticked() && !keepStagedLabels && !schema.columns.empty()) clearStagedLabels(m);
  std::vector<std::string> warnings;
  for (const ColumnInfo& column : schema.columns) {
    const int problems = fieldNameProblems(column.name, reserved);
    for (int i = 0; i < problems; ++i) m.frmDatabase.reminderList.addItem(column.name);
    if (std::string line = fieldNameWarning(column.name, reserved);
        !line.empty() && std::find(warnings.begin(), warnings.end(), line) == warnings.end())
      warnings.push_back(std::move(line));
    addField(m, column, withNullability);
  }
  return warnings;
}

// The unique key's choice, the table's keys and the saved choices; true when
// the primary key is made of several columns, so none was chosen.
bool applyKeys(ProjectModel& m, const TableSchema& schema) {
  const bool compositeKey = applyKeyDetection(m, schema);
  m.frmTables.autoNumberKnown.setValue(
      std::any_of(schema.columns.begin(), schema.columns.end(),
                  [](const ColumnInfo& c) { return c.autoIncrement.has_value(); }) ? 1 : 0);
  std::optional<std::vector<std::vector<std::string>>> keys;
  if (schema.keys) {
    keys.emplace();
    if (!schema.keys->primaryKey.empty()) keys->push_back(schema.keys->primaryKey);
    for (const auto& index : schema.keys->uniqueIndexes) keys->push_back(index);
  }
  setTableKeys(m, keys);
  m.frmTables.primaryKeyList.setItems(primaryKeyColumns(schema));
  restoreSavedChoices(m);
  return compositeKey;
}

}  // namespace

FieldReadResult readTableFields(const SchemaReaderContext& context, bool keepStagedLabels) {
  ProjectModel& m = context.model;
  const std::string table = m.frmTables.tableName.text();
  try {
    emptyFieldLists(m);

    TableSchema schema;
    {
      auto backend = context.open(ConnectionRecipe::forSchema(connectionSettings(m)));
      schema = readTableSchema(*backend, table);
    }  // closed before the lists are filled

    const std::vector<std::string> warnings = addFields(m, schema, keepStagedLabels);
    const bool compositeKey = applyKeys(m, schema);

    if (!warnings.empty()) {
      context.dialogs.msgBox(centredBox(reservedWordsMessage(table, warnings),
                                        MessageStyle::Critical, "SQL Reserved Words", ShadowLevel::Lighter));
    }
    if (compositeKey) {
      context.dialogs.msgBox(
          centredBox(compositeKeyNotice(table), MessageStyle::Information, "Unique Key", ShadowLevel::Lighter));
    }
    return {true, 0};
  } catch (const std::exception& e) {
    reportDiagnostic(context, e.what());
    context.dialogs.msgBox(centredBox(connectionFailureReport(e), MessageStyle::Critical, "Database Connection Error",
                                      ShadowLevel::Lighter));
    return {false, helpTopic(PageId::Database)};
  }
}

}  // namespace kelo::schema

#include "model/table_keys.h"

#include <algorithm>

#include "base/text.h"
#include "model/column_default.h"
#include "model/lookups.h"
#include "model/project_model.h"

namespace kelo {
namespace {

constexpr char kColumnSeparator = '\t';

std::string joined(const std::vector<std::string>& columns, const std::string& separator) {
  std::string out;
  for (const auto& column : columns) out += (out.empty() ? "" : separator) + column;
  return out;
}

}  // namespace

std::vector<std::vector<std::string>> tableKeysOf(const ProjectModel& m) {
  std::vector<std::vector<std::string>> keys;
  for (const std::string& item : m.frmTables.tableKeys.items()) {
    std::vector<std::string> columns;
    std::size_t start = 0;
    for (;;) {
      const std::size_t tab = item.find(kColumnSeparator, start);
      columns.push_back(item.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    keys.push_back(std::move(columns));
  }
  return keys;
}

void setTableKeys(ProjectModel& m, const std::optional<std::vector<std::vector<std::string>>>& keys) {
  std::vector<std::string> items;
  if (keys)
    for (const auto& key : *keys)
      if (!key.empty()) items.push_back(joined(key, std::string(1, kColumnSeparator)));
  m.frmTables.tableKeys.setItems(std::move(items));
  m.frmTables.tableKeysKnown.setValue(keys ? 1 : 0);
}

std::optional<std::string> keyNotUniqueNotice(const ProjectModel& m) {
  const std::string& field = m.frmTables.uniqueKey.text();
  if (field.empty() || !m.frmTables.tableKeysKnown.ticked()) return std::nullopt;
  // A key field the table does not have is no column to advise on: the
  // check of the project's names refuses it, naming its line.
  const auto& columns = m.frmFields.chooseSearchColumns.items();
  if (!columns.empty() && std::find(columns.begin(), columns.end(), field) == columns.end()) return std::nullopt;
  const auto keys = tableKeysOf(m);
  std::vector<std::string> single;
  for (const auto& key : keys) {
    if (key.size() != 1) continue;
    // Column names are not case-sensitive in MySQL or Access.
    if (equalIgnoringCase(key.front(), field)) return std::nullopt;
    single.push_back(key.front());
  }
  // The pages carry every column of the primary key: with no one field to
  // offer instead, there is nothing to advise and nothing goes wrong.
  if (single.empty() && !m.frmTables.primaryKeyList.empty()) return std::nullopt;
  const std::string& table = m.frmTables.tableName.text();
  std::string text = "The unique key " + field + " does not identify one record of the table " + table + ": ";
  text += keys.empty() ? "the table has no primary key or unique index."
                       : "the table's key is " + joined(keys.front(), ", ") + ".";
  // The pages carry the primary key's other columns beside the key field
  // (generate/run_options.cpp, rowKeyColumns): without one, the field alone.
  std::vector<std::string> carried;
  for (const std::string& column : m.frmTables.primaryKeyList.items())
    if (!equalIgnoringCase(column, field)) carried.push_back(column);
  const std::string line = "the Unique Key box of the Table page, project file line \"" + field + ", unique key\"";
  const std::string unique = single.empty() ? "" : " (fields whose values are unique: " + joined(single, ", ") + ")";
  if (!m.frmTables.primaryKeyList.empty()) {
    text += "\r\n\r\nThe pages carry " + joined(carried, ", ") + " beside " + field +
            " in every link, so each page shows, changes and deletes only its own record. To have the links name "
            "one field alone, choose a field whose values are unique" + unique + " in " + line + ".";
    return text;
  }
  text += "\r\n\r\nThe pages find a record by " + field + " alone: records that share a value of " + field +
          " may be taken for one another, and a change or a deletion may reach another of them than the one shown. "
          "Choose a field whose values are unique" + unique + " in " + line + ", or give the table a primary key.";
  return text;
}

std::vector<std::string> keyColumnsOffTheAddForm(const ProjectModel& m) {
  if (!m.frmGenerate.GenAddFormCheck.ticked()) return {};
  std::vector<std::string> key = m.frmTables.primaryKeyList.items();
  if (key.empty() && !m.frmTables.uniqueKey.text().empty()) key.push_back(m.frmTables.uniqueKey.text());
  const std::vector<std::string> onForm = m.frmFields.fieldNamesList.items();
  const bool autoKey = m.frmTables.autoNumberKey.ticked();
  std::vector<std::string> missing;
  for (const std::string& column : key) {
    if (std::find(onForm.begin(), onForm.end(), column) != onForm.end()) continue;
    if (autoKey && column == m.frmTables.uniqueKey.text()) continue;
    if (column == m.frmTables.autonumberField.text()) continue;
    if (getColumnNullability(m, column) != "Required") continue;
    if (columnDefaultOfItem(getColumnDefaultItem(m, column)).any()) continue;
    missing.push_back(column);
  }
  return missing;
}

std::optional<std::string> keyColumnsOffTheAddFormNotice(const ProjectModel& m) {
  const std::vector<std::string> missing = keyColumnsOffTheAddForm(m);
  if (missing.empty()) return std::nullopt;
  const std::string& table = m.frmTables.tableName.text();
  const bool one = missing.size() == 1;
  return "The add form cannot add a record to the table " + table + ": " + (one ? "the key field " : "the key fields ") +
         joined(missing, ", ") + (one ? " needs a value and is" : " need a value and are") +
         " not among the detail fields, so the form has no box for " + (one ? "it" : "them") +
         ".\r\n\r\nTick " + joined(missing, ", ") +
         " among the detail fields on the Fields page (project file lines \"..., Detail Field N\") to add records.";
}

}  // namespace kelo

#include "model/key_lines_check.h"

#include <algorithm>

#include "model/column_default.h"
#include "model/lookups.h"
#include "model/project_model.h"
#include "model/projectfile/record_table.h"

namespace kelo {

namespace {

std::string lineOf(int record, bool ticked) {
  return std::string(ticked ? "1" : "0") + std::string(projectRecord(record).suffix);
}

// The column's type as the database names it, for the message: "varchar(15)".
std::string typeShown(const ProjectModel& m, const std::string& column) {
  const std::string sqlType = getColumnSqlType(m, column);
  return sqlType.empty() ? std::string() : " (" + sqlType + ")";
}

}  // namespace

std::string KeyLineContradiction::text() const {
  return "The project file's line \"" + line + "\" (Table page, its " + box + " box) " + why + "; write \"" + fix +
         "\" in its place.";
}

std::vector<KeyLineContradiction> keyLineContradictions(const ProjectModel& m) {
  std::vector<KeyLineContradiction> found;
  const TablesPage& t = m.frmTables;
  const std::string& key = t.uniqueKey.text();
  const auto& columns = m.frmFields.chooseSearchColumns.items();
  if (key.empty() || std::find(columns.begin(), columns.end(), key) == columns.end()) return found;
  const std::string& table = t.tableName.text();

  const std::string type = getColumnType(m, key);
  const bool text = type == "text" || type == "memo" || type == "date";
  if (t.keyNumeric.ticked() && text) {
    found.push_back({lineOf(8, true), "Numeric", lineOf(8, false),
                     "marks the key \"" + key + "\" as a number, which the table \"" + table + "\" holds as " + type +
                         typeShown(m, key) + ": every link to a record would be refused"});
  }
  // The database numbers the key when it says so; a key it does not
  // number is left out of the insert all the same, and the insert fails.
  const bool numbered = key == t.autonumberField.text() ||
                        columnDefaultOfItem(getColumnDefaultItem(m, key)).kind == ColumnDefault::Kind::Numbered;
  if (t.autoNumberKey.ticked() && t.autoNumberKnown.ticked() && !numbered) {
    found.push_back({lineOf(9, true), "Auto Number", lineOf(9, false),
                     "says the database numbers the key \"" + key + "\", which the table \"" + table +
                         "\" does not (the column is no AUTO_INCREMENT or AutoNumber one): the add form would leave "
                         "the key out and every add would fail (with \"0, autoNumberKey\" the add form asks for it "
                         "among the Detail Fields)"});
  }
  return found;
}

std::optional<std::string> keyLinesRefusal(const std::vector<KeyLineContradiction>& found) {
  if (found.empty()) return std::nullopt;
  std::string text = "The project's key lines say what its table does not, so pages would fail:";
  for (const KeyLineContradiction& c : found) text += "\r\n- " + c.text();
  return text;
}

}  // namespace kelo

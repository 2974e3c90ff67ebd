/*
 * Runs the checks made before a run writes anything, each answering with a message or with nothing
 * when there is nothing to say. Some checks read only the project model: the output folder, the
 * date format, the frame sizes, a byte key and the left-off drop-downs. Others compare the project
 * with the live database through a `BackendOpener`. The readers of the database fall back to the
 * project's saved table list whenever opening or listing throws, so the checks still run.
 * `databaseNamesNow` hands its callers closures that share its one open connection.
 */
#include "run/run_checks.h"

#include <exception>
#include <memory>

#include "base/text.h"
#include "model/lookups.h"
#include "model/project_model.h"
#include "model/projectfile/record_table.h"
#include "model/relations_lookups.h"
#include "pages/wizard/number_boxes.h"
#include "run/driver.h"
#include "schema/login_table.h"
#include "schema/wizard_connection.h"

namespace kelo {

// A folder recorded as missing when the project was read wins over `outputDir`. An empty
// `outputDir` is never reported, and a failed directory query reports it as missing.
std::optional<std::string> missingOutputFolder(const ProjectModel& model, const std::filesystem::path& outputDir) {
  const std::string& missing = model.frmGenerate.missingFolder;
  if (!missing.empty()) return missing;
  std::error_code ec;
  if (!outputDir.empty() && !std::filesystem::is_directory(outputDir, ec)) return outputDir.string();
  return std::nullopt;
}

namespace {

// The project file's line of the date format: the format, then its label.
std::string dateFormatLine(const std::string& format) {
  // The first record with the date-format control supplies the label appended to the format. With
  // no such record, the format alone is returned.
  for (const RecordSpec& record : projectRecords())
    if (record.control == "frmFormatting.chosenDateFormat") return format + std::string(record.suffix);
  return format;
}

}  // namespace

// The format must equal one offered item exactly, letter case included. `offered` is complete only
// when no item matches, the only case it is used in. Items A, B and C build "A, B or C"; two items
// build "A or B".
std::optional<std::string> dateFormatRefusal(const ProjectModel& model) {
  const FormattingPage& f = model.frmFormatting;
  const std::string& format = f.chosenDateFormat.text();
  std::string offered;
  const auto& items = f.dateFormattingList.items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].text == format) return std::nullopt;
    offered += (i == 0 ? "" : i + 1 == items.size() ? " or " : ", ") + items[i].text;
  }
  // No format at all: the PHP pages would store a typed date unchecked and
  // the ASP pages read it by the web server's locale, so the two would
  // store different dates.
  if (format.empty())
    return "The date format is empty (project file line \"" + dateFormatLine(format) +
           "\"): the pages would have no one way to read a typed date. Please choose " + offered +
           " on the Field Display/Notes page.";
  return "The date format \"" + format + "\" is not one the pages can show or read: every date would be left " +
         "empty. Please choose " + offered + " on the Field Display/Notes page.";
}

// Nothing is checked when there are no related tables or when `Link` holds a nonzero value. Only
// the width may be a percentage, and only the first bad box is named.
std::optional<std::string> frameSizeRefusal(const ProjectModel& model) {
  const RelationsPage& r = model.frmRelations;
  if (r.relatedTablesFieldsList.empty() || r.Link.value()) return std::nullopt;
  const struct {
    const TextBox& box;
    const char* caption;
    bool percent;
  } sizes[] = {{r.IframeWidth, "Width", true}, {r.IframeHeight, "Height", false}};
  for (const auto& size : sizes) {
    const std::string& text = size.box.text();
    if (size.percent ? holdsNumberOrPercent(text) : holdsWholeNumber(text)) continue;
    return "The related tables' frame " + lowerAscii(size.caption) + " \"" + text + "\" (Relations page, its " +
           size.caption + " box; project file line \"" + text + ", Relations Preference (Iframe " + size.caption +
           ")\") is not a number of pixels" + (size.percent ? " or a percentage" : "") +
           ": the browser would drop it and the frame would get no " + lowerAscii(size.caption) +
           ". Please enter a whole number there, or leave it empty.";
  }
  return std::nullopt;
}

// Any `std::exception`, whether from opening or from listing, falls back to the project's list.
// Unlike `databaseNamesNow`, every table row is kept, not only the listed user tables.
std::vector<std::string> tableNamesNow(const schema::BackendOpener& open, const ProjectModel& model) {
  try {
    std::vector<std::string> names;
    for (const schema::TableRow& row : open(schema::ConnectionRecipe::forSchema(schema::connectionSettings(model)))->tables())
      names.push_back(row.name);
    return names;
  } catch (const std::exception&) {
    return model.frmTables.tables.items();
  }
}

DatabaseNames databaseNamesNow(const schema::BackendOpener& open, const ProjectModel& model,
                               const std::filesystem::path& outputDir) {
  DatabaseNames names;
  // This is filled before the database is touched, so it is set even when the database cannot be
  // read.
  names.relatedProject = relatedProjectPagesIn(outputDir);
  std::shared_ptr<schema::SchemaBackend> backend;
  try {
    backend = open(schema::ConnectionRecipe::forSchema(schema::connectionSettings(model)));
    for (const schema::TableRow& row : backend->tables())
      if (schema::isListedUserTable(row)) names.tables.push_back(row.name);
  } catch (const std::exception&) {
    // On this path `columnsOf` and `answersTo` stay unset.
    names.tables = model.frmTables.tables.items();
    return names;
  }
  // The closure holds the `shared_ptr`, keeping the one connection open as long as the returned
  // names live. A failure yields `nullopt`, which is told apart from a table with no columns.
  names.columnsOf = [backend](const std::string& table) -> std::optional<std::vector<std::string>> {
    try {
      std::vector<std::string> columns;
      for (const schema::ColumnInfo& column : backend->columns(table)) columns.push_back(column.name);
      return columns;
    } catch (const std::exception&) {
      return std::nullopt;
    }
  };
  // Asked of the server itself: whether it tells letter case apart depends
  // on its settings and its file system (MySQL's lower_case_table_names).
  // An Access file reads a table in any case (and runs no statement here).
  if (schema::ConnectionRecipe::forSchema(schema::connectionSettings(model)).kind ==
      schema::ConnectionRecipe::Kind::Access)
    return names;
  // `WHERE 1=0` returns no rows but fails when the table is missing. Only a `SchemaError` is
  // caught here; any other exception reaches the caller.
  names.answersTo = [backend](const std::string& table) {
    try {
      backend->execute("SELECT * FROM " + backend->quoteIdentifier(table) + " WHERE 1=0");
      return true;
    } catch (const schema::SchemaError& e) {
      // A server that did not answer has not said it lacks the table.
      return e.cause() == schema::SchemaError::Cause::NoAnswer;
    }
  };
  return names;
}

// All three checks are evaluated before any is joined. Two failing checks, say "A" and "B", give
// "A\r\nB".
std::optional<std::string> projectNamesRefusal(const ProjectModel& model, const DatabaseNames& database) {
  std::string text;
  for (const auto& part : {fieldListsRefusal(model), missingNamesRefusal(missingNames(model, database)),
                           keyLinesRefusal(keyLineContradictions(model))})
    if (part) text += (text.empty() ? "" : "\r\n") + *part;
  if (text.empty()) return std::nullopt;
  return text;
}

std::optional<std::string> missingLoginTableWarning(const ProjectModel& model,
                                                    const std::function<std::vector<std::string>()>& tablesNow,
                                                    bool commandLine) {
  // Only the exact value 1 means log-in pages are generated.
  if (model.frmOptions.loginGenerateLoginPages.value() != 1) return std::nullopt;
  for (const auto& table : tablesNow ? tablesNow() : model.frmTables.tables.items())
    if (equalIgnoringCase(table, "login")) return std::nullopt;
  const auto settings = schema::connectionSettings(model);
  const bool access = schema::loginDatabaseKind(model) == schema::LoginDatabase::Access;
  // Access names its file. Otherwise the MySQL database is named unless it is empty or the DSN box
  // is ticked, in which case the DSN name is used.
  const std::string database = access ? settings.accessFile
                               : !settings.mysqlDatabase.empty() && !settings.dsnTicked ? settings.mysqlDatabase
                                                                                        : settings.dsnName;
  std::string how;
  if (access) {
    how = "create it in Access (the Additional options page gives its definition)";
  } else {
    // The statement the Additional options page runs, for a database the
    // wizard never reaches: the user runs it with the client they have.
    how = std::string(commandLine ? "run on the database: "
                                  : "leave the Additional options page with password protection ticked, which makes "
                                    "it with an administrator account, or run on the database: ") +
          schema::loginCreateStatement(schema::loginDatabaseKind(model).value_or(schema::LoginDatabase::MySql)) +
          "; INSERT INTO login (username, password, privilege) VALUES ('NAME', 'PASSWORD', 5); with a name of " +
          std::to_string(schema::kLoginNameWidth) + " characters at most and a password of " +
          std::to_string(schema::kLoginPasswordWidth) + " (privilege 5 administers the other users)";
  }
  return "Warning: the database \"" + database +
         "\" has no login table, so every log-in on the generated pages will fail until it is made: " + how +
         " (" + (access ? "docs/files-written.md" : "docs/user-guide.md, \"Your own database\"") +
         "). The pages are generated all the same.";
}

namespace {

bool holdsBytes(const ProjectModel& model, const std::string& column) {
  return columnStoreOf(getColumnSqlType(model, column)) == ColumnStore::Bytes;
}

}  // namespace

// The key is checked only when it is named, the pages are not PHP, MySQL is not ticked, and the
// column's type stores bytes.
std::optional<std::string> uncarriedKeyWarning(const ProjectModel& model) {
  const std::string& key = model.frmTables.uniqueKey.text();
  // On MySQL the pages carry bytes as hexadecimal, read back with UNHEX.
  if (key.empty() || chosenScript(model) == Script::Php || model.frmDatabase.MySQLCheck.ticked() ||
      !holdsBytes(model, key))
    return std::nullopt;
  return "Warning: the key field \"" + key +
         "\" holds bytes, which the ASP pages cannot carry in a link but on MySQL: no record of the results can be "
         "opened, edited or deleted. Choose a key field of another type on the Tables page, or generate PHP pages. The "
         "pages are generated all the same.";
}

std::optional<std::string> leftOffLookUpNote(const ProjectModel& model) {
  std::string named;
  for (const LookUp& lookUp : lookUpsOf(model.frmDropDown.selectedDropDownList)) {
    if (lookUp.field.empty() || !holdsBytes(model, lookUp.field)) continue;
    // Each field is named once: a byte column with two look-ups gives "\"a\"" once, and two such
    // fields give "\"a\", \"b\"".
    if (named.find("\"" + lookUp.field + "\"") != std::string::npos) continue;
    named += (named.empty() ? "\"" : ", \"") + lookUp.field + "\"";
  }
  if (named.empty()) return std::nullopt;
  return "Note: the drop-down of " + named +
         " is left off the edit and add forms: the column holds bytes, which the forms neither show nor write. "
         "The search and detail pages show no list of it either.";
}

}  // namespace kelo

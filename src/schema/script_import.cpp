/*
 * Runs "Load MySQL Data" in three steps: plan, run and report. planMySqlImport checks the page's
 * four connection fields, reads the script into statements and into the page's list, and builds
 * the import recipe. If any of these steps fails, it tells the user and returns nothing.
 * runMySqlImport uses only its arguments and turns any std::exception into a connection failure.
 * reportMySqlImport shows the outcome. loadMySqlData chains all three steps in one call.
 */
#include "schema/script_import.h"

#include "model/project_model.h"
#include "schema/sql_script.h"

namespace kelo::schema {

namespace {

constexpr const char* kImportTitle = "MySQL Data Import";

// Every message of the import goes through here, centred and titled "MySQL Data Import".
void tell(const SchemaReaderContext& c, const std::string& prompt, MessageStyle style) {
  c.dialogs.msgBox(centredBox(prompt, style, kImportTitle, ShadowLevel::Lighter));
}

// The statements of the script named on the page, also kept in the page's
// statement list; none when no script is named.
std::vector<ScriptStatement> loadSQL(const SchemaReaderContext& c) {
  DatabasePage& db = c.model.frmDatabase;
  // The list is cleared first, so an empty or unreadable script leaves it empty rather than
  // showing an earlier script's statements.
  db.scriptStatements.clear();
  if (db.MySQLPath.text().empty()) return {};
  std::vector<ScriptStatement> statements = readSqlScript(db.MySQLPath.text());
  for (const ScriptStatement& s : statements) db.scriptStatements.addItem(s.text);
  return statements;
}

}  // namespace

bool loadMySqlData(const SchemaReaderContext& c) {
  const auto plan = planMySqlImport(c);
  // With no plan, nothing is run and the result is false. The user has already been told why.
  return plan && reportMySqlImport(c, runMySqlImport(c.open, *plan));
}

std::optional<ScriptImportPlan> planMySqlImport(const SchemaReaderContext& c) {
  const DatabasePage& db = c.model.frmDatabase;
  // Only emptiness is checked: a field holding just spaces passes.
  if (db.dbName.text().empty() || db.password.text().empty() || db.userID.text().empty() ||
      db.dbserverName.text().empty()) {
    MessageBoxRequest box;
    box.prompt =
        "You must supply all of the connection information on the right in order to run sql files.  \r\n"
        "-User ID\r\n-Password\r\n-Database Name\r\n-Database Server";
    box.style = MessageStyle::Information;
    box.title = "Load MySQL Data";
    box.shadowLevel = ShadowLevel::Light;
    c.dialogs.msgBox(box);
    return std::nullopt;
  }

  std::vector<ScriptStatement> statements;
  try {
    statements = loadSQL(c);
  } catch (const SchemaError& e) {
    reportDiagnostic(c, e.what());
    tell(c, std::string("The sql file could not be read: ") + e.what(), MessageStyle::Critical);
    return std::nullopt;
  }
  // No script named and a script with no statements are both treated as a failed import, shown as
  // information.
  if (statements.empty()) {
    tell(c, kImportFailedText, MessageStyle::Information);
    return std::nullopt;
  }
  try {
    // Settings that the import recipe refuses are reported as a connection problem.
    return ScriptImportPlan{ConnectionRecipe::forScriptImport(connectionSettings(c.model)), std::move(statements)};
  } catch (const SchemaError& e) {
    reportDiagnostic(c, e.what());
    tell(c, std::string(kImportFailedText) + "\r\n\r\n" + kCheckConnectionText, MessageStyle::Critical);
    return std::nullopt;
  }
}

ScriptImportOutcome runMySqlImport(const BackendOpener& open, const ScriptImportPlan& plan) {
  ScriptImportOutcome outcome;
  try {
    auto backend = open(plan.recipe);
    // A refused statement comes back in the result. Any exception, from opening or from running,
    // lands in connectionFailure instead.
    outcome.result = runSqlScript(*backend, plan.statements);
  } catch (const std::exception& e) {
    // The result stays default here. reportMySqlImport checks connectionFailure first, so it never
    // reads that default.
    outcome.connectionFailure = e.what();
  }
  return outcome;
}

bool reportMySqlImport(const SchemaReaderContext& c, const ScriptImportOutcome& outcome) {
  if (outcome.connectionFailure) {
    reportDiagnostic(c, *outcome.connectionFailure);
    tell(c, std::string(kImportFailedText) + "\r\n\r\n" + kCheckConnectionText, MessageStyle::Critical);
    return false;
  }
  const ImportResult& result = outcome.result;
  if (!result.ok()) {
    // Statements before the failing one stay in the database: say where it stopped.
    tell(c,
         std::string(kImportFailedText) + "\r\n\r\nStatement " + std::to_string(result.failedStatement) + " (line " +
             std::to_string(result.failedLine) + ") was refused: " + result.serverMessage + "\r\n" +
             std::to_string(result.executed) + " statements before it were imported.",
         MessageStyle::Critical);
    return false;
  }
  tell(c, kImportDoneText, MessageStyle::Information);
  return true;
}

}  // namespace kelo::schema

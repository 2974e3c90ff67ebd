// The Database page's "Load MySQL Data": runs the script file named on the
// page against the page's MySQL server and tells the user how it went.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "schema/sql_script.h"
#include "schema/wizard_connection.h"

namespace kelo::schema {

inline constexpr const char* kImportFailedText = "There was an error importing the sql data.";
inline constexpr const char* kImportDoneText = "Your sql data has been successfully imported.";

// True when every statement of the script ran.
bool loadMySqlData(const SchemaReaderContext& context);

// The import in three steps, so that the server is reached away from the
// window's thread: the page's checks and the script (on the window's
// thread), the statements sent (anywhere: it touches only its arguments),
// and the user told how it went (on the window's thread again).
struct ScriptImportPlan {
  ConnectionRecipe recipe;
  std::vector<ScriptStatement> statements;
};
struct ScriptImportOutcome {
  std::optional<std::string> connectionFailure;
  ImportResult result;
};
// Nothing when the import cannot start; the user has been told why.
std::optional<ScriptImportPlan> planMySqlImport(const SchemaReaderContext& context);
ScriptImportOutcome runMySqlImport(const BackendOpener& open, const ScriptImportPlan& plan);
// True when every statement ran.
bool reportMySqlImport(const SchemaReaderContext& context, const ScriptImportOutcome& outcome);

}  // namespace kelo::schema

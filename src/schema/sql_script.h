// MySQL script import: splitting a script file into statements and running
// them one by one.
//
// The splitter understands '…', "…" and `…` quoting (with backslash escapes
// and doubled quotes), "-- ", "#" and /* */ comments, and LF, CR LF or CR line
// ends; a last statement without ";" still counts. Comments are dropped,
// except MySQL's executable /*! … */ comments, which the server runs.
// Client commands such as DELIMITER are not supported: the server rejects
// them and the import stops there.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "schema/schema_backend.h"

namespace kelo::schema {

struct ScriptStatement {
  std::string text;  // without the ";", lines joined by "\n"
  int line = 0;      // line of the script where the statement starts, from 1
};

std::vector<ScriptStatement> splitSqlScript(std::string_view script);

// Reads and splits a script file. Throws SchemaError when it cannot be read.
std::vector<ScriptStatement> readSqlScript(const std::string& path);

struct ImportResult {
  std::size_t executed = 0;         // statements that ran, counted from the first
  std::size_t failedStatement = 0;  // number (from 1) of the statement that failed; 0: none
  int failedLine = 0;               // its first line in the script
  std::string serverMessage;        // the server's text for that failure
  bool ok() const { return failedStatement == 0; }
};

// Runs the statements in order and stops at the first one that fails.
// Statements that ran before it stay in effect (there is no transaction).
ImportResult runSqlScript(SchemaBackend& backend, const std::vector<ScriptStatement>& statements);

}  // namespace kelo::schema

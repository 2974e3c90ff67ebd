#include "writers/common/asp_stored_read.h"

#include "generate/clean_include.h"
#include "generate/run_context.h"

namespace kelo {
namespace {

bool readsCapped(const RunContext& run) {
  const RunOptions& options = run.options();
  return !options.php() && options.sqlDialect() == Database::MySql && !options.fieldLists.columns.empty() && runCleansRichText(run);
}

}  // namespace

std::string aspStoredRead(const RunContext& run, std::string_view query) {
  if (!readsCapped(run)) return std::string(query);
  return "keloStoredRead(" + std::string(query) + ")";
}

void writeAspStoredReadFunction(Printer& out, const RunContext& run) {
  if (!readsCapped(run)) return;
  const RunOptions& options = run.options();
  // Qualified, as the search's own conditions and order may join tables;
  // inside a VBScript string.
  const std::string table = out.inContexts(options.table.name, "sqlid,vb");
  std::string columns;
  for (const Column& column : options.fieldLists.columns) {
    const std::string name = out.inContexts(column.name, "sqlid,vb");
    if (!columns.empty()) columns += ", ";
    columns += options.richText.holds(column.name)
                   ? "LEFT(" + table + "." + name + ", \" & (KeloCleanMost + 1) & \") AS " + name
                   : table + "." + name;
  }
  out.print({{"columns", columns}}, R"(
    ' The record as the page shows it: each rich text only as far as the
    ' cleaner reads it and a character more, so a long one is not sent whole.
    Function keloStoredRead(query)
         keloStoredRead = query
         If UCase(Left(query, 14)) = "SELECT * FROM " Then keloStoredRead = "SELECT «columns» FROM " & Mid(query, 15)
    End Function)");
}

}  // namespace kelo

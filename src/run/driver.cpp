#include "run/driver.h"

#include "generate/clean_include.h"
#include "generate/generation_error.h"
#include "generate/run_context.h"
#include "run/writer_table.h"
#include "services/dialogs.h"
#include "model/project_model.h"
#include "base/enum_names.h"
#include "writers/scripts/include_files.h"

namespace kelo {

void setScriptDelimiters(SharedState& shared, Script pages) {
  if (pages == Script::Php) {
    // The long opener: short tags are off on a stock PHP, and a page sent as
    // text would show its source and the database password.
    shared.exprOpen = "<?=$";
    shared.scriptOpen = "<?php";
    shared.scriptClose = "?>";
    shared.pageExt = ".php";
  } else {
    shared.exprOpen = "<%=";
    shared.scriptOpen = "<%";
    shared.scriptClose = "%>";
    shared.pageExt = ".asp";
  }
}

const char* generationInputProblem(const ProjectModel& m) {
  if (m.frmDatabase.databaseName.text().empty() && m.frmDatabase.dbName.text().empty()) return kNoDatabaseWarning;
  if (m.frmTables.tableName.text().empty()) return kNoTableWarning;
  if (m.frmTables.uniqueKey.text().empty()) return kNoKeyWarning;
  if (m.frmFields.fieldNamesList.empty()) return kNoFieldWarning;
  return nullptr;
}

std::string inputProblemInFileWords(const char* warning) {
  const std::string said = warning;
  if (said == kNoDatabaseWarning)
    return "The project names no database: its line \", Database Name\" is empty.";
  if (said == kNoTableWarning) return "The project names no table: its line \", table name\" is empty.";
  if (said == kNoKeyWarning)
    return "The project names no unique key: its line \", unique key\" is empty. Write the column that identifies a "
           "record before \", unique key\".";
  if (said == kNoFieldWarning)
    return "The project names no detail field: its list \"Detail Field N\" is empty. Name the columns one a line, "
           "as \"name, Detail Field 1\".";
  return said;
}

bool phpChosen(const ProjectModel& model) {
  return model.frmGenerate.PHP.ticked() && model.frmDatabase.MySQLCheck.ticked();
}

Script chosenScript(const ProjectModel& model) { return phpChosen(model) ? Script::Php : Script::Asp; }

const char* settleDriver(ProjectModel& model) {
  auto& shared = model.shared;
  setScriptDelimiters(shared, chosenScript(model));

  const auto& fields = model.frmFields.fieldNamesList;
  shared.fieldCount = static_cast<int>(fields.size());
  if (const char* warning = generationInputProblem(model)) return warning;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i + 1 > static_cast<std::size_t>(SharedState::kMaxFields))
      throw GenerationError("more than 255 fields are chosen");
    shared.fieldNames[i + 1] = fields.item(i);
  }
  return nullptr;
}

void writeSettledPages(RunContext& run, const WriterTable& writers) {
  run.settleOptions();
  const RunOptions& options = run.options();
  writeEveryPageIncludeFiles(run);
  writeCleanIncludeFile(run);
  for (const auto& row : writerRows()) {
    if (!row.wanted(options)) continue;
    if (const auto* writer = writers.find(row.id)) (*writer)(run);
  }
}

DriverOutcome generatePages(RunContext& run, const WriterTable& writers, AfterRunView* view) {
  // A refused run shows no after-run display: nothing was generated.
  if (const char* warning = settleDriver(run.model_)) {
    run.dialogs.msgBox(messageBox(warning, MessageStyle::Critical, "File Generate Warning", ShadowLevel::Light));
    return DriverOutcome::InputCheckFailed;
  }
  writeSettledPages(run, writers);
  if (view) view->showAfterRun(run);
  return DriverOutcome::Completed;
}

std::ostream& operator<<(std::ostream& out, DriverOutcome outcome) {
  return writeEnumName(out, outcome, std::array<std::string_view, 2>{"Completed", "InputCheckFailed"});
}

}  // namespace kelo

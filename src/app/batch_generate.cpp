#include "app/batch_generate.h"

#include <filesystem>
#include <iostream>
#include <string>

#include "app/batch_project.h"
#include "app/console_dialogs.h"
#include "run/generation_run.h"
#include "run/writer_table.h"
#include "base/app_paths.h"
#include "model/project_model.h"
#include "base/text.h"
#include "model/table_keys.h"
#include "schema/login_table.h"
#include "schema/table_list.h"
#include "schema/wizard_connection.h"

namespace kelo {
namespace {

// Log-in pages read the `login` table: without it every log-in fails. Said,
// not refused: the table can be made after the pages.
void warnWithoutLoginTable(const ProjectModel& model) {
  if (model.frmOptions.loginGenerateLoginPages.value() != 1) return;
  for (const auto& table : model.frmTables.tables.items())
    if (equalIgnoringCase(table, "login")) return;
  const auto settings = schema::connectionSettings(model);
  const auto kind = schema::loginDatabaseKind(model);
  const bool access = kind == schema::LoginDatabase::Access;
  const std::string database = access ? settings.accessFile
                               : !settings.mysqlDatabase.empty() && !settings.dsnTicked ? settings.mysqlDatabase
                                                                                        : settings.dsnName;
  std::cerr << "kelogen: warning: the database \"" << database
            << "\" has no login table, so every log-in on the generated pages will fail until it is made: "
            << (access ? "create it in Access (the wizard's Additional options page gives its definition)"
                       : "leave the wizard's Additional options page with password protection ticked, which makes it "
                         "with an administrator account")
            << " (README, \"Files the program writes\"). The pages are generated all the same.\n";
}

}  // namespace

int runBatchGenerate(int argc, char** argv) {
  const auto args = parseBatchArgs(argc, argv, "--generate", false);
  if (!args) {
    std::cerr << "usage: kelogen --generate PROJECT.sss [--out DIR]\n";
    return 2;
  }
  ProjectModel model;
  ConsoleDialogs dialogs(std::cerr);
  if (!loadBatchProject(model, dialogs, args->project)) return 1;

  // The field types, labels and tooltips come back only from the database.
  schema::SchemaReaderContext schemaContext{model, dialogs, schema::realBackendOpener(), {}};
  schemaContext.diagnostic = [](const std::string& text) { std::cerr << "kelogen: " << text << '\n'; };
  if (!schema::loadTableList(schemaContext).listed) return batchFailure("the project's database could not be read");
  const std::string table = model.frmTables.tableName.text();
  if (schema::rereadChosenTable(schemaContext) != 0 || model.frmFields.chooseSearchColumns.empty())
    return batchFailure("the table \"" + table + "\" could not be read");

  warnWithoutLoginTable(model);
  // Said, not refused: the pages still remove and change only the record
  // they show.
  if (const auto notice = keyNotUniqueNotice(model)) {
    dialogs.msgBox(messageBox(*notice, MessageStyle::Exclamation, "Unique Key", ShadowLevel::Soft));
  }
  // Said too: the other pages work, and the add page says why it refuses.
  if (const auto notice = keyColumnsOffTheAddFormNotice(model)) {
    dialogs.msgBox(messageBox(*notice, MessageStyle::Exclamation, "Add Form", ShadowLevel::Soft));
  }

  const auto folder = batchOutputFolder(model, args->out);
  if (!folder) return 1;
  const std::filesystem::path& outputDir = *folder;
  std::error_code ec;
  std::filesystem::create_directories(outputDir, ec);
  if (ec) return batchFailure("cannot create the output folder " + outputDir.string() + ": " + ec.message());

  GenerationServices services;
  services.outputDir = outputDir;
  services.dataDir = installedDataDir();
  const auto result = startGeneration(model, dialogs, installedWriters(), services);
  for (const auto& file : result.written) std::cout << (outputDir / file).string() << '\n';
  switch (result.outcome) {
    case RunOutcome::Completed:
      return 0;
    case RunOutcome::Failed:
      if (!result.failure.empty()) std::cerr << "kelogen: " << result.failure << '\n';
      return 1;
    default:
      return 1;
  }
}

}  // namespace kelo

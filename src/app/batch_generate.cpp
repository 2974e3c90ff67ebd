#include "app/batch_generate.h"

#include <filesystem>
#include <iostream>
#include <string>

#include "app/batch_database.h"
#include "app/batch_project.h"
#include "app/console_dialogs.h"
#include "run/generation_run.h"
#include "run/writer_table.h"
#include "base/app_paths.h"
#include "model/project_model.h"
#include "model/table_keys.h"
#include "run/run_checks.h"
#include "schema/wizard_connection.h"

namespace kelo {

int runBatchGenerate(int argc, char** argv) {
  const auto args = parseBatchArgs(argc, argv, "--generate");
  if (!args) {
    std::cerr << "usage: kelogen --generate PROJECT.sss [--out DIR]\n";
    return 2;
  }
  ProjectModel model;
  ConsoleDialogs dialogs(std::cerr);
  if (!loadBatchProject(model, dialogs, args->project)) return 1;
  if (!placedEveryLine(model)) return 1;

  // The field types, labels and tooltips come back only from the database.
  if (!readBatchDatabase(model, dialogs)) return 1;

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
  // The folder given replaces the project's, also one that was missing.
  if (args->out) model.frmGenerate.missingFolder.clear();
  const std::filesystem::path& outputDir = *folder;
  std::error_code ec;
  std::filesystem::create_directories(outputDir, ec);
  if (ec) return batchFailure("cannot create the output folder " + outputDir.string() + ": " + ec.message());

  GenerationServices services;
  services.outputDir = outputDir;
  services.dataDir = installedDataDir();
  services.databaseNamesNow = [&model, &outputDir] {
    return databaseNamesNow(schema::realBackendOpener(), model, outputDir);
  };
  const auto result = startGeneration(model, dialogs, installedWriters(), services);
  for (const auto& file : result.written) std::cout << (outputDir / file).string() << '\n';
  switch (result.outcome) {
    case RunOutcome::Completed:
      if (result.failure.empty()) return 0;
      std::cerr << "kelogen: " << result.failure << " in " << outputDir.string() << '\n';
      return 1;
    case RunOutcome::Failed:
      if (!result.failure.empty()) std::cerr << "kelogen: " << result.failure << '\n';
      return 1;
    default:
      return 1;
  }
}

}  // namespace kelo

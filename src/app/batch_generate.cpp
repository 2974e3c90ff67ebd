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

namespace {

// The pages' language the command line asks for, over the project's line.
bool languageTaken(ProjectModel& model, const std::optional<std::string>& language) {
  if (!language) return true;
  if (*language == "php" && !model.frmDatabase.MySQLCheck.ticked()) {
    batchFailure("--language php: the PHP pages talk to MySQL only, and this project's database is not a MySQL one; "
                 "generate ASP pages (--language asp)");
    return false;
  }
  model.frmGenerate.PHP.setValue(*language == "php" ? 1 : 0);
  return true;
}

int generateProject(const BatchArgs& args, std::size_t index) {
  const std::string& file = args.projects[index];
  ProjectModel model;
  ConsoleDialogs dialogs(std::cerr);
  if (!loadBatchProject(model, dialogs, file)) return 1;
  if (!placedEveryLine(model)) return 1;
  if (!languageTaken(model, args.language)) return 1;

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

  const auto folder = batchOutputFolder(model, args.out);
  if (!folder) return 1;
  // The folder given replaces the project's, also one that was missing.
  if (args.out) model.frmGenerate.missingFolder.clear();
  const std::filesystem::path& outputDir = *folder;
  std::error_code ec;
  std::filesystem::create_directories(outputDir, ec);
  if (ec) return batchFailure("cannot create the output folder " + outputDir.string() + ": " + ec.message());

  GenerationServices services;
  services.outputDir = outputDir;
  services.dataDir = installedDataDir();
  services.commandLine = true;
  services.databaseNamesNow = [&model, &outputDir] {
    return databaseNamesNow(schema::realBackendOpener(), model, outputDir);
  };
  const std::filesystem::path project = std::filesystem::absolute(file).lexically_normal();
  services.projectFolder = project.parent_path();
  for (std::size_t later = index + 1; later < args.projects.size(); ++later)
    services.laterInTheRun.insert(std::filesystem::absolute(args.projects[later]).lexically_normal());
  const auto result = startGeneration(model, dialogs, installedWriters(), services);
  for (const auto& written : result.written) std::cout << (outputDir / written).string() << '\n';
  switch (result.outcome) {
    case RunOutcome::Completed:
      if (result.failure.empty()) return 0;
      std::cerr << "kelogen: " << result.failure << " in " << outputDir.string() << '\n';
      return 1;
    case RunOutcome::Failed:
      if (!result.failure.empty()) batchFailure(result.failure);
      return 1;
    default:
      return 1;
  }
}

}  // namespace

int runBatchGenerate(int argc, char** argv) {
  const BatchArgsRead read = parseBatchArgs(argc, argv, "--generate");
  const auto& args = read.args;
  if (!args) {
    std::cerr << "kelogen: " << (read.refusal.empty() ? std::string("no project to generate") : read.refusal) << '\n';
    std::cerr << "usage: kelogen --generate PROJECT.sss... [--out DIR] [--language php|asp]\n";
    return 2;
  }
  if (args->language && *args->language != "php" && *args->language != "asp") {
    std::cerr << "kelogen: --language takes php or asp, not " << *args->language
              << "\nusage: kelogen --generate PROJECT.sss... [--out DIR] [--language php|asp]\n";
    return 2;
  }
  // In the order given; a project refused stops the command, as the ones
  // after it may frame its pages.
  for (std::size_t i = 0; i < args->projects.size(); ++i)
    if (const int status = generateProject(*args, i); status != 0) return status;
  return 0;
}

}  // namespace kelo

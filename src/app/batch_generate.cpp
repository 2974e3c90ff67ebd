#include "app/batch_generate.h"

#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "app/console_dialogs.h"
#include "generate/generation_run.h"
#include "generate/writer_table.h"
#include "base/app_paths.h"
#include "model/project_model.h"
#include "model/projectfile/error_log.h"
#include "model/projectfile/project_reader.h"
#include "schema/table_list.h"
#include "schema/wizard_connection.h"

namespace kelo {
namespace {

struct BatchArgs {
  std::string project;
  std::optional<std::string> out;
};

std::optional<BatchArgs> parseArgs(int argc, char** argv) {
  BatchArgs args;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--generate" && i + 1 < argc && args.project.empty()) {
      args.project = argv[++i];
    } else if (arg == "--out" && i + 1 < argc && !args.out) {
      args.out = argv[++i];
    } else {
      return std::nullopt;
    }
  }
  if (args.project.empty()) return std::nullopt;
  return args;
}

int fail(const std::string& message) {
  std::cerr << "kelogen: " << message << '\n';
  return 1;
}

}  // namespace

int runBatchGenerate(int argc, char** argv) {
  const auto args = parseArgs(argc, argv);
  if (!args) {
    std::cerr << "usage: kelogen --generate PROJECT.sss [--out DIR]\n";
    return 2;
  }
  if (!std::filesystem::is_regular_file(args->project)) return fail("no project file " + args->project);

  ProjectModel model;
  ConsoleDialogs dialogs(std::cerr);
  loadProject(model, std::filesystem::absolute(args->project).string(), dialogs, ErrorLog::inUserDataDir());
  if (!model.shared.loadOk) return fail("the project could not be loaded");

  // The field types, labels and tooltips come back only from the database.
  schema::SchemaReaderContext schemaContext{model, dialogs, schema::realBackendOpener(), {}};
  schemaContext.diagnostic = [](const std::string& text) { std::cerr << "kelogen: " << text << '\n'; };
  if (!schema::loadTableList(schemaContext).listed) return fail("the project's database could not be read");
  if (schema::rereadChosenTable(schemaContext) != 0 || model.frmFields.chooseSearchColumns.empty())
    return fail("the table \"" + model.frmTables.tableName.text() + "\" could not be read");

  std::filesystem::path outputDir = args->out ? std::filesystem::path(*args->out)
                                              : std::filesystem::path(model.frmGenerate.generateDir.path());
  if (outputDir.empty()) return fail("the project names no output folder; use --out DIR");
  std::error_code ec;
  std::filesystem::create_directories(outputDir, ec);
  if (ec) return fail("cannot create the output folder " + outputDir.string() + ": " + ec.message());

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

#include "app/batch_project.h"
#include "app/command_options.h"
#include "app/usage.h"

#include <iostream>

#include "model/project_model.h"
#include "model/projectfile/error_log.h"
#include "model/projectfile/project_reader.h"
#include "run/run_checks.h"

namespace kelo {

BatchArgsRead parseBatchArgs(int argc, char** argv, std::string_view command) {
  static constexpr OptionRule kRules[] = {{"--out"}, {"--language"}};
  OptionsRead read = readOptions(argc, argv, command, kRules);
  if (!read.ok) return BatchArgsRead{std::nullopt, std::move(read.refusal)};
  BatchArgs args;
  args.projects = std::move(read.files);
  args.out = read.value("--out");
  args.language = read.value("--language");
  return BatchArgsRead{std::move(args), {}};
}

int batchFailure(const std::string& message, std::ostream& err) {
  err << programName() << ": " << message << '\n';
  return 1;
}

bool loadBatchProject(ProjectModel& model, Dialogs& dialogs, const std::string& file, std::ostream& err) {
  if (!std::filesystem::is_regular_file(file)) {
    batchFailure("no project file " + file, err);
    return false;
  }
  loadProject(model, std::filesystem::absolute(file).string(), dialogs, ErrorLog::inUserDataDir());
  if (!model.shared.loadOk) {
    std::string text = "the project could not be loaded";
    if (!model.shared.loadFailure.empty()) text += ": it stops at " + model.shared.loadFailure;
    // A line out of place before it is the likelier cause.
    for (const std::string& line : model.shared.misplacedLines) text += "\n  " + line;
    batchFailure(text, err);
    return false;
  }
  return true;
}

bool placedEveryLine(const ProjectModel& model) {
  const auto& misplaced = model.shared.misplacedLines;
  if (misplaced.empty()) return true;
  std::string text = "the project file holds lines that stand where they do not belong; no page is made of them:";
  for (const std::string& line : misplaced) text += "\n  " + line;
  batchFailure(text + "\nPlease move or remove them (docs/user-guide.md, \"Your own database\", gives each line's place).");
  return false;
}

std::optional<std::filesystem::path> batchOutputFolder(const ProjectModel& model, const std::optional<std::string>& out,
                                                       std::ostream& err) {
  std::filesystem::path folder = out ? std::filesystem::path(*out) : std::filesystem::path(model.frmGenerate.generateDir.path());
  if (!out) {
    if (const auto missing = missingOutputFolder(model, folder)) {
      batchFailure("the project's output folder (Generate Path) " + *missing +
                   " does not exist; create it, or use --out DIR", err);
      return std::nullopt;
    }
  }
  if (folder.empty()) {
    batchFailure("the project names no output folder; use --out DIR", err);
    return std::nullopt;
  }
  return folder;
}

}  // namespace kelo

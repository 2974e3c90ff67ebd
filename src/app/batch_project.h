#pragma once

// What the batch commands share: their words, the project they load and the
// folder they work in. Each failure is said on standard error.

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelo {

class Dialogs;
class ProjectModel;

struct BatchArgs {
  std::vector<std::string> projects;  // in the order given
  std::optional<std::string> out;
  std::optional<std::string> language;  // "php" or "asp": the pages' language, whatever the project says
};

// The command's own option with its project files ("--generate PROJECT..."),
// "--out DIR" and "--language php|asp", each at most once, read as
// readOptions reads (command_options.h), which gives the reason of a
// command line it does not take. (--publish reads more: publish_projects.h.)
struct BatchArgsRead {
  std::optional<BatchArgs> args;
  std::string refusal;
};
BatchArgsRead parseBatchArgs(int argc, char** argv, std::string_view command);

// Says "kelogen: message" (the program's name: app/usage.h) (on standard error, or `err`); the exit code of
// a command that failed.
int batchFailure(const std::string& message, std::ostream& err = std::cerr);

// Loads the project file; false, once said why, when there is none or it
// could not be loaded.
bool loadBatchProject(ProjectModel& model, Dialogs& dialogs, const std::string& file, std::ostream& err = std::cerr);

// True when every line of the loaded project file stood in its place;
// otherwise false, once each line that did not is named.
bool placedEveryLine(const ProjectModel& model);

// The folder --out names, else the project's output folder; nullopt, once
// said, when neither names one.
std::optional<std::filesystem::path> batchOutputFolder(const ProjectModel& model, const std::optional<std::string>& out,
                                                       std::ostream& err = std::cerr);

}  // namespace kelo

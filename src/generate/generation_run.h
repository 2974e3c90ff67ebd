#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kelo {

class ProjectModel;
class Dialogs;
class AfterRunView;
class RunContext;
class WriterTable;

// The local minute and second a press takes its run token from.
struct ClockReading {
  int minute = 0;
  int second = 0;
};
ClockReading localClock();

struct GenerationServices {
  std::filesystem::path outputDir;
  std::filesystem::path dataDir;
  std::function<ClockReading()> clock = localClock;
  AfterRunView* view = nullptr;
  // Told each file's name before it is written.
  std::function<void(const std::string& fileName)> progress;
};

enum class RunOutcome { Completed, InputCheckFailed, TemplateRefused, Failed, Busy };

struct RunResult {
  RunOutcome outcome = RunOutcome::Failed;
  // Files written, in the order written.
  std::vector<std::string> written;
  // What failed, for the batch command's log; never shown in a box.
  std::string failure;
};

// "dogs" at 14:05:07 gives "dogs_57": nothing is padded.
std::string runToken(const std::string& table, ClockReading time);

// One press of GENERATE: the run token, the administration choice, the
// editor files, the template check, the driver and the upload list.
// The warning a run gives when its output folder holds a project file
// (.sss), or empty.
std::string projectFileWarning(const std::filesystem::path& outputDir);

RunResult startGeneration(ProjectModel& model, Dialogs& dialogs, const WriterTable& writers,
                          const GenerationServices& services);

}  // namespace kelo

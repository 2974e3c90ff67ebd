#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "model/project_names_check.h"

namespace kelo {

class ProjectModel;
class Dialogs;
class AfterRunView;
class RunContext;
class WriterTable;
struct RunOptions;

struct GenerationServices {
  std::filesystem::path outputDir;
  std::filesystem::path dataDir;
  AfterRunView* view = nullptr;
  // Told each file's name before it is written.
  std::function<void(const std::string& fileName)> progress;
  // Told when Close stopped a run on a worker: the file being written is
  // finished, and the page stays held until then.
  std::function<void()> finishing;
  // The database's tables as they are at the press (the checks read them);
  // none: the project's list, as the command line has just read it.
  std::function<std::vector<std::string>()> tablesNow;
  // The database's names as they are at the press, which the project's
  // names are checked against; none: the project's list of tables, and no
  // other table's columns.
  std::function<DatabaseNames()> databaseNamesNow;
  // The project file's folder: the projects in it and beside it may make
  // the pages a relation's frame shows (none: no project is looked for).
  std::filesystem::path projectFolder;
  // The project files the same command generates after this one.
  std::set<std::filesystem::path> laterInTheRun;
  // The user is on the command line: the run's messages name the project
  // file's lines instead of the wizard's pages.
  bool commandLine = false;
};

// Stopped: Close stopped the wait for a run on a worker; the files written
// so far stay.
enum class RunOutcome { Completed, InputCheckFailed, TemplateRefused, Failed, Busy, Stopped };
std::ostream& operator<<(std::ostream& out, RunOutcome outcome);  // by name

// What the Generate page says of a run stopped before its end: that it
// stopped, what it wrote, and which of the files the folder's projects
// share it had already rewritten (the other projects' pages read them).
std::string stoppedRunReport(const RunContext& run);

struct RunResult {
  RunOutcome outcome = RunOutcome::Failed;
  // Files written, in the order written.
  std::vector<std::string> written;
  // What failed, for the batch command's log; never shown in a box. A run
  // Completed may name files it could not copy: the batch command fails.
  std::string failure;
};

// The suffix of the application's own session keys (its change token and
// search state): a slug of the table name (letters, digits and "_", so the
// token can stand in a script variable's name), "_" and eight hex digits of the
// application's identity: its database, table, chosen and search fields
// and the folder its pages are written to. Two runs of one project into one
// folder give the same token, so their pages work together; applications of
// other tables, databases or folders get other tokens.
std::string runToken(const RunOptions& options, const std::filesystem::path& outputDir);

// One press of GENERATE: the run token, the administration choice, the
// editor files, the template check, the driver and the upload list.
// The warning a run gives when its output folder holds a project file
// (.sss), or empty.
std::string projectFileWarning(const std::filesystem::path& outputDir);

RunResult startGeneration(ProjectModel& model, Dialogs& dialogs, const WriterTable& writers,
                          const GenerationServices& services);

// The same press in three steps, so that the files can be written away
// from the window's thread.
//
// A run settled on the window's thread: its own copy of the project (with
// the run token, delimiters and field table in place) that only the
// writers read, where the files go, and what the writing gave.
struct SettledRun {
  SettledRun();
  ~SettledRun();
  std::unique_ptr<ProjectModel> project;
  std::filesystem::path outputDir;
  std::filesystem::path dataDir;
  std::unique_ptr<RunContext> context;
  RunResult result;
  std::vector<std::string> uploadList;
};

// On the window's thread: the checks and questions before the run, and
// every change the run makes to the project (the page marked as running).
// Null when the press is refused; `result` says why.
std::shared_ptr<SettledRun> settleGeneration(ProjectModel& model, Dialogs& dialogs,
                                             const GenerationServices& services, RunResult& result);
// Anywhere: the files, over the settled copy only. Its questions go
// through `dialogs`; `progress` hears each file's name before it is written.
void writeGeneration(SettledRun& settled, Dialogs& dialogs, const WriterTable& writers,
                     std::function<void(const std::string& fileName)> progress);
// On the window's thread: the run's answer applied to the project (the
// FTP page's upload list), the after-run display, the page let go.
RunResult finishGeneration(ProjectModel& model, Dialogs& dialogs, const SettledRun& settled, AfterRunView* view);
// The page let go however a run ends (also when Close stopped its wait).
void releaseGeneratePage(ProjectModel& model);

}  // namespace kelo

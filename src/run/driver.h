#pragma once

#include <iosfwd>
#include <string>

#include "generate/run_options.h"

namespace kelo {

class RunContext;
class WriterTable;
struct SharedState;

// What the Generate page shows after a run: the installed after-run page and
// the output folder's files. The batch command has none.
class AfterRunView {
 public:
  virtual ~AfterRunView() = default;
  virtual void showAfterRun(const RunContext& run) = 0;
  // A run that stopped before its end (Cancel at a File Exists box):
  // `report` says so and names the shared files it had rewritten.
  virtual void showStoppedRun(const RunContext& run, const std::string& report) {
    (void)run;
    (void)report;
  }
};

enum class DriverOutcome { Completed, InputCheckFailed };
std::ostream& operator<<(std::ostream& out, DriverOutcome outcome);  // by name

// The warnings of the driver's input checks, in the order they are made.
inline constexpr const char* kNoDatabaseWarning = "Please supply either a database name or DSN on the database page.";
inline constexpr const char* kNoTableWarning = "Please supply a table name on the Tables page.";
inline constexpr const char* kNoKeyWarning = "Please supply a unique key on the Tables page.";
inline constexpr const char* kNoFieldWarning = "Please supply at least one field name on the Fields page.";

class ProjectModel;
// The warning of the first input check the project fails, or nullptr when
// it can be generated.
const char* generationInputProblem(const ProjectModel& m);
// The same warning in the project file's words, for the command line.
std::string inputProblemInFileWords(const char* warning);

// Chooses the run's script delimiters, checks the project, fills the
// field-name table and calls every installed writer in its fixed order under
// its condition. A failed input check shows its warning and writes nothing;
// a writer's failure throws and ends the run.
DriverOutcome generatePages(RunContext& run, const WriterTable& writers, AfterRunView* view);

// The driver in two steps. The first changes the project: the script
// delimiters and the field table; it gives the warning of a failed input
// check (then the field table is left as it was), else nullptr. The second
// only reads it: it settles the run's options and calls the writers.
const char* settleDriver(ProjectModel& model);
void writeSettledPages(RunContext& run, const WriterTable& writers);

// Sets the script delimiters and page extension of a PHP or an ASP run.
void setScriptDelimiters(SharedState& shared, Script pages);

// True when the project's run writes PHP: the box is ticked and the
// database is MySQL, the only server the PHP pages can talk to. The one rule:
// settleDriver() sets the delimiters by it, and the run's options then say
// it (RunOptions::php()).
bool phpChosen(const ProjectModel& model);
Script chosenScript(const ProjectModel& model);

}  // namespace kelo

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "generate/line_sink.h"
#include "generate/dialect.h"
#include "generate/printer.h"
#include "generate/run_message.h"
#include "generate/run_options.h"

namespace kelo {

class ProjectModel;
class Dialogs;
class WriterTable;
class AfterRunView;
enum class DriverOutcome;

// Everything one generation run shares with its writers: the project, the
// message boxes, the output folder, the installed data folder and the
// record of what the run produced. Writers read the run's choices from
// options() and the facts built from them; none reads the project itself.
class RunContext {
 public:
  RunContext(ProjectModel& model, Dialogs& dialogs, std::filesystem::path outputDir,
             std::filesystem::path dataDir);

  Dialogs& dialogs;

  // The project, read-only: for the run itself (its checks, the stored
  // page owners), not for the writers.
  const ProjectModel& project() const { return model_; }

  const std::filesystem::path& outputDir() const { return outputDir_; }
  // The program's installed files (flash.htm, editor images).
  const std::filesystem::path& dataDir() const { return dataDir_; }

  // The run's choices. Once the driver settled the language and the field
  // table they are read once and kept for the run; before that (a writer
  // called on its own, as the tests do) they follow the project, and the
  // object returned is replaced only when the project changed.
  const RunOptions& options() const;
  void settleOptions();
  // The language differences of the run's pages.
  Dialect dialect() const { return Dialect(options()); }

  const std::string& pageBaseName() const;
  const std::string& pageExt() const;

  // A file of the output folder.
  std::filesystem::path pathOf(std::string_view fileName) const;

  // Creates (or replaces) a file of the run and records it as written.
  std::unique_ptr<FileLineSink> create(const std::string& fileName, FileAccess access = FileAccess::Usual);
  // The answer of a File Exists box's "Yes to all" (true) or "No to all"
  // (false) for every later page of the run; empty until one is given.
  std::optional<bool> replaceAllExisting;
  // Files the run could not copy or write in place (the editor's), said
  // once in a box: the run goes on, and its exit status tells.
  std::vector<std::string> failedFiles;
  // A page the user chose to keep: it stays part of the site.
  void keep(const std::string& fileName) { kept_.insert(fileName); }
  // Told the name of every file the run is about to write (the Generate
  // page keeps its windows alive with it).
  void onFile(std::function<void(const std::string& fileName)> progress) { progress_ = std::move(progress); }
  // Files the run wrote, in the order written.
  const std::vector<std::string>& written() const { return written_; }
  // Written by this run or kept by the user's answer.
  bool produced(const std::string& fileName) const;

  // Shows the user a message of the run in an information box.
  void inform(const RunMessage& message, const std::string& title);

  // The substitutions every generated line may use: «pageBaseName»,
  // «pageExt», «scriptOpen», «scriptClose», «exprOpen», «sessionKeySuffix»,
  // the names the pages read (PageParameters' template names) and the
  // table's session keys (SessionNames').
  Printer::Vars vars() const;

 private:
  // The driver settles the run's language and field table in the project.
  friend DriverOutcome generatePages(RunContext& run, const WriterTable& writers, AfterRunView* view);

  ProjectModel& model_;
  std::filesystem::path outputDir_;
  std::filesystem::path dataDir_;
  std::vector<std::string> written_;
  std::set<std::string> kept_;
  mutable std::optional<RunOptions> options_;
  bool settled_ = false;
  std::function<void(const std::string&)> progress_;
};

}  // namespace kelo

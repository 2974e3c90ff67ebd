#include "run/generation_run.h"
#include "generate/overwrite_question.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "run/driver.h"
#include "generate/generation_error.h"
#include "generate/login_keys.h"
#include "run/page_owners.h"
#include "run/run_checks.h"
#include "run/run_spelling.h"
#include "generate/run_options.h"
#include "generate/run_context.h"
#include "run/upload_list.h"
#include "run/writer_table.h"
#include "model/fixed_pages_written.h"
#include "model/model_snapshot.h"
#include "model/stored_column_names.h"
#include "services/dialogs.h"
#include "base/line_io.h"
#include "base/page_file_name.h"
#include "model/project_model.h"
#include "base/text.h"
#include "base/enum_names.h"

namespace kelo {
namespace {

constexpr const char* kGeneratingError = "There was an error generating files.";

void tell(Dialogs& dialogs, const std::string& prompt, MessageStyle style, const std::string& title) {
  dialogs.msgBox(messageBox(prompt, style, title, ShadowLevel::Darker));
}

// The run's error, with what failed and the system's reason when the run
// knows them ("cannot create /site/a.php: Permission denied").
void tellFailure(Dialogs& dialogs, const std::string& failure) {
  std::string prompt = kGeneratingError;
  if (!failure.empty()) {
    std::string detail = failure;
    if (detail.front() >= 'a' && detail.front() <= 'z') detail.front() = static_cast<char>(detail.front() - 'a' + 'A');
    if (detail.back() != '.') detail += '.';
    prompt += "\r\n\r\n" + detail;
  }
  tell(dialogs, prompt, MessageStyle::Critical, "Generating Error");
}

enum class TemplateCheck { Ok, Unreadable, NoData, NoTitle };

// The frame merges at "<title>", "</title>" and "{data}", in that order.
TemplateCheck checkTemplate(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in || std::filesystem::is_directory(path)) return TemplateCheck::Unreadable;
  std::string line;
  bool open = false;
  bool close = false;
  while (readLine(in, line)) {
    const std::string lower = lowerAscii(line);
    const auto titleAt = lower.find("<title>");
    if (titleAt != std::string::npos) open = true;
    if (open && lower.find("</title>", titleAt == std::string::npos ? 0 : titleAt) != std::string::npos) close = true;
    if (lower.find("{data}") != std::string::npos) return close ? TemplateCheck::Ok : TemplateCheck::NoTitle;
  }
  if (in.bad()) return TemplateCheck::Unreadable;
  return TemplateCheck::NoData;
}

void settleAdminChoice(ProjectModel& m) {
  const auto& o = m.frmOptions;
  const bool anyLogin = o.loginSearchView.value() == 1 || o.loginSearchModify.value() == 1 ||
                        o.loginAdd.value() == 1 || o.loginDelete.value() == 1;
  if (anyLogin) {
    m.shared.adminPagesWanted = m.frmGenerate.generateAdminCheck.value() == 1;
  } else {
    m.shared.adminPagesWanted = false;
    m.frmGenerate.generateAdminCheck.setValue(0);
  }
}

// A project file in the output folder would be served with the pages, and it
// holds the database password and the administrator's: the run says so. The
// file's name, or empty when there is none.
std::string projectFileIn(const std::filesystem::path& folder) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string extension = lowerAscii(it->path().extension().string());
    if (extension == ".sss" && it->is_regular_file(ec)) return it->path().filename().string();
  }
  return "";
}

}  // namespace

std::string projectFileWarning(const std::filesystem::path& outputDir) {
  const std::string project = projectFileIn(outputDir);
  if (project.empty()) return "";
  return "Warning: the output folder " + outputDir.string() + " holds the project file " + project +
         ". A web server that serves this folder gives the project file away, database and administrator "
         "passwords included. Generate into a folder of its own, such as " + (outputDir / "site").string() + ".";
}

std::string runToken(const RunOptions& options, const std::filesystem::path& outputDir) {
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::weakly_canonical(std::filesystem::absolute(outputDir, ec), ec);
  if (ec) folder = outputDir.lexically_normal();
  // The application's identity, one part a line; its hash names the run.
  std::vector<std::string> parts{databaseIdentity(options.database().value_or(Database::MySql), options.connection),
                                 RunSpelling::spelled(options.table.name), folder.generic_string(), "fields"};
  for (const std::string& field : RunSpelling::spelled(options.fields)) parts.push_back(field);
  parts.push_back("search");
  for (const std::string& field : RunSpelling::spelled(options.searchFields)) parts.push_back(field);
  std::string identity;
  for (std::size_t i = 0; i < parts.size(); ++i) identity += (i ? "\n" : "") + parts[i];
  return identifierSlug(RunSpelling::spelled(options.table.name)) + "_" + hashDigits(identity, 8);
}

void releaseGeneratePage(ProjectModel& model) {
  GeneratePage& page = model.frmGenerate;
  page.generating = false;
  // The panel's show button comes back when its hide button is not shown;
  // otherwise the page choices could not be reached again.
  if (!page.genSelectOff.visible()) page.genSelectOn.setVisible(true);
}

namespace {

// The project's refusals before anything changes (shown; the result says
// why): true when the run must not start.
bool inputRefused(ProjectModel& model, Dialogs& dialogs, const GenerationServices& services,
                  RunResult& result) {
  const std::filesystem::path& outputDir = services.outputDir;
  // A project that cannot be generated is refused before anything changes:
  // the page stays as it was and no file is written.
  if (const char* problem = generationInputProblem(model)) {
    const std::string warning = services.commandLine ? inputProblemInFileWords(problem) : std::string(problem);
    dialogs.msgBox(messageBox(warning, MessageStyle::Critical, "File Generate Warning", ShadowLevel::Light));
    result.outcome = RunOutcome::InputCheckFailed;
    return true;
  }
  // A run writes into its own folder or nowhere, and only in a date format
  // its pages can show and read.
  std::optional<std::string> refusal;
  if (const auto missing = missingOutputFolder(model, outputDir))
    refusal = "The output folder (Generate Path) " + *missing +
              " does not exist. Please create it, or choose the folder to generate into.";
  if (!refusal) refusal = dateFormatRefusal(model);
  if (!refusal) refusal = frameSizeRefusal(model);
  // The pages are named after the project, or after a slug of the table's
  // name when the project has none (a project loaded from a file may name
  // any table); the login table is never a data table, and a base name is
  // refused only where its pages would take a file this run writes.
  const std::string& table = model.frmTables.tableName.text();
  const std::string& project = model.frmLoad.projectFile.text();
  const FixedPagesWritten fixedPages = fixedPagesWrittenBy(model);
  if (!refusal) refusal = tableNameRefusal(table, project, fixedPages);
  if (!refusal && !project.empty()) refusal = pageBaseNameRefusal(project, fixedPages);
  if (!refusal) refusal = unstorableColumnRefusal(model);
  if (!refusal) {
    DatabaseNames database;
    if (services.databaseNamesNow) {
      database = services.databaseNamesNow();
    } else {
      database.tables = model.frmTables.tables.items();
      database.relatedProject = relatedProjectPagesIn(outputDir);
    }
    refusal = projectNamesRefusal(model, database);
    // A table named in another letter case that the server reads all the
    // same: the pages name it as the server keeps it.
    if (!refusal) useDatabaseSpellings(model, database);
  }
  // A relation's frame, once its names are sound, must find its page.
  RelatedPagesCheck related;
  if (!refusal) {
    std::vector<ProjectPages> makers = projectsBeside(services.projectFolder);
    for (const auto& later : services.laterInTheRun)
      if (auto pages = projectPagesOf(later)) makers.push_back(std::move(*pages));
    related = relatedPagesCheck(model, outputDir, makers, services.laterInTheRun);
    // In the window a related table's pages not made yet only warn: the
    // user makes that table's project next, in whichever order suits.
    refusal = services.commandLine ? related.refusal : related.misnamed;
  }
  if (refusal) {
    dialogs.msgBox(messageBox(*refusal, MessageStyle::Critical, "File Generate Warning", ShadowLevel::Light));
    result.failure = *refusal;
    result.outcome = RunOutcome::InputCheckFailed;
    return true;
  }
  if (related.notice) {
    std::string notice = *related.notice;
    // On the command line, the command that does it.
    if (services.commandLine) {
      notice += "\r\n  kelogen --generate";
      for (const auto& project : related.next) notice += " " + project.string();
      notice += " --out " + outputDir.string() + " --language " +
                (chosenScript(model) == Script::Php ? "php" : "asp");
    }
    tell(dialogs, notice, MessageStyle::Exclamation, "Related Pages");
  }
  if (!services.commandLine && !related.misnamed && !related.unmadeTables.empty())
    tell(dialogs, unmadePagesWarning(related.unmadeTables, outputDir), MessageStyle::Exclamation, "Related Pages");
  return false;
}

// The run's settings made final on the window's project: the page's
// displays, the administration choice, the pages' base name, the driver
// and the session key.
void prepareRun(ProjectModel& model, Dialogs& dialogs, const GenerationServices& services) {
  auto& page = model.frmGenerate;
  const std::string& table = model.frmTables.tableName.text();
  const std::string& project = model.frmLoad.projectFile.text();
  // The page choices close (FILE OPTIONS then opens them on one click
  // after the run) and the last run's display goes: only this run's
  // shows once it is over.
  page.GenPagesFrame.setVisible(false);
  page.genSelectOn.setVisible(false);
  page.genSelectOff.setVisible(false);
  page.WebBrowser1.setVisible(false);
  settleAdminChoice(model);

  if (const std::string warning = projectFileWarning(services.outputDir); !warning.empty())
    tell(dialogs, warning, MessageStyle::Exclamation, "Project File in the Output Folder");
  if (const auto warning = missingLoginTableWarning(model, services.tablesNow, services.commandLine))
    tell(dialogs, *warning, MessageStyle::Exclamation, "Login Table");
  if (const auto warning = uncarriedKeyWarning(model)) tell(dialogs, *warning, MessageStyle::Exclamation, "Key Field");
  if (const auto note = leftOffLookUpNote(model)) tell(dialogs, *note, MessageStyle::Information, "Drop-down Lists");
  page.generatedThisVisit = true;
  model.shared.pageBaseName = pageBaseNameOf(project, table);
  if (const std::string notice = slugNotice(table, project); !notice.empty())
    tell(dialogs, notice, MessageStyle::Information, "Page Names");
  settleDriver(model);
  model.shared.sessionKeySuffix = runToken(readRunOptions(model), services.outputDir);
}

// A page template that cannot frame the pages refuses the run (said, and
// said in the result): true when it does.
bool templateRefused(const std::string& templatePath, Dialogs& dialogs, const RunContext& run, RunResult& result) {
  if (templatePath.empty()) return false;
  const TemplateCheck check = checkTemplate(templatePath);
  switch (check) {
    case TemplateCheck::Ok:
      break;
    case TemplateCheck::Unreadable:
      tell(dialogs, "Error: Template file [" + templatePath + "] does not exist in this location.",
           MessageStyle::Exclamation, "Template Error");
      result.outcome = RunOutcome::TemplateRefused;
      result.written = run.written();
      return true;
    case TemplateCheck::NoData:
    case TemplateCheck::NoTitle: {
      const bool noData = check == TemplateCheck::NoData;
      tell(dialogs,
           noData ? "Error: Template file [" + templatePath + "] does not contain a {data} indicator."
                  : "Error: Template file [" + templatePath +
                        "] does not contain <title> and </title> before its {data} indicator.",
           MessageStyle::Exclamation, "Template Error");
      tell(dialogs, kGeneratingError, MessageStyle::Critical, "Generating Error");
      result.outcome = RunOutcome::TemplateRefused;
      result.written = run.written();
      return true;
    }
  }
  return false;
}

// Writes the pages and the upload list; a cancelled or failed run keeps
// what it wrote and says why in the result.
void writePages(SettledRun& settled, RunContext& run, const WriterTable& writers) {
  RunResult& result = settled.result;
  try {
    writeSettledPages(run, writers);
    result.written = run.written();
    if (!run.failedFiles.empty()) {
      result.failure = "could not copy or write";
      for (const auto& file : run.failedFiles) result.failure += " " + file;
    }
    settled.uploadList = uploadListFor(run);
    result.outcome = RunOutcome::Completed;
  } catch (const RunCancelled&) {
    // Ended at a File Exists box: as Close's Stop ends a run, what was
    // written stays and nothing is reported as a failure.
    result.written = run.written();
    result.outcome = RunOutcome::Stopped;
  } catch (const std::exception& e) {
    result.written = run.written();
    result.failure = e.what();
    result.outcome = RunOutcome::Failed;
  }
}

}  // namespace

std::shared_ptr<SettledRun> settleGeneration(ProjectModel& model, Dialogs& dialogs,
                                             const GenerationServices& services, RunResult& result) {
  auto& page = model.frmGenerate;
  result = RunResult{};
  if (page.generating) {
    result.outcome = RunOutcome::Busy;
    return nullptr;
  }
  if (inputRefused(model, dialogs, services, result)) return nullptr;
  page.generating = true;
  try {
    prepareRun(model, dialogs, services);
  } catch (const std::exception& e) {
    releaseGeneratePage(model);
    result.failure = e.what();
    result.outcome = RunOutcome::Failed;
    tellFailure(dialogs, result.failure);
    return nullptr;
  } catch (...) {
    releaseGeneratePage(model);
    throw;
  }
  auto settled = std::make_shared<SettledRun>();
  // The writers read a project of their own, made like this one: the
  // window's project stays with the window's thread.
  settled->project = std::make_unique<ProjectModel>();
  ModelSnapshot(model).restoreInto(*settled->project);
  settled->outputDir = services.outputDir;
  settled->dataDir = services.dataDir;
  return settled;
}

void writeGeneration(SettledRun& settled, Dialogs& dialogs, const WriterTable& writers,
                     std::function<void(const std::string& fileName)> progress) {
  settled.context = std::make_unique<RunContext>(*settled.project, dialogs, settled.outputDir, settled.dataDir);
  RunContext& run = *settled.context;
  RunResult& result = settled.result;
  const ProjectModel& model = *settled.project;
  if (progress) run.onFile(std::move(progress));
  // A page another table's run wrote into this folder is never replaced:
  // the run is refused before it writes anything (the overwrite question,
  // asked later page by page, is for the project's own pages).
  if (const auto refusal = otherTablesPageRefusal(run.outputDir(), run.options())) {
    tell(dialogs, *refusal, MessageStyle::Critical, "File Generate Warning");
    result.failure = *refusal;
    result.outcome = RunOutcome::InputCheckFailed;
    return;
  }
  if (!model.frmFormatting.chosenHTMLareaList.empty()) {
    if (const auto* editorFiles = writers.editorFiles()) (*editorFiles)(run);
  }

  if (templateRefused(model.frmDesign.PageTemplate.text(), dialogs, run, result)) return;
  writePages(settled, run, writers);
  // The pages written, also by a run that failed half-way, are this table's.
  recordPageOwners(run.outputDir(), run.options(), run.written());
}

RunResult finishGeneration(ProjectModel& model, Dialogs& dialogs, const SettledRun& settled, AfterRunView* view) {
  const RunResult& result = settled.result;
  if (result.outcome == RunOutcome::Completed) {
    if (view && settled.context) view->showAfterRun(*settled.context);
    model.frmFTP.ftpUploadList.setItems(settled.uploadList);
  } else if (result.outcome == RunOutcome::Failed) {
    tellFailure(dialogs, result.failure);
  } else if (result.outcome == RunOutcome::Stopped && view && settled.context) {
    view->showStoppedRun(*settled.context, stoppedRunReport(*settled.context));
  }
  releaseGeneratePage(model);
  return result;
}

RunResult startGeneration(ProjectModel& model, Dialogs& dialogs, const WriterTable& writers,
                          const GenerationServices& services) {
  RunResult result;
  const std::shared_ptr<SettledRun> settled = settleGeneration(model, dialogs, services, result);
  if (!settled) return result;
  try {
    writeGeneration(*settled, dialogs, writers, services.progress);
  } catch (...) {
    releaseGeneratePage(model);
    throw;
  }
  return finishGeneration(model, dialogs, *settled, services.view);
}

std::string stoppedRunReport(const RunContext& run) {
  const std::vector<std::string>& written = run.written();
  std::string text = "The run stopped at your Cancel before it wrote every page: ";
  text += written.empty() ? std::string("it wrote no file.")
                          : std::to_string(written.size()) + (written.size() == 1 ? " file" : " files") +
                                " written before it stay as written (listed below).";
  const std::vector<std::string> shared = sharedFilesAmong(run.options(), written);
  if (shared.empty()) return text + " It rewrote none of the files the folder's projects share.";
  text += " Of the files every project in the folder shares, it had already rewritten ";
  for (std::size_t i = 0; i < shared.size(); ++i) text += (i == 0 ? "" : ", ") + shared[i];
  return text + ". Generate again to finish the run.";
}

SettledRun::SettledRun() = default;
SettledRun::~SettledRun() = default;

std::ostream& operator<<(std::ostream& out, RunOutcome outcome) {
  return writeEnumName(
      out, outcome,
      std::array<std::string_view, 6>{"Completed", "InputCheckFailed", "TemplateRefused", "Failed", "Busy", "Stopped"});
}

}  // namespace kelo

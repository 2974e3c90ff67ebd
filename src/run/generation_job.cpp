#include "run/generation_job.h"

#include <exception>
#include <memory>
#include <utility>

#include "generate/run_context.h"
#include "run/writer_table.h"
#include "model/project_model.h"
#include "services/asking_dialogs.h"

namespace kelo {

namespace {

// A failure outside the writers' own (the editor files, the template) ends
// the run as a writer's failure does.
void recordFailure(SettledRun& settled, std::exception_ptr failure) {
  settled.result.outcome = RunOutcome::Failed;
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    settled.result.failure = e.what();
  } catch (...) {
    settled.result.failure = "an unexpected failure";
  }
  if (settled.context) settled.result.written = settled.context->written();
}

}  // namespace

void startGenerationJob(ProjectModel& model, Dialogs& window, const GenerationJobStart& start,
                        const WriterTable& writers, const GenerationServices& generation,
                        std::function<void(const RunResult&)> ended) {
  RunResult refused;
  const std::shared_ptr<SettledRun> settled = settleGeneration(model, window, generation, refused);
  if (!settled) {
    if (ended) ended(refused);
    return;
  }
  // The job keeps its own copy of the writer table: the caller's may be a
  // temporary.
  auto write = [settled, writers, &window, progress = generation.progress](JobChannel& line) {
    AskingDialogs asking(line, window);
    writeGeneration(*settled, asking, writers, [&line, progress](const std::string& fileName) {
      // A stopped run writes no further file.
      if (line.stopped()) throw JobStopped{};
      if (progress) line.post([progress, fileName] { progress(fileName); });
    });
  };
  auto finish = [settled, &model, &window, view = generation.view, ended](std::exception_ptr failure) {
    if (failure) recordFailure(*settled, failure);
    const RunResult result = finishGeneration(model, window, *settled, view);
    if (ended) ended(result);
  };
  auto stopped = [&model, ended] {
    releaseGeneratePage(model);
    RunResult result;
    result.outcome = RunOutcome::Stopped;
    if (ended) ended(result);
  };
  // Close's stop keeps the page (and its GENERATE) held until the worker
  // has finished the file it writes: two runs never write one folder.
  std::function<void()> finishing = generation.finishing ? generation.finishing : [] {};
  try {
    start(std::move(write), std::move(finish), std::move(stopped), std::move(finishing));
  } catch (...) {
    releaseGeneratePage(model);
    throw;
  }
}

}  // namespace kelo

// A press of GENERATE as a background job: settled on the window's thread,
// written on a worker, finished on the window's thread again.
#pragma once

#include <functional>

#include "run/generation_run.h"
#include "services/background_jobs.h"

namespace kelo {

class Dialogs;

// How the caller runs the writing as a job of its Generate page (held and
// busy until it ends): `work` on a worker with its line to the window's
// thread, then `done` on the window's thread with how it ended; when Close
// stops the wait, `finishing` at once and `stopped` once the work has
// returned instead. It throws when the job cannot start. The wizard starts
// a page job (pages/wizard/page_jobs.h); the generator knows no pages.
using GenerationJobStart =
    std::function<void(std::function<void(JobChannel&)> work, BackgroundJobs::Done done,
                       std::function<void()> stopped, std::function<void()> finishing)>;

// Settles the run (its questions asked at once in `window`), then writes the
// files as a job started through `start`; `generation.progress` hears each
// file's name on the window's thread, and every question the writing asks
// is shown there. `ended` gets the run's result on the window's thread: at
// once when the press is refused, when the run is over, or with Stopped
// when Close stopped the wait and the worker has finished its file (the
// page held meanwhile, and `generation.finishing` told).
void startGenerationJob(ProjectModel& model, Dialogs& window, const GenerationJobStart& start,
                        const WriterTable& writers, const GenerationServices& generation,
                        std::function<void(const RunResult&)> ended);

}  // namespace kelo

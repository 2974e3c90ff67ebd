// A press of GENERATE as a background job: settled on the window's thread,
// written on a worker, finished on the window's thread again.
#pragma once

#include <functional>

#include "generate/generation_run.h"

namespace kelo {

struct WizardServices;

// Settles the run (its questions asked at once), then writes the files as
// a job of the Generate page (held, busy) through the services' job runner;
// `services.progress` hears each file's name on the window's thread, and
// every question the writing asks is shown there. `ended` gets the run's
// result on the window's thread: at once when the press is refused, when
// the run is over, or with Stopped when Close stopped the wait and the
// worker has finished its file (the page held meanwhile, and
// `generation.finishing` told).
void startGenerationJob(ProjectModel& model, WizardServices& services, const WriterTable& writers,
                        const GenerationServices& generation, std::function<void(const RunResult&)> ended);

}  // namespace kelo

/*
 * Writes the carried digest script to the run's output under the name kDigestScript.
 */
#include "writers/scripts/digest_script.h"

#include <string>

#include "generate/run_context.h"
#include "writers/scripts/site_files.h"

namespace kelo {

void writeDigestScript(RunContext& run) {
  auto sink = run.create(std::string(kDigestScript));
  writeSiteFile(*sink, kDigestScript);
  sink->close();
}

}  // namespace kelo

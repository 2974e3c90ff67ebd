#pragma once

#include <string>
#include <vector>

namespace kelo {

class RunContext;

// The files the FTP page uploads after a run, in upload order: the site's
// files whose page is chosen, each only when this run wrote it or the user
// kept the existing page. The readme and the editor files are not listed.
std::vector<std::string> uploadListFor(const RunContext& run);

// Every name that list may hold for the run's options, whether written or
// not.
std::vector<std::string> uploadCandidates(const RunContext& run);

}  // namespace kelo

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

// The pages of that list a run always writes for the run's options (its
// pages, its connection include, the log-in and administration pages it
// uses), whether written or not: a folder that lacks one lacks part of the
// site. The includes and pictures written only where a page needs them are
// not among them.
std::vector<std::string> pagesMadeFor(const RunContext& run);

}  // namespace kelo

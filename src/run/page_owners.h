#pragma once

// Which table's run wrote each of the project pages in an output folder.
// Two projects may share a folder, and one's page names can be the other's
// ("t_edit_detail.php" is the edit form of "t" and the detail page of
// "t_edit"; the tables "a b" and "a_b" both name their pages "a_b_..."):
// a run that would replace a page another table's run wrote is refused
// before it writes anything, and each run records the pages it wrote.
//
// The files every project writes under one name are shared: the tooltip
// engine and the includes are the same for every project, and each
// project's tooltips are in files of its own. The log-in and
// administration files are shared by the projects that log in on one
// login table; a run that would write them for another database's login
// table while the folder holds a project that logs in is refused like a
// page's.
//
// The record itself is model/page_owner_record.h's.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "generate/run_options.h"
#include "model/page_owner_record.h"

namespace kelo {

// The files named after the pages' base name that a run with these options
// writes (its pages, includes, stylesheet, readme and tooltips).
std::vector<std::string> projectFilesOfRun(const RunOptions& options);

// Those of `written` that are not named after the pages' base name: the
// files the folder's projects share (includes, the tooltip engine, the
// log-in and administration files), in the order written.
std::vector<std::string> sharedFilesAmong(const RunOptions& options, const std::vector<std::string>& written);

// The log-in and administration files a run with these options writes.
std::vector<std::string> loginFilesOfRun(const RunOptions& options);

// The refusal of a run that would replace a page of the folder written by
// another table's run, or its log-in files for another login table, naming
// the page and both tables; nothing when no such page is there.
std::optional<std::string> otherTablesPageRefusal(const std::filesystem::path& outputDir,
                                                  const RunOptions& options);

// Records the table as the writer of those of `written` that are named
// after the pages' base name. Failures to record are not the run's.
void recordPageOwners(const std::filesystem::path& outputDir, const RunOptions& options,
                      const std::vector<std::string>& written);

}  // namespace kelo

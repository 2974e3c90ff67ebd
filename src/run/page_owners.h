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
// The record is a hidden file in the output folder (never served nor
// uploaded: kPageOwnersFile), one line a page: the file name, a tab, and the table's name; the line of
// a log-in file, or of a page of a project that logs in, goes on with a
// tab, "login-table " and the login table's suffix. A page the record does
// not name (one written before the record was kept, or by hand) belongs to
// no table.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "generate/run_options.h"

namespace kelo {

// A PHP file that answers "not found" (a server that runs no PHP knows no
// type for it), with the headers every PHP page sends: the record names
// the folder's tables and login tables, which no visitor is to read. Its
// first line is that answer, and PHP reads nothing after it. The record's former name is read while no record of
// this name is there, and removed when this one is written.
inline constexpr const char* kPageOwnersFile = ".kelo_page_owners.php";
inline constexpr const char* kFormerPageOwnersFile = ".kelo_page_owners";
inline constexpr const char* kPageOwnersGuard =
    "<?php header('X-Content-Type-Options: nosniff'); header('X-Frame-Options: SAMEORIGIN'); "
    "http_response_code(404); exit; __halt_compiler();";

// The files named after the pages' base name that a run with these options
// writes (its pages, includes, stylesheet, readme and tooltips).
std::vector<std::string> projectFilesOfRun(const RunOptions& options);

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

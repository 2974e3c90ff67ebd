#pragma once

// The output folder's record of which table's run wrote each of its pages:
// a hidden file (never served nor uploaded), one line a page: the file
// name, a tab, and the table's name; the line of a log-in file, or of a
// page of a project that logs in, goes on with a tab, "login-table " and
// the login table's suffix. The runs keep it (run/page_owners.h); a
// relation to another project reads from it which table that project's
// pages show.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace kelo {

// A PHP file that answers "not found" (a server that runs no PHP knows no
// type for it), with the headers every PHP page sends: the record names
// the folder's tables and login tables, which no visitor is to read. Its
// first line is that answer, and PHP reads nothing after it. The record's
// former name is read while no record of this name is there, and removed
// when this one is written.
inline constexpr const char* kPageOwnersFile = ".kelo_page_owners.php";
inline constexpr const char* kFormerPageOwnersFile = ".kelo_page_owners";
inline constexpr const char* kPageOwnersGuard =
    "<?php header('X-Content-Type-Options: nosniff'); header('X-Frame-Options: SAMEORIGIN'); "
    "http_response_code(404); exit; __halt_compiler();";

struct PageOwner {
  std::string file;  // as written
  std::string table;
  // The login table (the login keys' suffix) of a log-in or administration
  // file, and of the pages of a project that logs in; else empty.
  std::string loginTable;
};

// File names are compared without regard to case: Windows and its web
// servers do not tell "T_detail.asp" from "t_detail.asp". Keyed by the
// name in lower case.
using PageOwners = std::map<std::string, PageOwner>;

// The folder's record as it stands; empty when there is none.
PageOwners readPageOwners(const std::filesystem::path& outputDir);

// One line of the record, without its line end.
std::string pageOwnerLine(const PageOwner& owner);

}  // namespace kelo

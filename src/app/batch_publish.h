#pragma once

#include <string_view>

namespace kelo {

// kelogen --publish PROJECT... [--out DIR] [--language php|asp]
// [--password-file FILE] [--ca-file FILE] [--all]: loads the projects (a folder stands for each
// project file in it), which make one site (one connection, one output
// folder), and runs the FTP page's Upload run without a window over one
// connection, every question answered Yes, sending from the output folder
// (or DIR) each file once, and only what the server does not hold as last
// sent unless --all. Prints one line per file sent; returns the exit status
// (non-zero, with the page's message, on any failure). `command`: the
// word the projects follow ("" for kelogen-publish run by its own name,
// whose every word that is no option is a project).
int runBatchPublish(int argc, char** argv, std::string_view command = "--publish");

}  // namespace kelo

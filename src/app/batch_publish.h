#pragma once

namespace kelo {

// kelogen --publish PROJECT.sss [--out DIR] [--password-file FILE] [--ca-file
// FILE]: loads the
// project and runs the FTP page's Upload run without a window, every
// question answered Yes, sending from the project's output folder (or DIR).
// Prints one line per file sent; returns the exit status (non-zero, with the
// page's message, on any failure).
int runBatchPublish(int argc, char** argv);

}  // namespace kelo

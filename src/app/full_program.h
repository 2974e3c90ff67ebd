#pragma once

namespace kelo {

// The wizard and --publish need Qt and libcurl, whose loading costs more
// than a command-line generation of a wide table takes to write its pages.
// kelogen therefore carries neither: it runs kelogen-full, the same program
// with everything linked in, from its own folder, with the same arguments.
// Returns only when kelogen-full could not be started (exit status 127, with
// the reason on standard error).
int runFullProgram(char** argv);

}  // namespace kelo

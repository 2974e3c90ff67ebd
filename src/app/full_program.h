#pragma once

namespace kelo {

// The wizard needs Qt, whose loading costs more than a command-line
// generation of a wide table takes to write its pages. kelogen therefore
// does not carry it: it runs kelogen-full (the same program with everything
// linked in) for the wizard, from its own folder, with the same arguments.
// Returns only when the program could not be started (exit status 127,
// with the reason on standard error).
int runFullProgram(char** argv);

}  // namespace kelo

// What `kelogen --help` prints, and the shape of the command line.
#pragma once

#include <ostream>
#include <string_view>

namespace kelo {

// The command line's forms and options, ending with a newline.
void printUsage(std::ostream& out);

// True for an argument the program takes as an option ("-x", "--xyz"), not
// as a project file; a lone "-" is a file name.
bool looksLikeOption(std::string_view arg);

}  // namespace kelo

// What `kelogen --help` and `kelogen-publish --help` print, the shape of
// their command lines, and the name their messages begin with.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace kelo {

// The command line's forms and options, ending with a newline.
void printUsage(std::ostream& out);
// The command line's forms alone, for a command line kelogen does not take.
void printShortUsage(std::ostream& out);
// kelogen-publish's.
void printPublishUsage(std::ostream& out);
// The one line that says how the publish command is called, as the
// program that runs it is named.
std::string publishUsageLine();

// True for an argument the program takes as an option ("-x", "--xyz"), not
// as a project file; a lone "-" is a file name.
bool looksLikeOption(std::string_view arg);

// The arguments with each "--option=value" of an option that takes a value
// split into "--option" and "value", as conventions allow both; the words
// after "--" (the end of options) stay as they are.
std::vector<std::string> splitOptionValues(int argc, char** argv);

// The name every message begins with ("kelogen: ..."): kelogen, or
// kelogen-publish run by its own name.
const std::string& programName();
void setProgramName(std::string name);

}  // namespace kelo
